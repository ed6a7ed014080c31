#include "client/StampStore.h"

#include "client/LocalFiles.h"
#include "client/StampIndex.h"
#include "common/Text.h"
#include "simulation/save/GameSave.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>

namespace {

constexpr const char* StampFolder = "stamps";
constexpr const char* IndexPath = "stamps/stamps.def";
constexpr std::string_view StampExtension = ".stm";

std::string StampPath(const std::string& stampID)
{
    return StampFolder + ("/" + stampID).append(StampExtension);
}

/// Whether the file is gone afterwards.
bool RemoveStampFile(const std::string& stampID)
{
    return std::remove(StampPath(stampID).c_str()) == 0 || errno == ENOENT;
}

} // namespace

void StampStore::ReadStampsIndex()
{
    const std::lock_guard lock(mutex);
    stampIDs = ParseStampIndex(AsText(LocalFiles::ReadFile(IndexPath)));
}

std::string StampStore::AddStamp(const GameSave& save)
{
    const Bytes data = save.Encode();
    const std::lock_guard lock(mutex);
    const std::string stampID = NewStampID();
    LocalFiles::MakeDirectory(StampFolder);
    if (data.empty() || LocalFiles::WriteFile(data, StampPath(stampID)) != 0)
        return "";
    stampIDs.insert(stampIDs.begin(), stampID);
    if (WriteStampsIndex())
        return stampID;

    // The next run would not know of the stamp, so it does not count as stored.
    Unlist(stampID);
    RemoveStampFile(stampID);
    return "";
}

std::optional<SaveFile> StampStore::GetStamp(const std::string& stampID)
{
    const std::string path = LocalFiles::FileExists(StampPath(stampID)) ? StampPath(stampID) : stampID;
    if (!LocalFiles::FileExists(path))
        return std::nullopt;

    SaveFile file(stampID);
    try {
        file.SetGameSave(std::make_unique<GameSave>(LocalFiles::ReadFile(path)));
    } catch (const ParseException& error) {
        std::fprintf(stderr, "Client: Invalid stamp file, %s %s\n", stampID.c_str(), error.what());
    }
    return file;
}

void StampStore::DeleteStamp(const std::string& stampID)
{
    const std::lock_guard lock(mutex);
    if (IsListed(stampID) && RemoveStampFile(stampID))
        Unlist(stampID);
    WriteStampsIndex();
}

void StampStore::MoveStampToFront(const std::string& stampID)
{
    // In the index an empty id would read as the end of the list.
    if (stampID.empty())
        return;
    const std::lock_guard lock(mutex);
    Unlist(stampID);
    stampIDs.insert(stampIDs.begin(), stampID);
    WriteStampsIndex();
}

void StampStore::RescanStamps()
{
    const std::lock_guard lock(mutex);
    const auto names = LocalFiles::ListDirectory(StampFolder);
    if (!names)
        return;
    stampIDs.clear();
    for (const std::string& name : *names)
        if (name.size() == StampIDLength + StampExtension.size() && name.find(StampExtension) != std::string::npos)
            stampIDs.push_back(name.substr(0, StampIDLength));
    std::ranges::reverse(stampIDs);
    WriteStampsIndex();
}

std::vector<std::string> StampStore::GetStamps(int start, int count) const
{
    const std::lock_guard lock(mutex);
    const std::int64_t size = std::ssize(stampIDs);
    const std::int64_t first = std::clamp<std::int64_t>(start, 0, size);
    const std::int64_t last = std::clamp(std::int64_t(start) + count, first, size);
    return {stampIDs.begin() + first, stampIDs.begin() + last};
}

int StampStore::GetStampCount() const
{
    const std::lock_guard lock(mutex);
    return int(stampIDs.size());
}

/// Eight hexadecimal digits of the time and two of a counter. Ids that are taken are passed over, and the 257th
/// stamp of a second borrows from the next.
std::string StampStore::NewStampID()
{
    const std::uint64_t firstOfThisSecond = std::uint64_t(std::uint32_t(std::time(nullptr))) << 8;
    for (;;) {
        lastStampNumber = std::max(lastStampNumber + 1, firstOfThisSecond);
        const std::string stampID = Format("%010" PRIx64, lastStampNumber);
        if (!IsListed(stampID) && !LocalFiles::FileExists(StampPath(stampID)))
            return stampID;
    }
}

bool StampStore::IsListed(const std::string& stampID) const
{
    return std::ranges::find(stampIDs, stampID) != stampIDs.end();
}

void StampStore::Unlist(const std::string& stampID)
{
    if (const auto entry = std::ranges::find(stampIDs, stampID); entry != stampIDs.end())
        stampIDs.erase(entry);
}

bool StampStore::WriteStampsIndex() const
{
    LocalFiles::MakeDirectory(StampFolder);
    return LocalFiles::WriteFile(AsBytes(FormatStampIndex(stampIDs)), IndexPath) == 0;
}
