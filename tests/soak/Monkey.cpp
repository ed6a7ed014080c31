/*
 * Turns rolls of the dice into pointer, wheel and key events for the top window. Act picks a
 * weighted gesture, the gestures are built from a few small helpers, and these deliver through
 * Send, which counts the event, moves the clock on and now and then draws a frame. Buttons and
 * modifiers may stay held from one gesture to the next, so their state is kept here. A blocking
 * dialogue is served by AnswerDialogue, which runs gestures from within the event that opened it
 * and can therefore be nested.
 */
#include "soak/Monkey.h"

#include "gui/toolkit/Button.h"

#include <cxxabi.h>
#include <utility>

namespace key = ui::key;
using ui::MouseButton;

namespace {

constexpr int EventsPerFrame = 8;

constexpr int specialKeys[] = {key::Backspace,   key::Backspace, key::Tab,  key::Return, key::Escape, key::Delete,
                               key::KeypadEnter, key::Up,        key::Down, key::Right,  key::Left,   key::Insert,
                               key::Home,        key::End,       key::F1,   key::F2,     key::F3,     key::F5};

constexpr MouseButton SideButton{8};
constexpr MouseButton buttons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right, SideButton};
constexpr int modifiers[] = {UiDriver::Shift, UiDriver::Ctrl, UiDriver::Alt};

// Takes a single modifier, not a combination: whatever is neither Shift nor Ctrl alone comes out
// as the left Alt key.
int KeyOf(int modifier)
{
    return modifier == UiDriver::Shift ? key::LeftShift : modifier == UiDriver::Ctrl ? key::RightCtrl : key::LeftAlt;
}

