#pragma once

#include "client/Descriptor.h"
#include "client/requests/Request.h"
#include "graphics/PixelBuffer.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class GameSave;

/// Runs server calls, downloads and thumbnail renderings on a worker thread, a few at a time, and calls back with
/// each result from `DeliverCompleted`. A request that fails never calls back. Everything here is for the main thread.
///
///     RequestBroker::Instance().Submit(Client::GetSaveDataAsync(id, 0), listener, [this](Bytes data) { Show(data); });
class RequestBroker {
public:
    using PictureCallback = std::function<void(PixelBuffer)>;

    /// How many requests are worked on side by side; the rest wait in their order.
    static constexpr std::size_t MaxActiveRequests = 6;

    static RequestBroker& Instance();

    /// The worker ends after `idleLimit` without work; the next request starts another.
    explicit RequestBroker(std::chrono::milliseconds idleLimit = std::chrono::seconds(3));
    ~RequestBroker();

    template <class Result>
    void Submit(RequestPointer<Result> request, const RequestListener& listener,
                typename TypedRequest<Result>::Callback onRequestDone)
    {
        request->SetReceiver(listener, std::move(onRequestDone));
        Enqueue(std::move(request));
    }

    // Pictures keep their shape and are scaled to fit `width` by `height`; -1 leaves a side free. A download that
    // is no image gives a placeholder.

    void FetchImage(const std::string& url, int width, int height, const RequestListener& listener,
                    PictureCallback onRequestDone);
    void FetchAvatar(const std::string& username, int width, int height, const RequestListener& listener,
                     PictureCallback onRequestDone);
    void FetchSaveThumbnail(int saveID, int saveDate, int width, int height, const RequestListener& listener,
                            PictureCallback onRequestDone);

    /// Renders a copy of the save.
    void RenderThumbnail(const GameSave& save, bool decorations, bool fire, int width, int height,
                         const RequestListener& listener, PictureCallback onRequestDone);

    /// No lock is held during a callback, so it may submit requests or run a nested main loop.
    void DeliverCompleted();

    /// Whether every request has been delivered or dropped.
    bool IsIdle() const { return outstandingCount == 0; }

    /// Stops the worker and drops all requests and cached images, which leaves the broker as new.
    void Shutdown();

private:
    using RequestList = std::deque<std::unique_ptr<Request>>;

    void Enqueue(std::unique_ptr<Request> request);
    std::unique_ptr<Request> TakeCompleted();
    void WakeWorker();

    // On the worker.
    void WorkerLoop();
    bool AdmitRequests(bool idleTooLong);
    bool StepRequests();
    std::size_t CountWorking() const;
    bool WaitForWork();

    const std::chrono::milliseconds idleLimit;
    std::size_t outstandingCount = 0;
    std::thread worker;
    Descriptor wakeUp; ///< readable when there is news for the worker

    // The worker's own while it runs.
    std::unique_ptr<ImageCache> imageCache;
    RequestList activeRequests;

    std::mutex mutex; ///< guards what follows
    bool running = false;
    RequestList requestQueue, completeQueue;
};
