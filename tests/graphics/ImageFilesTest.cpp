/*
 * Checks the PNG, PPM and QXi writers and the QXi reader. A PNG is written to a scratch directory
 * for pngcheck, which must be installed, and its rows are then unpacked here with zlib to compare
 * the pixels. QXi files are built by hand from a header and planes, to test the reader apart from
 * the writer. For bad files, the reader's complaint is taken from standard output.
 */
#include "graphics/ImageFiles.h"
#include "Pictures.h"
#include "common/Bzip2.h"
#include "graphics/Graphics.h"
#include "support/ScratchDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

/// Reads a PNG file of a known size with one data chunk and the "up" filter on every row.
PixelBuffer ReadPng(ByteView file, int width, int height)
{
    // The signature takes 8 bytes, the IHDR chunk 25, and the length and type of the IDAT chunk 8
    // more. What follows the compressed stream does not disturb uncompress, which stops at the
    // stream's end.
    constexpr std::size_t DataOffset = 41;
    const int stride = 1 + 3 * width;
    Bytes rows(stride * height);
    uLongf size = rows.size();
    EXPECT_EQ(uncompress(rows.data(), &size, &file[DataOffset], file.size() - DataOffset), Z_OK);
    EXPECT_EQ(size, rows.size());

    PixelBuffer picture(width, height);
    Bytes rgb(3 * width);
    for (int y = 0; y < height; y++) {
        EXPECT_EQ(rows[y * stride], 2);
        // The buffer still holds the row above, or zeros for the first row, and the filter stores
        // differences from it modulo 256: 250 above and 10 stored give 4.
        for (int i = 0; i < 3 * width; i++)
            rgb[i] += rows[y * stride + 1 + i];
        for (int x = 0; x < width; x++)
            picture.At(x, y) = MakePixel(rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2]);
    }
    return picture;
}

Bytes QxiFile(int width, int height, const Bytes& planes)
{
    Bytes file = ToBytes("QXi?");
    AppendLittle16(file, width);
    AppendLittle16(file, height);
    const Bytes packed = Bzip2Compress(planes).value();
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

} // namespace

TEST(Png, PassesPngcheckAndHoldsThePixels)
{
    const ScratchDirectory scratch;
    // Noise and a single pixel both grow when they are compressed.
    for (const PixelBuffer& picture : {Noise(XRES, YRES), Noise(1, 1), Plain(300, 2, 0x80FF01)}) {
        const Bytes file = EncodePNG(picture).value();
        PutFile("picture.png", std::string(AsText(file)));
        EXPECT_EQ(std::system("pngcheck picture.png > report"), 0) << FileText("report");
        const std::string size = std::to_string(picture.width) + "x" + std::to_string(picture.height);
        EXPECT_NE(FileText("report").find("(" + size + ", 24-bit RGB"), std::string::npos) << FileText("report");
        EXPECT_EQ(ReadPng(file, picture.width, picture.height), picture);
    }
    EXPECT_FALSE(EncodePNG(PixelBuffer(0, 5)));
}

TEST(Ppm, IsAHeaderAndThePixels)
{
    using namespace std::string_view_literals;
    const Pixel pixels[] = {0xFF0000, 0x0000FF};
    EXPECT_EQ(AsText(EncodePPM(PixelBuffer(pixels, 2, 1))), "P6\n2 1\n255\n\xFF\0\0\0\0\xFF"sv);
}

TEST(Qxi, HoldsOnePlanePerChannel)
{
    const Pixel pixels[] = {0x010305, 0x020406};
    // The planes are {1, 2}, {3, 4} and {5, 6}, so the first pixel takes 1, 3 and 5.
    EXPECT_EQ(Graphics::DecodeQXi(QxiFile(2, 1, {1, 2, 3, 4, 5, 6})), PixelBuffer(pixels, 2, 1));
    EXPECT_EQ(Graphics::DecodeQXi(EncodeQXi(Noise(300, 7)).value()), Noise(300, 7));
    // The header has 16 bits for a side, so 65535 is the largest that fits.
    EXPECT_FALSE(EncodeQXi(PixelBuffer(65536, 1)));
}

TEST(Qxi, RefusesBadFilesAndSaysWhy)
{
    Bytes truncated = QxiFile(1, 1, {1, 2, 3});
    truncated.resize(20);
    // 37838 by 37837 pixels take 4295029218 bytes, which would wrap to 61922. The codes are those
    // of bzlib: -8 when the planes are larger than the header says, -7 when the stream ends too
    // early.
    const std::pair<Bytes, const char*> cases[] = {
        {ToBytes("QXi456789012345"), "Image empty\n"},
        {ToBytes("QXI?\1\1\1\1 not bzip2"), "Image header invalid\n"},
        {QxiFile(0, 1, {}), "Image header invalid\n"},
        {QxiFile(4730, 4730, {1}), "Image header invalid\n"},
        {QxiFile(37838, 37837, {1}), "Image header invalid\n"}, // 32-bit arithmetic would wrap to a small size
        {QxiFile(2, 1, {1, 2, 3}), "Result buffer size mismatch, 3 != 6\n"},
        {QxiFile(1, 1, {1, 2, 3, 4}), "Decompression failure, -8\n"},
        {truncated, "Decompression failure, -7\n"},
    };
    for (const auto& [file, message] : cases) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Graphics::DecodeQXi(file));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), message);
    }
}
