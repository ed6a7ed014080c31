/*
 * Answers the calls that browse saves, tags and comments, with replies in JSON. The three listings
 * gather their whole result first and then cut the requested page out of it, so Browse and
 * ListTags can send the total along with the page. ViewSave shows one revision and also counts the
 * view in the call's copy of the database.
 */
#include "common/Text.h"
#include "graphics/Glyphs.h"
#include "server/Handlers.h"
#include "server/Search.h"

namespace server {
namespace {

/// The front page has the popular tags in place of a row of saves, yet the client asks for pages of 20 throughout.
/// So the unfiltered listing leaves those five places empty, and no save falls between the first two pages.
std::span<const Hit> FrontPageListing(const Call& call, const std::vector<Hit>& hits)
{
    constexpr std::int64_t SavesShown = 15, EmptyPlaces = 5;
    // Turns a place on the client's pages into an index among the hits. Places 16 to 20 all become
    // 15, and later ones move down by five. "Start" 0 with "Count" 20 thus gives hits 0 to 14, and
    // "Start" 20 gives hits 15 to 34.
    const auto position = [&](std::int64_t place) {
        return place - std::clamp(place - SavesShown, std::int64_t(0), EmptyPlaces);
    };
    // Both fields are ints, so their sum in 64 bits cannot overflow.
    const std::int64_t start = call.Number("Start");
    return Stretch(hits, position(start), position(start + call.Number("Count")));
}

Json Summary(const Database& database, const Save& save, int date)
{
    return {{"ID", save.id},
            {"Date", date},
            {"Version", date},
            {"Name", save.name},
            {"Username", database.NameOf(save.owner)},
            {"ScoreUp", save.votersUp.size()},
            {"ScoreDown", save.votersDown.size()},
            {"Published", save.published}};
}

/// Of the published saves, the most used first.
std::vector<TagCount> CountTags(const Database& database, const std::string& query)
{
    // Spellings that differ in case are counted apart, although the query matches them all. An
    // empty query matches every tag.
    std::map<std::string, int> counts;
    for (const auto& [id, save] : database.saves)
        for (const std::string& tag : save.tags)
            if (save.published && ToLower(tag).find(ToLower(query)) != std::string::npos)
                counts[tag]++;

    std::vector<TagCount> tags;
    for (const auto& [tag, count] : counts)
        tags.push_back({tag, count});
    // The map yields the tags in alphabetical order, which the stable sort keeps among equal
    // counts.
    std::ranges::stable_sort(tags, std::greater(), &TagCount::count);
    return tags;
}

std::string FormattedName(const DataFolder& folder, const std::string& name)
{
    return folder.ElevationOf(name) == Elevation::None ? name : std::string(textcode::Teal) + name;
}

} // namespace

Answer Browse(Call& call)
{
    const std::string query = call.Text("Search_Query"), category = call.Text("Category");
    const std::vector<Hit> hits = Search(call.database, query, category, call.UserID());

    Json saves = Json::array();
    for (const Hit& hit : query.empty() && category.empty() ? FrontPageListing(call, hits) : Page(call, hits))
        saves.push_back(Summary(call.database, *hit.save, hit.date));
    return JsonAnswer({{"Count", hits.size()}, {"Saves", saves}});
}

Answer ListTags(Call& call)
{
    const std::vector<TagCount> counts = CountTags(call.database, call.Text("Search_Query"));
    Json tags = Json::array();
    for (const TagCount& entry : Page(call, counts))
        tags.push_back({{"Tag", entry.tag}, {"Count", entry.count}});
    return JsonAnswer({{"TagTotal", counts.size()}, {"Tags", tags}});
}

Answer ViewSave(Call& call)
{
    Save* save = call.database.FindSave(call.Number("ID"));
    // A missing "Date" reads as 0 and picks the latest revision. There is no date without a save,
    // so one check covers both.
    const std::optional<int> date = save ? save->FindRevision(call.Number("Date")) : std::nullopt;
    if (!date)
        return NotFound();

    // Without a session this is 0, an id that no account has, so "ScoreMine" becomes 0 and
    // "Favourite" false. Otherwise "ScoreMine" is 1 after a vote up and -1 after one down.
    const int viewer = call.UserID();
    Json reply = Summary(call.database, *save, *date);
    reply.update({{"Description", save->description},
                  {"Tags", save->tags},
                  {"Comments", save->comments.size()},
                  {"Views", ++save->views},
                  {"ScoreMine", save->votersUp.contains(viewer) - save->votersDown.contains(viewer)},
                  {"Favourite", save->favouredBy.contains(viewer)}});
    return JsonAnswer(reply);
}

Answer ListComments(Call& call)
{
    const Save* save = call.database.FindSave(call.Number("ID"));
    if (!save)
        return NotFound();

    // Page returns a span into this vector, so the reversed copy has to outlive the loop.
    const std::vector<Remark> newestFirst(save->comments.rbegin(), save->comments.rend());
    Json comments = Json::array();
    for (const Remark& comment : Page(call, newestFirst)) {
        const std::string& name = call.database.NameOf(comment.author);
        comments.push_back({{"UserID", comment.author},
                            {"Username", name},
                            {"FormattedUsername", FormattedName(call.folder, name)},
                            {"Text", comment.text}});
    }
    return JsonAnswer(comments);
}

} // namespace server
