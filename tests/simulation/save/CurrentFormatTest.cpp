// What only a stranger or an earlier version writes. The bytes of ordinary saves are checked in interchange/.

#include "simulation/save/CurrentFormat.h"
#include "SaveFixtures.h"

#include <random>

namespace {

// The underlying type is a byte, so a value can stand in a Bytes initializer without a cast.
enum BsonType : std::uint8_t { String = 2, Document = 3, Array = 4, Binary = 5, Boolean = 8, Int32 = 16 };

// The zero byte ends the key, so a key must not contain one itself.
Bytes Entry(BsonType type, std::string_view key, const Bytes& value)
{
    return Bytes{type} + ToBytes(key) + Bytes{0} + value;
}

// The stated size counts its own four bytes and the closing zero, hence the 5: a document without
// entries is 5, 0, 0, 0, 0.
Bytes Enclosed(const Bytes& entries)
{
    return Little32(entries.size() + 5) + entries + Bytes{0};
}

// The size covers the data alone, not the subtype byte between them. The reader wants subtype 0x80
// for particle data; another value serves to provoke its complaint.
Bytes Block(std::string_view key, const Bytes& data, std::uint8_t subtype = 0x80)
{
    return Entry(Binary, key, Little32(data.size()) + Bytes{subtype} + data);
}

/// For a save of one cell, with all records on its first pixel.
Bytes Particles(int count, const Bytes& records)
{
    // Each of the cell's 16 pixels has a three-byte count, high byte first. The first pixel gets
    // the whole count and the 45 zero bytes say that the other 15 are empty.
    const Bytes first{std::uint8_t(count >> 16), std::uint8_t(count >> 8), std::uint8_t(count)};
    return Block("parts", records) + Block("partsPos", first + Bytes(15 * 3));
}

Bytes File(const Bytes& entries, std::uint8_t version = 88, std::uint8_t width = 1)
{
    return SaveFileOf("VKD", '1', version, Enclosed(entries), width);
}

Bytes Patched(Bytes bytes, std::size_t offset, const Bytes& patch)
{
    // The bytes came by value, so the caller's file stays whole for the next case. Nothing grows
    // here: offset plus patch must lie within the bytes.
    std::copy(patch.begin(), patch.end(), bytes.begin() + offset);
    return bytes;
}

TEST(CurrentFormat, RefusesDamagedFiles)
{
    const Bytes dust{QX_DUST, 0, 0, 0};
    const Bytes good = File(Particles(1, dust));
    const Bytes document = Enclosed(Particles(1, dust));
    const auto withDocument = [](const Bytes& body) { return SaveFileOf("VKD", '1', 88, body); };
    const char* corrupt = "1 Save data corrupt";

    // The offsets follow SaveFileOf: magic at 0, flags at 3, version at 4, cell size at 5, width
    // at 6, height at 7, stated size at 8 and the bzip2 stream from 12. In the document, the size
    // of the block "parts" is at 11, after 4 bytes of size, the type byte and the key with its
    // zero. Rows that break two things at once, such as version 89 with cell size 5, fix which
    // check comes first. A stated size may be too large, as 64 MiB shows, but not too small.
    const struct {
        const char* name;
        Bytes file;
        const char* refusal;
    } cases[] = {
        {"whole", good, "accepted"},
        {"nothing", {}, "1 No data"},
        {"15 bytes", {good.begin(), good.begin() + 15}, "1 No data"},
        {"other magic", Patched(good, 2, {'X'}), "1 Invalid save format"},
        {"version 89", Patched(good, 4, {89, 5}), "2 Save from newer version"},
        {"larger cells", Patched(good, 5, {5, 154}), "3 Incorrect CELL size"},
        {"smaller cells", Patched(good, 5, {3}), "accepted"},
        {"too wide", Patched(good, 6, {154}), "3 Save too large"},
        {"too high", Patched(good, 7, {97}), "3 Save too large"},
        {"4 GiB stated", Patched(good, 8, Little32(0xFFFFFFFF)), "4 Unable to allocate memory"},
        {"64 MiB stated", Patched(good, 8, Little32(64 << 20)), "accepted"},
        {"too little stated", Patched(good, 8, Little32(document.size() - 1)), "1 Unable to decompress"},
        {"stream cut", {good.begin(), good.end() - 12}, "1 Unable to decompress"},
        {"stream altered", Patched(good, 22, {0x55, 0xAA}), "1 Unable to decompress"},
        {"no document", withDocument({5, 0}), corrupt},
        {"document cut, whole size stated",
         Patched(withDocument({document.begin(), document.end() - 1}), 8, Little32(document.size())), corrupt},
        {"document size 0", withDocument(Patched(document, 0, Little32(0))), corrupt},
        {"block overruns", withDocument(Patched(document, 11, Little32(1000))), corrupt},
        {"block size negative", withDocument(Patched(document, 11, Little32(-8))), corrupt},
        {"key without end", File({Int32, 'a'}), corrupt},
        {"value cut", File(Entry(Int32, "airMode", {1, 0})), corrupt},
        {"sign overruns", File(Entry(Array, "signs", Enclosed(Entry(Document, "sign", Little32(99) + Bytes{0})))),
         corrupt},
        {"walls cut", File(Block("wallMap", {1}), 88, 2), corrupt},
        {"positions cut", File(Block("parts", dust) + Block("partsPos", Bytes(47))), corrupt},
        {"record missing", File(Particles(2, dust)), corrupt},
        {"wide temperature cut", File(Particles(1, {QX_DUST, 1, 0, 0})), corrupt},
        {"last field cut", File(Particles(1, {QX_DUST, 0, 0xC, 0, 7})), corrupt},
        {"a particle for every slot", File(Particles(NPART, Bytes(NPART * 4))), "accepted"},
        {"one more", File(Particles(NPART + 1, Bytes(NPART * 4 + 4))), corrupt},
    };
    // Building the save is enough to get a refusal, since the constructor already reads the
    // document.
    for (const auto& [name, file, refusal] : cases)
        EXPECT_EQ(Refusal(file), refusal) << name;
}

TEST(CurrentFormat, SkipsWhatItCannotUseAndSaysSo)
{
    // The length 302 is the newline, 300 letters and the closing zero. Loading turns the newline
    // into a question mark and cuts the text to 255 characters, so 254 letters remain.
    const Bytes text = Entry(String, "text", Little32(302) + Bytes{'\n'} + Bytes(300, 'a') + Bytes{0});
    Bytes signs = Entry(Int32, "sign", Little32(1)) + Entry(Int32, "0", Little32(1)) +
                  Entry(Document, "sign", Enclosed(text + Entry(Boolean, "x", {1})));
    // With the one above this makes 21 usable signs, of which the first 16 are kept.
    for (int i = 0; i < 20; i++)
        signs = signs + Entry(Document, "sign", Enclosed(text));
    // Both wall bytes mean a fan, the second by its old number, so four fan bytes are due and
    // three are there. The first fan takes 191 and 63, which give (191 - 127) / 64 = 1 and (63 -
    // 127) / 64 = -1. The lone 255 is dropped.
    const Bytes document =
        Enclosed(Entry(Int32, "paused", Little32(1)) + Entry(Boolean, "future", {1}) + Block("parts", {1, 0, 0, 0}, 0) +
                 Entry(Array, "signs", Enclosed(signs)) + Block("wallMap", {5, 127}) + Block("fanMap", {191, 63, 255}) +
                 Entry(Array, "palette", Enclosed(Entry(Boolean, "A", {1}) + Entry(Int32, "B", Little32(200)))));

    // The comparison is with the whole output, so it also proves that unknown entries such as
    // "future" and the palette's wrongly typed "A" are passed over silently.
    testing::internal::CaptureStderr();
    const GameSave save = ReadDocument({.blockWidth = 2, .blockHeight = 1}, document);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wrong type for paused\n"
                                                      "Invalid datatype of particle data: 5[1] 0[0] 4[1]\n"
                                                      "Wrong type for sign\n"
                                                      "Unknown sign property x\n"
                                                      "Not enough fan data\n");
    EXPECT_FALSE(save.paused);
    EXPECT_TRUE(save.particles.empty());
    EXPECT_EQ(save.signs, std::vector(16, Sign("?" + std::string(254, 'a'), 0, 0, 0)));
    EXPECT_EQ(save.palette, (std::vector<PaletteEntry>{{"B", 200}}));
    EXPECT_EQ(save.fanVelocityX[0][0], 1);
    EXPECT_EQ(save.fanVelocityY[0][0], -1);
    EXPECT_EQ(save.fanVelocityX[0][1], 0) << "half a velocity is none";
}

