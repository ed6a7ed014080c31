#pragma once

#include "gui/toolkit/Observers.h"

#include <optional>
#include <stdexcept>
#include <string>

class SaveInfo;
class TagsView;

/// The server has not made a change; the text is the reason.
class TagsModelException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Changes the tags of an online save, on the server and in the borrowed record.
class TagsModel {
public:
    explicit TagsModel(SaveInfo& save) : save(save) {}

    /// Brings the view up to date at once.
    void AddObserver(TagsView& view);

    const SaveInfo& GetSave() const { return save; }

    // Both wait for the server, and throw TagsModelException.
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);

private:
    void TakeReply(std::optional<std::vector<std::string>> tags);

    SaveInfo& save;
    Observers<TagsView> observers;
};
