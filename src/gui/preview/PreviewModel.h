#pragma once

#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "client/requests/RequestListener.h"
#include "common/Bytes.h"
#include "gui/toolkit/Observers.h"

#include <optional>
#include <stdexcept>

class PreviewView;

/// The text is meant for the user.
class PreviewModelException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One online save and a page of its comments, as the request broker delivers them. What fails to arrive is waited
/// for until the screen is closed.
class PreviewModel {
public:
    /// Asks for the save, and for its first comments unless it is to be opened as soon as it is there.
    PreviewModel(int saveID, int saveDate, bool instantOpen);

    /// Brings the view up to date at once.
    void AddObserver(PreviewView& view);

    /// Throws PreviewModelException once data has arrived that is no save.
    void Update() const;

    int GetSaveID() const { return saveID; }

    /// Null until both the description and the data have arrived, so a save that it gives always has its content.
    SaveInfo* GetSave() { return save ? &*save : nullptr; }
    const SaveInfo* GetSave() const { return save ? &*save : nullptr; }

    /// Needs the save. Waits for the server, and throws PreviewModelException.
    void SetFavourite(bool favourite);

    /// Whether the user has decided to open the save. No comments are fetched from then on.
    bool GetDoOpen() const { return doOpen; }
    void SetDoOpen() { doOpen = true; }

    bool GetCommentBoxEnabled() const { return commentBoxEnabled; }
    void SetCommentBoxEnabled(bool enabled);

    /// Nothing while the page is on its way.
    const std::optional<std::vector<SaveComment>>& GetComments() const { return comments; }
    int GetCommentsPageNum() const { return commentsPage; }
    int GetCommentsPageCount() const;

    /// Fetches a page of comments. Refuses, with false, when there is no such page, while another is on its way, and
    /// when the save is to be opened.
    bool UpdateComments(int page);

private:
    void RequestComments();
    void AssembleSave();

    const int saveID;
    bool doOpen;
    bool commentBoxEnabled = false;

    // The halves of the save: whichever comes first waits here for the other.
    std::optional<SaveInfo> arrivedInfo;
    std::optional<Bytes> arrivedData;
    std::optional<SaveInfo> save;
    bool corrupt = false;

    std::optional<std::vector<SaveComment>> comments;
    int commentsPage = 1;

    Observers<PreviewView> observers;
    RequestListener listener;
};
