// The client and the stand-in server together, over real sockets.

#include "client/ApiUrl.h"
#include "client/Client.h"
#include "client/Json.h"
#include "client/Md5.h"
#include "client/http/Http.h"
#include "client/requests/RequestBroker.h"
#include "common/Text.h"
#include "simulation/save/GameSave.h"
#include "support/TestServer.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

/// Every file under the folder, by path, with its content.
std::map<std::string, std::string> FolderContent(const std::string& folder)
{
    // Folders themselves are not recorded, so a comparison does not notice an empty one that
    // appears or goes.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = FileText(entry.path());
    return files;
}

// Gives each test a server on a data folder of its own and talks to it through the client's single
// instance. Helpers turn results into plain values and texts, so that a failed expectation shows
// the server's own message.
class StandIn : public testing::Test {
protected:
    explicit StandIn(NewFolder newFolder = NewFolder::Empty) : server(newFolder) {}

    // Looked up on each call, so that no test holds a reference across RestartClient.
    static Client& client() { return Client::Instance(); }

    // Submits the request and lets the client settle, by which time the callback has stored its
    // value. A request that fails leaves the result empty. The callback writes to a local
    // variable, so it must not run after this returns.
    template <class Result>
    std::optional<Result> Await(RequestPointer<Result> request)
    {
        std::optional<Result> result;
        RequestBroker::Instance().Submit(std::move(request), listener,
                                         [&](Result value) { result = std::move(value); });
        EXPECT_TRUE(SettleClient());
        return result;
    }

    // Asks for up to 20 saves from the given start and returns their names in the server's order.
    // The number of all matches is left in total, which the next search or tag listing overwrites.
    std::vector<std::string> Names(const std::string& query, const std::string& sort = "votes",
                                   const std::string& category = "", int start = 0)
    {
        std::vector<std::string> names;
        for (const SaveInfo& save : client().SearchSaves(start, 20, query, sort, category, total))
            names.push_back(save.GetName());
        // A failed search could pass for one without matches, so the error is checked as well.
        EXPECT_EQ(Client::GetLastError(), "");
        return names;
    }

    // Reads the error that the client keeps for its latest call, so the status must come from the
    // call made just before.
    static std::string Verdict(RequestStatus status) { return status == RequestOkay ? "done" : Client::GetLastError(); }

    // The session that a successful login returns stays in a local variable and is dropped.
    static std::string TryLogIn(const std::string& name, const std::string& password)
    {
        User user;
        return Verdict(client().Login(name, password, user));
    }

    TestServer server;
    RequestListener listener;
    int total = 0;
};

/// On a new data folder with the samples that are built into the server, whose sources are read here to compare.
class WithSamples : public StandIn {
protected:
    WithSamples() : StandIn(NewFolder::WithSamples) {}

    // Returned by value, because the manifest it is taken from is a temporary.
    static Json Samples() { return Manifest()["Saves"]; }
    static Json Manifest() { return Json::parse(FileText(SAMPLES_FOLDER "/samples.json")); }
    static std::string SaveData(const Json& sample)
    {
        return FileText(SAMPLES_FOLDER "/saves/" + JsonText(sample, "Scene") + ".kgs");
    }
    static std::vector<std::string> Texts(const Json& array) { return JsonList(array, JsonAsText); }

    /// Uploads the content as the user does through the game; the id of the save, 0 when it is refused.
    static int UploadData(const User& user, const std::string& name, const std::string& data)
    {
        const std::vector<FormPart> form{{"Name", name}, {"Data:save.bin", data}, {"Publish", "Public"}};
        const std::string reply = HttpSend(MakeMultipartRequest(ApiUrl("/Save.api"), form, CredentialsOf(user))).body;
        // The id follows the three characters of the prefix, so "OK 12" gives 12. A refusal has
        // some other text.
        return reply.starts_with("OK ") ? std::stoi(reply.substr(3)) : 0;
    }

