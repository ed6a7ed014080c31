/*
 * Drives the RequestBroker with small computed requests and with downloads from a ScriptedPeer,
 * and checks what reaches the callbacks. Requests are worked on in the background; their results
 * wait until DeliverCompleted is called, which the fixture's DeliverUntil does repeatedly.
 * Callbacks note what they get in the fixture's members, and the peer's lists of requests and
 * connections show what really went over the network. Releasing replies by hand lets a test hold
 * downloads at a known point.
 */
#include "client/requests/RequestBroker.h"

#include "client/ScriptedPeer.h"
#include "client/requests/APIRequest.h"
#include "graphics/ImageFiles.h"
#include "simulation/save/GameSave.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Ends at its first step, with what the function gives.
class QuickRequest : public TypedRequest<int> {
public:
    explicit QuickRequest(std::function<int()> work) : work(std::move(work)) {}

    bool Process(ImageCache&) override
    {
        result = work();
        return true;
    }

private:
    std::function<int()> work;
};

class Broker : public testing::Test {
protected:
    /// Delivers until the condition holds; by default, until nothing is outstanding.
    bool DeliverUntil(const std::function<bool()>& condition = nullptr)
    {
        return WaitUntil([&] {
            broker.DeliverCompleted();
            return condition ? condition() : broker.IsIdle();
        });
    }

    // Counts requests that arrived in full, so a test can go on once the downloads are known to be
    // under way.
    bool PeerHas(std::size_t count)
    {
        return WaitUntil([&] { return peer.Requests().size() >= count; });
    }

    void Download(const std::string& path, const RequestListener& receiver)
    {
        broker.Submit<Bytes>(std::make_unique<WebRequest>(peer.Url(path)), receiver,
                             [this](Bytes bytes) { delivered.emplace_back(AsText(bytes)); });
    }

    void Run(std::function<int()> work, std::function<void(int)> done)
    {
        broker.Submit<int>(std::make_unique<QuickRequest>(std::move(work)), listener, std::move(done));
    }

    RequestBroker::PictureCallback NoteSize()
    {
        return [this](PixelBuffer picture) {
            delivered.push_back(std::to_string(picture.width) + "x" + std::to_string(picture.height));
            lastPicture = std::move(picture);
        };
    }

    void Fetch(const std::string& path, int size = 8)
    {
        broker.FetchImage(peer.Url(path), size, size, listener, NoteSize());
    }

    // A picture of 16 by 8, so a square box of size n yields n by n/2, such as 8x4 for 8.
    const ScriptedPeer::Response image = ScriptedPeer::Reply(std::string(AsText(*EncodeQXi(PixelBuffer(16, 8)))));
    ScriptedPeer peer;
    FreshClient client{peer.Host()};
    RequestBroker broker;
    RequestListener listener;
    // Kept without a lock, because callbacks are expected to run inside DeliverCompleted, on the
    // test's own thread.
    std::vector<std::string> delivered;
    PixelBuffer lastPicture;
};

} // namespace

TEST_F(Broker, WorksOnSixAtATimeAndAdmitsTheRestInOrder)
{
    for (int i = 0; i < 8; i++)
        Download("/" + std::to_string(i), listener);
    ASSERT_TRUE(PeerHas(6));
    // Each release frees one place: after reply 0 the seventh request must arrive and be "/6",
    // after reply 1 the eighth, "/7". The first six may arrive in any order, so their paths are
    // not checked.
    for (std::size_t next = 6; next < 8; next++) {
        EXPECT_EQ(peer.ConnectionCount(), next);
        peer.Release(next - 6, ScriptedPeer::Reply("done"));
        ASSERT_TRUE(PeerHas(next + 1));
        EXPECT_EQ(TargetOf(peer.Requests().back()), "/" + std::to_string(next));
    }
    // Six downloads are still unanswered here, so waiting for the broker to be idle would not
    // succeed.
    EXPECT_TRUE(DeliverUntil([&] { return delivered.size() == 2; }));
}

TEST_F(Broker, DeliversNeitherFailuresNorToThoseWhoLeft)
{
    peer.SetScript([](const std::string& request) {
        const std::string path = TargetOf(request);
        return ScriptedPeer::Reply(path == "/empty" ? "" : path, path == "/missing" ? 404 : 200);
    });
    Download("/detached", listener);
    // Detaching affects what was submitted so far; the same listener still receives "/wanted"
    // below.
    listener.Detach();
    // The temporary listener is gone at the end of this statement, before its result can be
    // delivered.
    Download("/destroyed", RequestListener());
    for (const char* path : {"/missing", "/empty", "/wanted"})
        Download(path, listener);
    Fetch("/missing");
    // The exception is thrown during background work, where it must count as a failed request and
    // not end the program.
    Run([]() -> int { throw std::bad_alloc(); }, [](int) { ADD_FAILURE(); });
    ASSERT_TRUE(DeliverUntil());
    EXPECT_THAT(delivered, ElementsAre("/wanted"));
}

