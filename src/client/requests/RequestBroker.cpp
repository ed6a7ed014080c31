#include "client/requests/RequestBroker.h"

#include "client/ApiUrl.h"
#include "client/requests/ImageRequest.h"
#include "client/requests/ThumbRenderRequest.h"
#include "common/System.h"

#include <algorithm>
#include <cstdio>
#include <sys/eventfd.h>

namespace {

/// A request that throws, as for want of memory, has failed like any other.
bool Step(Request& request, ImageCache& images)
{
    try {
        return request.Process(images);
    } catch (const std::exception& error) {
        std::printf("Request failed: %s\n", error.what());
        return true;
    }
}

} // namespace

RequestBroker& RequestBroker::Instance()
{
    static RequestBroker instance;
    return instance;
}

RequestBroker::RequestBroker(std::chrono::milliseconds idleLimit)
    : idleLimit(idleLimit), wakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), imageCache(std::make_unique<ImageCache>())
{}

RequestBroker::~RequestBroker()
{
    Shutdown();
}

void RequestBroker::FetchImage(const std::string& url, int width, int height, const RequestListener& listener,
                               PictureCallback onRequestDone)
{
    Submit<PixelBuffer>(std::make_unique<ImageRequest>(url, width, height), listener, std::move(onRequestDone));
}

void RequestBroker::FetchAvatar(const std::string& username, int width, int height, const RequestListener& listener,
                                PictureCallback onRequestDone)
{
    FetchImage(AvatarUrl(username), width, height, listener, std::move(onRequestDone));
}

void RequestBroker::FetchSaveThumbnail(int saveID, int saveDate, int width, int height, const RequestListener& listener,
                                       PictureCallback onRequestDone)
{
    FetchImage(SaveThumbnailUrl(saveID, saveDate), width, height, listener, std::move(onRequestDone));
}

void RequestBroker::RenderThumbnail(const GameSave& save, bool decorations, bool fire, int width, int height,
                                    const RequestListener& listener, PictureCallback onRequestDone)
{
    Submit<PixelBuffer>(std::make_unique<ThumbRenderRequest>(save, decorations, fire, width, height), listener,
                        std::move(onRequestDone));
}

void RequestBroker::DeliverCompleted()
{
    while (const std::unique_ptr<Request> request = TakeCompleted()) {
        outstandingCount--;
        request->Deliver();
    }
}

void RequestBroker::Shutdown()
{
    {
        const std::lock_guard lock(mutex);
        running = false;
    }
    WakeWorker();
    if (worker.joinable())
        worker.join();

    for (RequestList* list : {&requestQueue, &activeRequests, &completeQueue})
        list->clear();
    outstandingCount = 0;
    *imageCache = {};
}

void RequestBroker::Enqueue(std::unique_ptr<Request> request)
{
    outstandingCount++;
    std::unique_lock lock(mutex);
    requestQueue.push_back(std::move(request));
    const bool wasRunning = std::exchange(running, true);
    lock.unlock();

    if (wasRunning)
        return WakeWorker();
    if (worker.joinable())
        worker.join();
    worker = std::thread(&RequestBroker::WorkerLoop, this);
}

std::unique_ptr<Request> RequestBroker::TakeCompleted()
{
    const std::lock_guard lock(mutex);
    if (completeQueue.empty())
        return nullptr;
    std::unique_ptr<Request> request = std::move(completeQueue.front());
    completeQueue.pop_front();
    return request;
}

void RequestBroker::WakeWorker()
{
    eventfd_write(wakeUp.Get(), 1);
}

void RequestBroker::WorkerLoop()
{
    ReserveSignalStack();
    FlushDenormalsToZero();
    bool idleTooLong = false;
    while (AdmitRequests(idleTooLong)) {
        const bool madeRoom = StepRequests();
        idleTooLong = !madeRoom && !WaitForWork() && activeRequests.empty();
    }
}

/// False when the worker is to end. That is decided under the lock which guards the queue, so no request is missed.
bool RequestBroker::AdmitRequests(bool idleTooLong)
{
    const std::lock_guard lock(mutex);
    if (idleTooLong && requestQueue.empty())
        running = false;
    for (; CountWorking() < MaxActiveRequests && !requestQueue.empty(); requestQueue.pop_front())
        activeRequests.push_back(std::move(requestQueue.front()));
    return running;
}

/// Whether that has made room for queued requests. Failed ones go to the main thread too, so that what their
/// callbacks hold is destroyed there.
bool RequestBroker::StepRequests()
{
    const std::size_t workingBefore = CountWorking();
    for (std::unique_ptr<Request>& request : activeRequests) {
        if (Step(*request, *imageCache)) {
            const std::lock_guard lock(mutex);
            completeQueue.push_back(std::move(request));
        }
    }
    std::erase(activeRequests, nullptr);
    return CountWorking() < workingBefore;
}

std::size_t RequestBroker::CountWorking() const
{
    return std::ranges::count(activeRequests, false, &Request::IsJoined);
}

/// Sleeps until a download can move or times out, or until the main thread has news. False when the time ran out.
bool RequestBroker::WaitForWork()
{
    std::vector<pollfd> awaited{{wakeUp.Get(), POLLIN}};
    std::chrono::milliseconds timeLeft = idleLimit;
    for (const std::unique_ptr<Request>& request : activeRequests) {
        if (const HttpRequestContext* download = request->Awaited()) {
            awaited.push_back(download->Awaited());
            timeLeft = std::min(timeLeft, download->TimeLeft());
        }
    }
    const bool woken = poll(awaited.data(), awaited.size(), int(timeLeft.count())) != 0;
    eventfd_t signals;
    eventfd_read(wakeUp.Get(), &signals);
    return woken;
}