    static HttpResponse Thumbnail(int id) { return HttpGet(ApiUrl(Format("/static/%d_small.qxi", id))); }
};

// Runs its tests once for each route, so that both must behave alike.
class StandInByRoute : public StandIn, public testing::WithParamInterface<bool> {
protected:
    /// With the parameter set, the server is only reached as the proxy for a host that does not exist.
    StandInByRoute()
    {
        if (GetParam()) {
            // Names under .invalid are reserved and never resolve, so an answer can only have come
            // through the proxy. The host is set before the restart, which brings up the client
            // that uses both settings.
            FreshClient::SetApiHost("saves.invalid");
            server.RestartClient(server.Host());
        }
    }
};

} // namespace

// The parameter shows up in the test names as Direct or Proxy instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(, StandInByRoute, testing::Bool(),
                         [](const auto& route) { return route.param ? "Proxy" : "Direct"; });

// Follows one save from upload to deletion. The steps build on each other: the tags, votes,
// comments and views made early are what the later expectations count.
TEST_P(StandInByRoute, AnswersEveryCallInTheLifeOfASave)
{
    const User ann = server.LogIn("ann");
    const int id = server.Upload("Dune", true, "A heap");
    // Version 0 stands for the latest revision.
    EXPECT_EQ(client().GetSaveData(id, 0), SampleSave().Encode());
    EXPECT_THAT(Await(client().GetSaveDataAsync(id, 0)), Optional(SampleSave().Encode()));
    EXPECT_THAT(client().AddTag(id, "sand"), Optional(ElementsAre("sand")));
    // The ampersand and the space would break a request that did not escape them. The removal
    // below must find the same tag again.
    EXPECT_THAT(client().AddTag(id, "a&b c"), Optional(ElementsAre("sand", "a&b c")));
    EXPECT_THAT(client().RemoveTag(id, "a&b c"), Optional(ElementsAre("sand")));
    EXPECT_THAT(client().GetTags(0, 24, "", total), ElementsAre(TagCount{"sand", 1}));
    EXPECT_EQ(Verdict(client().AddComment(id, "First")), "done");
    EXPECT_TRUE(Await(client().SaveUserInfoAsync({.biography = "Two\nlines", .location = "Here"})));

    server.LogIn("bob");
    // The second vote replaces the first, which is why one vote up and none down are expected
    // further on.
    EXPECT_EQ(Verdict(client().VoteSave(id, -1)), "done");
    EXPECT_EQ(Verdict(client().VoteSave(id, 1)), "done");
    EXPECT_EQ(Verdict(client().FavouriteSave(id, true)), "done");
    EXPECT_EQ(Verdict(client().AddComment(id, "Second")), "done");
    EXPECT_EQ(Verdict(client().ReportSave(id, "Too sandy")), "done");
    // The report is looked for in the server's database file itself.
    EXPECT_THAT(FileText(server.DataPath("database.json")), HasSubstr("Too sandy"));

    const SaveInfo save = client().GetSave(id, 0).value();
    EXPECT_EQ(std::tuple(save.GetID(), save.GetName(), save.GetUserName(), save.GetDescription(), save.GetPublished()),
              std::tuple(id, "Dune", "ann", "A heap", true));
    EXPECT_EQ(std::tuple(save.GetVotesUp(), save.GetVotesDown(), save.GetVote(), save.favourite, save.comments),
              std::tuple(1, 0, 1, true, 2));
    // Each fetch of the save counts as a view and is included in its own reply, so the second one
    // reports 2. Fetching the data above added none.
    EXPECT_EQ(Await(client().GetSaveAsync(id, save.version)).value().views, 2);
    // Comments come newest first, so starting at 1 skips "Second" and leaves the older one.
    const auto older = Await(client().GetCommentsAsync(id, 1, 20)).value();
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(std::tuple(older[0].authorID, older[0].authorName, older[0].comment),
              std::tuple(ann.userID, "ann", "First"));
    const UserInfo profile = Await(client().GetUserInfoAsync("ann")).value();
    EXPECT_EQ(profile.location + profile.biography, "HereTwo\nlines");

    PixelBuffer thumbnail, avatar;
    RequestBroker& broker = RequestBroker::Instance();
    broker.FetchSaveThumbnail(id, save.version, 64, 64, listener, [&](PixelBuffer picture) { thumbnail = picture; });
    broker.FetchAvatar("ann", 40, 40, listener, [&](PixelBuffer picture) { avatar = picture; });
    ASSERT_TRUE(SettleClient());
    // Asserted rather than expected, because the pixels read next exist only in pictures of this
    // size.
    ASSERT_EQ(std::pair(thumbnail.width, avatar.width), std::pair(64, 40));
    EXPECT_GT(RedOf(thumbnail.At(32, 28)), 128) << "the heap of dust";
    EXPECT_NE(avatar.At(0, 0), 0u) << "the placeholder is black there";

    // The category shows the favourites of the current user, who is bob here.
    EXPECT_THAT(Names("", "votes", "Favourites"), ElementsAre("Dune"));
    EXPECT_EQ(Verdict(client().FavouriteSave(id, false)), "done");
    EXPECT_THAT(Names("", "votes", "Favourites"), IsEmpty());

    // Returns to the session from the first login, which bob's login has not ended. Only the owner
    // may take the save back.
    client().SetUser(ann);
    EXPECT_EQ(Verdict(client().UnpublishSave(id)), "done");
    // An unpublished save is missing from the plain listing even for its owner.
    EXPECT_THAT(Names(""), IsEmpty());
    EXPECT_EQ(Verdict(client().DeleteSave(id)), "done");
    EXPECT_FALSE(client().GetSave(id, 0));
    EXPECT_THAT(client().GetSaveData(id, 0), IsEmpty());
    // Deletion must remove the stored data as well as the database entry.
    EXPECT_TRUE(std::filesystem::is_empty(server.DataPath("saves")));
}

