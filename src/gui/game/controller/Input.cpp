// The events that the view passes on: first to the scripts, then to the stick figures and the signs.

#include "common/Settings.h"
#include "common/Text.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/game/GameView.h"
#include "gui/toolkit/WindowManager.h"
#include "simulation/Simulation.h"

namespace {

struct FigureKey {
    int key;
    // A pointer to member, so that one constant table serves both figures of whichever simulation
    // it is applied to.
    FigureState Simulation::*figure;
    unsigned char control;
};

constexpr FigureKey figureKeys[] = {
    {ui::key::Left, &Simulation::player, CONTROL_LEFT},
    {ui::key::Right, &Simulation::player, CONTROL_RIGHT},
    {ui::key::Up, &Simulation::player, CONTROL_UP},
    {ui::key::Down, &Simulation::player, CONTROL_DOWN},
    {'a', &Simulation::player2, CONTROL_LEFT},
    {'d', &Simulation::player2, CONTROL_RIGHT},
    {'w', &Simulation::player2, CONTROL_UP},
    {'s', &Simulation::player2, CONTROL_DOWN},
};

/// Letting go of either direction stops the figure, which goes on facing the way it went.
void ReleaseControl(FigureState& figure, unsigned char control)
{
    constexpr unsigned char Walking = CONTROL_LEFT | CONTROL_RIGHT;
    // Releasing left clears both direction bits, after the old value was put aside for the facing;
    // up and down clear just their own bit.
    if (control & Walking) {
        figure.previousControl = figure.control;
        control = Walking;
    }
    figure.control &= ~control;
}

/// Of the first sign at the point that is a link.
std::optional<Sign::Link> LinkAt(const Simulation& sim, ui::Point at)
{
    for (const Sign& sign : sim.signs) {
        const Sign::Box box = sign.GetBounds(sign.GetDisplayText(sim));
        // The box takes in its far edges: at width 10, offsets 0 to 10 count. A sign that is no
        // link does not hide one further on in the list.
        if ((at - ui::Point(box.x, box.y)).IsWithin({box.width + 1, box.height + 1}))
            if (std::optional<Sign::Link> link = Sign::ParseLink(sign.text))
                return link;
    }
    return std::nullopt;
}

} // namespace

bool GameController::MouseMove(ui::Point at, ui::Point moved)
{
    return scriptHost->OnMouseMove(at, moved);
}

bool GameController::MouseDown(ui::Point at, ui::MouseButton button)
{
    return scriptHost->OnMouseDown(at, button);
}

bool GameController::MouseUp(ui::Point at, ui::MouseButton button)
{
    // A false answer from the scripts stops the event here, before any link is followed.
    if (!scriptHost->OnMouseUp(at, button))
        return false;
    const Tool* tool = GetActiveTool(LeftTool);
    // A left click with the sign tool is for editing, so the link on the sign is left alone. The
    // slot may hold no tool.
    const bool editsSign = button == ui::MouseButton::Left && tool && tool->GetIdentifier() == "DEFAULT_UI_SIGN";
    if (!editsSign)
        FollowSignLink(ToSimulationPoint(at));
    return true;
}

void GameController::FollowSignLink(ui::Point at)
{
    constexpr std::size_t MaxDigits = 255;
    const std::optional<Sign::Link> link = LinkAt(model->GetSimulation(), at);
    // Zero stands both for a point without a link and for a link whose number is zero, so neither
    // opens anything.
    const int number = link ? StringToInt(link->number.substr(0, MaxDigits)) : 0;
    if (number == 0)
        return;
    if (link->kind == 'c')
        OpenSavePreview(number, 0, false);
    else if (link->kind == 't')
        ui::WindowManager::Instance().GetHost().OpenUri(
            Format("http://%s/Discussions/Thread/View.html?Thread=%i", settings::WebHost, number));
}

bool GameController::MouseWheel(ui::Point at, int delta)
{
    return scriptHost->OnMouseWheel(at, delta);
}

bool GameController::KeyPress(const ui::KeyEvent& event)
{
    if (!scriptHost->OnKeyPress(event))
        return false;
    Simulation& sim = model->GetSimulation();
    // Bits are added to those already set, so that holding left and up at once gives both.
    for (const FigureKey& binding : figureKeys)
        if (binding.key == event.key)
            (sim.*binding.figure).control |= binding.control;

    // While the second figure is on the field, its letters steer it and must not act as shortcuts
    // too. Ctrl lifts this: w alone then steers, whereas ctrl+w also changes the gravity mode.
    const bool steering = sim.elementCounts[QX_STKM2] > 0 && !event.ctrl;
    if (steering || view->IsSelecting())
        return true;
    switch (event.key) {
    case 's': view->BeginStampSelection(); break;
    case 'w': SwitchGravity(); break;
    case 'd': view->SetDebugHUD(!view->GetDebugHUD()); break;
    }
    return true;
}

bool GameController::KeyRelease(const ui::KeyEvent& event)
{
    if (!scriptHost->OnKeyRelease(event))
        return false;
    for (const FigureKey& binding : figureKeys)
        if (binding.key == event.key)
            ReleaseControl(model->GetSimulation().*binding.figure, binding.control);
    return true;
}
