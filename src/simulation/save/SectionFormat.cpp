/*
 * Decodes the body of the two older formats, whose sections follow one another without markers.
 * SectionReader takes them off the front of a single view in a fixed order. The version and the
 * particle types decide how many bytes a section has, so one wrong count misreads everything
 * behind it. ReadTypes creates the particle list, and the later sections fill in fields in that
 * same order. Once the fields are read, UpgradeParticle turns old meanings into present ones.
 */
#include "simulation/save/SectionFormat.h"

#include "common/Text.h"
#include "simulation/Element.h"
#include "simulation/save/StoredVelocity.h"
#include "simulation/save/Upgrades.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// The number by which an error message tells what was cut short.
enum class Section {
    FanX = 1240,
    FanY = 1248,
    Types = 1260,
    Velocity = 1295,
    WideLife = 1312,
    NarrowLife = 1323,
    Tmp = 1338,
    Tmp2 = 1368,
    Alpha = 1384,
    Red = 1402,
    Green = 1420,
    Blue = 1438,
    Temperature = 1458,
    Ctype = 1500,
    SignHeader = 1605,
    SignText = 1616,
};

// The versions that first had something
constexpr int FirstWithTemperatures = 34;
constexpr int FirstWithFinerTemperatures = 42;
constexpr int FirstWithWideFields = 44; ///< also the flag bits, and walls numbered among the elements
constexpr int FirstWithModes = 46;
constexpr int FirstWithDecoration = 49; ///< also Newtonian gravity
constexpr int FirstWithOneLifeElement = 51;
constexpr int FirstWithTmp2 = 53;

/// An element that stores a field, from some version on.
struct Carrier {
    int type;
    int firstVersion;
};
constexpr Carrier tmp2Carriers[] = {{QX_PBCN, FirstWithTmp2}, {QX_TRON, 77}};
constexpr Carrier ctypeCarriers[] = {
    {QX_CLNE, 0},  {QX_SPRK, 21}, {QX_LAVA, 34}, {QX_PCLN, 43}, {QX_PIPE, 43}, {QX_BCLN, 44},
    {QX_LIFE, 51}, {QX_PBCN, 52}, {QX_WIRE, 55}, {QX_STOR, 59}, {QX_CONV, 60},
};

/// The variant of LIFE that once had this element ID to itself.
std::optional<int> LegacyLifeVariant(int type)
{
    // The position in legacyLifeIds is the variant number. UpgradeLife also uses it as an index
    // into lifeTypes, so both tables need the same order.
    const auto found = std::find(legacyLifeIds.begin(), legacyLifeIds.end(), type);
    return found == legacyLifeIds.end() ? std::nullopt : std::optional(int(found - legacyLifeIds.begin()));
}

float DefaultTemperature(int type)
{
    // Built on the first call and then kept. Padding to QX_NUM gives an ID below it an entry even
    // if it has no element.
    static const std::vector<Element> elements = [] {
        std::vector<Element> list = BuildElementList();
        list.resize(QX_NUM);
        return list;
    }();
    return elements[type].Temperature;
}

/// What a particle has where no section says otherwise.
Particle NewParticle(int type, int x, int y)
{
    Particle part{};
    part.type = type;
    part.x = float(x);
    part.y = float(y);
    part.temp = DefaultTemperature(type);
    switch (type) {
    // PHOT and the BIZR kinds are not among ctypeCarriers, so no section replaces these values.
    case QX_PHOT: part.ctype = 0x3FFFFFFF; break;
    // This 50 lasts only in versions before 44; from then on ReadLifeAndTmp overwrites tmp with a
    // stored word.
    case QX_COAL:
    case QX_FUSE: part.tmp = 50; break;
    case QX_BIZR:
    case QX_BIZRG:
    case QX_BIZRS: part.ctype = 0x47FFFF; break;
    }
    return part;
}

WallId ConvertWall(int stored, int version)
{
    // The first eight walls were numbered the other way round.
    if (stored >= WL_CONDUCTIVE && stored <= WL_WALL)
        return WallId(WL_CONDUCTIVE + WL_WALL - stored);
    // A number of WallTypeCount or more stands for a wall only from version 44 on; in an older
    // save it becomes WL_NONE.
    return stored < WallTypeCount || version >= FirstWithWideFields ? WallFromStoredNumber(stored) : WL_NONE;
}

void UpgradeLiquidCrystal(Particle& part, int version)
{
    // LCRY is not among tmp2Carriers, so its tmp2 has to come from life. Up to version 66, a life
    // of 8 is kept and sets tmp to 1, while a life of 12 becomes 10, with tmp2 10 and tmp 3.
    if (version > 66) {
        part.tmp2 = part.life;
    } else if (part.life < 1) {
        part.life = part.tmp2 = part.tmp = 0;
    } else if (part.life < 10) {
        part.tmp = 1;
    } else {
        part.life = part.tmp2 = 10;
        part.tmp = 3;
    }
}

