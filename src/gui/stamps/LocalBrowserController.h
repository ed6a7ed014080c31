#pragma once

#include "gui/stamps/LocalBrowserModel.h"
#include "gui/stamps/LocalBrowserView.h"
#include "gui/toolkit/ScreenController.h"

/// The stamps browser, in which the user picks a stamp to place, deletes stamps, or has the folder scanned again.
class LocalBrowserController : public ScreenController {
public:
    explicit LocalBrowserController(ControllerCallback closed = {});

    ui::Window& GetView() override { return view; }

    // The result, for the opener.

    /// The chosen stamp, whose file name is its id; null for none. It has no content if its file is damaged.
    const SaveFile* GetSave() const { return model.chosenStamp ? &*model.chosenStamp : nullptr; }
    /// Whether the opener should move that stamp to the front of the list.
    bool GetMoveToFront() const { return model.moveToFront; }

    // For the view.

    void NextPage();
    void PrevPage();
    void OpenSave(const SaveFile& stamp) { model.chosenStamp = stamp; }
    void SetMoveToFront(bool move) { model.moveToFront = move; }
    void Selected(const std::string& stampID, bool selected) { model.SetSelected(stampID, selected); }

    /// Each asks the user first.
    void RescanStamps();
    void RemoveSelected();

    /// Once a frame: closes the screen when a stamp has been chosen.
    void Update();

private:
    LocalBrowserModel model;
    LocalBrowserView view{*this};
};
