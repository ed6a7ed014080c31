/*
 * Runs small programs on the script virtual machine and checks what they leave in the simulation.
 * They reach the machine by two routes: source text goes through the parser, while hand-written
 * instruction lists are assembled and wrapped into a binary image, which allows programs and
 * damaged images that source text is not needed for. Both end in LoadProgram and then Run with
 * slot 0 at (50, 60), and the result is read back from the particle there, so a load must come
 * before its run. The last tests go through the Lua host instead, from compiling a function to
 * using it as an element's update.
 */
#include "ScriptTest.h"
#include "script/zel/Errors.h"
#include "script/zel/Parser.h"
#include "script/zel/VirtualMachine.h"
#include "support/FieldTest.h"

#include <cstring>
#include <sstream>

namespace {

using enum zel::Opcode;

// Opcodes are one byte and operands four, so byte positions depend on which opcodes carry one. In
// the lists, the 0 beside an opcode without an operand is a filler that never reaches the code.
Bytes Assemble(const std::vector<zel::Instruction>& program)
{
    Bytes code;
    for (const auto& [opcode, operand] : program) {
        code.push_back(std::uint8_t(opcode));
        if (zel::HasOperand(opcode))
            AppendLittle32(code, operand);
    }
    return code;
}

// Names a value for the loader to patch into the code: the byte position of the operand, a length
// byte, then the name without a terminator. The single length byte limits a name to 255
// characters.
Bytes Entry(int position, const std::string& name)
{
    Bytes entry;
    AppendLittle32(entry, position);
    entry.push_back(std::uint8_t(name.size()));
    entry.insert(entry.end(), name.begin(), name.end());
    return entry;
}

// The header is 16 bytes: the four of the signature and three section lengths. Lengths and
// contents must follow the same order of macros, properties and code, so both loops walk the same
// list.
Bytes Image(const Bytes& code, const Bytes& macros = {}, const Bytes& properties = {})
{
    Bytes image = ToBytes("ZVM1");
    for (const Bytes& section : {macros, properties, code})
        AppendLittle32(image, std::uint32_t(section.size()));
    for (const Bytes& section : {macros, properties, code})
        image.insert(image.end(), section.begin(), section.end());
    return image;
}

/// Programs run for a dust particle in slot 0, and leave their answer in its `tmp`.
class ProgramMachineTest : public FieldTest {
protected:
    void LoadBody(const std::string& body)
    {
        // The parameters take bytes 0, 4 and 8 of the variables, which puts r at 12. The closing
        // assignment carries r out of the program into the particle.
        const std::string source = "function f(particle i, integer x, integer y) integer r " + body + " i.tmp = r end";
        machine.LoadProgram(zel::compiler::Parser(source, trace).Compile(), trace);
    }

    int Answer(const std::string& body)
    {
        // Setting r first keeps the answer independent of whatever the variable's storage holds at
        // the start.
        LoadBody("r = 0 " + body);
        EXPECT_TRUE(machine.Run(0, 50, 60)) << body;
        return self.tmp;
    }

    bool RunCode(const std::vector<zel::Instruction>& program)
    {
        // The image has no name entries, so the operands are used as given. The result of Run is
        // handed back unchecked because some callers expect a fault.
        machine.LoadProgram(Image(Assemble(program)), trace);
        return machine.Run(0, 50, 60);
    }

    /// The trace, or else the error.
    std::string LoadOutcome(const Bytes& image)
    {
        std::ostringstream loading;
        try {
            machine.LoadProgram(image, loading);
        } catch (const zel::ProgramException& error) {
            return error.what();
        }
        return loading.str();
    }

