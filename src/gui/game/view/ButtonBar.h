#pragma once

#include "gui/toolkit/Container.h"

#include <array>

class GameController;
class GameModel;
class SaveInfo;
class SplitButton;
struct User;

namespace ui {
class Button;
}

/// The row of buttons along the bottom of the game screen.
class ButtonBar {
public:
    static constexpr int Top = ScreenHeight - 16;

    /// The buttons are added to the window, which owns them.
    ButtonBar(ui::Container& window, GameController& controller);
    ButtonBar(const ButtonBar&) = delete;
    ButtonBar& operator=(const ButtonBar&) = delete;

    void ShowPaused(bool paused);
    void ShowUser(const User& user);
    /// The name, votes and tags of the model's online save or local file.
    void ShowSave(GameModel& model);

    /// In local mode the open and save buttons are lit, and work on files instead of the server.
    void SetLocalMode(bool local);

private:
    enum Id { Open, Reload, Save, VoteUp, VoteDown, Tags, Clear, Login, Options, RenderOptions, Pause, ButtonCount };

    void Connect(GameController& controller);
    /// `save` is null when the field does not come from the server.
    void ShowVotes(const SaveInfo* save);
    void ShowTags(const SaveInfo* save);
    void RefreshSaveButton();
    SplitButton& Split(Id id) const;

    std::array<ui::Button*, ButtonCount> buttons{};
    bool localMode = false;
    bool loggedIn = false;
    bool fileOpen = false;    ///< the field comes from a local file
    bool ownSaveOpen = false; ///< the field comes from one of the user's own online saves
};
