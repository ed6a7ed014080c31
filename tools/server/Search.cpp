/*
 * Turns a query and a category into criteria, tests every save against them and sorts what is
 * left. Case is ignored because both sides are lowered: the terms while parsing, the save's text
 * while matching. The hits point into the database that was passed in, so they must not outlive
 * its saves.
 */
#include "server/Search.h"

#include "common/Text.h"
#include "server/Call.h"

#include <sstream>

namespace server {
namespace {

/// Everything is in lower case.
struct Criteria {
    std::vector<std::string> words; ///< each must occur in the name, the description, the author or a tag
    std::vector<std::string> authors;
    std::optional<int> historyOf;
    bool favourites = false;
    bool byDate = false;
    bool withOwnUnpublished = false;
};

// A bare prefix gives an empty string, not null, so "user:" still counts as an author term.
std::optional<std::string> After(std::string_view prefix, const std::string& text)
{
    return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

Criteria ParseCriteria(const std::string& query, const std::string& category)
{
    Criteria criteria;
    std::istringstream terms(ToLower(query));
    for (std::string term; terms >> term;) {
        if (const auto author = After("user:", term))
            criteria.authors.push_back(*author);
        else if (const auto id = After("history:", term))
            criteria.historyOf = ToNumber(*id);
        else if (const auto order = After("sort:", term))
            criteria.byDate = *order == "date";
        else
            criteria.words.push_back(term);
    }
    // Takes the rest of the category whole, so a name with spaces works here, while a "user:" term
    // ends at the first space.
    if (const auto author = After("by:", ToLower(category)))
        criteria.authors.push_back(*author);
    criteria.favourites = category == "Favourites";
    criteria.withOwnUnpublished = !category.empty() || criteria.historyOf;
    return criteria;
}

bool Matches(const Criteria& criteria, const Save& save, const std::string& author, int viewer)
{
    // An unpublished save shows only to its owner, and only within a category or a history.
    if (!save.published && !(criteria.withOwnUnpublished && save.owner == viewer))
        return false;
    // Without a history term, `value_or` compares the id with itself, which passes.
    if ((criteria.favourites && !save.favouredBy.contains(viewer)) || criteria.historyOf.value_or(save.id) != save.id)
        return false;

    // The spaces keep a word from matching across two fields, since no word contains one.
    std::string text = save.name + " " + save.description + " " + author;
    for (const std::string& tag : save.tags)
        text += " " + tag;
    text = ToLower(text);
    const auto occurs = [&](const std::string& word) { return text.find(word) != std::string::npos; };
    const auto isAuthor = [&](const std::string& name) { return name == ToLower(author); };
    return std::ranges::all_of(criteria.words, occurs) && std::ranges::all_of(criteria.authors, isAuthor);
}

} // namespace

std::vector<Hit> Search(const Database& database, const std::string& query, const std::string& category, int viewer)
{
    const Criteria criteria = ParseCriteria(query, category);
    std::vector<Hit> hits;
    // Only the newest revision counts unless a history is asked for. A save without revisions
    // gives no hit, and `back` is not reached.
    for (const auto& [id, save] : database.saves)
        if (Matches(criteria, save, database.NameOf(save.owner), viewer))
            for (const int date : save.revisions)
                if (criteria.historyOf || date == save.revisions.back())
                    hits.push_back({&save, date});

    // Descending by score, then date, then id. Five votes up and two down score 3 and precede a
    // newer save that scores 2. Sorting by date sets every score to 0, so the date decides.
    std::ranges::sort(hits, std::greater(), [&](const Hit& hit) {
        const auto score = std::ssize(hit.save->votersUp) - std::ssize(hit.save->votersDown);
        return std::tuple(criteria.byDate ? 0 : score, hit.date, hit.save->id);
    });
    return hits;
}

} // namespace server