/// Each variant of LIFE used to be an element of its own, and cloners named it as one.
void UpgradeLife(Particle& part, int version)
{
    if (const std::optional<int> variant = LegacyLifeVariant(part.type)) {
        if (part.tmp == 0 && lifeTypes[*variant].rule.states == 2)
            part.tmp = 1;
        // Versions 51 and 52 keep the type as stored and get only the tmp adjustment above.
        if (version < FirstWithOneLifeElement) {
            part.type = QX_LIFE;
            part.ctype = *variant;
        }
    }

    const bool cloner = part.type == QX_CLNE || part.type == QX_PCLN || part.type == QX_BCLN;
    // A cloner whose ctype equals legacyLifeIds[3] ends with ctype LIFE and tmp 3. PBCN is left
    // out, as its ctype is stored only from version 52 on.
    if (cloner && version <= 51)
        if (const std::optional<int> variant = LegacyLifeVariant(part.ctype)) {
            part.ctype = QX_LIFE;
            part.tmp = *variant;
        }
}

void UpgradeParticle(Particle& part, int version)
{
    if (version < FirstWithTmp2)
        UpgradeLife(part, version);
    // These two versions have no tmp2 section and held the value in tmp; the exchange moves it and
    // leaves 0 behind.
    if (part.type == QX_PBCN && (version == 51 || version == 52))
        part.tmp2 = std::exchange(part.tmp, 0);
    if (part.type == QX_SPNG && version <= 78 && (part.vx != 0 || part.vy != 0))
        part.flags |= FLAG_MOVABLE;
    // This runs ahead of UpgradeEmber, which therefore meets these EMBR particles as DMND.
    // Decoration is first stored in version 49, so no stored colour is lost here.
    if (version <= 47 && (part.type == QX_EMBR || (part.type == QX_BRAY && part.life == 0))) {
        part.type = QX_DMND;
        part.dcolour = 0xFF000000;
    }
    if (part.type == QX_LCRY)
        UpgradeLiquidCrystal(part, version);
    UpgradeEmber(part, version);
}

class SectionReader {
public:
    SectionReader(const SaveHeader& header, ByteView body)
        : header(header), version(header.version), rest(body), save(header.blockWidth, header.blockHeight)
    {}

    // Callable only on a temporary, because it uses up `rest` and moves the save out.
    GameSave Read() &&
    {
        ReadSettings();
        ReadWalls();
        ReadTypes();
        ReadVelocities();
        ReadLifeAndTmp();
        ReadCarriedField(Section::Tmp2, tmp2Carriers, &Particle::tmp2);
        if (version >= FirstWithDecoration)
            ReadDecoration();
        if (HasTemperatures())
            ReadTemperatures();
        ReadCarriedField(Section::Ctype, ctypeCarriers, &Particle::ctype);
        // The upgrades wait for all the fields: they test life, ctype and velocity, and
        // ReadCarriedField has to see the types as they were stored.
        for (Particle& part : save.particles)
            UpgradeParticle(part, version);
        // A body may end right after the ctype bytes, and then it has no signs.
        if (!rest.empty())
            ReadSigns();
        return std::move(save);
    }

private:
    ByteView Take(std::size_t size, Section section)
    {
        if (rest.size() < size)
            throw ParseException(ParseException::Corrupt,
                                 Format("Not enough data at line %d in \"src/client/GameSave\"", int(section)));
        // The result is a view into the body, not a copy, and `rest` now starts just behind it.
        return std::exchange(rest, rest.subspan(size)).first(size);
    }

    std::uint8_t Byte(Section section) { return Take(1, section)[0]; }

    /// The more significant byte first.
    int Word(Section section)
    {
        // Bytes 1 and 44 give 300. Sign positions have the opposite byte order and go through
        // ReadLittle16 instead.
        const ByteView bytes = Take(2, section);
        return bytes[0] << 8 | bytes[1];
    }

    /// Before the flags were bits, any value but 0 and 1 said that there are no temperatures.
    bool HasTemperatures() const
    {
        // Flags of 2 mean no temperatures in version 40, but in version 44 they are just the
        // paused bit.
        return version >= FirstWithWideFields || (version >= FirstWithTemperatures && header.flags <= 1);
    }

    void ReadSettings()
    {
        const int flags = header.flags;
        if (version < FirstWithWideFields) {
            save.legacyEnable = version < FirstWithTemperatures || flags == 1;
            return;
        }
        // In version 49, flags of 0x96 give a paused save with gravityMode 1, airMode 1, Newtonian
        // gravity and heat simulated.
        save.legacyEnable = flags & 0x1;
        save.paused = flags & 0x2;
        if (version >= FirstWithModes) {
            save.gravityMode = flags >> 2 & 0x3;
            save.airMode = flags >> 4 & 0x7;
        }
        save.gravityEnable = version >= FirstWithDecoration && flags & 0x80;
    }