TEST(CurrentFormat, ConvertsOldWallNumbers)
{
    // Each byte pairs with the one at the same place in the list below. Old numbers are mapped,
    // 127 to 5 for instance, current ones such as 4 stay, and those without a counterpart, such as
    // 16, become 0.
    const Bytes stored{122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 140, 142, 145, 255, 16, 4};
    const Bytes walls{1, 2, 3, 4, 0, 5, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15, 5, 0, 4};
    const GameSave save = Decoded(File(Block("wallMap", stored), 88, 20));
    EXPECT_EQ(Bytes(save.blockMap[0], save.blockMap[1]), walls);
}

TEST(CurrentFormat, UpgradesParticlesByVersion)
{
    // Rows for neighbouring versions mark where each conversion stops. Version 80 still turns
    // burning dust into QX_EMBR and packs tmp2, tmp and ctype into one colour, 0x33, 0x22 and 0x11
    // giving 0x332211, while version 81 leaves the same bytes alone.
    const struct {
        std::uint8_t version;
        std::array<std::uint8_t, 5> stored; // type, life, ctype, tmp, tmp2
        std::array<int, 5> loaded;
    } cases[] = {
        {80, {QX_DUST, 9, 0x11, 0x22, 0x33}, {QX_EMBR, 9, 0x332211, 1, 0x33}},
        {81, {QX_DUST, 9, 0x11, 0x22, 0x33}, {QX_DUST, 9, 0x11, 0x22, 0x33}},
        {80, {QX_DUST, 0, 1, 2, 3}, {QX_DUST, 0, 1, 2, 3}},
        {80, {QX_FIRW, 0, 0, 1, 0}, {QX_FIRW, 0, 0, 1, 0}},
        {80, {QX_FIRW, 0, 0, 2, 0}, {QX_EMBR, 0, 0xFF00FF, 1, 0}},
        {80, {QX_FIRW, 0, 0, 10, 0}, {QX_EMBR, 0, 0xE900FF, 1, 0}},
        {80, {QX_FIRW, 0, 0, 255, 0}, {QX_EMBR, 0, 0xFF0000, 1, 0}},
        {80, {QX_BOMB, 0, 7, 1, 0}, {QX_EMBR, 0, 0, 0, 0}},
        {80, {QX_BOMB, 0, 7, 2, 0}, {QX_EMBR, 0, 0, 2, 0}},
        {80, {QX_BOMB, 0, 7, 0, 0}, {QX_BOMB, 0, 7, 0, 0}},
        {81, {QX_BOMB, 0, 7, 1, 0}, {QX_BOMB, 0, 7, 1, 0}},
        {81, {QX_FIRW, 0, 0, 10, 0}, {QX_FIRW, 0, 0, 10, 0}},
        {86, {QX_PSTN, 0, 236, 0, 0}, {QX_PSTN, 1, 256, 0, 0}},
        {86, {QX_PSTN, 0, 0, 0, 0}, {QX_PSTN, 0, 0, 0, 0}},
        {87, {QX_PSTN, 0, 236, 0, 0}, {QX_PSTN, 0, 256, 0, 0}},
        {87, {QX_FIGH, 0, 236, 0, 0}, {QX_FIGH, 0, 256, 0, 0}},
        {87, {QX_STKM2, 0, 236, 0, 0}, {QX_STKM2, 0, 256, 0, 0}},
        {88, {QX_STKM, 0, 236, 0, 0}, {QX_STKM, 0, 236, 0, 0}},
        {88, {QX_PSTN, 0, 236, 0, 0}, {QX_PSTN, 0, 236, 0, 0}},
        {88, {QX_SOAP, 0, 7, 5, 6}, {QX_SOAP, 0, 1, 5, 6}},
    };
    for (const auto& [version, stored, loaded] : cases) {
        // The two flag bytes announce one byte each for life (0x02), tmp (0x08), ctype (0x20) and,
        // in the second, tmp2 (0x04). The record holds tmp before ctype, unlike the table, hence
        // stored[3] before stored[2].
        const Bytes record{stored[0], 0x2A, 0x04, 0, stored[1], stored[3], stored[2], stored[4]};
        EXPECT_EQ(StateOf(Decoded(File(Particles(1, record), version)).particles.at(0)), loaded) << int(version);
    }
}

