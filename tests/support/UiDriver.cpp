/*
 * Plays a user's gestures as single events for the window manager, with frames run in between, and
 * finds components by the text or hint they show. Gestures wait for the top window to take input,
 * send their events and end with a frame, so a test sees the result at once. A blocking dialogue
 * comes in through RunLoopUntil, which takes the next queued answer and plays it inside that call.
 * Meanwhile loopFinished holds the dialogue's own end condition, and Frame asks it before each
 * frame.
 */
#include "support/UiDriver.h"

#include "common/Files.h"
#include "graphics/ImageFiles.h"
#include "gui/dialogues/Dialogue.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Checkbox.h"
#include "gui/toolkit/DropDown.h"
#include "gui/toolkit/ProgressBar.h"
#include "gui/toolkit/RichLabel.h"
#include "gui/toolkit/Textbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;

namespace {

ui::KeyEvent MakeKeyEvent(int key, int modifiers)
{
    ui::KeyEvent event{key, 0, bool(modifiers & UiDriver::Shift), bool(modifiers & UiDriver::Ctrl),
                       bool(modifiers & UiDriver::Alt)};
    // Only printable ASCII keys type something. Shift with 'a' types 'A', but Shift with '1' still
    // types '1', because toupper changes letters only.
    if (key >= ' ' && key <= '~' && !event.ctrl && !event.alt)
        event.character = std::uint16_t(event.shift ? std::toupper(key) : key);
    return event;
}

// The first type that matches decides, and a component of no listed type has an empty text.
std::string TextOf(const ui::Component& component)
{
    if (auto* button = dynamic_cast<const ui::Button*>(&component))
        return button->GetText();
    if (auto* label = dynamic_cast<const ui::Label*>(&component))
        return label->GetText();
    if (auto* label = dynamic_cast<const ui::RichLabel*>(&component))
        return label->GetDisplayText();
    if (auto* box = dynamic_cast<const ui::Checkbox*>(&component))
        return box->GetText();
    if (auto* dropDown = dynamic_cast<const ui::DropDown*>(&component))
        return dropDown->GetOption().text;
    if (auto* bar = dynamic_cast<const ui::ProgressBar*>(&component))
        return bar->GetStatus();
    return "";
}

std::string HintOf(const ui::Component& component)
{
    if (auto* button = dynamic_cast<const ui::Button*>(&component))
        return button->toolTip;
    if (auto* box = dynamic_cast<const ui::Checkbox*>(&component))
        return box->toolTip;
    if (auto* box = dynamic_cast<const ui::Textbox*>(&component))
        return box->GetPlaceholder();
    return "";
}

// A panel comes before its own children, and a hidden panel hides everything in it. Find keeps the
// last match, so a child wins over the panel around it.
void CollectVisible(const ui::Container& container, std::vector<ui::Component*>& found)
{
    for (ui::Component* component : container.GetComponents()) {
        if (!component->visible)
            continue;
        found.push_back(component);
        if (auto* panel = dynamic_cast<ui::Container*>(component))
            CollectVisible(*panel, found);
    }
}

} // namespace

UiDriver::UiDriver()
{
    manager.maximumSize = {1920, 1080};
    // Off the screen, so that nothing is hovered until a test moves the pointer.
    manager.pointer = {-1, -1};
}

UiDriver::~UiDriver()
{
    // A standing answer does not count here, because RunLoopUntil queues it only at the moment it
    // takes it out again.
    EXPECT_TRUE(answers.empty()) << "an expected blocking dialogue never opened";
}

void UiDriver::Frame(int count)
{
    // The end condition is asked before each frame, so once a gesture has closed the dialogue
    // being answered, the remaining frames are skipped.
    for (int frame = 0; frame < count && !(loopFinished && loopFinished()); frame++) {
        manager.Tick();
        manager.Draw();
        const ui::WindowManager::DispatchScope scope;
        if (afterFrame)
            afterFrame();
    }
}

bool UiDriver::RunUntil(const std::function<bool()>& condition)
{
    // Real time, not the driver's own clock, which stands still unless a test moves it.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Asked before the deadline is checked, so a condition that the last frame fulfils still
    // counts, and one that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        Frame();
    }
    return true;
}

void UiDriver::WaitUntilInputIsTaken()
{
    // A window that stays halted must not hang the test: after this many frames the gesture goes
    // ahead regardless.
    constexpr int MaxFrames = 100;
    for (int frame = 0; frame < MaxFrames && Top() && Top()->IsHalted(); frame++)
        Frame();
}

void UiDriver::KeyDown(int key, int modifiers)
{
    manager.HandleKeyPress(MakeKeyEvent(key, modifiers));
}

void UiDriver::KeyUp(int key, int modifiers)
{
    ui::KeyEvent event = MakeKeyEvent(key, modifiers);
    // The character belongs to the press; a release carries the key alone.
    event.character = 0;
    manager.HandleKeyRelease(event);
}

