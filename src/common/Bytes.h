#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The little-endian number at `offset`. The caller has checked that it lies inside `bytes`.
constexpr std::uint16_t ReadLittle16(ByteView bytes, std::size_t offset)
{
    return std::uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

constexpr std::uint32_t ReadLittle32(ByteView bytes, std::size_t offset)
{
    return ReadLittle16(bytes, offset) | std::uint32_t(ReadLittle16(bytes, offset + 2)) << 16;
}

inline void AppendLittle16(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

inline void AppendLittle32(Bytes& bytes, std::uint32_t value)
{
    AppendLittle16(bytes, std::uint16_t(value));
    AppendLittle16(bytes, std::uint16_t(value >> 16));
}
