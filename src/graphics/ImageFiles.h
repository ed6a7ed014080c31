#pragma once

#include "common/Bytes.h"
#include "graphics/Surface.h"

#include <optional>

/// 8-bit RGB; nothing for an empty image, which PNG cannot hold, or when zlib fails.
std::optional<Bytes> EncodePNG(const Surface& image);

/// Binary PPM ("P6").
Bytes EncodePPM(const Surface& image);

/// What Graphics::DecodeQXi reads; nothing for a size that it refuses, or when bzip2 fails.
std::optional<Bytes> EncodeQXi(const Surface& image);
