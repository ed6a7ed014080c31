// A thumbnail or an avatar from the server, decoded and scaled to fit its tile.

#include "common/Bzip2.h"
#include "fuzz/Fuzz.h"
#include "graphics/Graphics.h"

namespace {

constexpr std::size_t HeaderSize = 8;

/// The file with the input's header and with planes of the stated size, which repeat the input.
std::optional<Bytes> WithWholePlanes(ByteView input)
{
    constexpr std::size_t MostPixels = 70'000; // enough for the longest side
    const std::size_t pixels = std::size_t(ReadLittle16(input, 4)) * ReadLittle16(input, 6);
    if (pixels > MostPixels)
        return std::nullopt;

    Bytes planes(pixels * 3);
    for (std::size_t i = 0; i < planes.size(); i++)
        planes[i] = input[i % input.size()];
    Bytes file = Bzip2Compress(planes).value();
    file.insert(file.begin(), input.begin(), input.begin() + HeaderSize);
    return file;
}

void Show(ByteView file, unsigned choice)
{
    if (std::optional<PixelBuffer> image = Graphics::DecodeQXi(file))
        image->Resize(int(1 + choice % 153), int(1 + choice % 96), true, true);
}

} // namespace

void Fuzz(ByteView input)
{
    // The decoder ignores the fourth byte, which here asks for the planes to be compressed after the mutation.
    if (input.size() < HeaderSize || input[3] != '+')
        Show(input, ChoiceOf(input));
    else if (const std::optional<Bytes> file = WithWholePlanes(input))
        Show(*file, ChoiceOf(input));
}