TEST_F(StandIn, SearchesSortsAndHidesWhatIsUnpublished)
{
    server.LogIn("ann");
    const int lake = server.Upload("Lava lake");
    server.Upload("Secret lava", false);
    const int tower = server.Upload("Tower", true, "of LAVA");
    // Searching for her own saves shows ann the unpublished one too, with the latest upload first.
    EXPECT_THAT(Names("", "date", "by:ann"), ElementsAre("Tower", "Secret lava", "Lava lake"));

    server.LogIn("bob");
    client().AddTag(server.Upload("Pond"), "lake");
    client().VoteSave(lake, 1);
    client().VoteSave(tower, -1);
    // The votes are 1, 0 and -1 in this order, and bob does not see the unpublished save.
    EXPECT_THAT(Names(""), ElementsAre("Lava lake", "Pond", "Tower"));
    // Case does not matter, and the description counts too: "Tower" matches by its "of LAVA".
    EXPECT_THAT(Names("lava", "date"), ElementsAre("Tower", "Lava lake"));
    // One save matches by its name, the other by its tag. The user term in the next search narrows
    // the same word down to one author.
    EXPECT_THAT(Names("lake"), ElementsAre("Lava lake", "Pond"));
    EXPECT_THAT(Names("lake user:bob"), ElementsAre("Pond"));
    // The same search that listed the unpublished save for ann leaves it out for bob.
    EXPECT_THAT(Names("", "votes", "by:ann"), ElementsAre("Lava lake", "Tower"));
}

