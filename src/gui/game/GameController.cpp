/*
 * Sets up the sandbox screen, takes it down and drives its frames. Update samples the field, steps
 * the simulation and drops closed screens; AfterDraw then gives the scripts their turn. Scripts
 * are initialised in the first AfterDraw, not in the constructor.
 */
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "gui/game/GameModel.h"
#include "gui/game/GameView.h"
#include "gui/toolkit/Drawing.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

namespace {

/// What a new stick figure carries: the element of the tool if that is something it can throw, else dust.
int CarriedElement(const Simulation& sim, const Tool* tool)
{
    if (!tool || !tool->IsBuiltInElement())
        return QX_DUST;
    const int type = tool->GetToolNumber();
    // The type check must come first, since it guards the index into `elements`.
    const bool falls = sim.IsParticleType(type) && sim.elements[type].Falldown > 0;
    return falls || type == QX_NEUT || type == QX_PHOT || type == QX_LIGH || type == QX_AIR ? type : QX_DUST;
}

} // namespace

GameController::GameController(ScriptFactory factory, std::string updateKey)
    : scripts(std::move(factory)), updateKey(std::move(updateKey)), model(std::make_unique<GameModel>(ui::Screen())),
      view(ui::MakeOwned<GameView>(*this))
{
    Client& client = Client::Instance();
    // Built before the view is added, so that the view's first notifications already find the
    // options in place.
    model->BuildQuickOptionMenu([this] { ShowConsole(); });
    model->AddObserver(*view);
    view->SetDebugHUD(client.GetPrefBool("Renderer.DebugMode", false));

    scriptHost = scripts.makeHost ? scripts.makeHost(*this, *model) : std::make_unique<ScriptHost>(this, model.get());
    scriptHost->SetWindow(*view);
    ReportBrush();
    // The script host did not exist while the view was being added, so it is told of the tools
    // here.
    for (const int slot : {LeftTool, RightTool, AlternateTool})
        ActiveToolChanged(slot, GetActiveTool(slot));

    client.AddListener(this);
}

GameController::~GameController()
{
    screens.clear();
    searchController.reset();
    consoleController.reset();
    // While the rest is whole, and so that what the scripts do as they end is no longer reported to them.
    scriptHost.reset();
}

void GameController::Update()
{
    SampleUnderPointer();
    model->GetSimulation().Tick();
    EquipAbsentFigures();
    // An empty entry counts as still open and stays in the list.
    std::erase_if(screens, [](const ui::Owned<ScreenController>& screen) { return screen && screen->HasExited(); });
}

void GameController::SampleUnderPointer()
{
    const ui::Point inWindow = view->GetMousePosition(), inField = ToSimulationPoint(inWindow);
    model->GetRenderer().pointerX = inField.x;
    model->GetRenderer().pointerY = inField.y;
    // Beyond the field, `inField` is only the nearest pixel. With the pointer at x = XRES + 10,
    // SampleAt gets that x and not the one of the field's edge.
    const ui::Point sampled = inWindow.x >= XRES || inWindow.y >= YRES ? inWindow : inField;
    view->SetSample(model->GetSimulation().SampleAt(sampled.x, sampled.y));
}

void GameController::EquipAbsentFigures()
{
    Simulation& sim = model->GetSimulation();
    // A figure that is present keeps its element when the tool changes; an absent one follows the
    // right slot frame by frame.
    for (FigureState* figure : {&sim.player, &sim.player2})
        if (!figure->present)
            figure->element = CarriedElement(sim, GetActiveTool(RightTool));
}

void GameController::AfterDraw()
{
    // The flag is cleared before the call, so the first frame's work cannot start twice.
    if (std::exchange(firstFrame, false))
        RunFirstFrame();
    scriptHost->OnTick();
}

void GameController::RunFirstFrame()
{
    scriptHost->Init();
    if (Client& client = Client::Instance(); !client.GetPrefBool("InstallCheck", false)) {
        // Stored before the offer is made, so that it comes once whatever the user answers.
        client.SetPrefBool("InstallCheck", true);
        Install();
    }
}
