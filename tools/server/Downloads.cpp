/*
 * Sends files as raw bytes: save data, thumbnails, avatars, scripts and updates. Whatever cannot
 * be found, be it a record or its file, ends in NotFound.
 */
#include "server/Handlers.h"
#include "server/Pictures.h"

namespace server {
namespace {

Answer FileAnswer(const std::optional<Bytes>& content)
{
    // An empty file still counts as found; only a missing value does not.
    return content ? Answer{std::string(AsText(*content)), "application/octet-stream"} : NotFound();
}

/// A file of the revision whose id and date, if any, stand in the path.
Answer RevisionAnswer(const Call& call, std::optional<Bytes> (DataFolder::*read)(int saveID, int date) const)
{
    const Save* save = call.database.FindSave(ToNumber(call.pathParts.at(0)));
    // A path without a date gives an empty part, which reads as 0 and so means the latest
    // revision.
    const std::optional<int> date = save ? save->FindRevision(ToNumber(call.pathParts.at(1))) : std::nullopt;
    return date ? FileAnswer((call.folder.*read)(save->id, *date)) : NotFound();
}

} // namespace

Answer SendSaveData(Call& call)
{
    return RevisionAnswer(call, &DataFolder::ReadSaveData);
}

Answer SendThumbnail(Call& call)
{
    return RevisionAnswer(call, &DataFolder::ReadThumbnail);
}

Answer SendAvatar(Call& call)
{
    const std::string& name = call.pathParts.at(0);
    // Checked first, so that pictures are generated only for names that have an account.
    if (!call.database.FindAccount(name))
        return NotFound();
    const std::optional<Bytes> own = call.folder.ReadAvatar(name);
    return FileAnswer(own ? *own : MakeAvatar(name));
}

Answer SendScript(Call& call)
{
    // Names go on as they came, since DataFolder rejects those that are not plain.
    return FileAnswer(call.folder.ReadScript(call.Text("Author"), call.Text("Filename")));
}

Answer SendUpdate(Call& call)
{
    return FileAnswer(call.folder.ReadUpdateFile(call.pathParts.at(0)));
}

} // namespace server
