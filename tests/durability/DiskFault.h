#pragma once

/// The system calls that writing a file takes, in their order.
enum class DiskStep { Open, Write, Sync, Close, Rename };

enum class Mishap {
    Failure,      ///< the call reports an error
    Interruption, ///< the call reports that a signal came first
    Kill,         ///< the process dies in place of the call
};

/// While it lives, one step goes wrong, once, in one of the files that this thread creates. A write gets half of its
/// bytes through first.
class DiskFault {
public:
    /// `filesSpared` files are written normally before that one.
    DiskFault(DiskStep step, Mishap mishap, int filesSpared = 0);
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;
};