TEST_F(StandIn, PagesSoThatTheFrontPageHidesNoSave)
{
    server.LogIn("ann");
    // Uploads "21" first and "1" last, so without votes a name is also the save's place in the
    // listing, counted from 1.
    for (int i = 21; i >= 1; i--)
        server.Upload(std::to_string(i));
    // The front page holds 15 saves although 20 are asked for, so the page that starts at 20 must
    // begin with the sixteenth. Otherwise 16 to 20 would appear on neither.
    EXPECT_EQ(Names("").back(), "15");
    EXPECT_EQ(Names("", "votes", "", 20).front(), "16");
    // Sorted by date, the first page is a full 20 and the second starts with the twenty-first.
    EXPECT_EQ(Names("", "date").back(), "20");
    EXPECT_THAT(Names("", "date", "", 20), ElementsAre("21"));
    EXPECT_EQ(total, 21);
    // The largest start must give an empty page and not overflow when the page size is added.
    EXPECT_THAT(Names("", "date", "", INT_MAX), IsEmpty());
}

TEST_F(StandIn, KeepsEveryRevisionOfAName)
{
    server.LogIn("ann");
    const int id = server.Upload("Dune");
    // The id is 0, so the server can recognise the save only by its name and its owner. The upload
    // then fills in the existing id.
    SaveInfo second(0, 0, 0, 0, 0, "", "Dune", "", true, {});
    second.SetGameSave(std::make_unique<GameSave>(3, 3));
    ASSERT_EQ(Verdict(client().UploadSave(second)), "done");
    EXPECT_EQ(second.GetID(), id);
    EXPECT_THAT(Names(""), ElementsAre("Dune"));

    // This search lists the revisions of one save, newest first, so entry 1 is the sample that is
    // 16 blocks wide and version 0 is the replacement that is 3 wide.
    const auto history = client().SearchSaves(0, 20, "history:" + std::to_string(id), "votes", "", total);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(GameSave(client().GetSaveData(id, 0)).blockWidth, 3);
    EXPECT_EQ(GameSave(client().GetSaveData(id, history[1].version)).blockWidth, 16);

    server.LogIn("bob");
    // A name belongs to its user: the same name from bob makes a separate save.
    EXPECT_NE(server.Upload("Dune"), id);
}

TEST_F(StandIn, ChecksPasswordsSessionsAndOwnership)
{
    const User ann = server.LogIn("ann", "right");
    const int id = server.Upload("Dune");
    EXPECT_EQ(Verdict(client().VoteSave(id, 1)), "You cannot vote on your own save");
    EXPECT_EQ(TryLogIn("ann", "wrong"), "Username or password incorrect");
    // A name that differs only in case is refused with the registered spelling, so it cannot
    // become a second account.
    EXPECT_EQ(TryLogIn("ANN", "right"), "That name is spelt ann");
    EXPECT_THAT(TryLogIn("../x", "any"), HasSubstr("letters"));

    const User bob = server.LogIn("bob");
    EXPECT_EQ(Verdict(client().DeleteSave(id)), "This save is not yours");
    EXPECT_EQ(Verdict(client().UnpublishSave(id)), "This save is not yours");
    EXPECT_FALSE(client().RemoveTag(id, "sand"));

    // Ann's id and name with bob's session: a session counts only for the user it was given to.
    client().SetUser({ann.userID, "ann", bob.sessionID, bob.sessionKey});
    EXPECT_THAT(Verdict(client().AddComment(id, "Forged")), HasSubstr("session is not valid"));
    EXPECT_FALSE(Await(client().SaveUserInfoAsync({})));
    // Now the session is ann's own but the key is not, which gets past the session check and fails
    // at the key.
    client().SetUser({ann.userID, "ann", ann.sessionID, bob.sessionKey});
    EXPECT_EQ(Verdict(client().DeleteSave(id)), "Wrong session key");

    // The session id, the session key and the digest made from name and password must not appear
    // in the database as they are.
    const std::string stored = FileText(server.DataPath("database.json"));
    for (const std::string& secret : {ann.sessionID, ann.sessionKey, MD5HexDigest("ann-" + MD5HexDigest("right"))})
        EXPECT_THAT(stored, Not(HasSubstr(secret)));

    // The list is read without a server restart, and the carriage returns at its line ends must
    // not become part of the names. As a moderator, bob may delete a save that is not his.
    server.PutDataFile("moderators.txt", "cat\r\nbob\r\n");
    EXPECT_EQ(server.LogIn("bob").userElevation, Elevation::Mod);
    EXPECT_EQ(Verdict(client().DeleteSave(id)), "done");

    server.PutDataFile("banned.txt", "bob\n");
    EXPECT_EQ(TryLogIn("bob", "secret"), "This account is banned. Ban expire in due course");
    // A restarted client takes up its former login and has the server confirm it. For a banned
    // account that fails, and the client ends up logged out.
    server.RestartClient();
    ASSERT_TRUE(SettleClient());
    EXPECT_FALSE(client().GetUser().IsLoggedIn());
}

