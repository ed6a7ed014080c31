#pragma once

// The body of a "ZJw" or "fuC" file: fixed sections, which come and go with the version. These are only ever read.
// See docs/file-formats.md.

#include "simulation/save/SaveContainer.h"

/// Throws ParseException.
GameSave ReadSections(const SaveHeader& header, ByteView body);
