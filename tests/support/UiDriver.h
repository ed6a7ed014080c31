#pragma once

#include "gui/toolkit/WindowManager.h"

#include <deque>

/// Plays the user and the platform for a test: a fresh window manager and screen, a clipboard and a clock that moves
/// only when told to. Make it before any window or controller, so that it outlives them. Link quorva_ui_driver.
///
///     UiDriver driver;
///     ui::Open<RenameWindow>(...);
///     driver.Type("new name");
///     driver.Click("OK");
///
/// What cannot be done (no such button, a blocking dialogue that nobody answers) fails the test.
class UiDriver : private ui::Host {
public:
    /// Modifier keys, to be OR-ed together.
    enum Modifier { Shift = 1, Ctrl = 2, Alt = 4 };

    UiDriver();
    ~UiDriver() override;

    Graphics graphics;
    std::string clipboard;
    std::vector<std::string> openedUris;
    int keyModifiers = 0;
    std::chrono::milliseconds now{0};
    /// Runs after each frame, as the main loop's periodic work does: the place for the client's tick.
    std::function<void()> afterFrame;
    ui::WindowManager manager{graphics, *this};

    /// Ticks and draws.
    void Frame(int count = 1);
    /// Runs frames until the condition holds, for at most 60 seconds; false after that. For work on other threads.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    // Single events, with no frame after them. Points are in screen coordinates.
    void Move(ui::Point to) { manager.HandleMouseMove(to); }
    void MouseDown(ui::MouseButton button = ui::MouseButton::Left) { manager.HandleMouseDown(manager.pointer, button); }
    void MouseUp(ui::MouseButton button = ui::MouseButton::Left) { manager.HandleMouseUp(manager.pointer, button); }
    /// A printable key types its character, unless Ctrl or Alt is held.
    void KeyDown(int key, int modifiers = 0);
    void KeyUp(int key, int modifiers = 0);

    // Whole gestures. Each waits until the top window takes input, and ends with a frame.
    void Click(ui::Point at, ui::MouseButton button = ui::MouseButton::Left);
    void Click(const ui::Component& component, ui::MouseButton button = ui::MouseButton::Left);
    /// Clicks what `Get` finds.
    void Click(std::string_view text, ui::MouseButton button = ui::MouseButton::Left) { Click(Get(text), button); }
    void Drag(ui::Point from, ui::Point to, ui::MouseButton button = ui::MouseButton::Left);
    /// Positive steps are upwards.
    void Wheel(ui::Point at, int steps);
    void Key(int key, int modifiers = 0);
    void Type(std::string_view text);

    /// Queues what the user does in the next blocking dialogue that has no answer yet. It must close the dialogue.
    void Answer(std::function<void()> gestures) { answers.push_back(std::move(gestures)); }
    void Answer(std::string buttonText);
    /// If set, answers every blocking dialogue for which nothing is queued.
    std::function<void()> standingAnswer;
    /// Whether the main loop would return here: the program has quit, or the dialogue being answered has closed.
    bool LoopHasEnded() const { return !manager.IsRunning() || (loopFinished && loopFinished()); }

    /// The top window, if it is a T.
    template <class T = ui::Window>
    T* Top() const
    {
        return dynamic_cast<T*>(manager.GetWindow());
    }

    /// "title: message" when one of the common dialogues is on top, otherwise empty.
    std::string DialogueText() const;

    /// The visible components of the top window that are a T, those in panels included, in the order of adding.
    template <class T = ui::Component>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        for (ui::Component* component : VisibleComponents())
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    /// The last of `All` whose text, tool tip or placeholder is exactly this; null when there is none.
    template <class T = ui::Component>
    T* Find(std::string_view text) const
    {
        T* found = nullptr;
        for (T* component : All<T>())
            if (IsKnownAs(*component, text))
                found = component;
        return found;
    }

    /// The same, but throws when there is none.
    template <class T = ui::Component>
    T& Get(std::string_view text) const
    {
        T* found = Find<T>(text);
        if (!found)
            ThrowNotFound(text);
        return *found;
    }

    /// Whether the text of any visible component of the top window contains this.
    bool Shows(std::string_view part) const;

    static ui::Point CentreOf(const ui::Component& component);

    /// Writes the frame as `<name>.png` into the directory that the environment variable QUORVA_SCREENSHOTS names.
    /// Does nothing when it is not set.
    void Screenshot(const std::string& name) const;

private:
    void RunLoopUntil(const std::function<bool()>& finished) override;
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string GetClipboardText() override { return clipboard; }
    int GetKeyModifiers() override { return keyModifiers; }
    std::chrono::milliseconds Now() override { return now; }
    void OpenUri(const std::string& uri) override { openedUris.push_back(uri); }

    void WaitUntilInputIsTaken();
    std::vector<ui::Component*> VisibleComponents() const;
    static bool IsKnownAs(const ui::Component& component, std::string_view text);
    [[noreturn]] void ThrowNotFound(std::string_view text) const;

    std::deque<std::function<void()>> answers;
    /// Set while a blocking dialogue is being answered.
    std::function<bool()> loopFinished;
};
