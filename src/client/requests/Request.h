#pragma once

#include "client/requests/RequestListener.h"

#include <functional>
#include <optional>

class HttpRequestContext;
class ImageCache;

/// A piece of slow work. The broker steps it on its worker, and hands its result over on the main thread.
class Request {
public:
    virtual ~Request() = default;

    /// Does what can be done without waiting. True when the request has ended, with a result or without.
    virtual bool Process(ImageCache& images) = 0;

    /// The download that has to move before another step is worth while.
    virtual const HttpRequestContext* Awaited() const { return nullptr; }

    /// Whether it only waits for the download of an earlier request, and so leaves its turn to others.
    virtual bool IsJoined() const { return false; }

    /// Hands the result over, if there is one and the listener is still there.
    virtual void Deliver() = 0;

protected:
    void Attach(const RequestListener& listener) { listenerAlive = listener.lifeline.NewWatch(); }
    bool IsAttached() const { return !listenerAlive.expired(); }

private:
    Lifeline::Watch listenerAlive;
};

/// A request whose result is a `Result`.
template <class Result>
class TypedRequest : public Request {
public:
    using Callback = std::function<void(Result)>;

    void SetReceiver(const RequestListener& listener, Callback callback)
    {
        Attach(listener);
        onRequestDone = std::move(callback);
    }

    void Deliver() final
    {
        if (result && IsAttached())
            onRequestDone(std::move(*result));
    }

protected:
    std::optional<Result> result;

private:
    Callback onRequestDone;
};

template <class Result>
using RequestPointer = std::unique_ptr<TypedRequest<Result>>;
