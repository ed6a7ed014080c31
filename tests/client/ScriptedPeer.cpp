/*
 * A small HTTP server for tests, listening on the loopback interface and run by one thread. Serve
 * waits for traffic, ReadFrom gathers bytes until a request is whole, and the script then supplies
 * the reply that Send writes. A test can also leave requests unanswered and reply later through
 * Release. The mutex guards the script, the recorded requests and the connections, which the tests
 * and the server thread share.
 */
#include "client/ScriptedPeer.h"

#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>

namespace {

bool IsWhole(const std::string& request)
{
    constexpr std::string_view LengthHeader = "Content-Length: ", HeadEnd = "\r\n\r\n";
    const std::size_t headEnd = request.find(HeadEnd), length = request.find(LengthHeader);
    if (headEnd == std::string::npos)
        return false;
    // A missing header gives npos, which is not below headEnd, so the body counts as empty. For
    // "POST / HTTP/1.1", "Content-Length: 3" and the body "abc", headEnd is 34 and the request is
    // whole at 34 + 4 + 3 = 41 bytes.
    const std::size_t bodySize = length < headEnd ? std::stoul(request.substr(length + LengthHeader.size(), 10)) : 0;
    return request.size() >= headEnd + HeadEnd.size() + bodySize;
}

} // namespace

ScriptedPeer::ScriptedPeer(Script script)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), script(std::move(script))
{
    // The port is left at zero, so the system picks a free one, which getsockname then writes back
    // into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener.Get(), generic, size) || listen(listener.Get(), SOMAXCONN) ||
        getsockname(listener.Get(), generic, &size))
        throw std::runtime_error("cannot listen");
    port = ntohs(address.sin_port);
    // Started last, when the socket is listening and the port is known.
    thread = std::thread(&ScriptedPeer::Serve, this);
}

ScriptedPeer::~ScriptedPeer()
{
    // Wakes the server thread, whose poll has no time limit, with POLLHUP on the listener. Without
    // it the join would wait forever.
    shutdown(listener.Get(), SHUT_RDWR);
    thread.join();
}

ScriptedPeer::Script ScriptedPeer::Always(Response response)
{
    return [response](const std::string&) { return response; };
}

ScriptedPeer::Response ScriptedPeer::Reply(const std::string& body, int status)
{
    return {"HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n\r\n" + body};
}

void ScriptedPeer::SetScript(Script newScript)
{
    const std::lock_guard lock(mutex);
    script = std::move(newScript);
}

void ScriptedPeer::Release(std::size_t index, const Response& response)
{
    const std::lock_guard lock(mutex);
    // The ending is forced to KeepOpen so that a test's thread never closes a socket. Serve reads
    // the connections without the lock while it prepares to poll, and relies on this.
    Send(connections.at(connectionOfRequest.at(index)), {response.bytes, Response::KeepOpen});
}

std::vector<std::string> ScriptedPeer::Requests() const
{
    const std::lock_guard lock(mutex);
    return requests;
}

std::size_t ScriptedPeer::ConnectionCount() const
{
    const std::lock_guard lock(mutex);
    return connections.size();
}

void ScriptedPeer::Serve()
{
    for (;;) {
        std::vector<pollfd> awaited;
        for (const Connection& connection : connections)
            awaited.push_back({connection.socket.Get(), POLLIN});
        awaited.push_back({listener.Get(), POLLIN});
        // Waits without the mutex; otherwise Release and Requests would block until the next
        // traffic.
        poll(awaited.data(), awaited.size(), -1);

        const std::lock_guard lock(mutex);
        // Entries of awaited match connections by index, with the listener last. New connections
        // are therefore added after this loop.
        for (std::size_t i = 0; i < connections.size(); i++)
            if (awaited[i].revents)
                ReadFrom(i);
        if (awaited.back().revents & POLLHUP)
            return;
        if (awaited.back().revents)
            connections.push_back({Descriptor(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC))});
    }
}

void ScriptedPeer::ReadFrom(std::size_t index)
{
    Connection& connection = connections[index];
    char buffer[1 << 16];
    const ssize_t count = read(connection.socket.Get(), buffer, sizeof buffer);
    if (count <= 0) {
        // The entry stays in the list after closing, because connectionOfRequest refers to
        // connections by index and ConnectionCount counts all that were ever accepted.
        connection.socket = {};
    } else if (IsWhole(connection.received.append(buffer, count))) {
        // Moving the text out leaves the buffer empty for the next request on the same connection.
        requests.push_back(std::exchange(connection.received, {}));
        connectionOfRequest.push_back(index);
        Send(connection, script(requests.back()));
    }
}

void ScriptedPeer::Send(Connection& connection, const Response& response)
{
    // MSG_NOSIGNAL keeps a client that has already left from ending the test program with SIGPIPE.
    send(connection.socket.Get(), response.bytes.data(), response.bytes.size(), MSG_NOSIGNAL);
    if (response.ending == Response::Reset) {
        // Lingering for zero seconds makes the close below send a reset instead of an orderly end,
        // so it has to be set first.
        const linger abortive{1, 0};
        setsockopt(connection.socket.Get(), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    }
    if (response.ending != Response::KeepOpen)
        connection.socket = {};
}

std::string TargetOf(const std::string& request)
{
    // For "GET /x HTTP/1.1" start is 4 and the next blank is at 6, which gives "/x".
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}
