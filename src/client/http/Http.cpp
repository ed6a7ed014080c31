#include "client/http/Http.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>

namespace {

struct Network {
    bool started = false;
    std::optional<sockaddr_in> proxy;
};

// Workers may start requests while the main thread shuts the layer down.
std::mutex networkMutex;
Network network;

Network CurrentNetwork()
{
    const std::lock_guard lock(networkMutex);
    return network;
}

void SetNetwork(const Network& replacement)
{
    const std::lock_guard lock(networkMutex);
    network = replacement;
}

std::optional<sockaddr_in> LookUp(const std::string& hostAndPort)
{
    const std::size_t colon = hostAndPort.find(':');
    const std::string name = hostAndPort.substr(0, colon);
    const std::string port = colon == std::string::npos ? "80" : hostAndPort.substr(colon + 1);

    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found;
    if (getaddrinfo(name.c_str(), port.c_str(), &hints, &found) != 0)
        return std::nullopt;
    sockaddr_in address;
    std::memcpy(&address, found->ai_addr, sizeof address);
    freeaddrinfo(found);
    return address;
}

} // namespace

void HttpStartup(const std::string& proxy)
{
    std::signal(SIGPIPE, SIG_IGN);
    const std::optional<sockaddr_in> address = proxy.empty() ? std::nullopt : LookUp(proxy);
    SetNetwork({.started = proxy.empty() || address, .proxy = address});
}

void HttpShutdown()
{
    SetNetwork({});
}

HttpResponse HttpSend(const HttpRequest& request)
{
    HttpRequestContext context;
    context.Start(request);
    return context.Finish();
}

HttpResponse HttpGet(const std::string& url)
{
    return HttpSend({url});
}

void HttpRequestContext::Start(const HttpRequest& request)
{
    if (state != State::Idle) {
        std::fputs("HTTP: unclean request restart state.\n", stderr);
        std::exit(1);
    }

    const Network current = CurrentNetwork();
    if (!current.started)
        return Fail(HttpNetworkNotAvailable);
    std::optional<HttpUrl> target = SplitUrl(request.url);
    if (!target || HasLineBreak(request))
        return Fail(HttpUnsupportedProtocol);
    if (current.proxy)
        target->path = request.url;

    if (target->host != host)
        connection = {};
    host = target->host;
    address = current.proxy;
    keepAlive = request.keepAlive;
    outgoing = FormatRequest(request, *target);
    sentCount = 0;
    Advance(connection ? State::Sending : State::Resolving);
}

bool HttpRequestContext::Poll()
{
    if (state == State::Resolving)
        Resolve();
    if (state == State::Connecting)
        Connect();
    if (state == State::Sending)
        Send();
    if (state == State::Receiving)
        Receive();
    return state == State::Done || state == State::Idle;
}

void HttpRequestContext::Wait(std::chrono::milliseconds longest) const
{
    pollfd awaited = Awaited();
    poll(&awaited, 1, int(std::min(TimeLeft(), longest).count()));
}

pollfd HttpRequestContext::Awaited() const
{
    return {connection.Get(), short(state == State::Receiving ? POLLIN : POLLOUT)};
}

std::chrono::milliseconds HttpRequestContext::TimeLeft() const
{
    using namespace std::chrono;
    if (state != State::Connecting && state != State::Sending && state != State::Receiving)
        return 0ms;
    return std::max(ceil<milliseconds>(lastProgress + stallLimit - Clock::now()), 0ms);
}

HttpResponse HttpRequestContext::Finish()
{
    while (!Poll())
        Wait();
    if (!keepAlive || parser.ServerCloses())
        connection = {};
    state = State::Idle;
    outgoing = {};
    return std::exchange(parser, {}).TakeResponse();
}

void HttpRequestContext::Resolve()
{
    if (!address)
        address = LookUp(host);
    if (!address)
        return Fail(HttpServerNotFound);
    connection = Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!connection)
        return Fail(HttpInternalError);
    Advance(State::Connecting);
}

void HttpRequestContext::Connect()
{
    // Asking again tells how the first attempt has ended.
    if (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0)
        Advance(State::Sending);
    else
        HandleSocketError(errno);
}

void HttpRequestContext::Send()
{
    const ssize_t count =
        send(connection.Get(), outgoing.data() + sentCount, outgoing.size() - sentCount, MSG_NOSIGNAL);
    if (count < 0)
        return HandleSocketError(errno);
    sentCount += count;
    Advance(sentCount == outgoing.size() ? State::Receiving : State::Sending);
}

void HttpRequestContext::Receive()
{
    char buffer[4096];
    const ssize_t count = recv(connection.Get(), buffer, sizeof buffer, 0);
    if (count < 0)
        return HandleSocketError(errno);
    if (count == 0)
        return Fail(HttpMalformedResponse);
    parser.Feed({buffer, std::size_t(count)});
    Advance(parser.Done() ? State::Done : State::Receiving);
}

void HttpRequestContext::Advance(State next)
{
    state = next;
    lastProgress = Clock::now();
}

void HttpRequestContext::Fail(int status)
{
    parser.Fail(status);
    state = State::Done;
}

void HttpRequestContext::HandleSocketError(int error)
{
    if (error != EAGAIN && error != EINTR && error != EINPROGRESS && error != EALREADY)
        Fail(HttpInternalError);
    else if (Clock::now() - lastProgress >= stallLimit)
        Fail(HttpTimedOut);
}
