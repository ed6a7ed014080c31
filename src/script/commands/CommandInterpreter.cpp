/*
 * Runs a line of prefix commands by recursive descent. Run splits the line into `words`; Evaluate
 * takes the front word, and a keyword's method calls Evaluate again for its operands, so that
 * shared queue is also the reading position. There are no brackets: how many operands a keyword
 * takes decides where it ends. Errors travel up to Run as GeneralException and become text, while
 * changes already made to the field stay.
 */
#include "script/commands/CommandInterpreter.h"

#include "common/Text.h"
#include "gui/game/CommandInterface.h"
#include "script/FieldEdits.h"
#include "script/commands/Words.h"
#include "simulation/Simulation.h"
#include "simulation/Soap.h"
#include "simulation/Sparks.h"

#include <cmath>

namespace {

/// Far more than fits into the console, and far less than overflows the stack.
constexpr int MaxDepth = 256;

/// In frames.
constexpr int RestAfterSpark = 4;

ui::Point RequireInField(ui::Point position)
{
    if (!InField(position.x, position.y))
        throw GeneralException("Invalid position");
    return position;
}

/// Makes soap round a circle, wherever there is room, and gives the slots in order.
std::vector<int> PlaceSoapRing(Simulation& sim, ui::Point centre)
{
    // The angles run from 0 to 30 * 0.2 = 6.0, just short of a full turn of about 6.28, so the
    // last place does not fall on the first. Neighbours are about 0.2 * 18 = 3.6 pixels apart.
    constexpr int Places = 31;
    constexpr double AngleStep = 0.2;
    constexpr float Radius = 18;

    std::vector<int> ring;
    for (int place = 0; place < Places; place++) {
        const float angle = float(place * AngleStep);
        const float x = centre.x + std::cos(angle) * Radius, y = centre.y + std::sin(angle) * Radius;
        if (const int i = sim.CreatePart(PlaceNormally, int(x), int(y), QX_SOAP); i >= 0)
            ring.push_back(i);
    }
    return ring;
}

// Links the particles into a closed double chain, with the next slot in tmp and the previous one
// in tmp2. For the slots 5, 8, 9 it starts at 9, so 9 leads to 5, 5 to 8 and 8 to 9.
void CloseSoapRing(Simulation& sim, const std::vector<int>& ring)
{
    // A lone particle would be linked to itself, and back() needs a ring that is not empty.
    if (ring.size() < 2)
        return;
    int previous = ring.back();
    for (const int i : ring) {
        sim.parts[previous].tmp = i;
        sim.parts[i].tmp2 = previous;
        sim.parts[i].ctype = SOAP_FILM | SOAP_LINKS;
        previous = i;
    }
}

} // namespace

std::string CommandInterpreter::Run(std::string_view line)
{
    words = SplitWords(line);
    // An exception skips the decrement in Evaluate, so an earlier line may have left this above
    // zero.
    depth = 0;
    try {
        const CommandValue first = Evaluate();
        try {
            while (!words.empty())
                Evaluate();
        } catch (const GeneralException&) {
            // The line ends here, but its output is still its first value.
        }
        // The conversion can fail too: for the line `10,20` the outer handler returns "Invalid
        // conversion from Point to String".
        return first.ToString();
    } catch (const GeneralException& error) {
        return error.what();
    }
}

ValueKind CommandInterpreter::ClassifyWord(std::string_view word)
{
    return RunnerOf(word) ? ValueKind::Function : ReadLiteral(word).GetKind();
}

// Matches whole words and case, so `Set` is no keyword and is read as a string.
CommandInterpreter::Runner CommandInterpreter::RunnerOf(std::string_view word)
{
    static constexpr std::pair<std::string_view, Runner> Keywords[] = {
        {"set", &CommandInterpreter::RunSet},       {"create", &CommandInterpreter::RunCreate},
        {"delete", &CommandInterpreter::RunDelete}, {"kill", &CommandInterpreter::RunDelete},
        {"load", &CommandInterpreter::RunLoad},     {"reset", &CommandInterpreter::RunReset},
        {"bubble", &CommandInterpreter::RunBubble}, {"quit", &CommandInterpreter::RunQuit},
    };
    for (const auto& [keyword, runner] : Keywords)
        if (word == keyword)
            return runner;
    return nullptr;
}

CommandValue CommandInterpreter::Evaluate()
{
    // A missing operand is no error here. It becomes Null, which the command rejects when it asks
    // for a kind it can use.
    if (words.empty())
        return {};
    const std::string_view word = words.front();
    // `word` stays valid after this, because it points into the line and not into the queue.
    words.pop_front();

    const Runner runner = RunnerOf(word);
    if (!runner)
        return ReadLiteral(word);
    // Literals do not count. The 257th command waiting inside others is refused, which bounds the
    // recursion.
    if (++depth > MaxDepth)
        throw GeneralException("Commands nested too deeply");
    CommandValue result = (this->*runner)();
    depth--;
    return result;
}