// Our writer sets a widening bit only with the field's first byte; another writer need not.
TEST(CurrentFormat, ReadsTheBytesOfEveryBitThatIsSet)
{
    // A high byte can come without its low one: flag 0x04 alone puts 0x01 into the second byte of
    // life, giving 0x100. The upper half of tmp is stored high byte first, so 5, 0x12, 0x34 load
    // as 0x12340005.
    const struct {
        Bytes record;
        std::array<int, 5> loaded; // type, life, ctype, tmp, tmp2
    } cases[] = {
        {{QX_DUST, 0x04, 0x00, 0, 0x01}, {QX_DUST, 0x100, 0, 0, 0}},
        {{QX_DUST, 0x10, 0x04, 0, 0x02, 0x07}, {QX_DUST, 0, 0, 0x200, 7}},
        {{QX_DUST, 0x08, 0x10, 0, 0x05, 0x12, 0x34}, {QX_DUST, 0, 0, 0x12340005, 0}},
        {{QX_DUST, 0x00, 0x02, 0, 0x12, 0x34, 0x56}, {QX_DUST, 0, 0x12345600, 0, 0}},
        {{QX_DUST, 0x00, 0x08, 0, 0x03}, {QX_DUST, 0, 0, 0, 0x300}},
    };
    for (const auto& [record, loaded] : cases)
        EXPECT_EQ(StateOf(Decoded(File(Particles(1, record))).particles.at(0)), loaded)
            << int(record[1] | record[2] << 8);
}

