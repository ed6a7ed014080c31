#pragma once

// What all three formats share: a header of 12 bytes and one bzip2 stream. See docs/file-formats.md.

#include "common/Bytes.h"
#include "common/Settings.h"
#include "simulation/save/GameSave.h"

enum class SaveFormat {
    Current,        ///< "VKD": a BSON document
    Sections,       ///< "ZJw": fixed sections
    CoarseSections, ///< "fuC": the same, with one byte for a temperature
};

struct SaveHeader {
    SaveFormat format = SaveFormat::Current;
    std::uint8_t flags = '1'; ///< the settings of a save in sections; the current format only ends its magic here
    std::uint8_t version = settings::MajorVersion;
    std::uint8_t blockWidth = 0, blockHeight = 0;
};

/// A file with its compression taken off.
struct UnwrappedSave {
    SaveHeader header;
    Bytes body;
};

/// Checks the header and decompresses the rest. Throws ParseException.
UnwrappedSave UnwrapSave(ByteView file);

/// The file for a body, whatever that holds; empty when compression fails.
Bytes WrapSave(const SaveHeader& header, ByteView body);

/// The unpacked save that a body describes, under a header that UnwrapSave would accept. Any bytes give a save or a
/// ParseException; a fuzzer that enters here does not pay for bzip2.
GameSave ReadSaveBody(const SaveHeader& header, ByteView body);
