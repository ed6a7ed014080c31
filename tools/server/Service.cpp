/*
 * Finds the route for a request, runs its handler on a copy of the database and commits the copy
 * if it changed. One mutex is held from the copying to the answer, so handlers never overlap. A
 * refusal is answered in the route's own format and any other exception with status 500; in both
 * cases the copy is dropped.
 */
#include "server/Service.h"

#include "server/Handlers.h"
#include "server/Samples.h"

#include <regex>

namespace server {
namespace {

Answer RefuseInJson(const char* reason)
{
    return JsonAnswer({{"Status", 0}, {"Error", reason}});
}

Answer RefuseInText(const char* reason)
{
    // Only the body is given, so a refusal goes out as plain text with status 200.
    return {reason};
}

// Ties a method and a path pattern to the handler and to the format of its refusals, which is JSON
// unless the route says otherwise.
struct Route {
    /// A request may name the whole URL, as it does for a proxy.
    Route(const char* method, const std::string& path, Answer (*handle)(Call&),
          Answer (*refuse)(const char*) = RefuseInJson)
        : method(method), pattern("(?:http://[^/]+)?/Relicta" + path), handle(handle), refuse(refuse)
    {}

    const char* method;
    std::regex pattern;
    Answer (*handle)(Call&);
    Answer (*refuse)(const char* reason);
};

const std::vector<Route>& Routes()
{
    // Built at the first call and kept, so the patterns are compiled once. A pattern must fit the
    // whole path. Its groups become the handler's `pathParts`: "/static/12_34.kgs" gives "12" and
    // "34", and "/static/12.kgs" gives "12" and an empty string.
    static const std::vector<Route> routes{
        {"GET", R"(/Startup\.json)", Startup},
        {"POST", R"(/Login\.json)", LogIn},
        {"GET", R"(/User\.json)", ShowProfile},
        {"POST", R"(/Profile\.json)", EditProfile},
        {"POST", R"(/Save\.api)", Upload, RefuseInText},
        {"POST", R"(/Vote\.api)", Vote, RefuseInText},
        {"GET", R"(/Browse\.json)", Browse},
        {"GET", R"(/Browse/View\.json)", ViewSave},
        {"GET", R"(/Browse/Tags\.json)", ListTags},
        {"GET", R"(/Browse/EditTag\.json)", EditTag},
        {"GET", R"(/Browse/Comments\.json)", ListComments},
        {"POST", R"(/Browse/Comments\.json)", AddComment},
        {"GET", R"(/Browse/Delete\.json)", Withdraw},
        {"POST", R"(/Browse/Report\.json)", Report},
        {"GET", R"(/Browse/Favourite\.json)", Favour},
        {"GET", R"(/GetScript\.api)", SendScript},
        {"GET", R"(/static/(\d+)(?:_(\d+))?\.kgs)", SendSaveData},
        {"GET", R"(/static/(\d+)(?:_(\d+))?_small\.qxi)", SendThumbnail},
        {"GET", R"(/static/avatars/([^/]+)\.qxi)", SendAvatar},
        {"GET", R"(/Updates/([^/]+))", SendUpdate},
    };
    return routes;
}

/// Null when none fits; otherwise `pathParts` receives what the route's pattern captures.
const Route* FindRoute(const Question& question, std::vector<std::string>& pathParts)
{
    // Matching takes stack for every character.
    constexpr std::size_t MaxPathLength = 512;
    if (question.path.size() > MaxPathLength)
        return nullptr;

    for (const Route& route : Routes()) {
        if (std::smatch match;
            question.method == route.method && std::regex_match(question.path, match, route.pattern)) {
            // Element 0 is the whole path, so the captures start at 1.
            pathParts.assign(match.begin() + 1, match.end());
            return &route;
        }
    }
    return nullptr;
}

Database OpenDatabase(const DataFolder& folder, NewFolder newFolder)
{
    // Samples are seeded only when the folder has no database and an empty start was not asked
    // for.
    return folder.HasDatabase() || newFolder == NewFolder::Empty ? folder.ReadDatabase() : SeedSamples(folder);
}

} // namespace

// `database` is read through `folder`, so `folder` must stay declared before it in the class.
Service::Service(const std::string& dataPath, NewFolder newFolder)
    : folder(dataPath), database(OpenDatabase(folder, newFolder))
{}

Answer Service::Ask(const Question& question)
{
    const std::lock_guard lock(mutex);
    // A handler that throws halfway has altered only this copy.
    Database draft = database;
    Call call(question, draft, folder);
    const Route* route = FindRoute(question, call.pathParts);
    if (!route)
        return NotFound();

    try {
        Answer answer = route->handle(call);
        // A call that changes nothing costs no write. The commit precedes the return, so a failed
        // write is answered with 500 instead of success.
        if (draft != database)
            Commit(std::move(draft));
        return answer;
    } catch (const Refusal& refusal) {
        return route->refuse(refusal.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorva-server: %s\n", error.what());
        return {.status = 500};
    }
}

void Service::Commit(Database changed)
{
    // Written first: if this throws, the database in memory is still the old one. Revisions are
    // removed only once the stored database no longer names their save.
    folder.WriteDatabase(changed);
    for (const auto& [id, save] : database.saves)
        if (!changed.saves.contains(id))
            folder.RemoveRevisions(save);
    // Comes last, because the loop needs the old saves to see which are gone.
    database = std::move(changed);
}

} // namespace server
