#include "server/Samples.h"

#include "client/Json.h"
#include "embedded/SampleManifest.h"
#include "embedded/SampleSaves.h"
#include "server/Pictures.h"

#include <ctime>

namespace server {
namespace {

/// The save of a scene, as assets/samples/saves/ holds it. The build embeds one for each scene of the manifest.
Bytes SceneSave(const std::string& scene)
{
    for (const auto& [name, data] : embedded::SampleSaves)
        if (name == scene)
            return {data.begin(), data.end()};
    throw std::runtime_error("no save for the sample " + scene);
}

/// The authors' accounts, in the order of their first samples. They have no password hash, which no password matches,
/// so that nobody can log in as a sample author.
void OpenAccounts(Database& database, const Json& samples)
{
    for (const Json& sample : samples)
        if (const std::string author = sample.at("Author"); !database.FindAccount(author))
            database.accounts.push_back({.id = int(database.accounts.size()) + 1, .name = author});
}

int AccountOf(Database& database, const std::string& name)
{
    if (const Account* account = database.FindAccount(name))
        return account->id;
    throw std::runtime_error("the samples name " + name + ", who has no sample of their own");
}

/// As votes leave them: nobody votes on their own save, nor both ways.
void CastVotes(Database& database, Save& save, const Json& names, std::set<int>& voters)
{
    for (const std::string name : names) {
        const int voter = AccountOf(database, name);
        if (voter == save.owner || save.votersUp.contains(voter) || save.votersDown.contains(voter))
            throw std::runtime_error("in the samples " + name + " votes twice, or on their own save " + save.name);
        voters.insert(voter);
    }
}

/// Its revision has the date that an upload at that moment would give it.
void AddSample(Database& database, const DataFolder& folder, const Json& sample, int date)
{
    const int id = ++database.lastSaveID;
    Save& save = database.saves[id] = {.id = id,
                                       .owner = AccountOf(database, sample.at("Author")),
                                       .name = sample.at("Name"),
                                       .description = sample.at("Description"),
                                       .published = sample.at("Published"),
                                       .views = sample.at("Views"),
                                       .tags = sample.at("Tags")};
    CastVotes(database, save, sample.at("VotesUp"), save.votersUp);
    CastVotes(database, save, sample.at("VotesDown"), save.votersDown);
    for (const Json& comment : sample.at("Comments"))
        save.comments.push_back({AccountOf(database, comment.at("Author")), comment.at("Text")});

    const Bytes data = SceneSave(sample.at("Scene"));
    folder.WriteRevision(id, date, data, MakeThumbnail(data));
    save.revisions.push_back(date);
}

} // namespace

Database SeedSamples(const DataFolder& folder)
{
    const Json manifest = Json::parse(AsText(embedded::SampleManifest));
    const Json& samples = manifest.at("Saves");
    Database database;
    OpenAccounts(database, samples);
    // Uploaded one after another, in the order of the manifest, each a second after the one before (see `Upload`).
    int date = int(std::time(nullptr));
    for (const Json& sample : samples)
        AddSample(database, folder, sample, date++);

    folder.WriteMessageOfTheDayUnlessSet(manifest.at("MessageOfTheDay"));
    folder.WriteDatabase(database);
    return database;
}

} // namespace server
