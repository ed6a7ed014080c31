#pragma once

#include "gui/game/GameView.h"

/// A key of the game screen, and what it does.
struct GameView::KeyBinding {
    /// What must be held. Other modifiers may be held as well, so the bindings that ask for one come first.
    enum Modifier { None, Shift, Ctrl };

    int key;
    Modifier modifier;
    void (*action)(GameView& view, GameController& game, const ui::KeyEvent& event);

    bool Fits(const ui::KeyEvent& event) const
    {
        return event.key == key && (modifier == None || (modifier == Shift ? event.shift : event.ctrl));
    }
};
