/*
 * Connects the options model to its view and checks a request for double scale against the desktop
 * before the model applies it.
 */
#include "gui/options/OptionsController.h"

#include "gui/dialogues/ErrorMessage.h"
#include "gui/toolkit/WindowManager.h"

OptionsController::OptionsController(Simulation& simulation, EdgeModeAccess edgeMode, ControllerCallback closed)
    : ScreenController(std::move(closed)), model(simulation, std::move(edgeMode))
{
    // This also fills the view with the current settings.
    model.AddObserver(view);
}

void OptionsController::SetScale(bool doubled)
{
    const ui::Point desktop = ui::WindowManager::Instance().maximumSize;
    const bool fits = desktop.x >= 2 * ScreenWidth && desktop.y >= 2 * ScreenHeight;
    if (doubled && !fits)
        ui::Open<ErrorMessage>("Screen resolution error", "Your screen size is too small to use this scale mode.");
    // A refused request still reaches the model, as false, so the scale becomes 1 and the view is
    // told to show that.
    model.SetScale(doubled && fits);
}
