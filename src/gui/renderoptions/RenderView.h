#pragma once

#include "gui/renderoptions/RenderModel.h"
#include "gui/toolkit/Window.h"

class ScreenController;

namespace ui {
class Checkbox;
}

/// The field as the renderer draws it, above a strip with a box for each mode and a button for each preset.
class RenderView : public ui::Window {
public:
    RenderView(ScreenController& controller, RenderModel& model);

    void NotifyModesChanged(const RenderModel& modes);

    void ShowToolTip(ui::Component& sender, ui::Point at, const std::string& text) override;

private:
    struct ModeBox {
        ui::Checkbox* box;
        ModeGroup group;
        unsigned mode;
    };

    void AddPresetButtons();
    void AddModeBoxes();

    void OnTick(float dt) override;
    void OnDraw() override;
    void OnMouseDown(ui::Point at, ui::MouseButton button) override;
    void OnKeyPress(const ui::KeyEvent& event) override;

    ScreenController& controller;
    RenderModel& model;
    std::vector<ModeBox> modeBoxes;

    std::string toolTip;
    int toolTipPresence = 0;        ///< rises while the tip is asked for, and falls all the time
    bool isToolTipFadingIn = false; ///< it has been asked for since the last tick
};