TEST_F(StandIn, ForgetsACallThatFails)
{
    const User ann = server.LogIn("ann");
    const std::vector<FormPart> junk{
        {"Name", "Junk"}, {"Data:save.bin", "this is no save at all"}, {"Publish", "Public"}};
    // Sent as a plain form, because the content is not a save that the client could hold as a
    // GameSave.
    EXPECT_THAT(HttpSend(MakeMultipartRequest(ApiUrl("/Save.api"), junk, CredentialsOf(ann))).body,
                HasSubstr("cannot be read"));
    const int id = server.Upload("Dune");
    // The refused upload must not have left an entry behind.
    EXPECT_THAT(Names(""), ElementsAre("Dune"));

    std::filesystem::remove(server.DataPath("database.json"));
    // Creates a folder with content at the database's path, which a file cannot replace, so saving
    // the database fails.
    server.PutDataFile("database.json/in the way", "");
    EXPECT_EQ(Verdict(client().DeleteSave(id)), "Internal Server Error");
    // The deletion could not be recorded, so the save's data must still be served.
    EXPECT_THAT(client().GetSaveData(id, 0), Not(IsEmpty()));
}

TEST_F(StandIn, KeepsItsDataAcrossRestartsAndNeverStartsOver)
{
    const User ann = server.LogIn("ann");
    server.Upload("Dune");
    EXPECT_THROW(ServerProcess(server.DataPath()), std::runtime_error) << "the folder is in use";
    server.Stop();
    // Nothing answers while the server is stopped, so this error comes from the client itself.
    EXPECT_EQ(TryLogIn("ann", "secret"), "Internal Client Error");

    server.Start();
    server.RestartClient();
    ASSERT_TRUE(SettleClient());
    // The login outlives the restart of both sides, so the server must have kept the session with
    // its data.
    EXPECT_EQ(client().GetUser(), ann);
    EXPECT_THAT(Names(""), ElementsAre("Dune"));
    EXPECT_EQ(TryLogIn("ann", "other"), "Username or password incorrect");

    server.Stop();
    // Incomplete JSON must stop the start; beginning with an empty database instead would lose
    // what the operator had.
    server.PutDataFile("database.json", "{");
    EXPECT_THROW(server.Start(), std::runtime_error);
}

