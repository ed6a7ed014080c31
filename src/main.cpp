// Where the layers meet: puts the program together, runs it, and takes it apart again.

#include "client/Client.h"
#include "common/System.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/toolkit/WindowManager.h"
#include "platform/FaultScreen.h"
#include "platform/MainLoop.h"
#include "platform/VideoDriver.h"
#include "script/Scripting.h"
#include "startup/CommandLine.h"
#include "startup/StartupSaves.h"

#include <cstdlib>
#include <filesystem>

namespace {

void Play(const Arguments& arguments, MainLoop& loop, const std::function<void()>& showFrame)
{
    // Lives only within this function, so the game is already gone when RunInterface catches an
    // exception that left it.
    GameController game(MakeScriptFactory(), QUORVA_UPDATE_KEY);
    game.GetView().Show();
    if (!arguments.open.empty())
        OpenSaveFile(game, arguments.open);
    if (!arguments.qxsave.empty())
        OpenSaveLink(game, arguments.qxsave, showFrame);
    loop.RunMainLoop();
}

/// Every window is gone when this returns, so that none outlives the client that it may be waiting for.
void RunInterface(const Arguments& arguments, const StartupSettings& settings)
{
    // Records the calling thread as the main one, so it has to run here. Until the fault screen
    // below exists, a fault only prints its message and ends the process.
    InstallFaultHandlers();
    SdlWindow window(settings.scale, settings.fullscreen);
    MainLoop loop(window, [] { Client::Instance().Tick(); });
    Graphics graphics;

    // Declared after the graphics and the loop that it refers to, and therefore destroyed before
    // them.
    ui::WindowManager manager(graphics, loop);
    // Taken from the window rather than the settings, since the main loop passes this value back
    // to SetVideoMode on every frame.
    manager.scale = window.GetScale();
    manager.fullscreen = settings.fullscreen;
    manager.maximumSize = window.GetDesktopSize();
    manager.fastQuit = Client::Instance().GetPrefBool("FastQuit", true);

    const FaultScreen faultScreen(window, graphics);
    try {
        Play(arguments, loop, [&] { window.BlitScreen(graphics); });
    } catch (...) {
        ShowFatalError("Unhandled exception");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!ChooseVideoDriver())
        return EXIT_FAILURE;
    FlushDenormalsToZero();

    const Arguments arguments = ReadArguments({argv + 1, argv + argc});
    // A directory that cannot be entered is ignored, and the program stays where it is. This
    // precedes the first use of the client, so that relative paths resolve in the new directory
    // from then on.
    if (std::error_code ignored; !arguments.ddir.empty())
        std::filesystem::current_path(arguments.ddir, ignored);

    Client& client = Client::Instance();
    const StartupSettings settings = ApplyArguments(arguments, client);
    client.Initialise(settings.proxy);
    RunInterface(arguments, settings);
    // Skipped after a fatal error, which ends the process without returning.
    client.Shutdown();
}
