#pragma once

#include "client/Descriptor.h"

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A server on a free loopback port that does whatever a test tells it, however wrong.
class ScriptedPeer {
public:
    struct Response {
        enum Ending { Close, Reset, KeepOpen };

        std::string bytes;
        Ending ending = Close;
    };

    /// Gets each whole request on the peer's own thread.
    using Script = std::function<Response(const std::string& request)>;

    /// By default every request is left unanswered, until `Release`.
    explicit ScriptedPeer(Script script = Always({"", Response::KeepOpen}));
    ~ScriptedPeer();

    static Script Always(Response response);

    /// A well-formed response.
    static Response Reply(const std::string& body, int status = 200);

    void SetScript(Script newScript);

    /// Sends this on the connection of the request with that index.
    void Release(std::size_t index, const Response& response);

    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
    std::string Url(const std::string& path = "/") const { return "http://" + Host() + path; }

    std::vector<std::string> Requests() const;
    std::size_t ConnectionCount() const;

private:
    struct Connection {
        Descriptor socket;
        std::string received;
    };

    void Serve();
    void ReadFrom(std::size_t index);
    static void Send(Connection& connection, const Response& response);

    Descriptor listener;
    int port = 0;
    mutable std::mutex mutex;
    Script script;
    std::vector<Connection> connections;
    std::vector<std::string> requests;
    std::vector<std::size_t> connectionOfRequest;
    std::thread thread;
};

/// The path and query of a request.
std::string TargetOf(const std::string& request);
