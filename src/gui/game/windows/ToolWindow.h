#pragma once

#include "gui/toolkit/WindowActivity.h"

#include <functional>

/// The base of the small forms that tools open. Escape or a click outside closes one.
class ToolWindow : public WindowActivity {
protected:
    ToolWindow() : WindowActivity(ui::Centred, {200, 87}) {}

    /// Adds "OK" across the bottom. The window has closed by the time `confirmed` runs.
    void AddOkayButton(int height, std::function<void()> confirmed);

private:
    void OnDraw() override { DrawFrame(ui::Colour::Grey(200)); }
    void OnTryExit(ui::ExitMethod) override { Exit(); }
};
