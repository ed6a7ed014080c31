/*
 * Links the stamps model to the screen: notifications come in from the model, and the user's input
 * goes out through the controller.
 */
#pragma once

#include "gui/browse/BrowserWindow.h"

class LocalBrowserController;
class LocalBrowserModel;

namespace ui {
class SaveButton;
}

/// The stamps of one page as tiles, above a row of buttons.
class LocalBrowserView : public BrowserWindow {
public:
    // Runs while the controller is still being constructed, so it should keep the reference and
    // not call through it yet.
    explicit LocalBrowserView(LocalBrowserController& controller);

    void NotifyPageChanged(const LocalBrowserModel& model);
    void NotifySavesListChanged(const LocalBrowserModel& model);
    void NotifySelectedChanged(const LocalBrowserModel& model);

private:
    void OnTick(float dt) override;
    void OnNextPage() override;
    void OnPrevPage() override;
    void OnCtrlChanged(bool held) override;
    void OnEscape() override;

    LocalBrowserController& controller;
    ui::Button* deleteButton;
    std::vector<ui::SaveButton*> stampTiles;
};
