// A stand-in for the online save server, for one machine. See docs/protocol.md.

#include "common/Settings.h"
#include "server/HttpFront.h"
#include "server/Secrets.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

constexpr const char* Usage = "usage: quorva-server [--port PORT] [--data DIRECTORY] [--empty]\n"
                              "  --port   on 127.0.0.1; 0 takes any that is free (default: the game's)\n"
                              "  --data   where accounts and saves are kept (default: server-data)\n"
                              "  --empty  a new data directory starts without the sample saves\n";

struct Options {
    std::uint16_t port = 0;
    std::string dataPath = "server-data";
    server::NewFolder newFolder = server::NewFolder::WithSamples;
};

// Accepts the text only if all of it is a number that fits: "80x", "65536" and an empty text fail.
// "80x" still leaves 80 in `port`, so after a failure the value must not be relied on.
bool ParsePort(std::string_view text, std::uint16_t& port)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Options> ParseOptions(const std::vector<std::string_view>& arguments)
{
    Options options;
    const std::string_view gameHost = settings::DefaultApiHost;
    // The default port is what follows the colon in the game's host. Without a colon, `npos + 1`
    // wraps to 0 and the whole text is tried.
    ParsePort(gameHost.substr(gameHost.find(':') + 1), options.port);

    for (std::size_t i = 0; i < arguments.size(); i++) {
        // A missing value reads as empty, which both `--data` and `--port` refuse.
        const std::string_view option = arguments[i], value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (option == "--empty")
            options.newFolder = server::NewFolder::Empty;
        else if (option == "--data" && !value.empty())
            options.dataPath = arguments[++i];
        else if (option == "--port" && ParsePort(value, options.port))
            i++;
        else
            return std::nullopt;
    }
    return options;
}

/// Ends the process on SIGTERM, SIGINT or SIGHUP as soon as no call is half done, however many connections are open.
/// To be called before any other thread starts.
void ExitOnSignal(server::Service& service)
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, signal);
    // Threads started later inherit this mask, so the signals stay pending for `sigwait` instead
    // of ending the process at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Copies the set, which is local to this function, but refers to the service, which must
    // therefore outlive the thread.
    std::thread([signals, &service] {
        int signal;
        sigwait(&signals, &signal);
        // Held until the exit, so no new call can begin in between.
        const auto pause = service.Pause();
        // `_exit` flushes no streams and runs no destructors, so buffered output would be lost
        // without this.
        std::fflush(nullptr);
        _exit(0);
    }).detach();
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(Usage, stderr);
        // 2 stands for wrong usage, 1 for a failure while starting or serving.
        return 2;
    }
    // Outlives the `try`, since the signal thread refers to it until the process ends.
    static std::optional<server::Service> service;
    try {
        server::InitialiseSecrets();
        // The service is complete before the signals are blocked, and the signal thread exists
        // before `ServeHttp` runs.
        ExitOnSignal(service.emplace(options->dataPath, options->newFolder));
        server::ServeHttp(*service, options->port, [](int port) {
            std::printf("Listening on %s:%d\n", server::LoopbackAddress, port);
            // Output to a pipe or file is buffered, and `ServeHttp` does not return to flush it.
            std::fflush(stdout);
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorva-server: %s\n", error.what());
        return 1;
    }
}
