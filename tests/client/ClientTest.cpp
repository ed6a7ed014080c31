// What the client sends, and what it makes of any answer, against a scripted peer.

#include "client/Client.h"

#include "client/Replies.h"
#include "client/ScriptedPeer.h"
#include "client/requests/RequestBroker.h"
#include "simulation/save/GameSave.h"
#include "support/FreshClient.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The key contains an "&" so that the tests notice when it goes into a query without being
// escaped: it must arrive as "k%26y".
const User Ann{7, "ann", "session", "k&y"};

// Turns each notification into one line of text, in the order of arrival, so that a test can
// compare everything heard with a single list.
struct Recorder : ClientListener {
    void NotifyUpdateAvailable(Client* client) override { heard.push_back("update " + client->GetUpdateInfo().file); }
    void NotifyMessageOfTheDay(Client* client) override { heard.push_back("motd " + client->GetMessageOfTheDay()); }
    void NotifyNewNotification(Client*, const ServerNotification& news) override
    {
        heard.push_back(news.text + " at " + news.link);
    }
    void NotifyUserChanged(Client* client) override
    {
        heard.push_back("user " + client->GetUser().username);
        // Runs in the middle of the client's round of notifications, which lets a test change the
        // set of listeners at that moment.
        if (onUserChanged)
            onUserChanged();
    }

    std::vector<std::string> heard;
    std::function<void()> onUserChanged;
};

class ScriptedClient : public testing::Test {
protected:
    static Client& client() { return Client::Instance(); }

    void AnswerWith(const std::string& body, int status = 200)
    {
        peer.SetScript(ScriptedPeer::Always(ScriptedPeer::Reply(body, status)));
    }

    /// What a listener hears in a run that starts with Ann's session and gets this news.
    std::vector<std::string> HeardAtStartup(const std::string& body, int status = 200)
    {
        // The answer and the session must be in place before the restart, and the listener must be
        // added before the client settles, or it would miss the news.
        AnswerWith(body, status);
        client().SetUser(Ann);
        fresh.Restart();
        Recorder recorder;
        client().AddListener(&recorder);
        EXPECT_TRUE(SettleClient());
        return recorder.heard;
    }

    static RequestStatus Upload(int& id)
    {
        SaveInfo save(99, 0, 0, 0, "", "name");
        save.SetGameSave(std::make_unique<GameSave>(1, 1));
        const RequestStatus status = client().UploadSave(save);
        // Read back from the save after the call, since that is where UploadSave leaves the ID
        // from the server's answer.
        id = save.GetID();
        return status;
    }

    // Declared before `fresh`, which needs its host. Members are destroyed in reverse order, so
    // the peer also outlives `fresh`.
    ScriptedPeer peer{ScriptedPeer::Always(ScriptedPeer::Reply("{}"))};
    FreshClient fresh{peer.Host()};
    int number = -1;
};

} // namespace

TEST_F(ScriptedClient, PassesTheNewsOnInOrder)
{
    // The answer lists its members in a different order from the one in which they are heard. It
    // has no "Session", so the user is dropped and "user " comes with an empty name. A missing
    // link is heard as empty text.
    EXPECT_THAT(HeardAtStartup(R"({"MessageOfTheDay": "Hi", "Updates": {"Stable": {"Major": 89, "File": "/new"}},
                                   "Notifications": [{"Text": "a", "Link": "b"}, {"Text": "c"}]})"),
                ElementsAre("user ", "a at b", "c at ", "motd Hi", "update /new"));
    // Exactly one request was made, and it carried Ann's ID and session key.
    EXPECT_THAT(peer.Requests(), ElementsAre(HasSubstr("X-Auth-User-Id: 7\r\nX-Auth-Session-Key: session\r\n")));

    // With a true "Session" the user stays and no change is announced. A missing message of the
    // day is still announced, as an empty one.
    EXPECT_THAT(HeardAtStartup(R"({"Session": true})"), ElementsAre("motd "));
    // A member of the wrong type ends the news there.
    EXPECT_THAT(HeardAtStartup(R"({"Session": 1, "Notifications": "x", "MessageOfTheDay": "Hi"})"),
                ElementsAre("user "));
    // The number as a link stops the reading at the second notification: the first has been heard,
    // while the third and the message of the day are not.
    EXPECT_THAT(HeardAtStartup(R"({"Session": true, "Notifications": [{"Text": "a"}, {"Link": 5}, {"Text": "c"}],
                                   "MessageOfTheDay": "Hi"})"),
                ElementsAre("a at "));
    // The message of the day comes before the update, so it is heard although the version is of
    // the wrong type.
    EXPECT_THAT(HeardAtStartup(R"({"Session": true, "MessageOfTheDay": "Hi", "Updates": {"Stable": {"Major": "89"}}})"),
                ElementsAre("motd Hi"));
    // An answer that is not JSON, or has a failing status, must change nothing: not even the user,
    // as the check on Ann below confirms.
    EXPECT_THAT(HeardAtStartup("<html>"), IsEmpty());
    EXPECT_THAT(HeardAtStartup("{}", 404), IsEmpty());
    EXPECT_EQ(client().GetUser(), Ann);
}

