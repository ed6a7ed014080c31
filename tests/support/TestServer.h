#pragma once

#include "client/User.h"
#include "support/FreshClient.h"
#include "support/ServerProcess.h"

class GameSave;

/// A stand-in server of its own on a free loopback port, and a fresh client that has been pointed at it and has had
/// its news. The working directory is a scratch one. The set-up methods throw when they fail.
///
///     TestServer server;
///     server.LogIn("alice");
///     const int id = server.Upload("Volcano");
class TestServer {
public:
    explicit TestServer(NewFolder newFolder = NewFolder::Empty);

    /// "127.0.0.1:" and the port; also in QUORVA_API_HOST, for programs that a test starts.
    std::string Host() const;

    /// Writes one of the operator's files (see docs/protocol.md), such as "moderators.txt"; it counts at once.
    void PutDataFile(const std::string& name, const std::string& content) const;
    std::string DataPath(const std::string& name = "") const;

    /// Makes that user the client's, opening the account if it is new.
    User LogIn(const std::string& name, const std::string& password = "secret") const;

    /// Uploads `SampleSave()` as the client's user and returns the id.
    int Upload(const std::string& name, bool published = true, const std::string& description = "") const;

    /// Takes the server down, and brings it back on the same port with the same data.
    void Stop();
    void Start(NewFolder newFolder = NewFolder::Empty);

    /// Starts the client anew, as a second run of the program would. Its news arrives with the next ticks.
    void RestartClient(const std::string& proxy = "") { client.Restart(proxy); }

private:
    FreshClient client;
    std::optional<ServerProcess> process;
    int port = 0;
};

/// 16 by 10 cells with a floor of metal and a heap of dust.
GameSave SampleSave();
