/*
 * Encodes a surface as PNG, binary PPM or QXi, and decodes QXi into a PixelBuffer. The encoders
 * read pixels through one table of channel functions; PNG data is then filtered by row, deflated
 * and wrapped in chunks, while QXi data is split into colour planes and packed with bzip2. The QXi
 * encoder and decoder share one size check, so neither handles dimensions that the other refuses.
 * Failures come back as an empty optional, and the decoder also prints the reason.
 */
#include "graphics/ImageFiles.h"

#include "common/Bzip2.h"
#include "common/Text.h"
#include "graphics/Graphics.h"

#include <cstdio>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// The order is the byte order of PNG and PPM and the plane order of QXi. DecodeQXi has that order
// written out by itself, so the two must agree.
constexpr int (*Channels[])(Pixel) = {RedOf, GreenOf, BlueOf};

void Append(Bytes& bytes, ByteView more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// PNG

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

void AppendBig32(Bytes& bytes, std::uint32_t value)
{
    for (int shift : {24, 16, 8, 0})
        bytes.push_back(std::uint8_t(value >> shift));
}

// The length counts the data alone, but the checksum covers name and data, which is why `start` is
// taken after the length is written. The array type admits just four letters and the terminating
// zero.
void AppendPngChunk(Bytes& file, const char (&name)[5], ByteView data)
{
    AppendBig32(file, std::uint32_t(data.size()));
    const std::size_t start = file.size();
    Append(file, AsBytes(name));
    Append(file, data);
    AppendBig32(file, std::uint32_t(crc32_z(0, &file[start], file.size() - start)));
}

Bytes PngHeader(const Surface& image)
{
    constexpr std::uint8_t BitDepth = 8, TrueColour = 2, Deflated = 0, FilterPerRow = 0, NotInterlaced = 0;
    Bytes header;
    AppendBig32(header, image.width);
    AppendBig32(header, image.height);
    for (std::uint8_t field : {BitDepth, TrueColour, Deflated, FilterPerRow, NotInterlaced})
        header.push_back(field);
    return header;
}

/// Every row as its difference from the row above.
Bytes PngRows(const Surface& image)
{
    // Differences wrap modulo 256, which the PNG reader undoes: 10 below 250 is stored as 16, and
    // 250 + 16 wraps back to 10. The first row counts the row above it as 0.
    constexpr std::uint8_t UpFilter = 2;
    Bytes rows;
    rows.reserve(image.Pixels().size() * std::size(Channels) + image.height);
    for (int y = 0; y < image.height; y++) {
        rows.push_back(UpFilter);
        for (int x = 0; x < image.width; x++) {
            const Pixel pixel = image.At(x, y), above = y > 0 ? image.At(x, y - 1) : 0;
            for (auto channel : Channels)
                rows.push_back(std::uint8_t(channel(pixel) - channel(above)));
        }
    }
    return rows;
}

std::optional<Bytes> Deflate(ByteView data)
{
    constexpr int WindowBits = 10, MemoryLevel = 1;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, WindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;

    // deflateBound gives enough room for a single deflate call with Z_FINISH to complete the
    // stream.
    Bytes packed(deflateBound(&stream, data.size()));
    stream.next_in = data.data();
    stream.avail_in = uInt(data.size());
    stream.next_out = packed.data();
    stream.avail_out = uInt(packed.size());
    // avail_in may be narrower than the size of the data. Input cut short by that cast would still
    // end in Z_STREAM_END, so the comparison with total_in is what turns it into a failure.
    const bool complete = deflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_in == data.size();
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return complete ? std::optional(std::move(packed)) : std::nullopt;
}

// QXi: the magic, a spare byte, width and height, then a bzip2 stream of the red, green and blue planes.

constexpr std::string_view QxiMagic = "QXi";
constexpr std::size_t QxiWidthOffset = 4, QxiHeightOffset = 6, QxiHeaderSize = 8, QxiShortestFile = 16;

/// The size of the three planes; nothing for a picture that is empty or too large to accept from a server.
std::optional<std::size_t> QxiPlanesSize(int width, int height)
{
    constexpr int LongestSide = 0xFFFF;
    constexpr std::uint64_t LargestPlanes = 64 << 20;
    // Computed in 64 bits, so two sides of 0xFFFF cannot overflow. 4096 x 4096 needs 50331648
    // bytes and passes; 5000 x 5000 needs 75000000 and is refused. The limit on the sides matters
    // for a long thin picture, whose width or height would not fit its 16-bit header field.
    const std::uint64_t size = std::uint64_t(width) * std::uint64_t(height) * std::size(Channels);
    if (size == 0 || size > LargestPlanes || width > LongestSide || height > LongestSide)
        return std::nullopt;
    return size;
}

// Returns std::nullopt so that a caller can report and leave in one statement.
std::nullopt_t Refuse(const std::string& reason)
{
    std::puts(reason.c_str());
    return std::nullopt;
}

} // namespace

