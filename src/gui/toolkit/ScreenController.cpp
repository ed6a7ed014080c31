/*
 * Shows a screen's view, and on exit withdraws it before telling the opener.
 */
#include "gui/toolkit/ScreenController.h"

#include "gui/toolkit/WindowManager.h"

void ScreenController::Show()
{
    exited = false;
    GetView().Show();
}

void ScreenController::Exit()
{
    // The callback may let go of this controller. The scope puts off its deletion, so exited can
    // still be written afterwards.
    const ui::WindowManager::DispatchScope scope;
    GetView().Withdraw();
    if (closed)
        closed();
    exited = true;
}
