#pragma once

#include "soak/Soak.h"
#include "support/UiDriver.h"

#include <map>

/// How many input events each screen has had, by the name of its class.
using ScreenTally = std::map<std::string, int>;

/// Hammers on whatever window is on top, and in every blocking dialogue that opens. It aims at the components more
/// often than chance would, and lets several events fall between two frames, as a busy machine does.
class Monkey {
public:
    /// `phrases` are what it types and pastes, besides single keys.
    Monkey(UiDriver& driver, Dice& dice, ScreenTally& tally, std::span<const char* const> phrases);
    ~Monkey();

    /// One gesture, of one or a few events.
    void Act();

    /// Asks the top window to go away: politely at first, and if it will not, with the close button of the desktop.
    void Dismiss();

    /// As the tally has it.
    std::string TopScreen() const;

    int EventCount() const { return eventCount; }

private:
    void ClickComponent();
    void ClickAnywhere();
    void Drag();
    void MovePointer();
    void ToggleButton();
    void TurnWheel();
    void HitKey();
    void HitShortcut();
    void ToggleModifier();
    void TypePhrase();
    void PastePhrase();
    void LetGo();

    void AnswerDialogue();

    ui::Point AnyPoint();
    ui::Point PointOnComponent();
    ui::MouseButton AnyButton();
    void ClickAt(ui::Point at, ui::MouseButton button);
    void MoveTo(ui::Point at);
    void SetButton(ui::MouseButton button, bool down);
    void SetModifier(int modifier, bool down);
    void Stroke(int key, int extraModifiers = 0);

    /// Counts and delivers one event, unless the loop has ended; a frame may follow.
    void Send(const std::function<void()>& event);

    UiDriver& driver;
    Dice& dice;
    ScreenTally& tally;
    std::span<const char* const> phrases;
    int eventCount = 0;
    int heldModifiers = 0;
    unsigned heldButtons = 0;             ///< a bit for each button's number
    const ui::Window* blocking = nullptr; ///< the innermost blocking dialogue
};
