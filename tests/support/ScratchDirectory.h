#pragma once

#include <string>
#include <vector>

/// A new, empty working directory for as long as this object lives; it is removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return path; }

    /// The sorted names in the directory, or in a folder of it.
    std::vector<std::string> List(const std::string& folder = ".") const;

private:
    std::string path, previous;
};

/// Writes a fixture file, creating the folders above it; throws when it cannot.
void PutFile(const std::string& path, const std::string& content);

/// The content of a file, or "<unreadable>".
std::string FileText(const std::string& path);
