#include "HeadlessGame.h"

#include "client/Client.h"
#include "common/Files.h"
#include "common/Text.h"
#include "graphics/ImageFiles.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/game/GameView.h"
#include "script/Scripting.h"
#include "simulation/Simulation.h"
#include "simulation/save/GameSave.h"

#include <cstdlib>
#include <filesystem>

namespace {

/// Any number would do; changing it changes every sample.
constexpr std::uint64_t FieldSeed = 1;
/// The C library's own first seed. Lua's math.random draws from that generator, which lives as long as the process,
/// so a scene that forgets math.randomseed still gets the same numbers whichever scenes ran before it.
constexpr unsigned LuaRandomSeed = 1;

/// What the status line shows, and the rate at which a frame is one step of the field.
constexpr float FramesPerSecond = 60;

/// The script watchdog asks after three seconds of processor time. Nobody is there to answer, so the scene runs on,
/// and its outcome does not depend on the speed of the machine; but after this many questions, a minute, the game
/// quits, which stops the scene.
constexpr int QuestionsBeforeQuitting = 20;

/// Where a scene's sky usually is, at the top right of the field, so that no button is hovered and the status line
/// tells what a player pointing there would read.
constexpr ui::Point Pointer{540, 60};

/// The folder beside the scenes that holds the modules they share.
constexpr const char* SharedModules = "kit";

/// A Lua string of any bytes, each written as a decimal escape, so that nothing in them can end the string.
std::string LuaStringLiteral(std::string_view text)
{
    std::string literal = "\"";
    for (const unsigned char byte : text)
        literal += Format("\\%03u", byte);
    return literal + "\"";
}

} // namespace

HeadlessGame::HeadlessGame()
{
    // Built afresh from the scratch directory, which holds no preferences.
    Client::ResetInstance();
    Client::Instance().SetPrefBool("InstallCheck", true); // else the first frame offers to install the program
    std::srand(LuaRandomSeed);

    manager.maximumSize = ui::ScreenSize;
    manager.SetMeasuredFps(FramesPerSecond);

    controller = std::make_unique<GameController>(MakeScriptFactory());
    controller->GetView().Show();
    manager.HandleMouseMove(Pointer);
    controller->GetModel().GetSimulation().rng.Seed(FieldSeed);
}

HeadlessGame::~HeadlessGame()
{
    // Before the window manager, which the game screen stands on.
    controller.reset();
}

std::optional<std::string> HeadlessGame::RunScene(const std::string& path)
{
    // A copy in the working directory, so that the script's errors name the file but not the folders above it.
    const std::string name = std::filesystem::path(path).filename();
    const std::optional<Bytes> source = ReadWholeFile(path);
    if (!source)
        return "cannot read the file";
    if (!WriteWholeFile(name, *source))
        return "cannot copy the file into the scratch directory";

    // The modules that the scenes share lie beside them, and require() finds them there.
    const std::string modules = (std::filesystem::path(path).parent_path() / SharedModules / "?.lua").string();
    ScriptHost& host = controller->GetScriptHost();
    const bool ran = host.Command("package.path = " + LuaStringLiteral(modules) + " .. ';' .. package.path dofile(" +
                                  LuaStringLiteral(name) + ")") == CommandInterface::CommandRan;
    // Gone before the first frame, which would run a scene called "autorun.lua" once more.
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
    if (!ran)
        return host.GetLastError();
    return std::nullopt;
}

Bytes HeadlessGame::EncodeField() const
{
    return controller->SaveWholeField()->Encode();
}

std::optional<Bytes> HeadlessGame::Picture(int frames)
{
    // Its text covers the field until the player presses a key; this one also hides it at once rather than fading.
    manager.HandleKeyPress({ui::key::F1});
    manager.HandleKeyRelease({ui::key::F1});
    for (int frame = 0; frame < frames; frame++)
        PlayFrame();
    return EncodePNG(graphics);
}

void HeadlessGame::PlayFrame()
{
    // Each frame waits for the gravity worker, so that the field depends on the seed alone.
    if (Simulation& sim = controller->GetModel().GetSimulation(); sim.gravity.Enabled())
        sim.gravity.WaitForWorker();
    manager.Tick();
    manager.Draw();
}

/// Only a blocking question gets here, such as the script watchdog's.
void HeadlessGame::RunLoopUntil(const std::function<bool()>&)
{
    // Returning with the question still open answers no, and closes it.
    if (++questionsAsked >= QuestionsBeforeQuitting)
        manager.Quit();
}
