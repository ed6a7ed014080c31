/*
 * Starts the server as a child process, learns its port from the first line it prints, and ends it
 * with a signal.
 */
#include "support/ServerProcess.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <vector>

namespace {

std::string ReadLine(const Descriptor& input)
{
    std::string line;
    // Reads single bytes, so nothing after the newline is consumed. End of file also ends the
    // line.
    for (char c; read(input.Get(), &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

} // namespace

ServerProcess::ServerProcess(const std::string& dataPath, int wantedPort, NewFolder newFolder)
{
    const std::string portText = std::to_string(wantedPort);
    // Ready before the fork, since the child of a process with threads may not allocate.
    std::vector<const char*> arguments{QUORVA_SERVER, "--port", portText.c_str(), "--data", dataPath.c_str()};
    if (newFolder == NewFolder::Empty)
        arguments.push_back("--empty");
    arguments.push_back(nullptr);
    int ends[2];
    // Both ends close on exec; the copy that dup2 makes does not, so the server keeps only its
    // standard output.
    if (pipe2(ends, O_CLOEXEC) != 0 || (process = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        execv(QUORVA_SERVER, const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    // While the parent held this end, a server that died would never bring ReadLine to end of
    // file.
    close(ends[1]);
    output = Descriptor(ends[0]);

    const std::string line = ReadLine(output);
    if (!line.starts_with("Listening on ")) {
        // The destructor does not run when the constructor throws.
        Stop();
        throw std::runtime_error("quorva-server did not start");
    }
    port = std::stoi(line.substr(line.rfind(':') + 1));
}

bool ServerProcess::Stop()
{
    // Cleared first, so a second call returns false and cannot signal a reused process id.
    const pid_t running = std::exchange(process, 0);
    int status;
    return running > 0 && kill(running, SIGTERM) == 0 && waitpid(running, &status, 0) == running && status == 0;
}
