/*
 * Tries out the toolkit's widgets with simulated input and by reading back pixels. Most tests put
 * a widget into the fixture's window, send clicks, drags or frames through the driver, and compare
 * what the widget reported to its action, what its getters return or what stands on the screen. As
 * that window begins at the screen's corner, a widget's position is also where the pointer finds
 * it. The sheet at the end calls the widgets' hooks directly instead and draws each state into a
 * buffer of its own.
 */
#include "gui/toolkit/ToolkitTest.h"

#include "gui/toolkit/Checkbox.h"
#include "gui/toolkit/CopyTextButton.h"
#include "gui/toolkit/DropDown.h"
#include "gui/toolkit/ProgressBar.h"
#include "gui/toolkit/RichLabel.h"
#include "gui/toolkit/ScrollPanel.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/Spinner.h"
#include "gui/toolkit/Textbox.h"

using namespace ui;

namespace {

using WidgetTest = ToolkitTest;

TEST_F(WidgetTest, TextAndIconArePlacedByTheAppearance)
{
    // The using-declarations make these members of Component public here, so that the layout can
    // be computed and read without drawing anything.
    struct Probe : Component {
        using Component::Component, Component::ComputeTextPosition, Component::textPosition, Component::iconPosition;
    } probe({}, {100, 20});
    const int width = Graphics::TextSize("a").width;

    probe.ComputeTextPosition("a");
    // Centred text shares out 92 pixels, the width of 100 less 4 on each side, and counts as one
    // pixel narrower than TextSize says. A width of 7 would give 4 + (92 - 6) / 2 = 47.
    EXPECT_EQ(probe.textPosition, Point(4 + (92 - (width - 1)) / 2, 6));
    probe.Align(HorizontalAlign::Left, VerticalAlign::Top);
    probe.ComputeTextPosition("a");
    EXPECT_EQ(probe.textPosition, Point(4, 3));
    probe.Align(HorizontalAlign::Right, VerticalAlign::Bottom);
    probe.appearance.icon = Icon::Open;
    probe.ComputeTextPosition("a");
    // Icon and text are aligned as one block of width + 12 that ends at 96, 4 pixels before the
    // right edge. The text then follows from the icon's place.
    EXPECT_EQ(probe.iconPosition, Point(96 - (width + 12), 11));
    EXPECT_EQ(probe.textPosition, probe.iconPosition + Point(15, 1));
}

TEST_F(WidgetTest, AButtonActsOnAPressThatEndsOnIt)
{
    std::string log;
    auto& button = window.Add<Button>({10, 10}, {50, 20});
    button.SetTogglable(true);
    button.SetAction([&] { log += button.GetToggleState() ? "on " : "off "; });
    button.SetAlternateAction([&] { log += "alternate "; });
    driver.Click(button);
    // A middle click neither toggles the button nor runs an action, so the next left click is the
    // one that logs "off".
    driver.Click(button, MouseButton::Middle);
    driver.Click(button);

    // Leaving cancels a left press, but not a right one.
    for (MouseButton pressed : {MouseButton::Left, MouseButton::Right}) {
        // The pointer rests on the button at this point, first from the last click and then from
        // the move to (20, 20), so each press begins inside it. (0, 0) lies outside.
        driver.MouseDown(pressed);
        driver.Move({0, 0});
        driver.Move({20, 20});
        driver.MouseUp(pressed);
    }
    // A disabled button ignores the pointer and a direct Activate alike, so the log must not grow
    // any more.
    button.enabled = false;
    driver.Click(button);
    button.Activate();
    EXPECT_EQ(log, "on off alternate ");
}

TEST_F(WidgetTest, AButtonShortensOnlyWhatIsTooWide)
{
    const std::string text = "nnnnnnnnnnnn";
    const int width = Graphics::TextWidth(text);
    EXPECT_EQ(Button({}, {width, 16}, text).GetDisplayText(), text);
    // The cut is made at the character found 22 pixels short of the button's own width: width - 1
    // - 22 = width - 23.
    EXPECT_EQ(Button({}, {width - 1, 16}, text).GetDisplayText(),
              text.substr(0, Graphics::CharIndexAtX(text, width - 23)) + "...");
    EXPECT_EQ(Button({}, {-5, 16}, "").GetDisplayText(), "");
}

TEST_F(WidgetTest, ToolTipsReachTheWindowFromAScrolledPanel)
{
    // Keeps the last tip it was asked to show. A tip of a widget inside a panel has to travel up
    // to this override.
    struct TipWindow : Window {
        using Window::Window;
        void ShowToolTip(Component&, Point, const std::string& text) override { tip = text; }
        std::string tip;
    } tips({}, ScreenSize);
    tips.Show();
    auto& panel = tips.Add<Panel>({}, {100, 100});
    auto& first = panel.Add<Button>({0, 20}, {50, 20}, "", "first");
    panel.Add<Checkbox>({0, 40}, {50, 20}, "", "second");
    // Scrolling moves the first button to rows 0 to 19 and the checkbox to rows 20 to 39. A click
    // at y = 25 must therefore find the checkbox, although 25 lies within the button's unscrolled
    // rows.
    panel.viewOffset.y = -20;

    driver.Click({5, 25});
    EXPECT_EQ(tips.tip, "second");
    // A disabled button offers no tip, so the text of the checkbox stays.
    first.enabled = false;
    driver.Click({5, 5});
    EXPECT_EQ(tips.tip, "second");
}

TEST_F(WidgetTest, ACheckboxFlipsOnAnyPress)
{
    std::vector<bool> states;
    window.Add<Checkbox>({10, 10}, {80, 16}, "Box").SetAction([&](bool checked) { states.push_back(checked); });
    driver.Click("Box");
    driver.Click("Box", MouseButton::Right);
    EXPECT_EQ(states, (std::vector{true, false}));
}

TEST_F(WidgetTest, ASliderFollowsThePointerWithinItsSteps)
{
    // The track leaves out 3 pixels at either end: at a width of 106, x = 53 gives (53 - 3) / 100
    // * 10 = 5. Widths of 6 and 2 leave no track to divide by, steps of 0 or less allow no value
    // but 0, and INT_MAX steps must come out exact at the far end.
    const struct {
        int width, steps, x, value;
    } cases[] = {
        {106, 10, 3, 0}, {106, 10, 53, 5}, {106, 10, 103, 10}, {106, 10, 400, 10},           {106, 0, 53, 0},
        {106, -5, 9, 0}, {6, 10, 5, 0},    {2, 10, 400, 0},    {106, INT_MAX, 400, INT_MAX},
    };
    for (const auto& test : cases) {
        int reported = 0;
        auto& slider = window.Add<Slider>({}, {test.width, 16}, test.steps);
        slider.SetAction([&](int value) { reported = value; });
        // The drag ends at y = 100, well below the slider, and still sets the value. The move
        // after the release must leave it alone.
        driver.Drag({0, 5}, {test.x, 100});
        driver.Move({20, 5});
        EXPECT_EQ(slider.GetValue(), test.value) << test.width << " wide, " << test.steps << " steps";
        EXPECT_EQ(reported, test.value);
        // The next slider takes the same place, so this one has to go first.
        window.Destroy(slider);
    }
}

TEST_F(WidgetTest, AProgressBarFillsOrSweeps)
{
    auto& bar = window.Add<ProgressBar>({}, {104, 17});
    // Samples ten of the bar's 100 inner pixels, from x = 2 to x = 92, and gives a '#' for each
    // filled one.
    const auto filled = [&] {
        std::string row;
        for (int x = 2; x < 102; x += 10)
            row += PixelAt(x, 2) == 0xFFD820 ? '#' : '.';
        return row;
    };
    const struct {
        int progress, frames;
        const char* row;
    } cases[] = {{-1, 10, ".####....."}, {-1, 70, "##......##"}, {-1, 21, "####......"},
                 {50, 1, "#####....."},  {150, 1, "##########"}, {-2, 1, ".........."}};
    // One bar goes through all the cases. Setting -1 again does not restart the sweep, so its rows
    // show the block after 10, 80 and 101 frames in all. A progress of 150 fills the bar as 100
    // would, and -2 neither fills nor sweeps.
    for (const auto& test : cases) {
        bar.SetProgress(test.progress);
        driver.Frame(test.frames);
        EXPECT_EQ(filled(), test.row);
    }
}

TEST_F(WidgetTest, AProgressBarTruncatesItsFractions)
{
    auto& bar = window.Add<ProgressBar>({}, {104, 17}, 29);
    const auto filled = [&](int x) { return PixelAt(x, 2) == 0xFFD820; };
    driver.Frame();
    // The inner area starts at x = 2, so 28 whole pixels end at 29.
    EXPECT_TRUE(filled(29)); // 29 x 0.01 x 100 falls just short of 29 pixels
    EXPECT_FALSE(filled(30));

    // At 61.5 the block reaches a pixel past the bar's inner end, so it splits: 39 pixels there and 1 at the start.
    bar.SetProgress(ProgressBar::Indeterminate);
    driver.manager.timeStep = 0.5f;
    driver.Frame(121); // after the first frame's whole step
    // The block starts at 2 + 61 = 63, takes the pixels up to 101 and goes on at 2.
    EXPECT_TRUE(filled(2) && filled(63) && filled(101));
    EXPECT_FALSE(filled(3) || filled(62) || filled(102));
}

TEST_F(WidgetTest, ADropDownListsItsOptionsAndReportsThePick)
{
    std::vector<int> picked;
    auto& dropDown = window.Add<DropDown>({50, 50}, {80, 16});
    dropDown.SetAction([&](const DropDown::Option& option) { picked.push_back(option.value); });
    for (const DropDown::Option& option : {DropDown::Option{"Air", 1}, {"Air", 1}, {"Air", 2}, {"Heat", 3}})
        dropDown.AddOption(option);
    // No option has the value 9, so the choice stays empty with the value -1, and the action is
    // not called.
    dropDown.SetOption(9);
    EXPECT_EQ(dropDown.GetOption(), (DropDown::Option{"", -1}));

    driver.Click(dropDown);
    EXPECT_EQ(driver.Top()->position, Point(45, 47));
    // The height is three rows of 16 and one pixel more: the repeated "Air" with the value 1 is
    // listed once, while the "Air" with the value 2 is an option of its own.
    EXPECT_EQ(driver.Top()->size, Point(90, 49));
    driver.Click("Heat");
    driver.Click(dropDown);
    // Escape and a click outside both close the list without a report, which leaves "Heat" as the
    // single pick.
    driver.Key(key::Escape);
    driver.Click(dropDown);
    driver.Click({300, 300});
    EXPECT_TRUE(window.IsOnTop());
    EXPECT_EQ(picked, std::vector{3});
    EXPECT_EQ(dropDown.GetOption().text, "Heat");
}

/// A sheet with a row for each widget and a column for each state. To look at it, see UiDriver::Screenshot.
class WidgetSheet : public ToolkitTest {
protected:
    static constexpr Point Size{110, 17};