void UiDriver::Click(ui::Point at, ui::MouseButton button)
{
    Drag(at, at, button);
}

void UiDriver::Click(const ui::Component& component, ui::MouseButton button)
{
    Click(CentreOf(component), button);
}

void UiDriver::Drag(ui::Point from, ui::Point to, ui::MouseButton button)
{
    // The wait is repeated before each press and release, since the events and frames before it
    // may have changed which window is on top or whether it is halted.
    WaitUntilInputIsTaken();
    Move(from);
    WaitUntilInputIsTaken();
    MouseDown(button);
    // A real drag gets one frame with the button held at the start and one at the end, so that
    // windows can follow it. A click, where both points are the same, goes straight from press to
    // release.
    if (to != from) {
        Frame();
        Move(to);
        Frame();
    }
    WaitUntilInputIsTaken();
    MouseUp(button);
    Frame();
}

void UiDriver::Wheel(ui::Point at, int steps)
{
    WaitUntilInputIsTaken();
    Move(at);
    // One event for each notch: -3 steps send three events of -1, and 0 steps only move the
    // pointer.
    for (int step = 0; step < std::abs(steps); step++) {
        WaitUntilInputIsTaken();
        manager.HandleMouseWheel(at, steps > 0 ? 1 : -1);
    }
    Frame();
}

void UiDriver::Key(int key, int modifiers)
{
    WaitUntilInputIsTaken();
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
    Frame();
}

void UiDriver::Type(std::string_view text)
{
    // Unsigned, because isupper and tolower are undefined for negative values other than EOF.
    for (unsigned char character : text) {
        WaitUntilInputIsTaken();
        // A capital is sent as its lower-case key with Shift, and MakeKeyEvent turns it back: 'A'
        // becomes 'a' with Shift, which types 'A'.
        const int modifiers = std::isupper(character) ? Shift : 0;
        KeyDown(std::tolower(character), modifiers);
        KeyUp(std::tolower(character), modifiers);
    }
    Frame();
}

void UiDriver::Answer(std::string buttonText)
{
    // The button is looked up when the answer is played, since the dialogue does not exist yet
    // when it is queued.
    Answer([this, text = std::move(buttonText)] { Click(Get<ui::Button>(text)); });
}

void UiDriver::RunLoopUntil(const std::function<bool()>& finished)
{
    if (!manager.IsRunning())
        return;
    // A copy goes through the queue like any other answer, and the original stays for the next
    // dialogue.
    if (answers.empty() && standingAnswer)
        answers.push_back(standingAnswer);
    // Without an answer the dialogue would stay open for good, so the test fails here instead of
    // hanging.
    if (answers.empty()) {
        ADD_FAILURE() << "no answer for the blocking dialogue " << DialogueText();
        return;
    }
    // Taken off the queue before it is played, because its gestures may open another blocking
    // dialogue, which enters this method again and needs the answer after this one.
    const std::function<void()> gestures = std::move(answers.front());
    answers.pop_front();

    // The real loop stops as the dialogue closes, so the window below gets no frame from within its own callback.
    const auto outerLoop = std::exchange(loopFinished, finished);
    Frame();
    gestures();
    // Back to the condition of the dialogue around this one, or to none at the outermost level.
    loopFinished = outerLoop;
    EXPECT_TRUE(finished() || !manager.IsRunning()) << "the answer left the dialogue open: " << DialogueText();
}

std::string UiDriver::DialogueText() const
{
    const auto* dialogue = Top<Dialogue>();
    return dialogue ? dialogue->GetTitle() + ": " + dialogue->GetMessage() : "";
}

std::vector<ui::Component*> UiDriver::VisibleComponents() const
{
    std::vector<ui::Component*> found;
    if (Top())
        CollectVisible(*Top(), found);
    return found;
}

bool UiDriver::IsKnownAs(const ui::Component& component, std::string_view text)
{
    // An empty text is not compared with hints, or every component without a hint would match it.
    return TextOf(component) == text || (!text.empty() && HintOf(component) == text);
}

bool UiDriver::Shows(std::string_view part) const
{
    return std::ranges::any_of(VisibleComponents(), [&](const ui::Component* component) {
        return TextOf(*component).find(part) != std::string::npos;
    });
}

void UiDriver::ThrowNotFound(std::string_view text) const
{
    std::string message = "no component '" + std::string(text) + "' among:";
    for (const ui::Component* component : VisibleComponents())
        message += " '" + TextOf(*component) + "'";
    throw std::runtime_error(message);
}

ui::Point UiDriver::CentreOf(const ui::Component& component)
{
    return component.GetScreenPosition() + ui::Point(component.size.x / 2, component.size.y / 2);
}

void UiDriver::Screenshot(const std::string& name) const
{
    if (const char* directory = std::getenv("QUORVA_SCREENSHOTS")) {
        EXPECT_TRUE(WriteWholeFile(std::string(directory) + "/" + name + ".png", EncodePNG(graphics).value()));
    }
}
