/*
 * Reads a typed value according to the kind of the chosen field and floods it through the
 * simulation from the target point. The text becomes the raw four bytes of a float, an unsigned or
 * a signed integer, so that one 32-bit type can carry every kind. "OK" closes the form before
 * SetProperty runs, which is why a refused value is reported in a box of its own.
 */
#include "gui/game/windows/PropertyWindow.h"

#include "gui/dialogues/ErrorMessage.h"
#include "gui/toolkit/DropDown.h"
#include "gui/toolkit/Textbox.h"
#include "simulation/Simulation.h"

#include <bit>
#include <sstream>

namespace {

/// The four bytes of a field; nothing for a text that is no value of its kind.
using FieldBits = std::optional<std::uint32_t>;

/// Takes the number that the text begins with.
template <class Number>
FieldBits ReadNumber(const std::string& text, int base = 10)
{
    // Text after the number is ignored, so "12 px" gives 12. Text that does not begin with a
    // number fails, and so does a number too large for the type.
    std::istringstream stream(text);
    stream.setf(base == 16 ? std::ios::hex : std::ios::dec, std::ios::basefield);
    Number value{};
    // The cast keeps the bit pattern and compiles only for four-byte types: 1.0f becomes
    // 0x3F800000, and the int -1 becomes 0xFFFFFFFF.
    return stream >> value ? FieldBits(std::bit_cast<std::uint32_t>(value)) : std::nullopt;
}

/// The length of the "0x" or "#" that announces hexadecimal digits, or 0.
std::size_t HexPrefixLength(std::string_view text)
{
    // A prefix counts only when something follows it, so a lone "#" gives 0 and is then read as
    // decimal. The comparison is case-sensitive.
    for (const std::string_view prefix : {"0x", "#"})
        if (text.size() > prefix.size() && text.starts_with(prefix))
            return prefix.size();
    return 0;
}

template <class Integer>
FieldBits ReadInteger(const std::string& text)
{
    // "#1F" has a prefix of length 1, which leaves "1F" to be read in base 16 as 31.
    const std::size_t prefix = HexPrefixLength(text);
    return ReadNumber<Integer>(text.substr(prefix), prefix ? 16 : 10);
}

FieldBits ReadValue(const std::string& text, PropertyKind kind, const Simulation& sim)
{
    if (kind == PropertyKind::Float)
        return ReadNumber<float>(text);
    if (kind == PropertyKind::Unsigned)
        return ReadInteger<unsigned>(text);
    // A name is tried before a number, and text that names no element goes on to the integer
    // reading below. A hexadecimal prefix skips the lookup.
    if (kind == PropertyKind::ElementId && !HexPrefixLength(text))
        if (const int element = sim.ElementIdByName(text); element >= 0)
            return element;
    return ReadInteger<int>(text);
}

void ShowFailure(const char* reason)
{
    ui::Open<ErrorMessage>("Could not set property", reason);
}

} // namespace

PropertyWindow::PropertyWindow(Simulation& sim, ui::Point target) : sim(sim), target(target)
{
    AddLabel({4, 5}, {size.x - 8, 14}, "Edit property", ui::style::informationTitle)
        .Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);
    AddOkayButton(17, [this] { SetProperty(); });

    property = &Add<ui::DropDown>({8, 25}, {size.x - 16, 17});
    for (int index = 0; const PropertyDescriptor& field : Particle::GetPropertyList())
        property->AddOption({std::string(field.name), index++});
    property->SetOption(0);
    // The text box does not exist yet; the action captures `this` and so looks up textField only
    // when it runs.
    property->SetAction([this](const ui::DropDown::Option&) { FocusComponent(textField); });

    textField = &Add<ui::Textbox>({8, 46}, {size.x - 16, 16}, "", "[value]");
    textField->Align(ui::HorizontalAlign::Left);
    FocusComponent(textField);
}

void PropertyWindow::OnKeyPress(const ui::KeyEvent& event)
{
    if (event.key == ui::key::Up)
        property->SetOption(property->GetOption().value - 1);
    else if (event.key == ui::key::Down)
        property->SetOption(property->GetOption().value + 1);
}

void PropertyWindow::SetProperty()
{
    if (textField->GetText().empty())
        return;
    const PropertyDescriptor& field = Particle::GetPropertyList()[property->GetOption().value];
    const FieldBits value = ReadValue(textField->GetText(), field.kind, sim);
    // The range test must stay to the left of &&, because it keeps a bad id from indexing
    // sim.elements. A typed -1 arrives as 0xFFFFFFFF, and the cast to int turns it back into -1
    // for that test.
    if (!value)
        ShowFailure("Invalid value provided");
    else if (field.name == "type" && !(IsElementId(int(*value)) && sim.elements[*value].Enabled))
        ShowFailure("Invalid Particle Type");
    else
        sim.FloodProperty(target.x, target.y, field, *value);
}
