/*
 * Keeps the server's files under one folder, which a lock reserves for one server at a time. Reads
 * pass through Read, which checks each part of the name, and writes pass through Write, which
 * throws on failure. The operator's text files are parsed anew on each call, and a missing one
 * counts as empty. The database is stricter: a file that exists but cannot be parsed is an error.
 */
#include "server/DataFolder.h"

#include "client/Json.h"
#include "common/Files.h"
#include "common/Text.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/file.h>

namespace server {
namespace {

constexpr const char* DatabaseFile = "database.json";
constexpr const char* MessageOfTheDayFile = "motd.txt";
constexpr const char* SavesFolder = "saves";

// Save 12 with date 345 gives "12_345.kgs". Since dates are part of the name, each revision has
// files of its own.
std::string SaveDataName(int saveID, int date)
{
    return Format("%d_%d.kgs", saveID, date);
}

std::string ThumbnailName(int saveID, int date)
{
    return Format("%d_%d_small.qxi", saveID, date);
}

std::string InSavesFolder(const std::string& name)
{
    // The parentheses make a std::string first; two plain C strings could not be added.
    return SavesFolder + ("/" + name);
}

bool IsPlainName(const std::string& name)
{
    using namespace std::string_view_literals;
    // The view literal keeps the NUL in the set of characters, where a plain C string would end
    // before it. A NUL inside a name would cut the path short when the file is opened. The ban on
    // a leading dot covers "." and "..", and the ban on slashes covers "a/b".
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\0"sv) == std::string::npos;
}

std::string TrimEnd(std::string text)
{
    // For blank text the search gives npos, and npos + 1 wraps round to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

} // namespace

DataFolder::DataFolder(std::string folderPath) : path(std::move(folderPath))
{
    // Also creates the folder itself, which has to exist before it can be opened for the lock.
    std::filesystem::create_directories(path + "/" + SavesFolder);
    lock = Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The lock lasts as long as the descriptor stays open, so it is kept in a member. LOCK_NB
    // makes a second server fail at once instead of waiting.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error(path + " is in use by another server");
}

bool DataFolder::HasDatabase() const
{
    return std::filesystem::exists(path + "/" + DatabaseFile);
}

Database DataFolder::ReadDatabase() const
{
    try {
        // ReadText returns an empty text when reading fails, and parsing that throws. An existing
        // file is therefore never mistaken for an empty database.
        return HasDatabase() ? ParseDatabase(ReadText(DatabaseFile)) : Database();
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot read " + path + "/" + DatabaseFile + ": " + error.what());
    }
}

void DataFolder::WriteDatabase(const Database& database) const
{
    Write(DatabaseFile, AsBytes(FormatDatabase(database)));
}

void DataFolder::WriteRevision(int saveID, int date, ByteView data, ByteView thumbnail) const
{
    Write(InSavesFolder(SaveDataName(saveID, date)), data);
    Write(InSavesFolder(ThumbnailName(saveID, date)), thumbnail);
}

void DataFolder::WriteMessageOfTheDayUnlessSet(const std::string& message) const
{
    if (!std::filesystem::exists(path + "/" + MessageOfTheDayFile))
        Write(MessageOfTheDayFile, AsBytes(message + "\n"));
}

void DataFolder::RemoveRevisions(const Save& save) const
{
    // Results are ignored, so a file that is already gone does not stop the others from being
    // removed.
    for (const int date : save.revisions)
        for (const std::string& name : {SaveDataName(save.id, date), ThumbnailName(save.id, date)})
            std::remove((path + "/" + InSavesFolder(name)).c_str());
}

std::optional<Bytes> DataFolder::ReadSaveData(int saveID, int date) const
{
    return Read({SavesFolder, SaveDataName(saveID, date)});
}

std::optional<Bytes> DataFolder::ReadThumbnail(int saveID, int date) const
{
    return Read({SavesFolder, ThumbnailName(saveID, date)});
}

Elevation DataFolder::ElevationOf(const std::string& userName) const
{
    // A user on both lists counts as an administrator.
    if (Lists("administrators.txt", userName))
        return Elevation::Admin;
    return Lists("moderators.txt", userName) ? Elevation::Mod : Elevation::None;
}

bool DataFolder::IsBanned(const std::string& userName) const
{
    return Lists("banned.txt", userName);
}

std::string DataFolder::MessageOfTheDay() const
{
    return TrimEnd(ReadText(MessageOfTheDayFile));
}

std::vector<ServerNotification> DataFolder::Notifications() const
{
    std::vector<ServerNotification> notifications;
    // The first blank separates the link from the text: "target Some news" has the link "target"
    // and the text "Some news". Lines without a blank are skipped.
    for (const std::string& line : ReadLines("notifications.txt"))
        if (const std::size_t blank = line.find(' '); blank != std::string::npos)
            notifications.push_back({.text = line.substr(blank + 1), .link = line.substr(0, blank)});
    return notifications;
}

std::optional<UpdateInfo> DataFolder::LatestUpdate() const
{
    const Json update = ParseJson(ReadText("update.json"), Json::value_t::object).value;
    if (update.is_null())
        return std::nullopt;
    return UpdateInfo{JsonText(update, "File"), JsonInt(update, "Major"), JsonInt(update, "Minor"),
                      JsonInt(update, "Build")};
}

std::optional<Bytes> DataFolder::ReadUpdateFile(const std::string& name) const
{
    return Read({"updates", name});
}

std::optional<Bytes> DataFolder::ReadScript(const std::string& author, const std::string& name) const
{
    // With an empty name this asks for ".lua", which Read turns down for its leading dot.
    return Read({"scripts", author, name + ".lua"});
}

std::optional<Bytes> DataFolder::ReadAvatar(const std::string& userName) const
{
    return Read({"avatars", userName + ".qxi"});
}

std::optional<Bytes> DataFolder::Read(const std::vector<std::string>& names) const
{
    // One bad part rejects the whole path. The check has to see the parts before they are joined,
    // because the slashes added below would fail it.
    if (!std::ranges::all_of(names, IsPlainName))
        return std::nullopt;
    std::string file = path;
    for (const std::string& name : names)
        file += "/" + name;
    return ReadWholeFile(file);
}

std::string DataFolder::ReadText(const std::string& name) const
{
    return std::string(AsText(Read({name}).value_or(Bytes())));
}

std::vector<std::string> DataFolder::ReadLines(const std::string& name) const
{
    std::vector<std::string> lines;
    std::istringstream text(ReadText(name));
    // Trimming also removes the carriage return of files with Windows line ends, which would
    // otherwise spoil the comparison in Lists.
    for (std::string line; std::getline(text, line);)
        lines.push_back(TrimEnd(line));
    return lines;
}

bool DataFolder::Lists(const std::string& listName, const std::string& userName) const
{
    // The whole line has to equal the name, including its case. A missing list contains nobody.
    return std::ranges::count(ReadLines(listName), userName) > 0;
}

void DataFolder::Write(const std::string& name, ByteView content) const
{
    // The name is not checked here, as the callers build it from constants and numbers alone.
    if (!WriteWholeFile(path + "/" + name, content, FileAccess::OwnerOnly))
        throw std::runtime_error("cannot write " + path + "/" + name);
}

} // namespace server
