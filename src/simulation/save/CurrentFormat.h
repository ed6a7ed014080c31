#pragma once

// The body of a "VKD" file: a BSON document. See docs/file-formats.md.

#include "simulation/save/SaveContainer.h"

/// The document for an unpacked save.
Bytes WriteDocument(const GameSave& save);

/// Throws ParseException. What is merely odd is reported on the standard error and skipped.
GameSave ReadDocument(const SaveHeader& header, ByteView document);

/// The settings, in the order in which they are written.
template <typename T>
struct SettingKey {
    const char* key;
    T GameSave::*member;
};
constexpr SettingKey<bool> flagKeys[] = {
    {"waterEEnabled", &GameSave::waterEEnabled},
    {"legacyEnable", &GameSave::legacyEnable},
    {"gravityEnable", &GameSave::gravityEnable},
    {"aheat_enable", &GameSave::aheat_enable},
    {"paused", &GameSave::paused},
};
constexpr SettingKey<int> modeKeys[] = {
    {"gravityMode", &GameSave::gravityMode},
    {"airMode", &GameSave::airMode},
};

/// The bytes of a pixel's particle count, and of a soap link; the most significant comes first.
constexpr int CountSize = 3;
