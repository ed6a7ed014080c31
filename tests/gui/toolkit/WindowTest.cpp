/*
 * Checks how windows share the screen and the input, and when they and their components are
 * deleted. The driver sends events and runs frames, while logging subclasses write down the hooks
 * they receive, so that a test can compare the order as well as the number of calls. Deletion is
 * observed from outside, through weak references to a token that a button's action owns. Many
 * tests end by asking whether the fixture's window is on top again, which shows that nothing was
 * left above it on the stack.
 */
#include "gui/toolkit/ToolkitTest.h"

#include "common/Text.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/Panel.h"
#include "gui/toolkit/ScreenController.h"
#include "gui/toolkit/WindowActivity.h"

using namespace ui;

namespace {

using Log = std::vector<std::string>;

// Logs its hooks in the order of their calls. Drawing is not logged, but paints the whole area
// white, so that darkening can be read from a single pixel.
class LoggingWindow : public Window {
public:
    using Window::Window;
    Log log;

private:
    void OnDraw() override { FillRect(position, size, style::white); }
    void OnFocus() override { log.push_back("focus"); }
    void OnBlur() override { log.push_back("blur"); }
    // Logs the distance moved, not the position reached.
    void OnMouseMove(Point, Point moved) override { log.push_back(Format("moved %d %d", moved.x, moved.y)); }
    void OnMouseDown(Point, MouseButton) override { log.push_back("down"); }
    void OnTryExit(ExitMethod method) override { log.push_back(method == ExitMethod::Escape ? "escape" : "outside"); }
    void OnTryOkay() override { log.push_back("okay"); }
};

// Logs the pointer's hooks. "press" and "down" are kept apart because one click can give "down" to
// several overlapping components but "press" to just one of them.
class LoggingComponent : public Component {
public:
    using Component::Component;
    Log log;

private:
    void MouseHovering(Point) override { log.push_back("hover"); }
    void MouseEntered(Point at) override { log.push_back(Format("enter %d %d", at.x, at.y)); }
    void MouseLeft(Point) override { log.push_back("leave"); }
    void MousePressedOn(Point, MouseButton) override { log.push_back("press"); }
    void MouseButtonDown(Point, MouseButton) override { log.push_back("down"); }
    void MouseWheelOver(Point, int) override { log.push_back("wheel"); }
};

/// Expires when the object is deleted, since its button's action holds the only reference.
std::weak_ptr<int> LifeOf(Button& button)
{
    auto token = std::make_shared<int>();
    // Once this function returns, the closure's copy is the sole owner. The alternate action is
    // used so that a test can still set the main one; setting the alternate action again would end
    // the token early.
    button.SetAlternateAction([token] {});
    return token;
}

using WindowTest = ToolkitTest;

TEST_F(WindowTest, TheTopmostUsableComponentTakesThePressAndTheFocus)
{
    auto& lower = window.Add<LoggingComponent>({10, 10}, {20, 20});
    auto& upper = window.Add<LoggingComponent>({10, 10}, {20, 20});
    driver.Click({15, 12});
    // Positions arrive relative to the component: (15, 12) less (10, 10) is (5, 2). The covered
    // component sees the pointer enter and the button go down, but gets neither the press nor the
    // hover.
    EXPECT_EQ(upper.log, (Log{"enter 5 2", "press", "down", "hover"}));
    EXPECT_EQ(lower.log, (Log{"enter 5 2", "down"}));
    EXPECT_TRUE(upper.IsFocused());

    // A locked component lets all through but the wheel; an invisible one is still hovered.
    upper.log = lower.log = {};
    upper.locked = true;
    // Neither log shows a "wheel": the locked component stops it without acting on it. The hover
    // does go through to the lower one.
    driver.Wheel({15, 12}, 1);
    driver.Click({15, 12});
    upper.locked = upper.visible = false;
    // (29, 29) is the last pixel inside both components, while (30, 29) below is already outside
    // and so clears the focus.
    driver.Click({29, 29});
    EXPECT_EQ(upper.log, Log{"hover"});
    EXPECT_EQ(lower.log, (Log{"hover", "press", "down", "hover", "press", "down"}));

    driver.Click({30, 29});
    EXPECT_EQ(window.GetFocusedComponent(), nullptr);
}

TEST_F(WindowTest, HaltSilencesTheHooksUntilTheNextTickButNotEscapeAndReturn)
{
    LoggingWindow small({100, 100}, {50, 50});
    small.Show();
    // The position from which the later "moved 1 0" is measured.
    driver.Move({150, 150});
    small.log.clear();
    small.Halt();
    // Leaves no trace in the log, as the window is halted, whereas the keys that follow are
    // answered at once.
    driver.MouseDown();
    for (int key : {key::Escape, key::Return, key::KeypadEnter})
        driver.KeyDown(key);
    // The tick ends the halt, so the next press is logged.
    driver.Frame();
    driver.MouseDown();
    driver.Click({151, 150});
    EXPECT_EQ(small.log, (Log{"escape", "okay", "okay", "down", "moved 1 0", "down", "outside"}));
}

TEST_F(WindowTest, AHaltBeforeTheTickCostsNoTickButOneDuringItEndsTheWalk)
{
    // Counts its ticks and, if told to, halts its window from within one.
    struct Counter : Component {
        using Component::Component;
        void Tick(float) override
        {
            ticks++;
            if (halts)
                GetParentWindow()->Halt();
        }
        int ticks = 0;
        bool halts = false;
    };
    auto& first = window.Add<Counter>({}, {10, 10});
    auto& button = window.Add<Button>({20, 20}, {10, 10});
    auto& last = window.Add<Counter>({}, {10, 10});
    button.SetAction([&] { window.RemoveComponent(button); });
    driver.Click(button);
    // Removing the button inside its own action halts the window before the click's tick, yet both
    // counters still get that tick.
    EXPECT_EQ(first.ticks + last.ticks, 2);

    first.halts = true;
    driver.Frame();
    // The first counter ticks and then halts, so the walk never reaches the last one in this
    // frame.
    EXPECT_EQ(first.ticks, 2);
    EXPECT_EQ(last.ticks, 1);
}

TEST_F(WindowTest, ACoveredWindowIsFrozenDarkenedAndToldWhereThePointerWent)
{
    LoggingWindow below({}, ScreenSize);
    below.Show();
    driver.Frame();
    Window above(Centred, {100, 50});
    above.Show();
    // (629 - 100) / 2 is 264.5, which is rounded down.
    EXPECT_EQ(above.position, Point(264, 187));

    driver.Move({9, 19});
    driver.Frame();
    // One frame darkens the white from 255 to 249; after 40 more it has come down to 152.
    EXPECT_EQ(PixelAt(0, 0), 0xF9F9F9u);
    driver.Frame(40);
    EXPECT_EQ(PixelAt(0, 0), MakePixel(152, 152, 152));

    // Hiding a covered window changes nothing: the upper one stays on top, and this one still gets
    // its focus back later.
    below.Hide();
    EXPECT_TRUE(above.IsOnTop());
    above.Hide();
    // The move made while the window was covered is reported after the focus. It counts from the
    // last position the window knew: 10 and 20 to reach (9, 19) means from (-1, -1).
    EXPECT_EQ(below.log, (Log{"blur", "focus", "moved 10 20"}));
}

TEST_F(WindowTest, TheTimeStepFollowsTheRateOnlyUnderACap)
{
    driver.manager.SetMeasuredFps(30);
    // The step makes up for slow frames: 60 / 30 = 2.
    EXPECT_EQ(driver.manager.timeStep, 2);
    // A limit of 2 stands for no cap, and the same rate then gives a step of 1.
    driver.manager.fpsLimit = 2;
    driver.manager.SetMeasuredFps(30);
    EXPECT_EQ(driver.manager.timeStep, 1);
}

TEST_F(WindowTest, ADyingWindowLeavesTheStackWhereverAndHoweverOftenItLies)
{
    auto twice = MakeOwned<Window>(Point(), Point());
    twice->Show();
    auto& activity = Open<WindowActivity>(Centred, Point(50, 50));
    const auto activityLife = LifeOf(activity.Add<Button>({}, {}));
    // The stack now holds this window both below and above the activity, and its destruction has
    // to take out both entries.
    twice->Show();
    Window top({}, {});
    top.Show();

    twice.reset();
    // The activity leaves from under another window, which must stay on top.
    activity.Exit();
    EXPECT_TRUE(top.IsOnTop());
    top.Hide();
    EXPECT_TRUE(window.IsOnTop());
    // An activity that has exited is deleted later, so a frame has to pass before its token can be
    // gone.
    driver.Frame();
    EXPECT_TRUE(activityLife.expired());
}

TEST_F(WindowTest, NothingIsDeletedUntilTheOutermostDispatchHasEnded)
{
    auto& activity = Open<WindowActivity>(Centred, Point(50, 50));
    auto& button = activity.Add<Button>({}, {50, 50}, "Go");
    const auto buttonLife = LifeOf(button);
    // A second button, which nobody destroys by itself, shows when the activity dies.
    const auto activityLife = LifeOf(activity.Add<Button>({}, {}));
    bool survived = false;
    button.SetAction([&] {
        activity.Destroy(button);
        activity.Exit();
        // Runs a nested loop until it is answered. Had its frames deleted the button or the
        // activity, the call on the button below would reach a dead object.
        ErrorMessage::Blocking("Nested", "Frames and events run in here.");
        button.SetAction({});
        survived = !buttonLife.expired() && !activityLife.expired();
    });
    // The answer has to be arranged before the click, which does not return until the message has
    // been closed.
    driver.Answer("Dismiss");
    driver.Click("Go");
    EXPECT_TRUE(survived);
    EXPECT_TRUE(buttonLife.expired() && activityLife.expired());
    EXPECT_TRUE(window.IsOnTop());
}

TEST_F(WindowTest, ABorrowedComponentMovesBetweenWindowsAndMayDieBeforeOrAfterThem)
{
    auto button = MakeOwned<Button>(Point(), Point(50, 50));
    {
        Window other({}, {});
        other.AddComponent(*button);
        window.AddComponent(*button);
        window.RemoveComponent(*button);
        // Once the fixture's window has let go of the button, its parent is the other window. When
        // that one dies, the button must not keep pointing to it.
        EXPECT_EQ(button->GetParentWindow(), &other);
    }
    EXPECT_EQ(button->GetParentWindow(), nullptr);

    window.AddComponent(*button);
    window.RemoveComponent(*button);
    window.AddComponent(*button);
    driver.Click(*button);
    EXPECT_TRUE(button->IsFocused());
    // Now the button dies first, and the window has to drop both the focus and its entry.
    button.reset();
    EXPECT_EQ(window.GetFocusedComponent(), nullptr);
    EXPECT_TRUE(window.GetComponents().empty());
}

TEST_F(WindowTest, TheFocusDoesNotOutliveThePanelThatHoldsIt)
{
    {
        Panel panel({}, {50, 50});
        window.AddComponent(panel);
        // The focus lies on a child that the panel owns, so the window must notice the loss
        // although the focused component is not the panel itself.
        auto& child = panel.Add<Button>({}, {20, 20});
        driver.Click(child);
        EXPECT_TRUE(child.IsFocused());
    }
    EXPECT_EQ(window.GetFocusedComponent(), nullptr);
}

// A small controller whose view holds one button. Pressing it calls Exit, which takes the view off
// the screen and runs the callback given to the constructor.
class ExampleController : public ScreenController {
public:
    explicit ExampleController(ControllerCallback closed) : ScreenController(std::move(closed))
    {
        view.Add<Button>({}, {50, 20}, "Close").SetAction([this] { Exit(); });
    }

