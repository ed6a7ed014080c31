/*
 * Computes MD5 digests from bytes that may arrive in pieces of any size. Each byte goes into a
 * 64-byte block, and a full block is mixed into the four state words at once. Finishing pads a
 * copy of the context, so the caller's own can still take more bytes.
 */
#include "client/Md5.h"

#include "common/Text.h"

#include <bit>
#include <cmath>

namespace {

constexpr int StepCount = 64;
constexpr int StepsPerRound = 16;
constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// Where the bit count begins in the last block.
constexpr std::size_t LengthOffset = 56;

/// The RFC's table T: the integer part of 2^32 * |sin(i)| for i from 1.
const std::array<std::uint32_t, StepCount>& SineTable()
{
    static const auto table = [] {
        std::array<std::uint32_t, StepCount> values;
        for (int i = 0; i < StepCount; i++)
            values[i] = std::uint32_t(std::fabs(std::sin(i + 1.0)) * 4294967296.0);
        return values;
    }();
    return table;
}

/// What a step adds from the other three state words and from the block.
std::uint32_t Mix(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d, ByteView block)
{
    // The factors give each round its own order of words, wrapped to the 16 in a block: step 20
    // asks for 5 * 20 + 1 = 101, which is word 5 at byte 20.
    const auto word = [&](int index) { return ReadLittle32(block, index % 16 * 4); };
    switch (step / StepsPerRound) {
    case 0: return ((b & c) | (~b & d)) + word(step);
    case 1: return ((b & d) | (c & ~d)) + word(5 * step + 1);
    case 2: return (b ^ c ^ d) + word(3 * step + 5);
    default: return (c ^ (b | ~d)) + word(7 * step);
    }
}

void Transform(MD5Context& context)
{
    auto words = context.state;
    for (int step = 0; step < StepCount; step++) {
        // These are copies, so the assignment below may overwrite the words they came from.
        const auto [a, b, c, d] = words;
        const std::uint32_t sum = a + Mix(step, b, c, d, context.block) + SineTable()[step];
        words = {d, b + std::rotl(sum, Rotations[step / StepsPerRound][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < words.size(); i++)
        context.state[i] += words[i];
}

void Feed(MD5Context& context, std::uint8_t byte)
{
    context.block[context.byteCount++ % context.block.size()] = byte;
    if (context.byteCount % context.block.size() == 0)
        Transform(context);
}

} // namespace

void MD5Update(MD5Context& context, ByteView bytes)
{
    for (const std::uint8_t byte : bytes)
        Feed(context, byte);
}

std::array<std::uint8_t, 16> MD5Final(MD5Context context)
{
    // Taken before the padding, because Feed counts those bytes as well.
    const std::uint64_t bitCount = context.byteCount * 8;
    Feed(context, 0x80);
    // After 3 bytes of text, 0x80 makes 4 and 52 zeros lead to 56; the 8 length bytes then fill
    // the block and trigger the last Transform. After 60 bytes the zeros first complete that block
    // and go on to 56 in the next.
    while (context.byteCount % context.block.size() != LengthOffset)
        Feed(context, 0);
    for (int shift = 0; shift < 64; shift += 8)
        Feed(context, std::uint8_t(bitCount >> shift));

    std::array<std::uint8_t, 16> digest;
    for (std::size_t i = 0; i < digest.size(); i++)
        digest[i] = std::uint8_t(context.state[i / 4] >> i % 4 * 8);
    return digest;
}

std::string MD5HexDigest(std::string_view text)
{
    MD5Context context;
    MD5Update(context, AsBytes(text));
    std::string digits;
    for (const std::uint8_t byte : MD5Final(context))
        digits += Format("%02x", byte);
    return digits;
}
