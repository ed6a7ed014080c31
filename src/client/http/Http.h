#pragma once

#include "client/Descriptor.h"
#include "client/http/HttpMessage.h"
#include "client/http/HttpResponseParser.h"

#include <chrono>
#include <netinet/in.h>
#include <poll.h>

// A small HTTP/1.1 client over non-blocking IPv4 sockets. Nothing here throws: a failure is a status.

/// Lets requests be made, through the proxy ("host" or "host:port") unless that is empty. When the proxy cannot be
/// found, every request ends with `HttpNetworkNotAvailable` rather than go around it.
void HttpStartup(const std::string& proxy = {});

/// Requests started after this end with `HttpNetworkNotAvailable`.
void HttpShutdown();

// Blocking requests, each on a connection of its own.
HttpResponse HttpSend(const HttpRequest& request);
HttpResponse HttpGet(const std::string& url);

/// One request after another, advanced by polling; for one thread at a time. Destroying it abandons the request.
///
///     HttpRequestContext download;
///     download.Start({url});
///     while (!download.Poll())
///         download.Wait();
///     HttpResponse response = download.Finish();
class HttpRequestContext {
public:
    /// A request that makes no progress for `stallLimit` ends with `HttpTimedOut`.
    explicit HttpRequestContext(std::chrono::milliseconds stallLimit = std::chrono::seconds(16))
        : stallLimit(stallLimit)
    {}

    /// The previous request must have been finished. Nothing is sent before the first poll.
    void Start(const HttpRequest& request);

    /// Goes as far as it can without waiting for the peer, but reads once at most. True when the request has ended,
    /// well or badly.
    bool Poll();

    /// Sleeps until polling is worth while again, or for `longest` if that comes first.
    void Wait(std::chrono::milliseconds longest = std::chrono::milliseconds::max()) const;

    /// What `Wait` sleeps on and for how long at most, for those who wait for several things at once.
    pollfd Awaited() const;
    std::chrono::milliseconds TimeLeft() const;

    HttpProgress Progress() const { return parser.Progress(); }

    /// Blocks until the request has ended.
    HttpResponse Finish();

private:
    enum class State { Idle, Resolving, Connecting, Sending, Receiving, Done };
    using Clock = std::chrono::steady_clock;

    void Resolve();
    void Connect();
    void Send();
    void Receive();
    void Advance(State next);
    void Fail(int status);

    /// After a socket call that did not succeed: goes on waiting, times out or fails.
    void HandleSocketError(int error);

    std::chrono::milliseconds stallLimit;
    State state = State::Idle;
    Clock::time_point lastProgress;
    bool keepAlive = false;
    std::string host;
    std::optional<sockaddr_in> address; ///< of the server or the proxy
    Descriptor connection;
    std::string outgoing;
    std::size_t sentCount = 0;
    HttpResponseParser parser;
};