    Window& GetView() override { return view; }

private:
    Window view{Centred, {50, 20}};
};

TEST_F(WindowTest, AnOpenerMayDropAControllerInsideItsCallback)
{
    Owned<ExampleController> screen = MakeOwned<ExampleController>([&] {
        EXPECT_TRUE(window.IsOnTop());
        // Destroys the controller, its view and the button while the button's own action is still
        // running.
        screen.reset();
    });
    screen->Show();
    const auto life = LifeOf(driver.Get<Button>("Close"));
    driver.Click("Close");
    EXPECT_TRUE(life.expired());
}

TEST_F(WindowTest, WithoutFastQuitACloseRequestClosesOneWindowAtATime)
{
    driver.manager.fastQuit = false;
    // An empty callback is allowed; closing the controller must work without one.
    ExampleController screen({});
    screen.Show();
    const auto life = LifeOf(Open<WindowActivity>(Centred, Point()).Add<Button>({}, {}));
    // The three requests close the activity, then the controller's view, and with just the
    // fixture's window left the last one stops the manager.
    driver.manager.HandleCloseRequest();
    driver.Frame();
    EXPECT_TRUE(life.expired());
    driver.manager.HandleCloseRequest();
    EXPECT_TRUE(window.IsOnTop() && driver.manager.IsRunning());
    driver.manager.HandleCloseRequest();
    EXPECT_FALSE(driver.manager.IsRunning());
}

} // namespace
