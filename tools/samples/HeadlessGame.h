#pragma once

#include "common/Bytes.h"
#include "graphics/Graphics.h"
#include "gui/toolkit/WindowManager.h"
#include "support/ScratchDirectory.h"

#include <memory>
#include <optional>
#include <string>

class GameController;

/// The game screen as the program puts it together, with its script host, but drawn into memory: no window, no
/// server, and a scratch working directory of its own, so that nothing of the user's is read or written. The field's
/// random generator starts from the same seed every time, and the clock, the pointer and the frame rate stand still,
/// so that a scene comes out the same, byte for byte, on every run. One at a time.
class HeadlessGame final : private ui::Host {
public:
    HeadlessGame();
    ~HeadlessGame() override;

    /// Runs a Lua file in the game's script host, as a line of the console that calls it; nothing on the field moves
    /// meanwhile. The path is absolute. On failure, the error that the script raised.
    [[nodiscard]] std::optional<std::string> RunScene(const std::string& path);

    /// The field as a local save writes it; empty when it cannot be encoded.
    Bytes EncodeField() const;

    /// Puts the introduction away, as a player does, then steps and draws the frames as the main loop does. Nothing
    /// when the screen cannot be encoded.
    std::optional<Bytes> Picture(int frames);

private:
    void PlayFrame();

    void RunLoopUntil(const std::function<bool()>& finished) override;
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string GetClipboardText() override { return clipboard; }
    int GetKeyModifiers() override { return 0; }
    std::chrono::milliseconds Now() override { return {}; }
    void OpenUri(const std::string&) override {}

    /// First, so that it is the working directory while everything else is made and taken apart.
    ScratchDirectory directory;
    Graphics graphics;
    ui::WindowManager manager{graphics, *this};
    std::unique_ptr<GameController> controller;
    std::string clipboard;
    int questionsAsked = 0;
};
