#pragma once

#include "gui/options/OptionsModel.h"
#include "gui/options/OptionsView.h"
#include "gui/toolkit/ScreenController.h"

/// The "Simulation Options" window. Every change takes effect at once.
class OptionsController : public ScreenController {
public:
    OptionsController(Simulation& simulation, EdgeModeAccess edgeMode, ControllerCallback closed = {});

    ui::Window& GetView() override { return view; }

    /// Refuses, in an error box, to double a window that would then not fit on the desktop.
    void SetScale(bool doubled);

private:
    OptionsModel model;
    OptionsView view{*this, model};
};
