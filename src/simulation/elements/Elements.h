#pragma once

// All that an element's file needs.

#include "simulation/ElementTraits.h"
#include "simulation/GraphicsContext.h"
#include "simulation/ParticleRef.h"

#include <algorithm>
#include <cmath>

/// The built-in elements in the order of their IDs, ten to a line. A new one goes at the end, here and in ElementIds.h.
// clang-format off
#define QUORVA_ELEMENTS(X) \
    X(NONE) X(DUST) X(WATR) X(OIL) X(FIRE) X(STNE) X(LAVA) X(GUNP) X(NITR) X(CLNE) \
    X(GAS) X(PLEX) X(GOO) X(ICEI) X(METL) X(SPRK) X(SNOW) X(WOOD) X(NEUT) X(PLUT) \
    X(PLNT) X(ACID) X(VOID) X(WTRV) X(CNCT) X(DSTW) X(SALT) X(SLTW) X(DMND) X(BMTL) \
    X(BRMT) X(PHOT) X(URAN) X(WAX) X(MWAX) X(PSCN) X(NSCN) X(LNTG) X(INSL) X(BHOL) \
    X(WHOL) X(RBDM) X(LRBD) X(NTCT) X(SAND) X(GLAS) X(PTCT) X(BGLA) X(THDR) X(PLSM) \
    X(ETRD) X(NICE) X(NBLE) X(BTRY) X(LCRY) X(STKM) X(SWCH) X(SMKE) X(DESL) X(COAL) \
    X(LO2) X(O2) X(INWR) X(YEST) X(DYST) X(THRM) X(GLOW) X(BRCK) X(CFLM) X(FIRW) \
    X(FUSE) X(FSEP) X(AMTR) X(BCOL) X(PCLN) X(HSWC) X(IRON) X(MORT) X(LIFE) X(DLAY) \
    X(CO2) X(DRIC) X(CBNW) X(STOR) X(PVOD) X(CONV) X(CAUS) X(LIGH) X(TESC) X(DEST) \
    X(SPNG) X(RIME) X(FOG) X(BCLN) X(LOVE) X(DEUT) X(WARP) X(PUMP) X(FWRK) X(PIPE) \
    X(FRZZ) X(FRZW) X(GRAV) X(BIZR) X(BIZRG) X(BIZRS) X(INST) X(ISOZ) X(ISZS) X(PRTI) \
    X(PRTO) X(PSTE) X(PSTS) X(ANAR) X(VINE) X(INVIS) X(116) X(SPAWN2) X(SPAWN) X(SHLD1) \
    X(SHLD2) X(SHLD3) X(SHLD4) X(LOLZ) X(WIFI) X(FILT) X(ARAY) X(BRAY) X(STKM2) X(BOMB) \
    X(C5) X(SING) X(QRTZ) X(PQRT) X(EMP) X(BREC) X(ELEC) X(ACEL) X(DCEL) X(BANG) \
    X(IGNT) X(BOYL) X(GEL) X(TRON) X(TTAN) X(EXOT) X(146) X(EMBR) X(H2) X(SOAP) \
    X(NBHL) X(NWHL) X(MERC) X(PBCN) X(GPMP) X(CLST) X(WIRE) X(GBMB) X(FIGH) X(FRAY) \
    X(REPL) X(PPIP) X(DTEC) X(DMG) X(TSNS) X(VIBR) X(BVBR) X(CRAY) X(PSTN) X(FRME) \
    X(GOLD) X(TUNG) X(PSNS)
// clang-format on

// An element's class is nothing but a constructor that fills in the record.
#define QUORVA_DECLARE_ELEMENT(name)                                                                                   \
    struct Element_##name : Element {                                                                                  \
        Element_##name();                                                                                              \
    };
QUORVA_ELEMENTS(QUORVA_DECLARE_ELEMENT)
#undef QUORVA_DECLARE_ELEMENT
