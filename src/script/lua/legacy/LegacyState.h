#pragma once

#include "script/lua/Values.h"

namespace lua::legacy {

/// What the `kso` table remembers between calls, for all scripts alike.
struct LegacyState {
    int indexCursor = 0;     ///< the slot that `next_getPartIndex` last found; -1 before the first
    int screenshotCount = 0; ///< apart from the game screen's own count
    Reference particleProxy; ///< the one table that `kso.parts[i]` gives for every i
    int proxySlot = 0;       ///< the slot that this table stands for at the moment
};

} // namespace lua::legacy
