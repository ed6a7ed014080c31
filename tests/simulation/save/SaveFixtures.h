#pragma once

#include "common/Bzip2.h"
#include "common/Text.h"
#include "simulation/Tables.h"
#include "simulation/save/GameSave.h"

#include <gtest/gtest.h>

inline Bytes operator+(Bytes first, const Bytes& second)
{
    for (std::uint8_t byte : second)
        first.push_back(byte);
    return first;
}

inline Bytes Little32(std::size_t value)
{
    Bytes bytes;
    AppendLittle32(bytes, std::uint32_t(value));
    return bytes;
}

/// A file put together by hand.
inline Bytes SaveFileOf(std::string_view magic, std::uint8_t flags, std::uint8_t version, const Bytes& body,
                        std::uint8_t width = 1, std::uint8_t height = 1)
{
    return ToBytes(magic) + Bytes{flags, version, 4, width, height} + Little32(body.size()) + *Bzip2Compress(body);
}

inline GameSave Decoded(Bytes file)
{
    GameSave save(std::move(file));
    save.Unpack();
    return save;
}

/// The code and the message with which a file is refused, or "accepted".
inline std::string Refusal(Bytes file)
{
    try {
        GameSave save(std::move(file));
        return "accepted";
    } catch (const ParseException& error) {
        return Format("%d %s", error.code, error.what());
    }
}

/// The fields that upgrades change, in a form that compares and prints.
inline std::array<int, 5> StateOf(const Particle& part)
{
    return {part.type, part.life, part.ctype, part.tmp, part.tmp2};
}
