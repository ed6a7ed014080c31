/*
 * Turns a GameSave into one BSON document. RecordOrder first settles which particles are stored
 * and in what order, and the records, the counts per pixel and the soap links are all derived from
 * it, which is why they agree. Walls, fans and links go in as separate binary blocks and are left
 * out when empty. The finished bytes are copied out before the BSON document is destroyed.
 */
#include "simulation/Soap.h"
#include "simulation/Tables.h"
#include "simulation/save/CurrentFormat.h"
#include "simulation/save/ParticleRecord.h"
#include "simulation/save/StoredVelocity.h"

#include <algorithm>
#include <bson/bson.h>
#include <utility>

namespace {

// The counterpart of CountAt in the reader: 258 becomes 0, 1, 2. The count has to fit in 24 bits.
void AppendCount(Bytes& bytes, unsigned count)
{
    for (int shift = 8 * (CountSize - 1); shift >= 0; shift -= 8)
        bytes.push_back(std::uint8_t(count >> shift));
}

/// The order of the records: pixel by pixel in rows, and within a pixel by slot. Leaves out empty slots and what
/// lies outside the area.
struct RecordOrder {
    explicit RecordOrder(const GameSave& save);

    Bytes pixelCounts;                  ///< as they are stored
    std::vector<int> slots;             ///< by record
    std::vector<unsigned> recordNumber; ///< by slot, from 1; 0 for what is left out
};

RecordOrder::RecordOrder(const GameSave& save) : recordNumber(save.particles.size())
{
    constexpr int Nowhere = -1;
    const int width = save.PixelWidth(), height = save.PixelHeight();

    // Remembers the pixel found for a slot, so that the second pass need not test the particle
    // again.
    std::vector<int> pixelOfSlot(save.particles.size(), Nowhere);
    std::vector<unsigned> tally(std::size_t(width) * height);
    for (std::size_t slot = 0; slot < save.particles.size(); slot++) {
        const Particle& part = save.particles[slot];
        const int x = part.PixelX(), y = part.PixelY();
        if (part.type && x >= 0 && x < width && y >= 0 && y < height)
            tally[pixelOfSlot[slot] = y * width + x]++;
    }

    // A counting sort: each pixel's tally turns into the place of its next record.
    pixelCounts.reserve(tally.size() * CountSize);
    unsigned total = 0;
    for (unsigned& entry : tally) {
        // The count has to be stored before the next line overwrites it. Tallies of 2, 0, 1 become
        // the starting places 0, 2, 2, with a total of 3.
        AppendCount(pixelCounts, entry);
        total += std::exchange(entry, total);
    }
    slots.resize(total);
    // Going up through the slots keeps those on one pixel in slot order. To continue the example,
    // slots 5 and 9 on the first pixel and 7 on the third give the order 5, 9, 7, and slot 7 gets
    // record number 3.
    for (std::size_t slot = 0; slot < pixelOfSlot.size(); slot++)
        if (pixelOfSlot[slot] != Nowhere) {
            const unsigned place = tally[pixelOfSlot[slot]]++;
            slots[place] = int(slot);
            recordNumber[slot] = place + 1;
        }
}

Bytes Records(const GameSave& save, const RecordOrder& order)
{
    // Room for the worst case, because WriteRecord is given a bare pointer and no limit. The
    // surplus is cut off once the real end is known.
    Bytes records(order.slots.size() * LongestRecord);
    std::uint8_t* end = records.data();
    for (int slot : order.slots)
        end = WriteRecord(save.particles[slot], end);
    records.resize(end - records.data());
    return records;
}

/// Only forward links are stored; the reader makes the backward ones from them.
Bytes SoapLinks(const GameSave& save, const RecordOrder& order)
{
    Bytes links;
    for (int slot : order.slots) {
        const Particle& part = save.particles[slot];
        // A SOAP without a link still gets an entry, since the reader matches entries to SOAP by
        // order alone.
        if (part.type != QX_SOAP)
            continue;
        // The cast turns a negative slot into a huge number, so one comparison rejects both ends
        // of the range. A link to a particle that is left out finds record number 0, which also
        // means no link.
        const bool linked = part.ctype & SOAP_NEXT && std::size_t(part.tmp) < order.recordNumber.size();
        AppendCount(links, linked ? order.recordNumber[part.tmp] : 0);
    }
    return links;
}

ByteView Walls(const GameSave& save)
{
    // A view of the save's own map, not a copy. When no cell has a wall it is empty, and the block
    // is left out.
    const ByteView cells = save.blockMap.Cells();
    return std::any_of(cells.begin(), cells.end(), [](int wall) { return wall != WL_NONE; }) ? cells : ByteView();
}

/// Unlike the walls, column by column.
Bytes FanVelocities(const GameSave& save)
{
    Bytes fans;
    for (int x = 0; x < save.blockWidth; x++)
        for (int y = 0; y < save.blockHeight; y++)
            if (save.blockMap[y][x] == WL_FAN) {
                // Two bytes for a fan, x before y, as DecodeWalls takes them.
                fans.push_back(fanVelocity.Encode(save.fanVelocityX[y][x]));
                fans.push_back(fanVelocity.Encode(save.fanVelocityY[y][x]));
            }
    return fans;
}

// Frees the BSON buffer even if an exception cuts the writing short. Copying is forbidden because
// two owners would free the same buffer.
struct OwnedDocument {
    OwnedDocument() { bson_init(&document); }
    OwnedDocument(const OwnedDocument&) = delete;
    ~OwnedDocument() { bson_destroy(&document); }

