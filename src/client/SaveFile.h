#pragma once

#include "client/GameSaveOwner.h"

#include <string>

/// Local saves lie in this folder of the working directory.
constexpr const char* LocalSaveFolder = "Saves";
constexpr const char* LocalSaveExtension = ".kgs";

/// A local save or stamp. It has no content when the file could not be parsed.
class SaveFile : public GameSaveOwner {
public:
    explicit SaveFile(const std::string& fileName) : fileName(fileName), displayName(fileName) {}

    /// The path; for a stamp, its id.
    const std::string& GetFileName() const { return fileName; }
    void SetFileName(std::string value) { fileName = std::move(value); }

    /// What lists and tiles show.
    const std::string& GetDisplayName() const { return displayName; }
    void SetDisplayName(std::string value) { displayName = std::move(value); }

private:
    std::string fileName, displayName;
};
