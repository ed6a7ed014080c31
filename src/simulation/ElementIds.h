#pragma once

/// What a particle's `type` holds. Saves store these numbers, so they never change.
enum ElementId : int {
    QX_NONE = 0, ///< the eraser; as a type, no particle
    QX_DUST = 1,
    QX_WATR = 2,
    QX_OIL = 3,
    QX_FIRE = 4,
    QX_STNE = 5,
    QX_LAVA = 6,
    QX_GUNP = 7, ///< shown as GUN
    QX_NITR = 8,
    QX_CLNE = 9,
    QX_GAS = 10,
    QX_PLEX = 11, ///< shown as C-4
    QX_GOO = 12,
    QX_ICEI = 13, ///< shown as ICE
    QX_METL = 14,
    QX_SPRK = 15,
    QX_SNOW = 16,
    QX_WOOD = 17,
    QX_NEUT = 18,
    QX_PLUT = 19,
    QX_PLNT = 20,
    QX_ACID = 21,
    QX_VOID = 22,
    QX_WTRV = 23,
    QX_CNCT = 24,
    QX_DSTW = 25,
    QX_SALT = 26,
    QX_SLTW = 27,
    QX_DMND = 28,
    QX_BMTL = 29,
    QX_BRMT = 30,
    QX_PHOT = 31,
    QX_URAN = 32,
    QX_WAX = 33,
    QX_MWAX = 34,
    QX_PSCN = 35,
    QX_NSCN = 36,
    QX_LNTG = 37, ///< shown as LN2
    QX_INSL = 38,
    QX_VACU = 39,
    QX_VENT = 40,
    QX_RBDM = 41,
    QX_LRBD = 42,
    QX_NTCT = 43,
    QX_SAND = 44,
    QX_GLAS = 45,
    QX_PTCT = 46,
    QX_BGLA = 47,
    QX_THDR = 48,
    QX_PLSM = 49,
    QX_ETRD = 50,
    QX_NICE = 51,
    QX_NBLE = 52,
    QX_BTRY = 53,
    QX_LCRY = 54,
    QX_STKM = 55,
    QX_SWCH = 56,
    QX_SMKE = 57,
    QX_DESL = 58,
    QX_COAL = 59,
    QX_LO2 = 60, ///< shown as LOXY
    QX_O2 = 61,  ///< shown as OXYG
    QX_INWR = 62,
    QX_YEST = 63,
    QX_DYST = 64,
    QX_THRM = 65,
    QX_GLOW = 66,
    QX_BRCK = 67,
    QX_CFLM = 68,
    QX_FIRW = 69,
    QX_FUSE = 70,
    QX_FSEP = 71,
    QX_AMTR = 72,
    QX_BCOL = 73,
    QX_PCLN = 74,
    QX_HSWC = 75,
    QX_IRON = 76,
    QX_MORT = 77,
    QX_LIFE = 78,
    QX_DLAY = 79,
    QX_CO2 = 80,
    QX_DRIC = 81,
    QX_CBNW = 82, ///< shown as BUBW
    QX_STOR = 83,
    QX_PVOD = 84,
    QX_CONV = 85,
    QX_CAUS = 86,
    QX_LIGH = 87,
    QX_TESC = 88,
    QX_DEST = 89,
    QX_SPNG = 90,
    QX_RIME = 91,
    QX_FOG = 92,
    QX_BCLN = 93,
    QX_LOVE = 94,
    QX_DEUT = 95,
    QX_WARP = 96,
    QX_PUMP = 97,
    QX_FWRK = 98,
    QX_PIPE = 99,
    QX_FRZZ = 100,
    QX_FRZW = 101,
    QX_GRAV = 102,
    QX_BIZR = 103,
    QX_BIZRG = 104, ///< shown as BIZG
    QX_BIZRS = 105, ///< shown as BIZS
    QX_INST = 106,
    QX_ISOZ = 107,
    QX_ISZS = 108,
    QX_PRTI = 109,
    QX_PRTO = 110,
    QX_PSTE = 111,
    QX_PSTS = 112,
    QX_ANAR = 113,
    QX_VINE = 114,
    QX_INVIS = 115, ///< shown as INVS
    QX_EQVE = 116,
    QX_SPAWN2 = 117, ///< shown as SPWN2
    QX_SPAWN = 118,  ///< shown as SPWN
    QX_SHLD1 = 119,  ///< shown as SHLD
    QX_SHLD2 = 120,  ///< shown as SHD2
    QX_SHLD3 = 121,  ///< shown as SHD3
    QX_SHLD4 = 122,  ///< shown as SHD4
    QX_LOLZ = 123,
    QX_WIFI = 124,
    QX_FILT = 125,
    QX_ARAY = 126,
    QX_BRAY = 127,
    QX_STKM2 = 128, ///< shown as STK2
    QX_BOMB = 129,
    QX_C5 = 130, ///< shown as C-5
    QX_SING = 131,
    QX_QRTZ = 132,
    QX_PQRT = 133,
    QX_EMP = 134,
    QX_BREC = 135, ///< shown as BREL
    QX_ELEC = 136,
    QX_ACEL = 137,
    QX_DCEL = 138,
    QX_BANG = 139, ///< shown as TNT
    QX_IGNT = 140, ///< shown as IGNC
    QX_BOYL = 141,
    QX_GEL = 142,
    QX_TRON = 143,
    QX_TTAN = 144,
    QX_EXOT = 145,
    QX_BRAN = 146,
    QX_EMBR = 147,
    QX_H2 = 148, ///< shown as HYGN
    QX_SOAP = 149,
    QX_NBHL = 150, ///< shown as BHOL
    QX_NWHL = 151, ///< shown as WHOL
    QX_MERC = 152,
    QX_PBCN = 153,
    QX_GPMP = 154,
    QX_CLST = 155,
    QX_WIRE = 156, ///< shown as WWLD
    QX_GBMB = 157,
    QX_FIGH = 158,
    QX_FRAY = 159,
    QX_REPL = 160, ///< shown as RPEL
    QX_PPIP = 161,
    QX_DTEC = 162,
    QX_DMG = 163,
    QX_TSNS = 164,
    QX_VIBR = 165,
    QX_BVBR = 166,
    QX_CRAY = 167,
    QX_PSTN = 168,
    QX_FRME = 169,
    QX_GOLD = 170,
    QX_TUNG = 171,
    QX_PSNS = 172,
    QX_BUILTIN_COUNT
};

/// The size of the element table. The IDs beyond the built-in ones are for scripts.
constexpr int QX_NUM = 256;

/// No element, but it can be drawn and carried like one: it adds pressure.
constexpr int QX_AIR = QX_NUM;

constexpr bool IsElementId(int type)
{
    return unsigned(type) < unsigned(QX_NUM);
}

/// A type to create that carries a variant: the rule of LIFE, or the strength of TESC.
constexpr int WithVariant(int type, int variant)
{
    return type | int(unsigned(variant) << 8);
}

constexpr int ElementPart(int typeWithVariant)
{
    return typeWithVariant & 0xFF;
}

constexpr int VariantPart(int typeWithVariant)
{
    return typeWithVariant >> 8;
}