TEST_F(StandIn, ServesTheOperatorsFilesAndNothingBesideThem)
{
    server.PutDataFile("motd.txt", "Welcome\n");
    server.PutDataFile("notifications.txt", "http://a.invalid/ Read this\n");
    // The space in the file name checks that the address given to the client is escaped, since it
    // is used unchanged below.
    server.PutDataFile("update.json", R"({"Major": 89, "Minor": 1, "Build": 300, "File": "new 1.bin"})");
    server.PutDataFile("updates/new 1.bin", "program");
    server.PutDataFile("updates/new 1.bin.minisig", "signature");
    server.PutDataFile("scripts/ann/tool.lua", "print(1)");
    // Lies next to the scripts folder, where the paths tried below would arrive if ".." were
    // followed.
    server.PutDataFile("private.lua", "no");
    // The client asks for the message and the update when it starts, so it has to start again
    // after the files are put there.
    server.RestartClient();
    ASSERT_TRUE(SettleClient());

    EXPECT_EQ(client().GetMessageOfTheDay(), "Welcome");
    const UpdateInfo update = client().GetUpdateInfo();
    EXPECT_EQ(std::tuple(update.major, update.minor, update.build), std::tuple(89, 1, 300));
    EXPECT_EQ(HttpGet(ApiUrl(update.file)).body, "program");
    EXPECT_EQ(HttpGet(ApiUrl(update.file + ".minisig")).body, "signature");
    EXPECT_EQ(HttpGet(ApiUrl("/GetScript.api?Author=ann&Filename=tool")).body, "print(1)");
    // The paths try "..", plain and with an encoded slash, a file of the server's own, and an id
    // too large for an int. Each must look like a missing file.
    for (const char* path : {"/GetScript.api?Author=..&Filename=private", "/Updates/..%2Fmotd.txt", "/database.json",
                             "/GetScript.api?Author=ann&Filename=..%2F..%2Fprivate", "/static/99999999999.kgs"})
        EXPECT_EQ(HttpGet(ApiUrl(path)).status, 404) << path;

    struct : ClientListener {
        void NotifyNewNotification(Client*, const ServerNotification& news) override { heard = news.text + news.link; }
        std::string heard;
    } recorder;
    // Added before the login, whose reply brings the notification. A line of the file holds the
    // link, a space and then the text.
    client().AddListener(&recorder);
    server.LogIn("ann");
    EXPECT_EQ(recorder.heard, "Read thishttp://a.invalid/");
}

TEST_F(StandIn, StartsEmptyWhenAskedAndLeavesAFolderThatHasADatabaseAsItWas)
{
    EXPECT_THAT(Names(""), IsEmpty());
    EXPECT_EQ(client().GetMessageOfTheDay(), "");
    server.LogIn("ann");
    server.Stop();
    // Taken while the server is stopped, so that nothing writes to the folder during the
    // comparison.
    const auto before = FolderContent(server.DataPath());
    ASSERT_THAT(before, SizeIs(1)) << "the database, which holds an account and no save";

    server.Start(NewFolder::WithSamples);
    EXPECT_THAT(Names(""), IsEmpty());
    EXPECT_EQ(FolderContent(server.DataPath()), before);
}

