#pragma once

#include "common/Bytes.h"

#include <array>
#include <string>

/// A running MD5 digest (RFC 1321). MD5 is here only because the server's protocol speaks it.
struct MD5Context {
    std::array<std::uint32_t, 4> state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::uint64_t byteCount = 0;
    std::array<std::uint8_t, 64> block{};
};

void MD5Update(MD5Context& context, ByteView bytes);
std::array<std::uint8_t, 16> MD5Final(MD5Context context);

/// The digest of a text as 32 lower-case hexadecimal digits.
std::string MD5HexDigest(std::string_view text);