TEST_F(ScriptedClient, KeepsALoginThatIsYoungerThanTheStartupRequest)
{
    // The scripted "{}" has no session, which would log out a user whose session was sent with the
    // request. Ann is set before the client settles, so the answer meets a login it knows nothing
    // about and must leave it alone.
    client().SetUser(Ann);
    ASSERT_TRUE(SettleClient());
    EXPECT_EQ(client().GetUser(), Ann);
}

TEST(Replies, AnnounceOnlyANewerVersion)
{
    // Together the cases pin the running version to 88.2, build 272. The same numbers are not
    // newer, 88.3 is, and a higher build is enough by itself even with a lower major. 1e300 is far
    // beyond an int and must still count as newer, not wrap around.
    const std::pair<std::string, bool> cases[] = {
        {R"("Major": 88, "Minor": 2, "Build": 272)", false},
        {R"("Major": 87, "Minor": 9)", false},
        {R"("Major": 88, "Minor": 3)", true},
        {R"("Major": 87, "Build": 273)", true},
        {R"("Major": 1e300)", true},
    };
    for (const auto& [members, newer] : cases)
        EXPECT_EQ(ParseStartupReply(R"({"Updates": {"Stable": {)" + members + "}}}")->update.has_value(), newer)
            << members;
}

TEST(Replies, ReadAMissingMemberAsEmptyButRefuseOneOfTheWrongType)
{
    // The fraction of an ID is cut off, so 3.9 becomes 3, and the members that are missing read as
    // empty, false or 0.
    const SaveInfo save = ParseSaveInfoReply(R"({"ID": 3.9})").value();
    EXPECT_EQ(std::tuple(save.GetID(), save.GetName(), save.GetPublished(), save.views), std::tuple(3, "", false, 0));
    EXPECT_THAT(save.GetTags(), IsEmpty());
    EXPECT_EQ(ParseUserInfoReply("{}")->userID, 0);
    EXPECT_THAT(ParseCommentsReply("[]").value(), IsEmpty());

    // An explicit null counts as the wrong type, unlike a missing member. One bad tag is enough to
    // refuse the whole reply.
    for (const char* body : {R"({"Name": 5})", R"({"Views": "9"})", R"({"Published": 1})", R"({"Tags": ["a", {}]})",
                             R"({"Description": null})"})
        EXPECT_FALSE(ParseSaveInfoReply(body)) << body;
    // A list must be an array and its entries must have the expected type; a single object in
    // place of the array is refused too.
    EXPECT_FALSE(ParseSearchReply(R"({"Saves": {"ID": 1}})"));
    EXPECT_FALSE(ParseSearchReply(R"({"Count": 1, "Saves": [1]})"));
    EXPECT_FALSE(ParseUserInfoReply(R"({"User": []})"));
    EXPECT_FALSE(ParseCommentsReply("[null, 1]"));
    EXPECT_FALSE(ParseCommentsReply(R"({"Status": 0})"));

    // A verdict's error is read only when it is a failure.
    EXPECT_TRUE(ParseStatusReply(R"({"Status": 1, "Error": 5})")->Accepted());
    EXPECT_FALSE(ParseStatusReply(R"({"Status": 0, "Error": 5})"));
    // Here the fraction is not cut off: 1.5 can be read but is not the 1 that means accepted.
    EXPECT_FALSE(ParseStatusReply(R"({"Status": 1.5})")->Accepted());
    // A tag edit is less strict about the number: 0.5 counts as edited, so its error is not read.
    EXPECT_TRUE(ParseTagEditReply(R"({"Status": 0.5, "Error": 5})")->Edited());
    // The user's ID is the opposite of the error: it is read only on success, so text in its place
    // does no harm to a refusal but spoils an accepted login.
    EXPECT_EQ(ParseLoginReply(R"({"Status": 0, "Error": "No", "UserID": "7"})")->error, "No");
    EXPECT_FALSE(ParseLoginReply(R"({"Status": 1, "UserID": "7"})"));
}

TEST_F(ScriptedClient, LetsListenersLeaveAtAnyTime)
{
    Recorder first, removed, twice;
    auto destroyed = std::make_unique<Recorder>();
    // One listener is added twice and removed once, and must still hear the change once: each
    // removal takes back a single addition.
    for (Recorder* listener : {&first, &removed, destroyed.get(), &twice, &twice})
        client().AddListener(listener);
    client().RemoveListener(&twice);
    // This callback runs while the client is still going through its listeners. Neither the one
    // removed here nor the one deleted without a call to RemoveListener may be reached afterwards.
    first.onUserChanged = [&] {
        client().RemoveListener(&removed);
        destroyed.reset();
    };
    client().SetUser(Ann);
    EXPECT_THAT(removed.heard, IsEmpty());
    EXPECT_THAT(twice.heard, ElementsAre("user ann"));
}

