#pragma once

#include "gui/game/CommandInterface.h"
#include "gui/toolkit/ScreenController.h"

#include <functional>
#include <memory>

/// The command interface that the game screen owns. This base runs no scripts, and lets every event through.
class ScriptHost : public CommandInterface {
public:
    using CommandInterface::CommandInterface;

    /// Names the window to which scripts add their components. It outlives the host.
    virtual void SetWindow(ui::Window&) {}

    /// Runs the start-up script. Called once, after the first frame has been drawn.
    virtual void Init() {}
};

/// How the game screen gets at the scripting layer, which lies above it.
struct ScriptFactory {
    /// Called while the controller is being built, when its model and view are ready. Empty for a plain ScriptHost.
    std::function<std::unique_ptr<ScriptHost>(GameController&, GameModel&)> makeHost;

    /// Called when the console is first asked for; it is then kept, and shown again and again. Empty for no console.
    std::function<ui::Owned<ScreenController>(CommandInterface&)> makeConsole;
};