TEST_F(Broker, LetsACallbackSubmitAndDeliver)
{
    int inner = 0;
    Run([] { return 1; },
        [&](int outer) {
            // Submitting from inside a callback must not block or disturb the delivery in
            // progress. The nested DeliverUntil waits for an idle broker, so the request whose
            // callback is running may no longer count as outstanding.
            Run([outer] { return outer + 1; }, [&](int value) { inner = value; });
            EXPECT_TRUE(DeliverUntil());
        });
    ASSERT_TRUE(DeliverUntil());
    EXPECT_EQ(inner, 2);
}

TEST_F(Broker, MissesNoRequestWhileWorkersComeAndGo)
{
    RequestBroker restless(0ms);
    // The counter belongs to the thread that does the work, so a result of 1 marks the first
    // request of a new worker. Fifty such results mean that at least fifty workers were started.
    const auto countOnThisThread = [] {
        thread_local int count = 0;
        return ++count;
    };
    int workers = 0;
    ASSERT_TRUE(WaitUntil([&] {
        restless.Submit<int>(std::make_unique<QuickRequest>(countOnThisThread), listener,
                             [&](int count) { workers += count == 1; });
        restless.DeliverCompleted();
        return workers >= 50;
    }));
    // A request that slipped between a leaving worker and a new one would keep the broker from
    // ever becoming idle.
    EXPECT_TRUE(WaitUntil([&] {
        restless.DeliverCompleted();
        return restless.IsIdle();
    }));
}

TEST_F(Broker, ShutsDownAtAnyMomentAndDropsEverything)
{
    // Shutting down straight after each submission meets the worker at varying stages; the
    // callback must not run in any of them. The broker also has to accept new requests after each
    // shutdown.
    for (int i = 0; i < 100; i++) {
        Run([] { return 0; }, [](int) { ADD_FAILURE(); });
        broker.Shutdown();
    }
    Download("/stalled", listener);
    ASSERT_TRUE(PeerHas(1));
    broker.Shutdown();
    peer.Release(0, ScriptedPeer::Reply("late"));
    ASSERT_TRUE(DeliverUntil());
    EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(Broker, SharesOneDownloadWithoutHoldingOthersUp)
{
    // Seven sizes of one address are more than the six places. If those waiting for the shared
    // download held places, "/other" would not reach the peer and PeerHas(2) would fail.
    for (int size = 2; size <= 14; size += 2)
        Fetch("/same", size);
    Fetch("/other");
    ASSERT_TRUE(PeerHas(2));
    // The two requests may arrive in either order, so the index is looked up. "/other" is left
    // unanswered.
    peer.Release(TargetOf(peer.Requests()[0]) == "/same" ? 0 : 1, image);
    ASSERT_TRUE(DeliverUntil([&] { return delivered.size() == 7; }));
    EXPECT_THAT(delivered, UnorderedElementsAre("2x1", "4x2", "6x3", "8x4", "10x5", "12x6", "14x7"));
    EXPECT_EQ(peer.ConnectionCount(), 2u);
}

TEST_F(Broker, ForgetsTheOldestImageWhenTheCacheIsFull)
{
    peer.SetScript(ScriptedPeer::Always(image));
    const auto downloadsFor = [&](std::size_t first, std::size_t last) {
        const std::size_t before = peer.ConnectionCount();
        for (std::size_t i = first; i <= last; i++)
            Fetch("/" + std::to_string(i));
        EXPECT_TRUE(DeliverUntil());
        return peer.ConnectionCount() - before;
    };
    // The cache holds 256 images. After 0 to 255 it is full; image 256 then pushes out image 0, so
    // 1 to 256 need no download and 0 needs one again.
    EXPECT_EQ(downloadsFor(0, 0), 1u);
    EXPECT_EQ(downloadsFor(0, 255), 255u);
    EXPECT_EQ(downloadsFor(0, 256), 1u);
    EXPECT_EQ(downloadsFor(1, 256), 0u);
    EXPECT_EQ(downloadsFor(0, 0), 1u);
}

TEST_F(Broker, GivesAPlaceholderForWhatIsNoImageAndEncodesNames)
{
    peer.SetScript(ScriptedPeer::Always(ScriptedPeer::Reply("this is no image at all")));
    broker.FetchAvatar("../a b", 32, 32, listener, NoteSize());
    ASSERT_TRUE(DeliverUntil());
    EXPECT_THAT(delivered, ElementsAre("32x32"));
    // The placeholder must have something drawn on it and not merely have the right size.
    EXPECT_NE(lastPicture, PixelBuffer(32, 32));
    // Dots and the slash are encoded too, so a name cannot lead out of the avatars' directory.
    EXPECT_EQ(TargetOf(peer.Requests().at(0)), "/Relicta/static/avatars/%2E%2E%2Fa%20b.qxi");
}

TEST_F(Broker, RendersACopyOfTheSave)
{
    broker.RenderThumbnail(SampleSave(), true, false, 32, 32, listener, NoteSize());
    ASSERT_TRUE(DeliverUntil());
    // The 32 by 32 box is a limit and not a shape to fill.
    ASSERT_THAT(delivered, ElementsAre("32x20"));
    EXPECT_EQ(lastPicture.At(1, 1), 0u);
    EXPECT_GT(RedOf(lastPicture.At(16, 14)), 128) << "the heap of dust";
}
