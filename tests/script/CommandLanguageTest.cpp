/*
 * Runs command lines through the interpreter and checks both the text returned and the effect on
 * the field. Commands take their operands from the words that follow, and an operand may itself be
 * a command whose result is used. Loading and quitting reach the outside through two callbacks,
 * which the fixture records instead of acting on. Lines in one test share a field, so slot numbers
 * and outputs depend on what ran before.
 */
#include "script/commands/CommandInterpreter.h"
#include "support/FieldTest.h"

#include <set>

namespace {

class CommandLanguageTest : public FieldTest {
protected:
    // Runs the lines in the given order and keeps their effects, so a later line may rely on an
    // earlier one.
    void ExpectOutputs(std::initializer_list<std::pair<const char*, const char*>> cases)
    {
        for (const auto& [line, output] : cases)
            EXPECT_EQ(interpreter.Run(line), output) << line;
    }

    /// The number of particles in the chain of soap from `start` back to it, each linked both ways.
    int RingLength(int start = 0) const
    {
        // Follows `tmp` until a slot comes up twice. The link is checked to be a real slot before
        // it is used as an index, and the walk must end at `start`, so a chain running into some
        // other loop does not count.
        std::set<int> seen;
        int i = start;
        for (; seen.insert(i).second; i = sim.parts[i].tmp) {
            const Particle& part = sim.parts[i];
            if (part.type != QX_SOAP || part.ctype != 7 || !IsSlot(part.tmp) || sim.parts[part.tmp].tmp2 != i)
                return -1;
        }
        return i == start ? int(seen.size()) : -1;
    }