TEST_F(WithSamples, HoldsEverySampleAsItsAuthorWouldHaveUploadedIt)
{
    EXPECT_EQ(client().GetMessageOfTheDay(), JsonText(Manifest(), "MessageOfTheDay"));
    const Json samples = Samples();
    std::vector<std::string> published;
    std::map<std::string, int> tagCounts;
    // Builds the expected listing and tag counts from the published samples alone; tags of
    // unpublished ones must not be counted.
    for (const Json& sample : samples) {
        if (!JsonBool(sample, "Published"))
            continue;
        published.push_back(JsonText(sample, "Name"));
        for (const std::string& tag : Texts(sample["Tags"]))
            tagCounts[tag]++;
    }
    // The front page shows at most 15 saves, so this also fails once more samples than that are
    // published.
    EXPECT_THAT(Names(""), UnorderedElementsAreArray(published)) << "all on the front page";
    // Has to come before GetTags, which stores its own count in the same variable.
    EXPECT_EQ(total, std::ssize(published));
    std::map<std::string, int> listedTags;
    for (const TagCount& entry : client().GetTags(0, 100, "", total))
        listedTags[entry.tag] = entry.count;
    EXPECT_EQ(listedTags, tagCounts);

    const User visitor = server.LogIn("visitor");
    int id = 0, firstDate = 0;
    // Ids are given out from 1 in the order of the manifest, so counting along finds each sample's
    // save. The visitor may open unpublished ones by id.
    for (const Json& sample : samples) {
        SCOPED_TRACE(JsonText(sample, "Scene"));
        const SaveInfo save = client().GetSave(++id, 0).value();
        EXPECT_EQ(std::tuple(save.GetName(), save.GetUserName(), save.GetDescription(), save.GetTags()),
                  std::tuple(JsonText(sample, "Name"), JsonText(sample, "Author"), JsonText(sample, "Description"),
                             Texts(sample["Tags"])));
        // The fetch just made counts as a view, hence one more than the manifest says.
        EXPECT_EQ(std::tuple(save.GetPublished(), save.GetVotesUp(), save.GetVotesDown(), save.views, save.comments),
                  std::tuple(JsonBool(sample, "Published"), std::ssize(sample["VotesUp"]),
                             std::ssize(sample["VotesDown"]), JsonInt(sample, "Views") + 1,
                             std::ssize(sample["Comments"])));
        if (id == 1)
            firstDate = save.date;
        // Dates are one second apart: the third save is dated two seconds after the first.
        EXPECT_EQ(save.date, firstDate + id - 1) << "uploaded one after another";

        std::vector<std::pair<std::string, std::string>> comments, newestFirst;
        const std::vector<SaveComment> listed = Await(client().GetCommentsAsync(id, 0, 100)).value();
        for (const SaveComment& comment : listed)
            comments.emplace_back(comment.authorName, comment.comment);
        // The manifest lists comments oldest first and the server newest first, so each is put at
        // the front.
        for (const Json& comment : sample["Comments"])
            newestFirst.emplace(newestFirst.begin(), JsonText(comment, "Author"), JsonText(comment, "Text"));
        EXPECT_EQ(comments, newestFirst);

        const std::string data = SaveData(sample);
        EXPECT_EQ(AsText(client().GetSaveData(id, 0)), data);
        EXPECT_NO_THROW(GameSave(ToBytes(data)).Unpack());
        const HttpResponse thumbnail = Thumbnail(id);
        EXPECT_EQ(thumbnail.status, 200);
        // Uploads the same data as an ordinary user and compares the thumbnails, so the samples'
        // pictures cannot drift from what the server makes itself. An id of 0 would mean a
        // refusal, with no picture to compare.
        const int copy = UploadData(visitor, "Copy of " + JsonText(sample, "Name"), data);
        ASSERT_NE(copy, 0);
        EXPECT_EQ(thumbnail.body, Thumbnail(copy).body) << "made as an upload makes it";
    }
}

// An empty password is tried as well, since an account without a usable password must not accept
// it.
TEST_F(WithSamples, LetsNobodyLogInAsASampleAuthor)
{
    for (const Json& sample : Samples())
        for (const char* password : {"", "secret"})
            EXPECT_EQ(TryLogIn(JsonText(sample, "Author"), password), "Username or password incorrect");
}

TEST_F(WithSamples, SeedsOnlyAFolderThatHasNoDatabase)
{
    const std::vector<std::string> listed = Names("");
    server.Stop();
    const auto seeded = FolderContent(server.DataPath());
    server.Start(NewFolder::WithSamples);
    EXPECT_EQ(FolderContent(server.DataPath()), seeded) << "a restart adds nothing";

    // Without its database, as a first start that was cut short leaves it; here with a message of the operator's.
    server.Stop();
    // The saves' files stay behind, so seeding has to cope with data that is already there and
    // still give the same listing.
    std::filesystem::remove(server.DataPath("database.json"));
    server.PutDataFile("motd.txt", "Ours\n");
    server.Start(NewFolder::WithSamples);
    EXPECT_EQ(Names(""), listed);
    // The message is fetched at the client's start, so only a new start shows that seeding kept
    // the operator's file.
    server.RestartClient();
    ASSERT_TRUE(SettleClient());
    EXPECT_EQ(client().GetMessageOfTheDay(), "Ours");
}
