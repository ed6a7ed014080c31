/*
 * Makes one chosen step of writing a file go wrong, by wrapping open, write, fsync, close and
 * rename at link time. A DiskFault sets a plan for its thread, and the wrappers check each call
 * against it. The fault strikes once and clears the plan, after which calls go straight to the
 * real functions. The destructor fails the test if the plan is still there.
 */
#include "DiskFault.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

struct Plan {
    DiskStep step;
    Mishap mishap;
    int victim; ///< which of the files, from 1
    int filesCreated = 0;
    int descriptor = -1; ///< of the latest file
    bool halfWritten = false;
};

/// Nothing once the fault has struck.
thread_local std::optional<Plan> plan;

bool IsDue(DiskStep step)
{
    return plan && plan->step == step && plan->filesCreated == plan->victim;
}

bool IsDue(DiskStep step, int descriptor)
{
    return IsDue(step) && descriptor == plan->descriptor;
}

/// What the call returns, if it does.
int Strike()
{
    const Mishap mishap = std::exchange(plan, std::nullopt)->mishap;
    if (mishap == Mishap::Kill)
        std::raise(SIGKILL);
    errno = mishap == Mishap::Interruption ? EINTR : ENOSPC;
    return -1;
}

} // namespace

DiskFault::DiskFault(DiskStep step, Mishap mishap, int filesSpared)
{
    // Sparing two files makes the third one created the victim.
    plan = Plan{step, mishap, filesSpared + 1};
}

DiskFault::~DiskFault()
{
    EXPECT_FALSE(std::exchange(plan, std::nullopt).has_value()) << "The step that was to go wrong was never taken";
}

// The linker's names for a wrapped function and for its wrapper.
extern "C" {

decltype(open) __real_open;
decltype(write) __real_write;
decltype(fsync) __real_fsync;
decltype(close) __real_close;
decltype(rename) __real_rename;

int __wrap_open(const char* path, int flags, ...)
{
    // A mode is passed only along with O_CREAT, so it must not be read without that flag.
    if (!(flags & O_CREAT))
        return __real_open(path, flags);

    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = va_arg(arguments, mode_t);
    va_end(arguments);

    if (!plan)
        return __real_open(path, flags, mode);
    plan->filesCreated++;
    if (IsDue(DiskStep::Open))
        return Strike();
    return plan->descriptor = __real_open(path, flags, mode);
}

ssize_t __wrap_write(int descriptor, const void* bytes, size_t count)
{
    if (!IsDue(DiskStep::Write, descriptor))
        return __real_write(descriptor, bytes, count);
    // The first write stores half, say 5 of 10 bytes, and reports that; the fault strikes when the
    // caller writes the rest.
    return std::exchange(plan->halfWritten, true) ? Strike() : __real_write(descriptor, bytes, count / 2);
}

int __wrap_fsync(int descriptor)
{
    return IsDue(DiskStep::Sync, descriptor) ? Strike() : __real_fsync(descriptor);
}

int __wrap_close(int descriptor)
{
    // The descriptor is released even when closing fails.
    const int result = __real_close(descriptor);
    return IsDue(DiskStep::Close, descriptor) ? Strike() : result;
}

int __wrap_rename(const char* from, const char* to)
{
    return IsDue(DiskStep::Rename) ? Strike() : __real_rename(from, to);
}

} // extern "C"
