// The `fileSystem` table. Failure is an answer here, never an error: a path without text is empty, and names nothing.

#include "client/LocalFiles.h"
#include "common/Files.h"
#include "script/lua/Call.h"
#include "script/lua/tables/Tables.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace lua {

namespace {

/// Follows links.
std::filesystem::file_status StatusOf(const char* path)
{
    // The overload with an error code does not throw when the path cannot be examined. It then
    // gives a status of type `none` or `not_found`, and all three tests below answer false for
    // both.
    std::error_code ignored;
    return std::filesystem::status(path, ignored);
}

int Exists(Call& call)
{
    return call.Return(exists(StatusOf(call.RawText(1))));
}

int IsFile(Call& call)
{
    return call.Return(is_regular_file(StatusOf(call.RawText(1))));
}

int IsDirectory(Call& call)
{
    return call.Return(is_directory(StatusOf(call.RawText(1))));
}

int List(Call& call)
{
    // Without a result the script gets nil, which it can tell apart from the table pushed for an
    // empty listing.
    const auto names = LocalFiles::ListDirectory(call.RawText(1));
    if (!names)
        return call.Return(nil);
    PushList(call.state, *names);
    return 1;
}

int MakeDirectory(Call& call)
{
    return call.Return(LocalFiles::MakeDirectory(call.RawText(1)) == 0);
}

int RemoveDirectory(Call& call)
{
    // `rmdir` takes only an empty directory, so one that still has entries stays and gives false.
    return call.Return(rmdir(call.RawText(1)) == 0);
}

int RemoveFile(Call& call)
{
    // `unlink` removes a link itself and leaves its target, although `isFile` looks through the
    // same link.
    return call.Return(unlink(call.RawText(1)) == 0);
}

int MoveFile(Call& call)
{
    return call.Return(std::rename(call.RawText(1), call.RawText(2)) == 0);
}

/// Only a regular file is copied: a device or a pipe might never end.
int CopyFile(Call& call)
{
    const char* from = call.RawText(1);
    const char* to = call.RawText(2);
    // A copy of a file onto itself is refused, also when the two paths differ but lead to the same
    // file. A target that does not exist yet makes `equivalent` answer false, so the copy goes on.
    if (std::error_code ignored; !is_regular_file(StatusOf(from)) || std::filesystem::equivalent(from, to, ignored))
        return call.Return(false);
    // The source is read completely before the target is touched: if reading fails, the `&&` below
    // skips the write and an existing target keeps its content.
    const std::optional<Bytes> content = ReadWholeFile(from);
    return call.Return(content && WriteWholeFile(to, *content));
}

constexpr NamedFunction Functions[] = {
    {"list", Bind<List>},
    {"exists", Bind<Exists>},
    {"isFile", Bind<IsFile>},
    {"isDirectory", Bind<IsDirectory>},
    {"makeDirectory", Bind<MakeDirectory>},
    {"removeDirectory", Bind<RemoveDirectory>},
    {"removeFile", Bind<RemoveFile>},
    {"move", Bind<MoveFile>},
    {"copy", Bind<CopyFile>},
};

} // namespace

void OpenFileSystemTable(lua_State* state)
{
    PushGlobalTable(state, "fileSystem", "fs", Functions);
}

} // namespace lua
