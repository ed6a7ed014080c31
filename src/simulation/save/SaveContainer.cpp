/*
 * Splits a save file into a checked header and a decompressed body, and builds a file from the
 * same two pieces. UnwrapSave lets ReadHeader vet the fixed bytes before any decompression, and
 * ReadSaveBody hands the body to the reader for its format. WrapSave writes the layout that
 * HeaderOffset describes, so the two have to change together.
 */
#include "simulation/save/SaveContainer.h"

#include "common/Bzip2.h"
#include "common/Text.h"
#include "simulation/save/CurrentFormat.h"
#include "simulation/save/SectionFormat.h"

#include <array>
#include <cstdio>

namespace {

/// Indexed by SaveFormat.
constexpr std::array<std::string_view, 3> magics = {"VKD", "ZJw", "fuC"};

// Names without a number count on from the one before, so the body size fills bytes 8 to 11 and
// the stream starts at 12.
enum HeaderOffset { FlagsAt = 3, VersionAt, CellSizeAt, WidthAt, HeightAt, BodySizeAt, BodyAt = 12 };

constexpr std::size_t ShortestFile = 16;

/// About ten times what the fullest field needs.
constexpr std::size_t LargestBody = 64 << 20;

SaveFormat FormatOf(ByteView file)
{
    const std::string_view magic = AsText(file.first(FlagsAt));
    for (std::size_t format = 0; format < magics.size(); format++)
        if (magic == magics[format])
            return SaveFormat(format);
    std::fprintf(stderr, "Got Magic number '%c%c%c'\n", magic[0], magic[1], magic[2]);
    throw ParseException(ParseException::Corrupt, "Invalid save format");
}

SaveHeader ReadHeader(ByteView file)
{
    // This has to come first: FormatOf and the offsets below index the file without checking its
    // length.
    if (file.size() < ShortestFile)
        throw ParseException(ParseException::Corrupt, "No data");
    const SaveHeader header{FormatOf(file), file[FlagsAt], file[VersionAt], file[WidthAt], file[HeightAt]};
    const bool current = header.format == SaveFormat::Current;

    if (header.version > settings::MajorVersion)
        throw ParseException(ParseException::NewerVersion, "Save from newer version");
    // The current format accepts a cell size below CELL, while the older two need an exact match.
    if (current && file[CellSizeAt] > CELL)
        throw ParseException(ParseException::InvalidDimensions, "Incorrect CELL size");
    if ((!current && file[CellSizeAt] != CELL) || header.blockWidth > XCELLS || header.blockHeight > YCELLS)
        throw ParseException(ParseException::InvalidDimensions, "Save too large");
    return header;
}

} // namespace

UnwrappedSave UnwrapSave(ByteView file)
{
    const SaveHeader header = ReadHeader(file);
    const bool current = header.format == SaveFormat::Current;

    const std::size_t statedSize = ReadLittle32(file, BodySizeAt);
    // The size is whatever the file states, so it is capped at 64 MiB before the decompressor
    // receives it.
    if (statedSize > LargestBody)
        throw current ? ParseException(ParseException::OutOfMemory, "Unable to allocate memory")
                      : ParseException(ParseException::Corrupt, "Cannot allocate memory");

    Bzip2Result body = Bzip2Decompress(file.subspan(BodyAt), statedSize);
    if (!body)
        throw ParseException(ParseException::Corrupt,
                             current ? "Unable to decompress" : Format("Cannot decompress: %d", body.status));
    return {header, std::move(body.data)};
}

Bytes WrapSave(const SaveHeader& header, ByteView body)
{
    const std::optional<Bytes> packed = Bzip2Compress(body);
    if (!packed) {
        std::puts("Save Error\n");
        return {};
    }
    Bytes file = ToBytes(magics[std::size_t(header.format)]);
    for (int byte : std::array<int, 5>{header.flags, header.version, CELL, header.blockWidth, header.blockHeight})
        file.push_back(std::uint8_t(byte));
    // This is the size before compression, which UnwrapSave reads back and passes to
    // Bzip2Decompress.
    AppendLittle32(file, std::uint32_t(body.size()));
    file.insert(file.end(), packed->begin(), packed->end());
    return file;
}

GameSave ReadSaveBody(const SaveHeader& header, ByteView body)
{
    // Both older formats share one reader, which looks at the format itself when it reads
    // temperatures.
    return header.format == SaveFormat::Current ? ReadDocument(header, body) : ReadSections(header, body);
}
