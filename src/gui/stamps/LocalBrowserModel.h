#pragma once

#include "client/SaveFile.h"
#include "gui/browse/Selection.h"
#include "gui/toolkit/Observers.h"

#include <optional>

class LocalBrowserView;

/// One page of the client's stamps, and the stamps that are selected on any page.
class LocalBrowserModel {
public:
    void AddObserver(LocalBrowserView& view) { observers.Add(view); }

    /// Reads the stamps of that page, or of the last one if there are fewer pages.
    void UpdateSavesList(int page);
    int GetPageNum() const { return currentPage; }
    static int GetPageCount();

    /// A stamp whose file is missing is left out.
    const std::vector<SaveFile>& GetSavesList() const { return savesList; }

    const Selection<std::string>& GetSelected() const { return selected; }
    void SetSelected(const std::string& stampID, bool isSelected);
    void ClearSelected();

    /// The stamp that the user has opened.
    std::optional<SaveFile> chosenStamp;
    bool moveToFront = true;

private:
    int currentPage = 1;
    std::vector<SaveFile> savesList;
    Selection<std::string> selected;
    Observers<LocalBrowserView> observers;
};