/// Without its namespaces.
std::string ClassName(const ui::Window& window)
{
    // The demangled text is allocated with malloc, so it must be released with free rather than
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = text.get();
    // "ui::Button" becomes "Button". Without a colon rfind gives npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace

Monkey::Monkey(UiDriver& driver, Dice& dice, ScreenTally& tally, std::span<const char* const> phrases)
    : driver(driver), dice(dice), tally(tally), phrases(phrases)
{
    driver.standingAnswer = [this] { AnswerDialogue(); };
}

Monkey::~Monkey()
{
    // The callback holds `this`, so it must not stay in the driver after the monkey is gone.
    driver.standingAnswer = nullptr;
}

std::string Monkey::TopScreen() const
{
    const ui::Window* top = driver.Top();
    // The suffix gives a dialogue that blocks its own entry in the tally, apart from the same
    // class opened normally. Routes refer to screens by exactly these names.
    return !top ? "(no window)" : ClassName(*top) + (top == blocking ? " (blocking)" : "");
}

void Monkey::Act()
{
    // The weights add up to 112, so a click on a component has a chance of 24 in 112, about 21%.
    // LetGo weighs 12 against 7 for the two toggles together, which keeps buttons and modifiers
    // from staying held for long.
    static constexpr struct {
        int weight;
        void (Monkey::*run)();
    } gestures[] = {
        {24, &Monkey::ClickComponent}, {4, &Monkey::ClickAnywhere}, {8, &Monkey::Drag},
        {10, &Monkey::MovePointer},    {3, &Monkey::ToggleButton},  {6, &Monkey::TurnWheel},
        {24, &Monkey::HitKey},         {8, &Monkey::HitShortcut},   {4, &Monkey::ToggleModifier},
        {1, &Monkey::TypePhrase},      {8, &Monkey::PastePhrase},   {12, &Monkey::LetGo},
    };
    (this->*dice.PickByWeight(gestures).run)();
}

void Monkey::Dismiss()
{
    const ui::Window* const unwanted = driver.Top();
    // A held modifier would otherwise go along with the Escape below.
    LetGo();
    // The second Escape is sent only if the first left the same window on top, so it is not spent
    // on the window beneath.
    for (int attempt = 0; attempt < 2 && driver.Top() == unwanted; attempt++)
        Stroke(key::Escape);
    if (driver.Top() == unwanted && !driver.LoopHasEnded()) {
        driver.manager.fastQuit = false;
        driver.manager.HandleCloseRequest();
    }
}

void Monkey::AnswerDialogue()
{
    constexpr int Patience = 30;
    // A gesture below may open a further dialogue and re-enter this method. The outer dialogue is
    // put back at the end, so TopScreen marks the right one again.
    const ui::Window* const outer = std::exchange(blocking, driver.Top());
    for (int gesture = 0; gesture < Patience && !driver.LoopHasEnded(); gesture++)
        Act();
    if (dice.OneIn(40) && !driver.LoopHasEnded())
        driver.manager.Quit();
    // Returns only once the dialogue's loop has ended, however many attempts that takes.
    while (!driver.LoopHasEnded())
        Dismiss();
    blocking = outer;
}

// Gestures

void Monkey::ClickComponent()
{
    // Place and button are chosen once, so that both clicks of a double click agree.
    const ui::Point at = PointOnComponent();
    const MouseButton button = AnyButton();
    for (int clicks = dice.OneIn(6) ? 2 : 1; clicks > 0; clicks--)
        ClickAt(at, button);
}

void Monkey::ClickAnywhere()
{
    // Rolled before the call, since the order in which arguments are evaluated is not fixed, and
    // the order of the rolls decides what a seed gives.
    const ui::Point at = AnyPoint();
    ClickAt(at, AnyButton());
}

void Monkey::Drag()
{
    const MouseButton button = AnyButton();
    MovePointer();
    SetButton(button, true);
    // A quarter of the moves jump anywhere; the others stay within 30 pixels of the pointer on
    // either axis.
    for (int moves = dice.Between(1, 3); moves > 0; moves--)
        MoveTo(dice.OneIn(4) ? AnyPoint()
                             : driver.manager.pointer + ui::Point{dice.Between(-30, 30), dice.Between(-30, 30)});
    SetButton(button, false);
}

void Monkey::MovePointer()
{
    MoveTo(dice.OneIn(3) ? PointOnComponent() : AnyPoint());
}

void Monkey::ToggleButton()
{
    const MouseButton button = AnyButton();
    SetButton(button, !(heldButtons >> int(button) & 1));
}

void Monkey::TurnWheel()
{
    const int direction = dice.OneIn(2) ? 1 : -1;
    for (int steps = dice.Between(1, 3); steps > 0; steps--)
        Send([&] { driver.manager.HandleMouseWheel(driver.manager.pointer, direction); });
}

void Monkey::HitKey()
{
    constexpr std::uint16_t foreignCharacters[] = {1, '\b', '\x0F', 0x80, 0xE9, 0xFF, 0x20AC, 0xFFFF};
    // A character that comes with key code 0, and with no release after it.
    if (dice.OneIn(20))
        Send([&] { driver.manager.HandleKeyPress({0, dice.Pick(foreignCharacters)}); });
    else if (dice.OneIn(3))
        Stroke(dice.Pick(specialKeys));
    else
        Stroke(dice.OneIn(2) ? dice.Between('a', 'z') : std::tolower(dice.Between(' ', '~')));
}

void Monkey::HitShortcut()
{
    // Letters that are listed twice, c, v and x, come up twice as often.
    Stroke(dice.Pick(std::string_view("acvxzvcxrbg=")), UiDriver::Ctrl);
}

void Monkey::ToggleModifier()
{
    const int modifier = dice.Pick(modifiers);
    SetModifier(modifier, !(heldModifiers & modifier));
}

void Monkey::TypePhrase()
{
    constexpr std::size_t MaxKeys = 12;
    // 'V' is sent as 'v' with Shift. The character is unsigned because isupper and tolower do not
    // accept negative values, which bytes such as \xFF could otherwise become.
    for (const unsigned char character : std::string_view(dice.Pick(phrases)).substr(0, MaxKeys))
        Stroke(std::tolower(character), std::isupper(character) ? UiDriver::Shift : 0);
}

void Monkey::PastePhrase()
{
    driver.clipboard.clear();
    const char* phrase = dice.Pick(phrases);
    for (int copies = dice.OneIn(20) ? 40 : 1; copies > 0; copies--)
        driver.clipboard += phrase;
    // Selecting everything first makes the paste replace the text; otherwise it goes in at the
    // cursor.
    if (dice.Chance(2, 3))
        Stroke('a', UiDriver::Ctrl);
    Stroke('v', UiDriver::Ctrl);
    if (dice.OneIn(2))
        Stroke(key::Return);
}

void Monkey::LetGo()
{
    for (const int modifier : modifiers)
        if (heldModifiers & modifier)
            SetModifier(modifier, false);
    for (const MouseButton button : buttons)
        if (heldButtons >> int(button) & 1)
            SetButton(button, false);
}

// Aiming

/// Mostly within the top window, since a click outside closes many.
ui::Point Monkey::AnyPoint()
{
    const ui::Window* top = dice.OneIn(6) ? nullptr : driver.Top();
    const ui::Point corner = top ? top->position : ui::Point(), size = top ? top->size : ui::ScreenSize;
    return corner + ui::Point{dice.Between(0, size.x), dice.Between(0, size.y)};
}

ui::Point Monkey::PointOnComponent()
{
    std::vector<ui::Component*> components = driver.All();
    if (dice.OneIn(3))
        std::erase_if(components, [](ui::Component* component) { return !dynamic_cast<ui::Button*>(component); });
    if (components.empty())
        return AnyPoint();
    const ui::Component& target = *dice.Pick(components);
    // Below is given at least 1, so a component without width or height is aimed at by its corner.
    return target.GetScreenPosition() +
           ui::Point{dice.Below(std::max(target.size.x, 1)), dice.Below(std::max(target.size.y, 1))};
}

MouseButton Monkey::AnyButton()
{
    // Left comes up in 2/3 + 1/3 * 1/4 = 3/4 of the cases, as it is also one of the four buttons.
    return dice.Chance(2, 3) ? MouseButton::Left : dice.Pick(buttons);
}

// Events

void Monkey::ClickAt(ui::Point at, MouseButton button)
{
    MoveTo(at);
    SetButton(button, true);
    SetButton(button, false);
}

void Monkey::MoveTo(ui::Point at)
{
    Send([&] { driver.Move(at); });
}

void Monkey::SetButton(MouseButton button, bool down)
{
    // Clears the button's bit, then sets it if the button goes down: button 8 turns 0 into 256.
    // This comes before Send, since the event may open a dialogue whose gestures already need the
    // new state.
    heldButtons = (heldButtons & ~(1u << int(button))) | unsigned(down) << int(button);
    Send([&] { down ? driver.MouseDown(button) : driver.MouseUp(button); });
}

void Monkey::SetModifier(int modifier, bool down)
{
    // Updated first, so the press of Shift is reported with Shift included and its release
    // without.
    heldModifiers = down ? heldModifiers | modifier : heldModifiers & ~modifier;
    Send([&] { down ? driver.KeyDown(KeyOf(modifier), heldModifiers) : driver.KeyUp(KeyOf(modifier), heldModifiers); });
}

void Monkey::Stroke(int key, int extraModifiers)
{
    Send([&] { driver.KeyDown(key, heldModifiers | extraModifiers); });
    Send([&] { driver.KeyUp(key, heldModifiers | extraModifiers); });
}

void Monkey::Send(const std::function<void()>& event)
{
    // Lets the rest of a gesture fall away once the loop has ended, so gestures need not check
    // after each event.
    if (driver.LoopHasEnded())
        return;
    eventCount++;
    // Counted before delivery, so the event goes to the screen that receives it and not to one it
    // opens.
    tally[TopScreen()]++;
    driver.now += std::chrono::milliseconds(dice.Below(100));
    event();
    // Asked again, because the event itself may have ended the loop.
    if (dice.OneIn(EventsPerFrame) && !driver.LoopHasEnded())
        driver.Frame();
}
