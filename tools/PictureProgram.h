#pragma once

#include "common/Files.h"
#include "graphics/ImageFiles.h"
#include "graphics/PixelBuffer.h"

#include <cstdio>

/// The main function of a program that draws one picture into the PNG file named by its argument.
inline int RunPictureProgram(int argc, char** argv, PixelBuffer (*draw)())
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    const std::optional<Bytes> file = EncodePNG(draw());
    if (!file || !WriteWholeFile(argv[1], *file)) {
        std::fprintf(stderr, "Could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
