/*
 * The two functions share no state: one maps a stored wall number to a wall, the other rewrites a
 * loaded particle in place.
 */
#include "simulation/save/Upgrades.h"

#include "simulation/ColourRamps.h"
#include "simulation/elements/explosives/Embers.h"

#include <algorithm>

WallId WallFromStoredNumber(int stored)
{
    switch (stored) {
    case 122: return WL_CONDUCTIVE;
    case 123: return WL_EWALL;
    case 124: return WL_DETECTOR;
    case 125: return WL_STREAMLINE;
    case 127:
    case WL_FLOOD_MARK: return WL_FAN;
    case 128: return WL_LIQUID;
    case 129: return WL_ABSORB;
    case 131: return WL_WALL;
    case 132: return WL_AIRONLY;
    case 133: return WL_POWDER;
    case 134: return WL_CONDUCTOR;
    case 135: return WL_EHOLE;
    case 140: return WL_GAS;
    case 142: return WL_GRAVITY;
    case 145: return WL_ENERGY;
    default: return stored < WallTypeCount ? WallId(stored) : WL_NONE;
    }
}

void UpgradeEmber(Particle& part, int version)
{
    if (version > 80)
        return;
    if (part.type == QX_DUST && part.life > 0) {
        part.type = QX_EMBR;
        // Packs the colour into one number: ctype 0x10, tmp 0x20 and tmp2 0x30 give 0x302010. This
        // has to come before tmp is overwritten below.
        part.ctype |= part.tmp << 8 | part.tmp2 << 16;
        part.tmp = EMBER_COLOURED;
    } else if (part.type == QX_FIRW && part.tmp >= 2) {
        part.type = QX_EMBR;
        // A tmp of 2, 3 or 4 gives the first colour, 5 the second, and large values stop at the
        // last.
        part.ctype = int(fireworkColours[std::clamp(part.tmp - 4, 0, ColourRampLength - 1)]);
        part.tmp = EMBER_COLOURED;
    } else if (part.type == QX_BOMB && part.tmp != 0) {
        part.type = QX_EMBR;
        part.ctype = 0;
        // Any other non-zero tmp is kept as it is.
        if (part.tmp == 1)
            part.tmp = EMBER_PLAIN;
    }
}
