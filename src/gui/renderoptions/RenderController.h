#pragma once

#include "gui/renderoptions/RenderView.h"
#include "gui/toolkit/ScreenController.h"

/// The render options screen. What the user chooses stays in the renderer.
class RenderController : public ScreenController {
public:
    explicit RenderController(Renderer& renderer, ControllerCallback closed = {})
        : ScreenController(std::move(closed)), model(renderer)
    {
        model.AddObserver(view);
    }

    ui::Window& GetView() override { return view; }

private:
    RenderModel model;
    RenderView view{*this, model};
};