    // The first particle put on the empty field takes slot 0, the slot handed to Run. Particles
    // that tests add afterwards count up from 1.
    Particle& self = Put(50, 60, QX_DUST);
    std::ostringstream trace;
    zel::VirtualMachine machine{sim};
};

TEST_F(ProgramMachineTest, Computes)
{
    // Division truncates toward zero (-7 / 2 is -3), dividing by zero gives 0, and overflow wraps.
    // Reading temp yields the bits of the float, not a converted number: 1133744947 is 0x43939333,
    // which is 295.15.
    const std::pair<const char*, int> cases[] = {
        {"x * 100 + y", 5060},
        {"10 - 3 + 2", 9},
        {"12 / 3 * 2", 8},
        {"2 + 3 * -(4 - 1)", -7},
        {"-7 / 2", -3},
        {"2.75 + 3.", 5},
        {"7 / 0", 0},
        {"-2147483648 / -1", INT_MIN},
        {"2147483647 + 1", INT_MIN},
        {"2147483648", 0},
        {"[default_qx_watr]", QX_WATR},
        {"i.temp", 1133744947},
        {"transform(i, 2) + 10 * kill(-1)", -1},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(Answer(std::string("r = ") + expression), value) << expression;

    for (const auto& [divisor, remainder] : {std::pair(2, -1), {0, 0}}) {
        // The remainder is pushed first and the slot, loaded from variable 0, on top of it;
        // StoreProperty takes both and writes at byte 44, which is tmp. The sign follows the
        // dividend, so -7 by 2 leaves -1.
        RunCode({{Constant, -7}, {Constant, divisor}, {Remainder, 0}, {Load, 0}, {StoreProperty, 44}});
        EXPECT_EQ(self.tmp, remainder);
    }
}

TEST_F(ProgramMachineTest, TakesExactlyOneBranch)
{
    // The digits say whether the comparison holds for a left side that is smaller, equal and greater.
    const std::pair<std::string, int> comparisons[] = {{"<", 100}, {"<=", 110}, {">", 1},
                                                       {">=", 11}, {"==", 10},  {"!=", 101}};
    // For "<=", -1 sets 100, 0 adds 10 and 1 adds nothing, which makes 110.
    for (const auto& [sign, holds] : comparisons)
        EXPECT_EQ(Answer("if -1" + sign + "0 then r = 100 end if 0" + sign + "0 then r = r + 10 end if 1" + sign +
                         "0 then r = r + 1 end"),
                  holds)
            << sign;

    // The conditions overlap on purpose: 2 is below both 3 and 4, so running on into the next
    // branch would give 320 instead of 20.
    for (const auto& [x, expected] : {std::pair("1", 1), {"2", 20}, {"3", 300}, {"4", 4000}})
        EXPECT_EQ(Answer(std::string("x = ") + x +
                         " if x < 2 then r = r + 1 elseif x < 3 then r = r + 20"
                         " elseif x < 4 then r = r + 300 else r = r + 4000 end"),
                  expected);
}

TEST_F(ProgramMachineTest, NeighbourLoopsGoRowByRow)
{
    Put(51, 59, QX_METL);
    Put(49, 61, QX_METL);
    Put(52, 60, QX_METL);
    Put(49, 59, QX_PHOT);
    // A loop visits nine cells, the centre included, and gives -1 where it finds nothing. With 2
    // added, the rows read 1 1 3, 1 2 1 and 4 1 1: the photon at (49, 59) counts as nothing, and
    // the metal at (52, 60) is out of reach. In the third case five outer turns, up to the centre,
    // run nine inner ones each, hence 45. After a loop its variable keeps the last cell's value.
    const std::pair<const char*, int> cases[] = {
        {"neighbour n of i do r = r * 10 + n + 2 end", 113'121'411},
        {"neighbour n of i do if n < 0 then continue end r = r * 10 + n end", 102},
        {"neighbour n of i do neighbour m of n do r = r + 1 end if n == i then break end end", 45},
        {"neighbour n of 999 do r = r + n end", -9},
        {"neighbour x of i do end r = x", -1},
    };
    for (const auto& [body, value] : cases)
        EXPECT_EQ(Answer(body), value) << body;
}

TEST_F(ProgramMachineTest, ActsOnTheField)
{
    // Slot -1 asks for a free slot, here 1. The number written to temp is again the bits of a
    // float: 1140457472 is 0x43FA0000, or 500.
    EXPECT_EQ(Answer("r = create(-1, x + 1, y, [DEFAULT_QX_METL]) r.life = 7 r.temp = 1140457472"), 1);
    EXPECT_EQ(std::tuple(At(51, 60).type, At(51, 60).life, At(51, 60).temp), std::tuple(QX_METL, 7, 500));
    // Naming a slot in use moves it: the metal at (51, 60) goes and the wood appears at (52, 60)
    // under the same number.
    EXPECT_EQ(Answer("r = create(1, x + 2, y, [DEFAULT_QX_WOOD])"), 1);
    EXPECT_EQ(std::tuple(TypeAt(51, 60), TypeAt(52, 60)), std::tuple(0, QX_WOOD));
    Answer("kill(1) i.type = [DEFAULT_QX_STNE]");
    EXPECT_EQ(std::tuple(TypeAt(52, 60), self.type), std::tuple(0, QX_STNE));
}

TEST_F(ProgramMachineTest, FindsMatterOnlyInsideTheField)
{
    Put(611, 383, QX_METL);
    // The field is 612 by 384, so (611, 383) is its last pixel and 612 or 384 is the first
    // coordinate outside.
    const std::tuple<int, int, int> cases[] = {
        {50, 60, 0}, {611, 383, 1}, {612, 0, -1}, {0, 384, -1}, {-1, 5, -1}, {51, 60, -1},
    };
    for (const auto& [x, y, found] : cases) {
        RunCode({{Constant, x}, {Constant, y}, {GetParticle, 0}, {Load, 0}, {StoreProperty, 44}});
        EXPECT_EQ(self.tmp, found) << x << ',' << y;
    }
}

TEST_F(ProgramMachineTest, BadSlotsAndTypesDoNothing)
{
    // 235008 is 612 * 384, the first number past the last slot. -4 shows that negative numbers
    // other than -1 are not taken as a request for a free slot.
    for (const std::string slot : {"-4", "235008", "2147483647"}) {
        EXPECT_EQ(Answer("r = create(" + slot + ", 9, 9, 1)"), -1);
        EXPECT_EQ(Answer("x = " + slot + " kill(x) x.life = 5 r = x.life"), 0);
    }
    // Slot 1000 is empty, and giving it a type must not bring a particle to life; the count of
    // dust below would show it.
    Answer("i.type = -1 i.type = 200 i.type = 258 x = 1000 x.type = 1");
    EXPECT_EQ(self.type, QX_DUST);
    EXPECT_EQ(Count(QX_DUST), 1);
}

TEST_F(ProgramMachineTest, AFaultEndsTheRunAndTheNextStartsAfresh)
{
    // The stack takes 63 values and the 64th push is a fault. Likewise 764 is the last position
    // from which a four-byte variable can be loaded, and a jump to itself has to be cut off.
    const std::vector<zel::Instruction> fullStack(63, {Constant, 1}), overfullStack(64, {Constant, 1});
    for (const auto& program : std::vector<std::vector<zel::Instruction>>{
             overfullStack, {{Constant, 1}, {Add, 0}}, {{Load, 765}}, {{Constant, 1}, {Store, -1}}, {{Jump, 0}}})
        EXPECT_FALSE(RunCode(program));
    EXPECT_TRUE(RunCode(fullStack));
    // Duplicating needs a value on the stack, so this fails unless the 63 values of the run before
    // are still there.
    EXPECT_FALSE(RunCode({{Duplicate, 0}}));

    // Jumps count instructions, not bytes. Target 5 lies just past the five listed here and -1
    // before the first; both end the run normally, so the final Discard is not reached with an
    // empty stack. The unknown opcode 200 is passed over.
    EXPECT_TRUE(RunCode({{zel::Opcode{200}, 0}, {Load, 764}, {Discard, 0}, {Jump, 5}, {Discard, 0}}));
    EXPECT_TRUE(RunCode({{Jump, -1}, {Discard, 0}}));

    std::string opening, closing;
    // Twenty nested loops of nine turns would need 9^20 innermost turns, so the run has to be
    // broken off.
    for (int depth = 0; depth < 20; depth++) {
        opening += "neighbour n of i do ";
        closing += "end ";
    }
    LoadBody(opening + closing);
    EXPECT_FALSE(machine.Run(0, 50, 60));
}

TEST_F(ProgramMachineTest, LoaderResolvesAndTraces)
{
    const Bytes code = Assemble({{Constant, 0}, {LoadProperty, 0}});
    // Three entries now share dust's identifier. The answer 254 shows that the highest enabled one
    // is chosen and the disabled 255 is skipped.
    sim.elements[254] = sim.elements[255] = sim.elements[QX_DUST];
    sim.elements[255].Enabled = 0;
    // Each instruction is an opcode byte and a four-byte operand, so the operands start at bytes 1
    // and 6. The bare 0, 4 and 8 are the offsets passed on the way to ctype.
    EXPECT_EQ(LoadOutcome(Image(code, Entry(1, "DEFAULT_QX_DUST"), Entry(6, "ctype"))),
              "Macro insertion [DEFAULT_QX_DUST] at 1 with 254\n0\n4\n8\nProperty insertion [ctype] at 6 with 8\n"
              "Got integer 254\nGot integer 8\n");
    EXPECT_EQ(LoadOutcome(Image(Assemble({{Constant, 0}}), Entry(1, "DEFAULT_QX_DUST"))),
              "Macro insertion [DEFAULT_QX_DUST] at 1 with 254\nGot integer 254\n");
    // Position 99 is outside the code, yet the name is what gets reported: names are resolved
    // before their positions are checked.
    EXPECT_EQ(LoadOutcome(Image(code, Entry(99, "DEFAULT_INVALID"))), "Unresolved value: DEFAULT_INVALID");
    EXPECT_EQ(LoadOutcome(Image(code, {}, Entry(6, "colour"))), "Unresolved value: colour");
    EXPECT_EQ(LoadOutcome(Image(Assemble({{StoreProperty, 52}, {LoadProperty, 1}}))),
              "Got integer 52\nGot integer 1\n");
}

TEST_F(ProgramMachineTest, RunsTheEmptyFunction)
{
    // Three empty sections lengths aside, the code is five bytes: opcode 26, the return, with
    // operand 12, the size of the three parameters.
    const Bytes image{'Z', 'V', 'M', '1', 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 26, 12, 0, 0, 0};
    EXPECT_EQ(LoadOutcome(image), "Got integer 12\n");
    const Particle before = self;
    EXPECT_TRUE(machine.Run(0, 50, 60));
    EXPECT_EQ(std::memcmp(&before, &self, sizeof before), 0);
    EXPECT_EQ(Count(QX_DUST), 1);
}

/// A word that covers the type in part is written only when the type stays an element's or 0.
TEST_F(ProgramMachineTest, AWordAcrossTheTypeKeepsItValid)
{
    self.life = 0x100;
    // Bytes 1 to 4 of the particle: the upper three of the type and the lowest of life.
    RunCode({{Constant, 0x07000000}, {Constant, 0}, {StoreProperty, 1}});
    EXPECT_EQ(std::pair(self.type, self.life), std::pair(int(QX_DUST), 0x107));
    // The 1 would land in the type's third byte and make it far too large. The whole word is
    // dropped, so life does not get the 9 either.
    RunCode({{Constant, 0x09000100}, {Constant, 0}, {StoreProperty, 1}});
    EXPECT_EQ(std::pair(self.type, self.life), std::pair(int(QX_DUST), 0x107));

    RunCode({{Constant, 0}, {LoadProperty, 2}, {Load, 0}, {StoreProperty, 44}});
    EXPECT_EQ(self.tmp, 0x1070000);
}

TEST_F(ProgramMachineTest, LoaderRefusesMalformedImages)
{
    const Bytes code = Assemble({{Constant, 0}});
    const auto cut = [](Bytes bytes) {
        bytes.pop_back();
        return bytes;
    };
    const auto with = [](Bytes bytes, int position, int word) {
        zel::WriteWord(bytes, position, word);
        return bytes;
    };
    // In order: a header one byte short, code shorter than declared, a lost signature, a negative
    // length, an operand cut off, a name shorter than its length byte, patches that start at byte
    // 2 and overrun five bytes of code or start before it, and property words outside the
    // particle, where 52 is the last offset accepted.
    const Bytes images[] = {
        cut(Image({})),
        cut(Image(code)),
        with(Image(code), 0, 0),
        with(Image(code), 4, -1),
        Image(cut(code)),
        Image(code, {}, cut(Entry(1, "life"))),
        Image(code, {}, Entry(2, "life")),
        Image(code, Entry(2, "DEFAULT_QX_DUST")),
        Image(code, {}, Entry(-1, "life")),
        Image(Assemble({{LoadProperty, 53}})),
        Image(Assemble({{LoadProperty, -1}})),
    };
    for (const Bytes& image : images)
        EXPECT_EQ(LoadOutcome(image), "Invalid program") << &image - images;
}

using ProgramScriptTest = ScriptTest;

TEST_F(ProgramScriptTest, AProgramRunsAsAnElementsUpdate)
{
    // The position is packed into tmp: a particle at (10, 20) gets 10 * 1000 + 20 = 10020. Wood in
    // a neighbouring cell makes the particle remove itself.
    Run("machine = vm.loadProgram('function f(particle i, integer x, integer y) i.tmp = i.tmp + x * 1000 + y "
        "neighbour n of i do if n.type == [DEFAULT_QX_WOOD] then kill(i) end end end') "
        "elem.property(elem.DEFAULT_QX_DMND, 'Update', machine)");
    EXPECT_TRUE(FileText("test.zvm").starts_with("ZVM1"));

    Simulation& sim = host.Sim();
    const Particle &first = *sim.Spawn(10, 20, QX_DMND), &second = *sim.Spawn(30, 40, QX_DMND);
    const Particle& doomed = *sim.Spawn(50, 50, QX_DMND);
    sim.Spawn(51, 51, QX_WOOD);
    sim.Tick();
    EXPECT_EQ(std::tuple(first.tmp, second.tmp, doomed.type), std::tuple(10'020, 30'040, QX_NONE));

    // Passing false detaches the program, so another tick must not add to tmp again.
    Run("elem.property(elem.DEFAULT_QX_DMND, 'Update', false)");
    sim.Tick();
    EXPECT_EQ(first.tmp, 10'020);
}

TEST_F(ProgramScriptTest, CompilingTracesAndLeavesTheImage)
{
    testing::internal::CaptureStdout();
    Run("vm.loadProgram('function F(integer i, integer x, integer y) end')");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              ".f\n#declare i 0\n#declare x 4\n#declare y 8\nreturn 12\nGot integer 12\n");
    // The explicit length 21 is needed because the image contains zero bytes, at which a plain C
    // string would end.
    EXPECT_EQ(FileText("test.zvm"), std::string("ZVM1\0\0\0\0\0\0\0\0\5\0\0\0\x1A\x0C\0\0\0", 21));
}

TEST_F(ProgramScriptTest, MistakesAreScriptErrors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"vm.loadProgram(12)", "Expecting function got 12"},
        {"vm.loadProgram({})", "string expected"},
        {"virtualMachine.loadProgram('function f(particle i) i.hue = 1 end')", "Unresolved value: hue"},
        {"elem.property(1, 'Update', debug.getregistry().Luacon_ci)", "Invalid virtual machine"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_EQ(host.Command(line), LUA_ERRRUN) << line;
        // The message is searched for as a part, since the host may put more text around it.
        EXPECT_NE(host.GetLastError().find(message), std::string::npos) << host.GetLastError();
    }
}

} // namespace
