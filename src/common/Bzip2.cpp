#include "common/Bzip2.h"

#include <algorithm>
#include <bzlib.h>
#include <climits>
#include <memory>

namespace {

/// The library only reads its input, but is not declared so.
char* AsInput(ByteView bytes)
{
    static char nothing;
    return bytes.empty() ? &nothing : const_cast<char*>(AsText(bytes).data());
}

} // namespace

std::optional<Bytes> Bzip2Compress(ByteView data)
{
    constexpr int BlockSize = 9; // in 100 kB
    const std::size_t worstCase = data.size() + data.size() / 100 + 601;
    if (worstCase > UINT_MAX)
        return std::nullopt;

    Bytes packed(worstCase);
    auto size = unsigned(packed.size());
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(packed.data()), &size, AsInput(data), unsigned(data.size()),
                                 BlockSize, 0, 0) != BZ_OK)
        return std::nullopt;
    packed.resize(size);
    return packed;
}

Bzip2Result Bzip2Decompress(ByteView packed, std::size_t maxSize)
{
    if (packed.size() > UINT_MAX)
        return {BZ_PARAM_ERROR, {}};

    bz_stream stream{};
    if (const int status = BZ2_bzDecompressInit(&stream, 0, 0); status != BZ_OK)
        return {status, {}};
    const std::unique_ptr<bz_stream, int (*)(bz_stream*)> closer(&stream, BZ2_bzDecompressEnd);
    stream.next_in = AsInput(packed);
    stream.avail_in = unsigned(packed.size());

    // Enough for any honest save to arrive without being moved; pages that stay untouched cost nothing.
    constexpr std::size_t LargestReservation = 8 << 20;
    Bytes data;
    data.reserve(std::min(maxSize, LargestReservation));
    for (;;) {
        char block[1 << 16];
        stream.next_out = block;
        stream.avail_out = sizeof block;
        const int status = BZ2_bzDecompress(&stream);
        if (status != BZ_OK && status != BZ_STREAM_END)
            return {status, {}};

        const std::size_t produced = sizeof block - stream.avail_out;
        if (produced > maxSize - data.size())
            return {BZ_OUTBUFF_FULL, {}};
        data.insert(data.end(), block, block + produced);

        if (status == BZ_STREAM_END)
            return {BZ_OK, std::move(data)};
        if (stream.avail_out > 0)
            return {BZ_UNEXPECTED_EOF, {}};
    }
}