    std::vector<int> opened;
    int quits = 0;
    CommandInterpreter interpreter{sim, {[this](int id) { opened.push_back(id); }, [this] { quits++; }}};
};

TEST_F(CommandLanguageTest, ClassifiesWords)
{
    // A minus sign is accepted only at the front, so "-5,3" is a point and "5,-3" a string. Empty
    // words and a lone sign or dot count as numbers. Function names and the 0x prefix must be in
    // lower case.
    const std::pair<ValueKind, std::vector<const char*>> cases[] = {
        {ValueKind::Number, {"12", "-3", "1.5", "#ff", "0x1F", "12x3", "", "-", "."}},
        {ValueKind::Point, {"10,20", "-5,3", "1.5,2", ",5"}},
        {ValueKind::String, {"5,-3", "5,", "1,2,3", "--4", "4-", "0X10", "#", "#fg", "dust", "Set"}},
        {ValueKind::Function, {"set", "create", "delete", "kill", "load", "reset", "bubble", "quit"}},
    };
    for (const auto& [kind, words] : cases)
        for (const char* word : words)
            EXPECT_EQ(CommandInterpreter::ClassifyWord(word), kind) << word;
}

TEST_F(CommandLanguageTest, ALineShowsItsFirstValue)
{
    // Words are split at single spaces: " 5" begins with an empty word, which reads as 0, while a
    // tab belongs to its word. Large numbers keep their low 32 bits: 4294967301 is 2^32 + 5 and
    // gives 5, and #1FFFFFFFE gives -2. In the last line the value 1 is still shown although the
    // command after it fails.
    ExpectOutputs({
        {"", "0"},
        {"5 6", "5"},
        {" 5", "0"},
        {"\t5 ", "\t5"},
        {"-7.9", "-7"},
        {"12x3", "12"},
        {"x10", "0"},
        {"0x1f", "31"},
        {"#1FFFFFFFE", "-2"},
        {"4294967301", "5"},
        {"hello", "hello"},
        {"10,20", "Invalid conversion from Point to String"},
        {"1 set foo all 1 quit", "1"},
    });
    EXPECT_EQ(quits, 0) << "an error ends the line";
}

TEST_F(CommandLanguageTest, ReportsErrors)
{
    Put(10, 10, QX_DUST);
    // Slot 235008 = 612 * 384 is one past the last. Coordinates must not wrap as plain numbers do,
    // or 4294967306 would become the valid column 10. A bad type is reported before a bad
    // position, and a second space makes the property an empty word.
    ExpectOutputs({
        {"set", "Invalid conversion from Null to String"},
        {"set  temp all 1", "Invalid property"},
        {"set flags all 1", "Invalid property"},
        {"set temp all", "Invalid value for assignment"},
        {"set type all CaKe", "Cake is a lie, not an element"},
        {"set ctype all pie", "Invalid element"},
        {"set type all 256", "Invalid element"},
        {"set life 235008 5", "Invalid particle"},
        {"set life 1 5", "Invalid particle"},
        {"set life 20,20 5", "Invalid particle"},
        {"set life 700,10 5", "Invalid position"},
        {"set life 4294967306,10 5", "Invalid position"},
        {"set life ALL 5", "Invalid particle type"},
        {"set temp none 300", "Cannot set properties of particles that do not exist"},
        {"create 1,1 abc", "Invalid conversion from String to Point"},
        {"create 1,1 612,0", "Invalid type"},
        {"create -1 612,0", "Invalid particle type"},
        {"create dust 612,0", "Invalid position"},
        {"kill 235008", "Invalid particle index"},
        {"kill -1,5", "Invalid position"},
        {"delete dust", "Invalid particle reference"},
        {"load abc", "Invalid conversion from String to Number"},
        {"reset Pressure", "Unknown reset command"},
        {"bubble", "Invalid conversion from Null to Point"},
        {"bubble 0,384", "Invalid position"},
    });
    EXPECT_EQ(sim.parts[0].life, 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(CommandLanguageTest, EndlessNestingIsAnError)
{
    std::string line;
    // Each "kill" waits for the next one's result, so without a limit the recursion could exhaust
    // the stack.
    for (int i = 0; i < 200'000; i++)
        line += "kill ";
    EXPECT_EQ(interpreter.Run(line), "Commands nested too deeply");
    EXPECT_EQ(interpreter.Run("kill kill 5"), "0");
}

TEST_F(CommandLanguageTest, SetWritesTheSelectedParticles)
{
    const Particle &first = Put(10, 10, QX_DUST), &second = Put(11, 10, QX_DUST), &water = Put(12, 10, QX_WATR);
    // The result is the number of particles written. The targets show each way to select: all, an
    // element's name, a slot number and a position.
    ExpectOutputs({
        {"set temp all 300", "3"},
        {"set ctype dust c4", "2"},
        {"set dcolor 1 #ff102030", "1"},
        {"set tmp 12,10 -4", "1"},
    });
    EXPECT_EQ(water.temp, 300);
    EXPECT_EQ(std::tuple(first.ctype, second.ctype, water.ctype), std::tuple(QX_PLEX, QX_PLEX, 0));
    EXPECT_EQ(std::tuple(first.dcolour, second.dcolour), std::tuple(0u, 0xFF102030u));
    EXPECT_EQ(std::tuple(first.tmp, water.tmp), std::tuple(0, -4));
    EXPECT_EQ(sim.parts[3].temp, 0) << "a free slot";
}

TEST_F(CommandLanguageTest, CreatesAndDeletesWithCommandsAsOperands)
{
    // The first line holds two commands, and its output is the first one's slot, 0. A taken place
    // gives -1. In the third line the inner create returns slot 2, which then receives the life of
    // 9.
    ExpectOutputs({
        {"create dust 10,10 create 2 20,20", "0"},
        {"create dust 10,10", "-1"},
        {"set life create metl 30,30 9", "1"},
    });
    EXPECT_EQ(TypeAt(20, 20), 2);
    EXPECT_EQ(At(30, 30).life, 9);

    ExpectOutputs({{"kill 0 delete 20,20", "0"}});
    EXPECT_EQ(std::tuple(TypeAt(10, 10), TypeAt(20, 20), TypeAt(30, 30)), std::tuple(0, 0, QX_METL));

    // Killing a free slot again must not hand it out twice.
    ExpectOutputs({{"kill 0 kill 1", "0"}});
    interpreter.Run("create dust 40,40 create dust 41,41 create dust 42,42");
    // A slot handed out twice would be overwritten by the later create, leaving fewer than three.
    EXPECT_EQ(Count(QX_DUST), 3);
}

TEST_F(CommandLanguageTest, ResetsEachQuantityOnItsOwn)
{
    Particle& lava = Put(10, 10, QX_LAVA);
    lava.temp = 5;
    // The last cell of the grid, 384 / 4 = 96 rows by 612 / 4 = 153 columns, so a loop that stops
    // short is noticed.
    sim.airPressure[95][152] = sim.airVelocityX[95][152] = sim.airVelocityY[95][152] = 3;
    const auto state = [&] {
        return std::array{sim.airPressure[95][152], sim.airVelocityX[95][152], sim.airVelocityY[95][152], lava.temp};
    };

    interpreter.Run("reset pressure");
    EXPECT_EQ(state(), (std::array<float, 4>{0, 3, 3, 5}));
    interpreter.Run("reset velocity");
    EXPECT_EQ(state(), (std::array<float, 4>{0, 0, 0, 5}));
    Particle& stray = sim.parts.back(); // as a script can make one, above `lastActiveIndex`
    stray.type = QX_LAVA;
    interpreter.Run("reset temp");
    EXPECT_EQ(lava.temp, sim.elements[QX_LAVA].Temperature);
    EXPECT_EQ(stray.temp, lava.temp);
    stray.type = QX_NONE;
}

TEST_F(CommandLanguageTest, ResetSparksKillsThoseWithoutAConductor)
{
    int x = 10;
    // Only the first spark remembers a conductor. The others hold no element, an unsuitable number
    // or one out of range, which must not be used to index the element table.
    for (const int ctype : {int(QX_METL), 0, 200, -5, 70000}) {
        Put(x, 10, QX_METL);
        Put(x++, 10, QX_SPRK).ctype = ctype;
    }
    interpreter.Run("reset sparks");
    EXPECT_EQ(std::tuple(sim.parts[0].type, sim.parts[0].life), std::tuple(QX_METL, 4));
    for (int i = 1; i < 5; i++)
        EXPECT_EQ(sim.parts[i].type, QX_NONE) << i;
}

TEST_F(CommandLanguageTest, BubbleIsAClosedRing)
{
    interpreter.Run("bubble 100,100");
    // Angles run from 0 to 6.0 in steps of 0.2, which makes 31 particles on a radius of 18.
    EXPECT_EQ(RingLength(), 31);
    EXPECT_EQ(std::tuple(sim.parts[0].x, sim.parts[0].y), std::tuple(118, 100));
    EXPECT_EQ(std::tuple(sim.parts[1].x, sim.parts[1].y), std::tuple(117, 103)) << "at 0.2 radians";
    EXPECT_EQ(std::tuple(sim.parts[10].x, sim.parts[10].y), std::tuple(92, 116)) << "at two radians";
    EXPECT_EQ(std::tuple(sim.parts[0].tmp, sim.parts[0].tmp2), std::tuple(1, 30)) << "onwards with the angle";
}

TEST_F(CommandLanguageTest, BubbleClosesOverTheEdgeOfTheField)
{
    // Centred on the last column, so the right half falls outside. The ring has to link the last
    // particle placed back to the first, skipping those that could not be created.
    interpreter.Run("bubble 611,100");
    EXPECT_EQ(Count(QX_SOAP), 16) << "the angles from 1.6 to 4.6";
    EXPECT_EQ(RingLength(), 16);

    // Places are truncated towards zero: at 1.6 radians x is -0.53, which is still column 0.
    interpreter.Run("bubble 0,100");
    EXPECT_EQ(Count(QX_SOAP), 32) << "the angles up to 1.6 and from 4.8";
    // The first bubble took slots 0 to 15, so this one starts at 16.
    EXPECT_EQ(RingLength(16), 16);
    EXPECT_EQ(std::tuple(TypeAt(0, 117), TypeAt(1, 82)), std::tuple(QX_SOAP, QX_SOAP));
}

TEST_F(CommandLanguageTest, LoadsAndQuits)
{
    // Quitting only calls its callback; the rest of the line still runs, so the load is recorded
    // too.
    ExpectOutputs({{"quit load 1234", "0"}});
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(opened, std::vector{1234});
}

} // namespace
