#pragma once

#include "client/Descriptor.h"

#include <string>
#include <sys/types.h>

/// What the server starts a data folder that has no database with. Tests that do not look at the samples want none.
enum class NewFolder { Empty, WithSamples };

/// A running quorva-server. It ends with this object, and with the test program should that crash.
class ServerProcess {
public:
    /// Returns once it listens (on any free port for 0); throws when it ends instead.
    explicit ServerProcess(const std::string& dataPath, int port = 0, NewFolder newFolder = NewFolder::Empty);
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port; }

    /// Sends SIGTERM and waits; true when the server was running and has ended well.
    bool Stop();

private:
    pid_t process = 0;
    int port = 0;
    Descriptor output;
};