    void ReadWalls()
    {
        const std::size_t cellCount = save.blockMap.Cells().size();
        if (rest.size() < cellCount)
            throw ParseException(ParseException::Corrupt, "Save data corrupt (missing data)");
        const ByteView stored = std::exchange(rest, rest.subspan(cellCount));

        // A fan that was stored as 255 has no velocity.
        std::vector<std::pair<int, int>> fans;
        for (int y = 0; y < save.blockHeight; y++)
            for (int x = 0; x < save.blockWidth; x++) {
                const int number = stored[y * save.blockWidth + x];
                save.blockMap[y][x] = ConvertWall(number, version);
                // The test needs the number as stored, since the converted wall no longer shows
                // the difference. Such a fan has no bytes in the two sections below, and reading
                // some for it would displace all that follows.
                if (save.blockMap[y][x] == WL_FAN && number != WL_FLOOD_MARK)
                    fans.emplace_back(x, y);
            }
        // The x velocities of all fans come before the first y velocity: three fans take three
        // bytes here and three in the next loop.
        for (const auto& [x, y] : fans)
            save.fanVelocityX[y][x] = fanVelocity.Decode(Byte(Section::FanX));
        for (const auto& [x, y] : fans)
            save.fanVelocityY[y][x] = fanVelocity.Decode(Byte(Section::FanY));
    }

    void ReadTypes()
    {
        // There is one byte for each pixel, row by row, and a 0 adds no particle. Later sections
        // have no positions and rely on the order made here.
        for (int y = 0; y < save.PixelHeight(); y++)
            for (int x = 0; x < save.PixelWidth(); x++)
                if (const int type = Byte(Section::Types))
                    save.particles.push_back(NewParticle(type, x, y));
    }

    void ReadVelocities()
    {
        for (Particle& part : save.particles) {
            // Here x and y alternate particle by particle, unlike the velocities of fans.
            part.vx = particleVelocity.Decode(Byte(Section::Velocity));
            part.vy = particleVelocity.Decode(Byte(Section::Velocity));
        }
    }

    void ReadLifeAndTmp()
    {
        if (version < FirstWithWideFields) {
            // A stored 25 becomes a life of 100. These versions have no tmp section, so the method
            // ends here.
            for (Particle& part : save.particles)
                part.life = Byte(Section::NarrowLife) * 4;
            return;
        }
        // The life words of all particles precede the first tmp word, so the two loops cannot be
        // merged.
        for (Particle& part : save.particles)
            part.life = Word(Section::WideLife);
        for (Particle& part : save.particles)
            part.tmp = Word(Section::Tmp);
    }

    void ReadCarriedField(Section section, std::span<const Carrier> carriers, int Particle::*field)
    {
        std::array<bool, QX_NUM> carries{};
        for (const Carrier& carrier : carriers)
            carries[carrier.type] = version >= carrier.firstVersion;
        // A particle of another type takes no byte. In version 52 none of tmp2Carriers qualifies,
        // so the section is empty and Read needs no version test for it.
        for (Particle& part : save.particles)
            if (carries[part.type])
                part.*field = Byte(section);
    }

    void ReadDecoration()
    {
        // Each channel is stored for all particles before the next. Starting from 0, the bytes
        // 0xFF, 0x10, 0x20 and 0x30 build 0xFF102030.
        for (Section channel : {Section::Alpha, Section::Red, Section::Green, Section::Blue})
            for (Particle& part : save.particles)
                part.dcolour = part.dcolour << 8 | Byte(channel);
    }

    void ReadTemperatures()
    {
        for (Particle& part : save.particles) {
            // The version is tested before the format, so a coarse save older than 42 also counts
            // in steps of 14: a byte of 21 gives 294. From 42 on, a coarse byte of 8 gives 312.
            if (version < FirstWithFinerTemperatures)
                part.temp = float(Byte(Section::Temperature) * 14);
            else if (header.format == SaveFormat::CoarseSections)
                part.temp = float(Byte(Section::Temperature) * 39);
            else // A pump's setting is its temperature in Celsius, so it gets the lost fraction back.
                part.temp = float(Word(Section::Temperature)) + (part.type == QX_PUMP ? 0.15f : 0);
        }
    }

    void ReadSigns()
    {
        constexpr std::size_t LongestText = 254;
        for (int count = Byte(Section::SignHeader); count > 0; count--) {
            // The head is x and y in two bytes each, one byte passed on as it is, and the length
            // of the text.
            const ByteView head = Take(6, Section::SignHeader);
            const std::string_view stored = AsText(Take(head[5], Section::SignText));
            // The text ends at its first zero byte; without one, find returns npos and the limit
            // of 254 applies.
            const std::string_view text = stored.substr(0, std::min(stored.find('\0'), LongestText));
            // A sign beyond MaxSigns has still been taken off `rest`, so an overlong list is read
            // through but not kept.
            if (save.signs.size() < MaxSigns)
                save.signs.emplace_back(std::string(text), ReadLittle16(head, 0), ReadLittle16(head, 2), head[4]);
        }
    }

    const SaveHeader header;
    const int version;
    // What has not been read yet. It points into the caller's body, which has to outlive the
    // reader.
    ByteView rest;
    GameSave save;
};

} // namespace

GameSave ReadSections(const SaveHeader& header, ByteView body)
{
    return SectionReader(header, body).Read();
}