    bson_t document;
};

void AppendBinary(bson_t* document, const char* key, ByteView bytes)
{
    // The length passed on stays 0, so this byte does not reach the document.
    static constexpr std::uint8_t nothing = 0; // the library refuses a null pointer
    BSON_APPEND_BINARY(document, key, BSON_SUBTYPE_USER, bytes.empty() ? &nothing : bytes.data(),
                       std::uint32_t(bytes.size()));
}

void AppendUnlessEmpty(bson_t* document, const char* key, ByteView bytes)
{
    // The reader reports an empty block as invalid, whereas it accepts a missing one in silence.
    if (!bytes.empty())
        AppendBinary(document, key, bytes);
}

void AppendOrigin(bson_t* document)
{
    // The child grows inside its parent's buffer, so nothing may be added to the parent until the
    // matching end call.
    bson_t origin;
    BSON_APPEND_DOCUMENT_BEGIN(document, "origin", &origin);
    BSON_APPEND_INT32(&origin, "majorVersion", settings::MajorVersion);
    BSON_APPEND_INT32(&origin, "minorVersion", settings::MinorVersion);
    BSON_APPEND_INT32(&origin, "buildNum", settings::BuildNumber);
    BSON_APPEND_INT32(&origin, "snapshotId", 0);
    BSON_APPEND_UTF8(&origin, "releaseType", settings::ReleaseType);
    BSON_APPEND_UTF8(&origin, "platform", settings::Platform);
    BSON_APPEND_UTF8(&origin, "builtType", settings::BuildFlags);
    bson_append_document_end(document, &origin);
}

void AppendSettings(bson_t* document, const GameSave& save)
{
    // The tables are shared with the reader, so a setting added there is both written and read.
    for (const auto& flag : flagKeys)
        BSON_APPEND_BOOL(document, flag.key, save.*flag.member);
    for (const auto& mode : modeKeys)
        BSON_APPEND_INT32(document, mode.key, save.*mode.member);
}

/// An array, but keyed by identifier.
void AppendPalette(bson_t* document, const GameSave& save)
{
    bson_t palette;
    BSON_APPEND_ARRAY_BEGIN(document, "palette", &palette);
    for (const PaletteEntry& entry : save.palette)
        BSON_APPEND_INT32(&palette, entry.identifier.c_str(), entry.id);
    bson_append_array_end(document, &palette);
}

/// An array in which every key is "sign".
void AppendSigns(bson_t* document, const GameSave& save)
{
    const auto qualifies = [&save](const Sign& sign) {
        return !sign.text.empty() && sign.x >= 0 && sign.x <= save.PixelWidth() && sign.y >= 0 &&
               sign.y <= save.PixelHeight();
    };
    // Without this, a save with no usable sign would hold an empty array.
    if (std::none_of(save.signs.begin(), save.signs.end(), qualifies))
        return;

    bson_t signs;
    BSON_APPEND_ARRAY_BEGIN(document, "signs", &signs);
    for (const Sign& sign : save.signs) {
        if (!qualifies(sign))
            continue;
        bson_t entry;
        BSON_APPEND_DOCUMENT_BEGIN(&signs, "sign", &entry);
        BSON_APPEND_UTF8(&entry, "text", sign.text.c_str());
        BSON_APPEND_INT32(&entry, "justification", sign.justification);
        BSON_APPEND_INT32(&entry, "x", sign.x);
        BSON_APPEND_INT32(&entry, "y", sign.y);
        bson_append_document_end(&signs, &entry);
    }
    bson_append_array_end(document, &signs);
}

} // namespace

Bytes WriteDocument(const GameSave& save)
{
    const RecordOrder order(save);
    OwnedDocument owner;
    bson_t* document = &owner.document;

    AppendOrigin(document);
    AppendSettings(document, save);
    AppendUnlessEmpty(document, "parts", Records(save, order));
    // Written even when there are no records; the reader then finds no "parts" and loads no
    // particles. The palette below, by contrast, depends on there being records.
    AppendBinary(document, "partsPos", order.pixelCounts);
    AppendUnlessEmpty(document, "wallMap", Walls(save));
    AppendUnlessEmpty(document, "fanMap", FanVelocities(save));
    AppendUnlessEmpty(document, "soapLinks", SoapLinks(save, order));
    if (!order.slots.empty() && !save.palette.empty())
        AppendPalette(document, save);
    AppendSigns(document, save);

    // The pointer belongs to the owner, so the bytes are copied into the result before it goes out
    // of scope.
    const std::uint8_t* bytes = bson_get_data(document);
    return {bytes, bytes + document->len};
}
