#pragma once

#include <string>

class GameModel;

/// Told by the GameModel of each change that shows on the screen.
class GameModelObserver {
public:
    virtual void NotifyRendererChanged(GameModel&) {}
    virtual void NotifyPausedChanged(GameModel&) {}
    /// The current save or file, or its vote, changed; or the field was cleared or loaded.
    virtual void NotifySaveChanged(GameModel&) {}
    virtual void NotifyBrushChanged(GameModel&) {}
    /// The menus were rebuilt: every pointer to a tool from before must be dropped.
    virtual void NotifyMenuListChanged(GameModel&) {}
    /// The active menu or its tools changed.
    virtual void NotifyToolListChanged(GameModel&) {}
    virtual void NotifyUserChanged(GameModel&) {}
    virtual void NotifyZoomChanged(GameModel&) {}
    virtual void NotifyColourSelectorVisibilityChanged(GameModel&) {}
    virtual void NotifyColourSelectorColourChanged(GameModel&) {}
    virtual void NotifyColourPresetsChanged(GameModel&) {}
    virtual void NotifyColourActivePresetChanged(GameModel&) {}
    /// The quick options were made anew, without listeners.
    virtual void NotifyQuickOptionsChanged(GameModel&) {}
    virtual void NotifyLastToolChanged(GameModel&) {}
    virtual void NotifyActiveToolsChanged(GameModel&) {}
    virtual void NotifyInfoTipChanged(GameModel&) {}
    virtual void NotifyPlaceSaveChanged(GameModel&) {}
    virtual void NotifyNotificationsChanged(GameModel&) {}
    virtual void NotifyLogChanged(GameModel&, const std::string& /*line*/) {}

protected:
    ~GameModelObserver() = default;
};
