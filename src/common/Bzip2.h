#pragma once

#include "common/Bytes.h"

#include <optional>

/// One bzip2 stream with the largest block size; nothing when the library fails.
std::optional<Bytes> Bzip2Compress(ByteView data);

struct Bzip2Result {
    int status; ///< the library's: 0 for success, negative for a failure
    Bytes data; ///< only what really came out; empty after a failure

    explicit operator bool() const { return status == 0; }
};

/// Unpacks one stream, failing when it holds more than `maxSize` bytes. Memory is taken as the data arrives, so a
/// size claimed by a stranger costs nothing.
Bzip2Result Bzip2Decompress(ByteView packed, std::size_t maxSize);