std::optional<Bytes> EncodePNG(const Surface& image)
{
    if (image.Pixels().empty())
        return std::nullopt;
    const std::optional<Bytes> packed = Deflate(PngRows(image));
    if (!packed)
        return std::nullopt;

    Bytes file = ToBytes(PngSignature);
    AppendPngChunk(file, "IHDR", PngHeader(image));
    AppendPngChunk(file, "IDAT", *packed);
    AppendPngChunk(file, "IEND", {});
    return file;
}

Bytes EncodePPM(const Surface& image)
{
    Bytes file = ToBytes(Format("P6\n%d %d\n255\n", image.width, image.height));
    file.reserve(file.size() + image.Pixels().size() * std::size(Channels));
    for (const Pixel pixel : image.Pixels())
        for (auto channel : Channels)
            file.push_back(std::uint8_t(channel(pixel)));
    return file;
}

std::optional<Bytes> EncodeQXi(const Surface& image)
{
    if (!QxiPlanesSize(image.width, image.height))
        return std::nullopt;
    Bytes planes;
    // Planar order: all red bytes, then all green, then all blue. DecodeQXi finds the parts of one
    // pixel a whole plane apart.
    for (auto channel : Channels)
        for (const Pixel pixel : image.Pixels())
            planes.push_back(std::uint8_t(channel(pixel)));
    const std::optional<Bytes> packed = Bzip2Compress(planes);
    if (!packed)
        return std::nullopt;

    Bytes file = ToBytes(QxiMagic);
    file.push_back(0);
    AppendLittle16(file, std::uint16_t(image.width));
    AppendLittle16(file, std::uint16_t(image.height));
    Append(file, *packed);
    return file;
}

std::optional<PixelBuffer> Graphics::DecodeQXi(ByteView file)
{
    if (file.size() < QxiShortestFile)
        return Refuse("Image empty");
    // Reads up to byte 7 before the magic is checked, which the length test above makes possible.
    const int w = ReadLittle16(file, QxiWidthOffset), h = ReadLittle16(file, QxiHeightOffset);
    const std::optional<std::size_t> expected = QxiPlanesSize(w, h);
    if (!AsText(file).starts_with(QxiMagic) || !expected)
        return Refuse("Image header invalid");

    const Bzip2Result planes = Bzip2Decompress(file.subspan(QxiHeaderSize), *expected);
    if (!planes)
        return Refuse(Format("Decompression failure, %d", planes.status));
    // The loop below indexes all three planes without further checks, so a stream that unpacks to
    // another size has to stop here. A 2 x 2 picture needs 12 bytes, and its pixel 1 comes from
    // bytes 1, 5 and 9.
    if (planes.data.size() != *expected)
        return Refuse(Format("Result buffer size mismatch, %zu != %zu", planes.data.size(), *expected));

    PixelBuffer image(w, h);
    const std::size_t count = image.Pixels().size();
    for (std::size_t i = 0; i < count; i++)
        image.pixels[i] = MakePixel(planes.data[i], planes.data[count + i], planes.data[2 * count + i]);
    return image;
}
