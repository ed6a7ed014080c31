#pragma once

#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/game/GameView.h"
#include "simulation/Simulation.h"
#include "support/UiDriver.h"

/// The game screen, past its first frame and the offer to install, with a driver to play its user. It uses the client
/// that is there, so declare a FreshClient or a TestServer before it. Link quorva_game_fixture.
///
///     FreshClient client;
///     GameFixture game;
///     game.Choose("DEFAULT_QX_WATR");
///     game.Drag({100, 100}, {200, 100});
class GameFixture : public UiDriver {
public:
    explicit GameFixture(ScriptFactory scripts = {});

    GameController controller;
    GameModel& model = controller.GetModel();
    Simulation& sim = model.GetSimulation();
    Renderer& renderer = model.GetRenderer();

    /// Makes a tool of the menus active; throws when there is none of that identifier.
    void Choose(std::string_view identifier, int slot = LeftTool);

    /// Presses and releases the modifier keys themselves, which is how the game screen learns of them.
    void Hold(int modifiers);
    void Release(int modifiers = Shift | Ctrl | Alt);

    /// The particles of that type.
    int Count(int type) const;
    /// Of the matter at a pixel, as of the last frame; 0 for none.
    int TypeAt(int x, int y) const { return sim.MatterAt(x, y).Type(); }

private:
    int held = 0;
};