    // Adds one widget for each state, applies the state and compares its look with those before it
    // in the row. The arguments are passed on as they are rather than forwarded, because several
    // widgets are built from them and the first could otherwise move them away.
    template <class T, class... Args>
    void AddRow(const std::vector<std::function<void(T&)>>& states, Args&&... arguments)
    {
        std::vector<PixelBuffer> looks;
        for (const auto& state : states) {
            T& widget = window.Add<T>({5 + 124 * int(looks.size()), y}, Size, arguments...);
            state(widget);
            PixelBuffer look(Size.x, Size.y);
            // Sends the drawing to the buffer until the end of this pass. Drawing at an offset of
            // zero there makes looks comparable whatever the column.
            const Graphics::Redirect redirect(driver.graphics, look);
            widget.Draw({});
            EXPECT_EQ(std::ranges::count(looks, look), 0) << "row at " << y << ", column " << looks.size();
            looks.push_back(look);
        }
        y += 24;
    }

    int y = 5;
};

TEST_F(WidgetSheet, EveryStateOfAWidgetLooksDifferent)
{
    // These call the hooks without a pointer, so several widgets can look hovered or pressed at
    // the same time.
    const auto hover = [](Component& widget) { widget.MouseEntered({}); };
    const auto press = [](Component& widget) { widget.MousePressedOn({70, 8}, MouseButton::Left); };
    const auto rest = [](Component&) {};

    const auto disable = [](Button& button) { button.enabled = false; };
    // Wraps another state so that the button gets its icon before that state is applied.
    const auto withIcon = [](auto state) {
        return [state](Button& button) {
            button.SetIcon(Icon::Save);
            state(button);
        };
    };
    AddRow<Button>({rest, hover, press, disable, [](Button& b) { b.appearance.border = {0, 1, 1, 0}; }}, "Button");
    AddRow<Button>({withIcon(rest), withIcon(hover), withIcon(press), withIcon(disable)}, "A text too long to fit");
    // The label stands at x = 400 to keep clear of the row's three columns, which end at 363.
    AddRow<CopyTextButton>({rest, hover, press}, "12345", window.AddLabel({400, y}, Size, "Click to copy"));
    AddRow<Checkbox>({rest, hover, press, [](Checkbox& box) { box.SetIcon(Icon::Fire); }}, "Checkbox");
    AddRow<DropDown>({rest, hover, [](DropDown& d) { d.AddOption({"Option", 1}), d.SetOption(1); }});
    AddRow<Slider>({rest, press, [](Slider& slider) { slider.SetValue(10); }}, 10);
    const auto progress = [](int percent) { return [=](ProgressBar& bar) { bar.SetProgress(percent); }; };
    AddRow<ProgressBar>({rest, progress(30), progress(75), progress(100), progress(-1)}, 0, "Status");
    AddRow<RichLabel>({rest, [](RichLabel& l) { l.Align(HorizontalAlign::Left); }}, "A {a:x|\btlink}");
    AddRow<Textbox>({rest, [](Textbox& box) { box.SetText(""); }, [](Textbox& box) { box.SetHidden(true); },
                     [](Textbox& box) { box.appearance.icon = Icon::Search; },
                     [&](Textbox& box) { window.FocusComponent(&box), box.SelectAll(); }},
                    "Text", "[placeholder]");

    // The spinner and the panel are not compared with anything; they are there for the screenshot.
    window.Add<Spinner>({20, y + 10}, {24, 24});
    auto& panel = window.Add<ScrollPanel>({129, y}, {110, 60});
    auto& label = panel.Add<Label>({}, {104, Label::FitText},
                                   "A label that is wrapped over several lines, in a panel that "
                                   "is too low to show all of them at once.");
    label.Align(HorizontalAlign::Left, VerticalAlign::Top);
    label.SetMultiline(true);
    // The label's height is read after it has become multiline, since the wrapping decides how
    // tall it is.
    panel.innerSize.y = label.size.y + 4;
    hover(panel);
    driver.Frame(6);
    driver.Screenshot("widgets");
}

} // namespace