TEST_F(ScriptedClient, SendsEachCallAsTheServerExpectsIt)
{
    client().SetUser(Ann);
    // Lets the start-up traffic finish first, so that the last request seen by the peer is the one
    // made by the case.
    ASSERT_TRUE(SettleClient());
    const RequestListener listener;
    // The asynchronous calls only build a request. It has to be submitted and settled before the
    // peer can have recorded it.
    const auto submit = [&](auto request) {
        RequestBroker::Instance().Submit(std::move(request), listener, [](const auto&) {});
        EXPECT_TRUE(SettleClient());
    };
    User user;
    Client& c = client();
    // A case without `posted` expects a GET. The searches show when the query is left out: it is
    // absent with no text, sort or category, present but empty when sorting by votes, and holds
    // "sort:date" after the text when sorting by date. Text from the user must arrive escaped, as
    // in "a%26b" for "a&b".
    const struct {
        std::function<void()> call;
        std::string target;
        bool authenticated;
        std::string posted;
    } cases[] = {
        {[&] { c.Login("ann", "pw", user); }, "/Login.json", false, "\"Hash\"\r\n\r\n680aa7199e3b76424db32dd89707c378"},
        {[&] { Upload(number); }, "/Save.api", true, "\"Publish\"\r\n\r\nPrivate"},
        {[&] { c.VoteSave(5, 0); }, "/Vote.api", true, "\"Action\"\r\n\r\nDown"},
        {[&] { c.GetSave(5, 6); }, "/Browse/View.json?ID=5&Date=6", true},
        {[&] { c.GetSaveData(5, 0); }, "/static/5.kgs", false},
        {[&] { c.SearchSaves(0, 20, "", "", "", number); }, "/Browse.json?Start=0&Count=20", true},
        {[&] { c.SearchSaves(0, 1, "", "votes", "", number); }, "/Browse.json?Start=0&Count=1&Search_Query=", true},
        {[&] { c.SearchSaves(2, 1, "abc", "date", "by:ann", number); },
         "/Browse.json?Start=2&Count=1&Search_Query=abc%20sort%3Adate&Category=by%3Aann", true},
        {[&] { c.GetTags(0, 24, "a b", number); }, "/Browse/Tags.json?Start=0&Count=24&Search_Query=a%20b", false},
        {[&] { c.AddTag(5, "a&b"); }, "/Browse/EditTag.json?Op=add&ID=5&Tag=a%26b&Key=k%26y", true},
        {[&] { c.RemoveTag(5, "a"); }, "/Browse/EditTag.json?Op=delete&ID=5&Tag=a&Key=k%26y", true},
        {[&] { c.DeleteSave(5); }, "/Browse/Delete.json?ID=5&Mode=Delete&Key=k%26y", true},
        {[&] { c.UnpublishSave(5); }, "/Browse/Delete.json?ID=5&Mode=Unpublish&Key=k%26y", true},
        {[&] { c.ReportSave(5, "bad"); }, "/Browse/Report.json?ID=5&Key=k%26y", true, "\"Reason\"\r\n\r\nbad"},
        {[&] { c.FavouriteSave(5, false); }, "/Browse/Favourite.json?ID=5&Key=k%26y&Mode=Remove", true},
        {[&] { c.AddComment(5, "hi"); }, "/Browse/Comments.json?ID=5", true, "\"Comment\"\r\n\r\nhi"},
        {[&] { submit(c.GetSaveDataAsync(5, 6)); }, "/static/5_6.kgs", false},
        {[&] { submit(c.GetSaveAsync(5, 0)); }, "/Browse/View.json?ID=5", true},
        {[&] { submit(c.GetCommentsAsync(5, 20, 10)); }, "/Browse/Comments.json?ID=5&Start=20&Count=10", false},
        {[&] { submit(c.GetUserInfoAsync("a/b")); }, "/User.json?Name=a%2Fb", false},
        {[&] { submit(c.SaveUserInfoAsync({.location = "here"})); }, "/Profile.json", true, "\"Location\"\r\n\r\nhere"},
    };
    for (const auto& [call, target, authenticated, posted] : cases) {
        call();
        const std::string request = peer.Requests().back();
        EXPECT_EQ(TargetOf(request), "/Relicta" + target);
        EXPECT_EQ(request.starts_with("GET "), posted.empty()) << target;
        // Compared for equality, so the test fails both when the session key is missing and when
        // it is sent with a call that should not carry it.
        EXPECT_EQ(request.find("X-Auth-Session-Key: session\r\n") != std::string::npos, authenticated) << target;
        // The line break after the value makes sure that it ends there. For a GET the text is
        // empty and this asks for no more than a line break.
        EXPECT_THAT(request, HasSubstr(posted + "\r\n"));
    }
}