TEST(CurrentFormat, LinksSoapOnlyToSoap)
{
    // A link takes three bytes and is the target's index plus one, with 0 for none; wood has no
    // entry. The first soap names index 1, which is wood, and the second names index 5, past the
    // end, so both are dropped. The third names index 2, a soap, and the two are joined in both
    // directions. The last entry has two bytes and is ignored.
    const Bytes soap{QX_SOAP, 0, 0, 0}, wood{QX_WOOD, 0, 0, 0};
    const GameSave save = Decoded(
        File(Particles(5, soap + wood + soap + soap + soap) + Block("soapLinks", {0, 0, 2, 0, 0, 6, 0, 0, 3, 0, 0})));
    std::vector<int> links;
    for (const Particle& part : save.particles)
        links.insert(links.end(), {part.ctype, part.tmp, part.tmp2});
    EXPECT_EQ(links, (std::vector{0, 0, 0, 0, 0, 0, 4, 0, 3, 2, 2, 0, 0, 0, 0}));
}

TEST(CurrentFormat, AnyDocumentGivesASaveOrAParseException)
{
    GameSave original(1, 1);
    // The values are chosen to need the wider fields: 300 takes two bytes and -1 takes four, so
    // the changes below can hit those as well.
    original.particles = {{.type = QX_SOAP, .ctype = 3, .tmp = 1}, {.type = QX_SOAP, .life = 300, .ctype = -1}};
    original.blockMap[0][0] = WL_FAN;
    original.signs.emplace_back("sign", 1, 1, 0);
    original.palette.push_back({"MOD_QX_GLUE", 200});
    const auto [header, document] = UnwrapSave(original.Encode());

    // A default-constructed generator gives the same sequence on each run, so a failing attempt
    // can be repeated.
    std::mt19937 random;
    int refused = 0;
    constexpr int Attempts = 20000;
    testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < Attempts; attempt++) {
        Bytes mutated = document;
        // One to three bytes change per attempt. Odd attempts use values below 20, which often hit
        // valid type codes and small sizes and so get further into the reader than arbitrary bytes
        // do.
        for (int changes = 1 + attempt % 3; changes > 0; changes--)
            mutated[random() % mutated.size()] = std::uint8_t(random() % (attempt % 2 ? 20 : 256));
        try {
            // Another exception type is not caught here and fails the test.
            ReadSaveBody(header, mutated);
        } catch (const ParseException&) {
            refused++;
        }
    }
    testing::internal::GetCapturedStderr();
    // If either outcome never occurred, the loop would exercise just one side of the reader.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, Attempts);
}

} // namespace
