#pragma once

#include "client/User.h"

#include <memory>
#include <string>
#include <vector>

/// The settings that outlive a run: one JSON document, addressed by dotted paths such as "Renderer.ColourMode".
/// Members that nobody asks for are kept. Any thread may use it.
class Preferences {
public:
    /// From the text of a preference file. A malformed one is reported on standard error and counts as empty.
    explicit Preferences(std::string_view text);
    ~Preferences();

    /// The default applies when the path leads nowhere; a value of another type reads as false or as empty.
    bool GetPrefBool(std::string_view path, bool defaultValue) const;
    std::string GetPrefString(std::string_view path, const std::string& defaultValue) const;
    std::vector<std::string> GetPrefStringArray(std::string_view path) const;

    /// Numbers are stored as hexadecimal texts. Anything else reads as the default, or as 0 in a list.
    int GetPrefInteger(std::string_view path, int defaultValue) const;
    unsigned GetPrefUInteger(std::string_view path, unsigned defaultValue) const;
    std::vector<unsigned> GetPrefUIntegerArray(std::string_view path) const;

    /// Whatever lies on the path and is no object is replaced by one.
    void SetPrefBool(std::string_view path, bool value);
    void SetPrefString(std::string_view path, const std::string& value);
    void SetPrefStringArray(std::string_view path, const std::vector<std::string>& values);
    void SetPrefInteger(std::string_view path, int value);
    void SetPrefUInteger(std::string_view path, unsigned value);
    void SetPrefUIntegerArray(std::string_view path, const std::vector<unsigned>& values);

    /// The user whose session is kept for the next run.
    User GetPrefUser() const;
    void SetPrefUser(const User& user);

    /// The text of the preference file.
    std::string FormatPrefs() const;

private:
    struct Document;
    std::unique_ptr<Document> configDocument;
};