TEST_F(ScriptedClient, LeavesTheReasonOfEachFailure)
{
    User user;
    using Call = std::function<bool()>;
    const Call comment = [&] { return client().AddComment(1, "hi") == RequestOkay; };
    const Call logIn = [&] { return client().Login("ann", "pw", user) == RequestOkay; };
    // Success also requires the ID from the answer "OK 1234", not just the status.
    const Call upload = [&] { return Upload(number) == RequestOkay && number == 1234; };
    const Call vote = [&] { return client().VoteSave(1, 1) == RequestOkay; };
    const Call tag = [&] { return client().AddTag(1, "tag").has_value(); };
    const Call view = [&] { return client().GetSave(1, 0).has_value(); };
    // Counts as failed only if the list is empty and the number is 0, so SearchSaves has to reset
    // the number when it fails.
    const Call search = [&] { return !client().SearchSaves(0, 1, "", "", "", number).empty() || number != 0; };
    const Call data = [&] { return !client().GetSaveData(1, 0).empty(); };

    for (const Call& call : {comment, upload, vote, tag}) {
        EXPECT_FALSE(call());
        EXPECT_EQ(Client::GetLastError(), "Not authenticated");
    }
    // The refusals above come from the client itself: no connection was opened for them.
    EXPECT_EQ(peer.ConnectionCount(), 0u);

    client().SetUser(Ann);
    // No `error` means that the call should succeed. The cases also fix where the reason comes
    // from: the "Error" member, the plain body of an upload or vote, or the status text when the
    // body is empty or the status is not 200, even if the body says accepted. Save data that
    // cannot be had leaves no reason at all.
    const struct {
        Call call;
        std::string body;
        std::optional<std::string> error;
        int status = 200;
    } cases[] = {
        {comment, R"({"Status": 2, "Error": "No"})", "No"},
        {comment, R"({"Status": 1})", std::nullopt},
        {comment, R"({"Status": "1"})", "Could not read response"},
        {comment, "", "OK"},
        {comment, R"({"Status": 1})", "Service Unavailable", 503},
        {logIn, R"({"Status": 1)", "Could not read response"},
        {upload, "OK", "Server did not return Save ID"},
        {upload, "OK 1234\n", std::nullopt},
        {upload, "Too big", "Too big"},
        {upload, "OK 1234", "Unknown Status Code", 299},
        {vote, "Twice", "Twice"},
        {tag, R"({"Status": 2})", std::nullopt},
        {tag, R"({"Error": "Rude"})", "Rude"},
        {view, "[]", "Could not read response"},
        {search, "\xFF", "Could not read response"},
        {data, "gone", "", 404},
    };
    for (const auto& [call, body, error, status] : cases) {
        AnswerWith(body, status);
        EXPECT_EQ(call(), !error) << body;
        // A success must also clear the reason left by the call before: the second case follows
        // one that left "No" and expects an empty text.
        EXPECT_EQ(Client::GetLastError(), error.value_or("")) << body;
    }
}

TEST_F(ScriptedClient, KeepsTheErrorsOfThreadsApart)
{
    // Echoes the target of each request as its error, so the text tells which call it belongs to.
    peer.SetScript(
        [](const std::string& request) { return ScriptedPeer::Reply(R"({"Error": ")" + TargetOf(request) + "\"}"); });
    client().SetUser(Ann);
    // Leaves an error with ID 0 on the main thread, to be compared after the workers have left
    // theirs.
    client().AddComment(0, "main");
    std::vector<std::thread> workers;
    for (int id = 1; id <= 4; id++) {
        // The ID is captured by value, as the loop changes the variable while the threads run.
        workers.emplace_back([id] {
            client().AddComment(id, "worker");
            // All workers store the preferences at about the same time, between the failed call
            // and the check. A successful write must not disturb the error of its thread.
            client().SetPrefInteger("Last.Worker", id);
            EXPECT_TRUE(client().WritePrefs());
            EXPECT_EQ(Client::GetLastError(), "/Relicta/Browse/Comments.json?ID=" + std::to_string(id));
        });
    }
    // Sets the same user again while the workers may be sending requests with that session, so
    // their calls stay authenticated.
    client().SetUser(Ann);
    // Joining first means that all the workers' errors have been set by the time the main thread's
    // own is checked. Destroying a thread that is still joinable would end the program.
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(Client::GetLastError(), "/Relicta/Browse/Comments.json?ID=0");
}
