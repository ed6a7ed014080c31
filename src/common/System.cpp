#include "common/System.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <pmmintrin.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xmmintrin.h>

namespace {

/// The signal stack of the thread that makes it, unless that has one already, as it has under a sanitizer.
class SignalStack {
public:
    SignalStack()
    {
        if (stack_t current; sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
            return;
        memory.reset(new char[Size]);
        const stack_t stack{.ss_sp = memory.get(), .ss_size = Size};
        sigaltstack(&stack, nullptr);
    }

    ~SignalStack()
    {
        const stack_t none{.ss_flags = SS_DISABLE};
        if (memory)
            sigaltstack(&none, nullptr);
    }

private:
    /// Enough to draw and show the fault screen. Its pages are not touched before then.
    static constexpr std::size_t Size = 1 << 20;

    std::unique_ptr<char[]> memory;
};

} // namespace

std::optional<std::string> GetExecutablePath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.empty())
        return std::nullopt;
    return path.string();
}

void OpenUri(const std::string& uri)
{
    std::string program = "xdg-open", argument = uri;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return;

    // The opener may live as long as the browser that it starts, so it is reaped in the background.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

void FlushDenormalsToZero()
{
    _mm_setcsr(_mm_getcsr() | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON);
}

void ReserveSignalStack()
{
    thread_local const SignalStack stack;
}
