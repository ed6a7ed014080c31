#pragma once

#include "simulation/save/SaveContainer.h"

#include <optional>

/// An input that holds a save without its compression, which hardly a mutation would survive: a byte each for the
/// format, the flags, the version, the width and the height, and then the body.
struct BareSave {
    static constexpr std::size_t HeaderSize = 5;

    SaveHeader header;
    ByteView body;
    GameSave save;

    /// Nothing when the readers refuse it.
    static std::optional<BareSave> Read(ByteView input)
    {
        constexpr int FormatCount = 3;
        if (input.size() < HeaderSize)
            return std::nullopt;
        const auto atMost = [](int byte, int limit) { return std::uint8_t(byte % (limit + 1)); };
        const SaveHeader header{SaveFormat(input[0] % FormatCount), input[1], atMost(input[2], settings::MajorVersion),
                                atMost(input[3], XCELLS), atMost(input[4], YCELLS)};
        const ByteView body = input.subspan(HeaderSize);
        try {
            return BareSave{header, body, ReadSaveBody(header, body)};
        } catch (const ParseException&) {
            return std::nullopt;
        }
    }
};