/// Writes the field and nothing else: the maps catch up with the next frame.
CommandValue CommandInterpreter::RunSet()
{
    // Separate statements fix the order in which the operands are taken from the line. All three
    // are evaluated before any is checked, so a nested `create` has already acted when the
    // property turns out to be invalid.
    const std::string name = Evaluate().ToString();
    const CommandValue selector = Evaluate();
    const CommandValue value = Evaluate();

    const PropertyDescriptor* property = CommandInterface::FindParticleProperty(name);
    if (!property)
        throw GeneralException("Invalid property");
    const int number = ValueToAssign(value);
    if (name == "type" && !IsElementId(number))
        throw GeneralException("Invalid element");

    // Selecting after the operands have run means that `set life all create dust 10,10` also
    // reaches the particle just created.
    const std::vector<int> slots = Select(selector);
    for (const int i : slots) {
        // The descriptor's kind decides how the member is accessed; a float property still
        // receives a whole number.
        if (property->kind == PropertyKind::Float)
            property->In<float>(sim.parts[i]) = float(number);
        else
            property->In<int>(sim.parts[i]) = number;
    }
    return int(slots.size());
}

// A string is taken as an element's name whatever the property is, so `set ctype 10,10 dust`
// stores the ID of dust.
int CommandInterpreter::ValueToAssign(const CommandValue& value) const
{
    if (value.GetKind() == ValueKind::Number)
        return value.ToNumber();
    if (value.GetKind() != ValueKind::String)
        throw GeneralException("Invalid value for assignment");

    const std::string name = value.ToString();
    const int type = CommandInterface::FindParticleType(sim, name);
    if (!IsElementId(type))
        throw GeneralException(ToLower(name) == "cake" ? "Cake is a lie, not an element" : "Invalid element");
    return type;
}

std::vector<int> CommandInterpreter::Select(const CommandValue& selector) const
{
    // Stays -1 when the position holds no particle, so that case ends in the same error as a bad
    // index.
    int i = -1;
    switch (selector.GetKind()) {
    case ValueKind::String: return SelectByName(selector.ToString());
    case ValueKind::Number: i = selector.ToNumber(); break;
    case ValueKind::Point: {
        const ui::Point at = RequireInField(selector.ToPoint());
        if (const MapCell cell = sim.MatterOrEnergyAt(at.x, at.y))
            i = cell.Index();
        break;
    }
    default: throw GeneralException("Invalid selector");
    }
    if (!IsSlot(i) || sim.parts[i].type == QX_NONE)
        throw GeneralException("Invalid particle");
    return {i};
}

std::vector<int> CommandInterpreter::SelectByName(const std::string& name) const
{
    // "all" is no element name, so it has to bypass both checks on the lookup's result.
    const bool all = name == "all";
    const int type = CommandInterface::FindParticleType(sim, name);
    if (!all && !IsElementId(type))
        throw GeneralException("Invalid particle type");
    if (!all && type == QX_NONE)
        throw GeneralException("Cannot set properties of particles that do not exist");

    std::vector<int> slots;
    for (int i = 0; i < NPART; i++)
        if (all ? sim.parts[i].type != QX_NONE : sim.parts[i].type == type)
            slots.push_back(i);
    return slots;
}

// The value is whatever CreatePart returns. A negative one is not an error here, but as the
// selector of an enclosing `set` it is rejected by Select.
CommandValue CommandInterpreter::RunCreate()
{
    const CommandValue what = Evaluate();
    const ui::Point position = Evaluate().ToPoint();

    const bool byName = what.GetKind() == ValueKind::String;
    if (!byName && what.GetKind() != ValueKind::Number)
        throw GeneralException("Invalid type");
    const int type = byName ? CommandInterface::FindParticleType(sim, what.ToString()) : what.ToNumber();
    if (type == -1)
        throw GeneralException("Invalid particle type");
    // Checked after the type, so a line with both wrong reports the type.
    RequireInField(position);
    return sim.CreatePart(PlaceNormally, position.x, position.y, type);
}

// Takes a position or a slot index and gives 0 without telling whether anything was there.
CommandValue CommandInterpreter::RunDelete()
{
    const CommandValue target = Evaluate();
    if (target.GetKind() == ValueKind::Point) {
        const ui::Point at = RequireInField(target.ToPoint());
        sim.DeletePartAt(at.x, at.y);
    } else if (target.GetKind() == ValueKind::Number) {
        if (!IsSlot(target.ToNumber()))
            throw GeneralException("Invalid particle index");
        sim.KillPart(target.ToNumber());
    } else {
        throw GeneralException("Invalid particle reference");
    }
    return 0;
}

CommandValue CommandInterpreter::RunLoad()
{
    // The operand must be a number; otherwise the conversion throws before the callback is
    // reached.
    actions.openSave(Evaluate().ToNumber());
    return 0;
}

CommandValue CommandInterpreter::RunReset()
{
    const std::string what = Evaluate().ToString();
    if (what == "pressure") {
        Zero(sim.airPressure);
    } else if (what == "velocity") {
        Zero(sim.airVelocityX);
        Zero(sim.airVelocityY);
    } else if (what == "sparks") {
        ResetSparks(sim, RestAfterSpark);
    } else if (what == "temp") {
        ResetTemperatures(sim, NPART, Reset::All);
    } else {
        throw GeneralException("Unknown reset command");
    }
    return 0;
}

CommandValue CommandInterpreter::RunBubble()
{
    // The innermost call runs first, so a position outside the field throws before any soap is
    // made.
    CloseSoapRing(sim, PlaceSoapRing(sim, RequireInField(Evaluate().ToPoint())));
    return 0;
}

CommandValue CommandInterpreter::RunQuit()
{
    // If the callback returns, Run goes on to evaluate the rest of the line.
    actions.quit();
    return 0;
}
