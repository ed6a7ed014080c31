/*
 * Turns the bytes of a stored save into a GameSave in two stages. The first walks the BSON
 * elements, putting settings, signs and palette straight into the save, but merely noting where
 * the binary blocks lie. The second decodes those blocks, because walls need the fan data and
 * particles need both records and counts, whichever order they were stored in. Soap links come
 * last, since they name particles by their place in the finished list. Damage to the structure
 * throws, while an element of an unexpected type is skipped.
 */
#include "common/Text.h"
#include "simulation/Soap.h"
#include "simulation/save/CurrentFormat.h"
#include "simulation/save/ParticleRecord.h"
#include "simulation/save/StoredVelocity.h"
#include "simulation/save/Upgrades.h"

#include <bson/bson.h>
#include <cstdio>

namespace {

constexpr int LongestSignText = 255;

// The caller of the reader sees the same exception text in every case; the detail goes to the
// standard error alone.
[[noreturn]] void FailAsCorrupt(const char* diagnostic = nullptr)
{
    if (diagnostic)
        std::fprintf(stderr, "%s\n", diagnostic);
    throw ParseException(ParseException::Corrupt, "Save data corrupt");
}

// Joins three bytes, so 0, 1, 2 gives 258. Nothing is checked here: the caller has to make sure
// that offset + 2 lies inside the bytes.
unsigned CountAt(ByteView bytes, std::size_t offset)
{
    return bytes[offset] << 16 | bytes[offset + 1] << 8 | bytes[offset + 2];
}

// Walking the document

/// Calls `visit(key, element)` for the elements of the document or array at the start of `bytes`. Fails when a length
/// inside it does not add up.
template <typename Visit>
void ForEachElement(ByteView bytes, Visit visit)
{
    // The length field itself must be there before it can be read.
    if (bytes.size() < sizeof(std::uint32_t))
        FailAsCorrupt();
    // A BSON document opens with its own total length, which counts these four bytes and the
    // closing zero. Bytes beyond that length are ignored.
    const std::uint32_t size = ReadLittle32(bytes, 0);
    bson_t document;
    bson_iter_t element;
    // The comparison with the real size has to come first, because the library takes the given
    // size on faith and looks at the last byte.
    if (size > bytes.size() || !bson_init_static(&document, bytes.data(), size) || !bson_iter_init(&element, &document))
        FailAsCorrupt();

    while (bson_iter_next(&element))
        visit(std::string_view(bson_iter_key(&element)), &element);

    // The library stops at damage just as it does at the closing byte.
    if (bson_iter_offset(&element) != size - 1)
        FailAsCorrupt();
}

/// The content of an embedded document or array.
ByteView Embedded(const bson_iter_t* element)
{
    // The result points into the parent's bytes and copies nothing, so it lasts as long as they
    // do. Callers check the type beforehand.
    std::uint32_t size;
    const std::uint8_t* bytes;
    (BSON_ITER_HOLDS_ARRAY(element) ? bson_iter_array : bson_iter_document)(element, &size, &bytes);
    return {bytes, size};
}

// A false result tells the caller to skip the element; a wrong type does not fail the load.
bool ExpectType(const bson_iter_t* element, bson_type_t type)
{
    if (bson_iter_type(element) == type)
        return true;
    std::fprintf(stderr, "Wrong type for %s\n", bson_iter_key(element));
    return false;
}

// The elements

/// The binary elements, which can be decoded only when all have been found. Empty for what is missing.
struct Blocks {
    // Views into the document passed to ReadDocument. If a key occurs twice, the later valid block
    // replaces the earlier one.
    ByteView records, pixelCounts, walls, fans, soapLinks;
};

// Ties a key to the view it fills, so that ReadElement can handle the blocks in one loop.
struct BlockKey {
    const char* key;
    ByteView Blocks::*member;
    const char* subject; ///< for the diagnostic
};
constexpr BlockKey blockKeys[] = {
    {"parts", &Blocks::records, "particle"},   {"partsPos", &Blocks::pixelCounts, "particle position"},
    {"wallMap", &Blocks::walls, "wall"},       {"fanMap", &Blocks::fans, "fan"},
    {"soapLinks", &Blocks::soapLinks, "soap"},
};

void ReadBlock(const bson_iter_t* element, const char* subject, ByteView& block)
{
    // Starts as a subtype that is not accepted, so an element that is not binary at all fails the
    // same test below as one with the wrong subtype.
    bson_subtype_t subtype = BSON_SUBTYPE_BINARY;
    std::uint32_t size = 0;
    const std::uint8_t* bytes = nullptr;
    const bool binary = BSON_ITER_HOLDS_BINARY(element);
    if (binary)
        bson_iter_binary(element, &subtype, &size, &bytes);

    // An empty block is reported and leaves the view untouched, which later steps treat as
    // missing.
    if (subtype == BSON_SUBTYPE_USER && size > 0)
        block = {bytes, size};
    else
        std::fprintf(stderr, "Invalid datatype of %s data: %d[%d] %d[%d] %d[%d]\n", subject, bson_iter_type(element),
                     binary, subtype, subtype == BSON_SUBTYPE_USER, int(size), size > 0);
}

Sign ReadSign(ByteView document)
{
    // A property that is missing or of the wrong type keeps these defaults, so a sign without text
    // comes out empty rather than failing.
    Sign sign("", 0, 0, Sign::Left);
    ForEachElement(document, [&sign](std::string_view key, const bson_iter_t* element) {
        const bool number = BSON_ITER_HOLDS_INT32(element);
        if (key == "text" && BSON_ITER_HOLDS_UTF8(element))
            sign.text = CleanString(bson_iter_utf8(element, nullptr), LongestSignText);
        else if (key == "justification" && number)
            sign.justification = bson_iter_int32(element);
        else if (key == "x" && number)
            sign.x = bson_iter_int32(element);
        else if (key == "y" && number)
            sign.y = bson_iter_int32(element);
        else
            std::fprintf(stderr, "Unknown sign property %s\n", bson_iter_key(element));
    });
    return sign;
}

void ReadSigns(const bson_iter_t* array, GameSave& save)
{
    if (!ExpectType(array, BSON_TYPE_ARRAY))
        return;
    ForEachElement(Embedded(array), [&save](std::string_view key, const bson_iter_t* element) {
        if (key != "sign" || !ExpectType(element, BSON_TYPE_DOCUMENT))
            return;
        // The sign is read even when the list is full, so damage inside a surplus one still fails
        // the load.
        Sign sign = ReadSign(Embedded(element));
        if (save.signs.size() < MaxSigns)
            save.signs.push_back(std::move(sign));
    });
}

void ReadPalette(const bson_iter_t* array, GameSave& save)
{
    // Cleared before the type is checked: a second palette replaces the first, and one of the
    // wrong type leaves none.
    save.palette.clear();
    if (!BSON_ITER_HOLDS_ARRAY(array))
        return;
    ForEachElement(Embedded(array), [&save](std::string_view key, const bson_iter_t* element) {
        if (BSON_ITER_HOLDS_INT32(element))
            save.palette.push_back({std::string(key), bson_iter_int32(element)});
    });
}

// The keys differ from one another, so at most one branch acts. A key that matches nothing, such
// as the writer's "origin", is passed over in silence.
void ReadElement(std::string_view key, const bson_iter_t* element, GameSave& save, Blocks& blocks)
{
    if (key == "signs")
        ReadSigns(element, save);
    if (key == "palette")
        ReadPalette(element, save);
    for (const BlockKey& block : blockKeys)
        if (key == block.key)
            ReadBlock(element, block.subject, blocks.*block.member);
    for (const auto& flag : flagKeys)
        if (key == flag.key && ExpectType(element, BSON_TYPE_BOOL))
            save.*flag.member = bson_iter_bool(element);
    for (const auto& mode : modeKeys)
        if (key == mode.key && ExpectType(element, BSON_TYPE_INT32))
            save.*mode.member = bson_iter_int32(element);
}

// The binary blocks

void DecodeWalls(const Blocks& blocks, GameSave& save)
{
    // One byte per cell is needed; surplus bytes are ignored.
    if (blocks.walls.size() < save.blockMap.Cells().size())
        FailAsCorrupt("Not enough wall data");

    ByteView fans = blocks.fans;
    // Column by column, because the fan velocities are stored in that order and are taken from the
    // front as fans turn up. With fans at (0, 1) and (1, 0), the first pair belongs to (0, 1).
    // Going row by row would swap them. The wall bytes are indexed, so the order does not matter
    // to them.
    for (int x = 0; x < save.blockWidth; x++)
        for (int y = 0; y < save.blockHeight; y++) {
            save.blockMap[y][x] = WallFromStoredNumber(blocks.walls[y * save.blockWidth + x]);
            if (save.blockMap[y][x] != WL_FAN || blocks.fans.empty())
                continue;
            // Running short is not fatal: the remaining fans keep the velocity of a new save.
            if (fans.size() < 2) {
                std::fputs("Not enough fan data\n", stderr);
                continue;
            }
            save.fanVelocityX[y][x] = fanVelocity.Decode(fans[0]);
            save.fanVelocityY[y][x] = fanVelocity.Decode(fans[1]);
            fans = fans.subspan(2);
        }
}

void UpgradeParticle(Particle& part, int version)
{
    constexpr int OldAir = 236;

    UpgradeEmber(part, version);
    // The steps add up: a PSTN from version 86 with ctype 236 gets a life of 1 here and QX_AIR
    // below, while one from version 87 gets just the latter.
    if (part.type == QX_PSTN && version < 87 && part.ctype)
        part.life = 1;
    const bool mayHoldAir =
        part.type == QX_PSTN || part.type == QX_STKM || part.type == QX_STKM2 || part.type == QX_FIGH;
    if (mayHoldAir && version < 88 && part.ctype == OldAir)
        part.ctype = QX_AIR;
}

void DecodeParticles(const Blocks& blocks, int version, GameSave& save)
{
    // The cast comes before the multiplication so that the product is worked out in std::size_t
    // and not in int.
    if (blocks.pixelCounts.size() < std::size_t(save.PixelWidth()) * save.PixelHeight() * CountSize)
        FailAsCorrupt("Not enough particle position data");

    ByteView records = blocks.records;
    // Bounded by the bytes that are really there and by NPART, so a damaged count cannot ask for a
    // huge allocation.
    save.particles.reserve(std::min<std::size_t>(records.size() / ShortestRecord, NPART));
    std::size_t offset = 0;
    // The offset keeps step with the pixel: at a width of 8, pixel (3, 2) has its count at byte 3
    // * (2 * 8 + 3) = 57.
    for (int y = 0; y < save.PixelHeight(); y++)
        for (int x = 0; x < save.PixelWidth(); x++, offset += CountSize)
            for (unsigned count = CountAt(blocks.pixelCounts, offset); count > 0; count--) {
                // The limit is tested before the list grows, so it holds at most NPART particles.
                // Running out of records fails too.
                if (save.particles.size() == NPART || !ReadRecord(records, save.particles.emplace_back()))
                    FailAsCorrupt();
                Particle& part = save.particles.back();
                // The position comes from the pixel whose count is being used up, and replaces
                // whatever the particle held.
                part.x = float(x);
                part.y = float(y);
                UpgradeParticle(part, version);
                // The slots that a record names mean nothing here: only "soapLinks" can link.
                if (part.type == QX_SOAP)
                    part.ctype &= ~SOAP_LINKS;
            }
}

void DecodeSoapLinks(ByteView links, std::vector<Particle>& particles)
{
    // Running out of links is no error; the remaining SOAP stays without a forward link.
    for (std::size_t slot = 0; slot < particles.size() && links.size() >= CountSize; slot++) {
        if (particles[slot].type != QX_SOAP)
            continue;
        const unsigned recordNumber = CountAt(links, 0);
        // The entry is used up before it is judged. Every SOAP has one, even if it is 0, and
        // skipping a bad one without taking it would shift the entries of those that follow.
        links = links.subspan(CountSize);
        if (recordNumber == 0 || recordNumber > particles.size() || particles[recordNumber - 1].type != QX_SOAP)
            continue;
        // Record numbers start at 1 and match the list less one. Given SOAP, something else, SOAP
        // and the entries 3, 0, slot 0 gets a tmp of 2 and slot 2 a tmp2 of 0, which links both
        // ways.
        Particle& next = particles[recordNumber - 1];
        particles[slot].ctype |= SOAP_NEXT;
        particles[slot].tmp = int(recordNumber - 1);
        next.ctype |= SOAP_PREVIOUS;
        next.tmp2 = int(slot);
    }
}

} // namespace

GameSave ReadDocument(const SaveHeader& header, ByteView document)
{
    GameSave save(header.blockWidth, header.blockHeight);
    Blocks blocks;
    ForEachElement(document,
                   [&](std::string_view key, const bson_iter_t* element) { ReadElement(key, element, save, blocks); });

    if (!blocks.walls.empty())
        DecodeWalls(blocks, save);
    // Either block is useless without the other, so a save that lacks one loads without particles.
    if (!blocks.records.empty() && !blocks.pixelCounts.empty())
        DecodeParticles(blocks, header.version, save);
    // Must follow DecodeParticles, which fills the list and clears the link flags that this sets.
    DecodeSoapLinks(blocks.soapLinks, save.particles);
    return save;
}
