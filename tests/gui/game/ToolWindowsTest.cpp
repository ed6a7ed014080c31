/*
 * Opens the small windows that belong to the tools, works them with simulated input and checks
 * both what they show and what they change in the simulation or the model. A plain window lies
 * beneath them in place of the game screen. When it is on top again, the window above it has
 * closed, which is how the tests tell an accepted or cancelled window from one that stays open.
 * The later tests put single widgets straight onto that window and click them there.
 */
#include "ModelFixture.h"
#include "gui/game/widgets/SplitButton.h"
#include "gui/game/widgets/ToolButton.h"
#include "gui/game/windows/ColourPickerActivity.h"
#include "gui/game/windows/ElementSearchActivity.h"
#include "gui/game/windows/SignWindow.h"
#include "gui/toolkit/DropDown.h"
#include "gui/toolkit/Textbox.h"

#include <cstring>

using testing::ElementsAre;
using ui::MouseButton;

namespace {

/// Stands in for the game screen.
struct Backdrop : ui::Window {
    Backdrop() : Window({0, 0}, ui::ScreenSize) { Show(); }
    // Keeps the latest text instead of drawing it, so that a test can read it after the click.
    void ShowToolTip(ui::Component&, ui::Point, const std::string& text) override { toolTip = text; }

    std::string toolTip;
};

class ToolWindowsTest : public ModelFixture {
protected:
    void ClickWith(const std::string& tool, ui::Point at)
    {
        ToolNamed(tool).Click(sim(), model->GetBrush(), at);
        driver.Frame();
    }

    void OpenSearch(std::string_view query)
    {
        // The window passes the slot along with the tool, so the button that was clicked decides
        // where the tool goes.
        ui::Open<ElementSearchActivity>(*model, [&](int slot, Tool* tool) { model->SetActiveTool(slot, tool); });
        driver.Type(query);
        driver.Frame();
    }

    // Joins the texts in the order of the boxes, each followed by a space. In the colour picker
    // that is red, green, blue and alpha.
    std::string BoxTexts()
    {
        std::string texts;
        for (const ui::Textbox* box : driver.All<ui::Textbox>())
            texts += box->GetText() + " ";
        return texts;
    }

    Backdrop backdrop;
};

TEST_F(ToolWindowsTest, ASignIsMadeEditedMovedAndDeleted)
{
    ClickWith("DEFAULT_UI_SIGN", {100, 100});
    // Confirming without any text must leave no sign behind.
    driver.Key(ui::key::Return);
    EXPECT_TRUE(sim().signs.empty());

    ClickWith("DEFAULT_UI_SIGN", {100, 100});
    EXPECT_EQ(driver.Find("Delete"), nullptr);
    driver.Type("Hello");
    driver.Click(*driver.All<ui::DropDown>().at(0));
    driver.Click("\x9D Left");
    driver.Click("OK");
    ASSERT_THAT(sim().signs, ElementsAre(Sign("Hello", 100, 100, Sign::Left)));

    // The box reaches from (100, 82) down to y = 97, and its border is not part of it.
    ClickWith("DEFAULT_UI_SIGN", {100, 90});
    EXPECT_TRUE(driver.Shows("New sign"));
    // A click outside the window closes it, so the next click reaches the simulation again.
    driver.Click({5, 5});
    ClickWith("DEFAULT_UI_SIGN", {101, 90});
    driver.Type("!");
    driver.Screenshot("sign");
    driver.Click("Move");
    driver.Move({30, 383});
    // Row 384 is just below the field, so the sign stays at the last valid point, (30, 383).
    // Escape does not end the move; the click does, and the sign's window is back on top.
    driver.Move({50, 384});
    driver.Key(ui::key::Escape);
    driver.Click({50, 384});
    ASSERT_TRUE(driver.Top<SignWindow>());
    driver.Key(ui::key::Escape);
    ASSERT_THAT(sim().signs, ElementsAre(Sign("Hello!", 30, 383, Sign::Left)));

    // Fills the list up to its limit but keeps the first sign. A click on an empty spot then opens
    // nothing, while the existing sign can still be opened: its box now starts at y = 383 - 18 =
    // 365, so (35, 370) hits it.
    sim().signs.resize(MaxSigns, Sign("Other", 300, 100, Sign::Left));
    ClickWith("DEFAULT_UI_SIGN", {200, 200});
    EXPECT_TRUE(backdrop.IsOnTop());
    ClickWith("DEFAULT_UI_SIGN", {35, 370});
    driver.Click("Delete");
    EXPECT_EQ(sim().signs, std::vector(MaxSigns - 1, Sign("Other", 300, 100, Sign::Left)));
}

TEST_F(ToolWindowsTest, PropertiesAreReadByKindAndSpreadOverConnectedParticles)
{
    // The values are positions in the window's list, counted from 0 in steps of the Down key. 14
    // steps go past the end and have to stop on the last row, the same one as Dcolour.
    enum Row { Type, Life, Ctype, Temp = 7, Flags, Tmp, Dcolour = 11, BeyondTheLast = 14 };
    constexpr auto BadValue = "Could not set property: Invalid value provided";
    constexpr auto BadType = "Could not set property: Invalid Particle Type";
    const struct {
        Row row;
        const char* text;
        std::function<void(Particle&)> change;
        const char* error = "";
    } cases[] = {
        {Type, "wood", [](Particle& part) { part.type = QX_WOOD; }},
        {Ctype, "WATR", [](Particle& part) { part.ctype = QX_WATR; }},
        {Life, " -12abc", [](Particle& part) { part.life = -12; }},
        {Tmp, "0x1f", [](Particle& part) { part.tmp = 31; }},
        {Temp, "1e3", [](Particle& part) { part.temp = 1000; }},
        {BeyondTheLast, "#FF102030", [](Particle& part) { part.dcolour = 0xFF102030; }},
        {Dcolour, "0X10"},
        {Tmp, ""},
        {Type, "#1000", {}, BadType},
        {Type, "255", {}, BadType},
        {Type, "-1", {}, BadType},
        {Tmp, "WATR", {}, BadValue},
        {Tmp, "99999999999", {}, BadValue},
        {Flags, "#", {}, BadValue},
        {Temp, "hot", {}, BadValue},
    };
    for (const auto& [row, text, change, error] : cases) {
        SCOPED_TRACE(text);
        sim().ClearSim();
        Put(50, 50, QX_METL);
        // The click goes to the neighbour at (50, 50), so a change in this particle shows that the
        // value has spread. The one at x = 60 touches neither and must keep every field.
        const Particle &connected = Put(51, 50, QX_METL), &apart = Put(60, 50, QX_METL);
        Particle expected = connected;
        const Particle untouched = apart;
        if (change)
            change(expected);

        ClickWith("DEFAULT_UI_PROPERTY", {50, 50});
        driver.Key(ui::key::Up);
        for (int step = 0; step < row; step++)
            driver.Key(ui::key::Down);
        driver.Type(text);
        driver.Screenshot("property");
        driver.Key(ui::key::Return);

        EXPECT_EQ(driver.DialogueText(), error);
        // Comparing the whole particle also catches a change to a field that the case did not
        // name.
        EXPECT_EQ(std::memcmp(&connected, &expected, sizeof expected), 0);
        EXPECT_EQ(std::memcmp(&apart, &untouched, sizeof untouched), 0);
        // The error dialogue has to go first, or the next case would type into it.
        if (*error)
            driver.Click("Dismiss");
        ASSERT_TRUE(backdrop.IsOnTop());
    }
}

TEST_F(ToolWindowsTest, TheSearchListsMatchesAndGivesThemToTheClickingButton)
{
    OpenSearch("");
    driver.Screenshot("element-search");
    ASSERT_EQ(driver.All<ToolButton>().size(), 84u);
    EXPECT_EQ(driver.All<ToolButton>().back()->position, ui::Point(196, 259));
    // Typed into the window that is still open. The capital U shows that case does not matter.
    driver.Type("dUs");
    EXPECT_EQ(driver.Get<ToolButton>("DUST").GetSelectionState(), LeftTool);
    driver.Click("DUST", MouseButton::Middle);
    EXPECT_EQ(ActiveTool(AlternateTool), "DEFAULT_QX_DUST");

    // No menu offers this element, so the search has to find it by another way than the model's
    // lookup.
    ASSERT_EQ(model->FindToolByIdentifier("DEFAULT_QX_MORT"), nullptr) << "in no menu";
    OpenSearch("mort");
    driver.Key(ui::key::Return);
    EXPECT_EQ(ActiveTool(LeftTool), "DEFAULT_QX_MORT");

    OpenSearch("no such");
    // With no match, OK keeps the window open, while Return closes it without choosing. Otherwise
    // the Escape further down would not bring the backdrop to the top.
    driver.Click("OK");
    EXPECT_FALSE(backdrop.IsOnTop());
    driver.Key(ui::key::Return);
    OpenSearch("watr");
    driver.Key(ui::key::Escape);
    EXPECT_TRUE(backdrop.IsOnTop());
    EXPECT_EQ(ActiveTool(LeftTool), "DEFAULT_QX_MORT");
}

TEST_F(ToolWindowsTest, TheColourPickerFollowsThePointerAndTheBoxes)
{
    std::vector<ui::Colour> picked;
    const auto open = [&] {
        return ui::Open<ColourPickerActivity>(ui::Colour(0, 0, 255, 200), [&](ui::Colour c) { picked.push_back(c); })
            .position;
    };
    const ui::Point field = open() + ui::Point(5, 5);
    driver.Frame();
    driver.Screenshot("colour-picker");
    EXPECT_TRUE(driver.Shows("0xC80000FF"));
    // Row 130 lies in the gap between the colour field and the value strip, so nothing changes.
    driver.Click(field + ui::Point(0, 130));
    EXPECT_EQ(BoxTexts(), "0 0 255 200 ");
    driver.Click(field + ui::Point(40, 128));
    EXPECT_EQ(BoxTexts(), "255 255 255 200 ");
    // The drag leaves the window, yet the marker keeps following and stops at the edge: hue 0 at
    // full saturation, which is red. The drag on the strip likewise stops at value 0.
    driver.Drag(field + ui::Point(40, 40), {0, 0});
    EXPECT_EQ(BoxTexts(), "255 0 0 200 ");
    driver.Drag(field + ui::Point(100, 140), {0, 0});
    EXPECT_EQ(BoxTexts(), "0 0 0 200 ");

    driver.Click(*driver.All<ui::Textbox>().at(1));
    driver.Key(ui::key::End);
    // Appended to the 0 already there, the number reads 300 and is cut to 255. Four Backspaces are
    // more than its digits need, so the 7 stands alone.
    driver.Type("300");
    EXPECT_EQ(BoxTexts(), "0 255 0 200 ");
    for (int digit = 0; digit < 4; digit++)
        driver.Key(ui::key::Backspace);
    driver.Type("7");
    driver.Click("Done");

    open();
    // Closing with Escape must not report a colour, so the list keeps its single entry.
    driver.Key(ui::key::Escape);
    EXPECT_TRUE(backdrop.IsOnTop());
    EXPECT_THAT(picked, ElementsAre(ui::Colour(0, 7, 0, 200)));
}

TEST_F(ToolWindowsTest, TheColourPickerDragsBothMarkersOnceBothAreasArePressed)
{
    const ui::Point field =
        ui::Open<ColourPickerActivity>(ui::Colour(0, 0, 0, 255), nullptr).position + ui::Point(5, 5);
    driver.Frame();
    // The right button takes the strip and, while it is held, the left button takes the field.
    // From then on one pointer position sets the hue and the value together.
    driver.Move(field + ui::Point(171, 140));
    driver.MouseDown(MouseButton::Right);
    driver.Move(field + ui::Point(171, 0));
    driver.MouseDown(MouseButton::Left);
    EXPECT_EQ(BoxTexts(), "0 0 171 255 ") << "hue 240, full saturation, value 171";
    driver.Move(field);
    EXPECT_EQ(BoxTexts(), "0 0 0 255 ") << "the value follows the field's marker";

    // The middle button was never pressed, but its release counts all the same.
    driver.MouseUp(MouseButton::Middle);
    driver.Move(field + ui::Point(60, 60));
    EXPECT_EQ(BoxTexts(), "0 0 0 255 ") << "one release ends both drags";
}

TEST_F(ToolWindowsTest, TheColourPickerMarksTheLastHueAndValueInsideTheirAreas)
{
    // Hue 359, full saturation and value: both markers stand at their area's right edge.
    const ui::Point window = ui::Open<ColourPickerActivity>(ui::Colour(255, 0, 1, 255), nullptr).position;
    driver.Frame();
    const auto at = [&](int x, int y) { return driver.graphics.At(window.x + x, window.y + y); };
    constexpr Pixel DarkMark = 0x404040;
    const ui::Point mark{5 + 255, 5};
    EXPECT_NE(at(mark.x, mark.y), DarkMark) << "the cross leaves its centre free";
    // The arms begin next to the centre and are 5 pixels long, so the sixth pixel below is free
    // again.
    for (const ui::Point arm : {ui::Point(0, 1), {0, 5}, {-1, 0}, {-5, 0}, {1, 0}})
        EXPECT_EQ(at(mark.x + arm.x, mark.y + arm.y), DarkMark) << arm.x << " " << arm.y;
    EXPECT_NE(at(mark.x, mark.y + 6), DarkMark);

    // The strip's marker covers only its last two columns, 254 and 255.
    for (const int y : {137, 146})
        EXPECT_THAT(std::tuple(at(5 + 253, y), at(5 + 254, y), at(5 + 255, y)),
                    testing::FieldsAre(testing::Ne(DarkMark), DarkMark, DarkMark))
            << y;
}

TEST_F(ToolWindowsTest, AToolButtonShowsTheSlotThatItsActionSaw)
{
    auto& button = backdrop.Add<ToolButton>({10, 10}, ToolButton::Size);
    button.ShowTool(ToolNamed("DEFAULT_UI_PROPERTY"));
    int seen = NoToolSlot;
    // The action records the state as it runs, so the slot has to be set before the action is
    // called.
    button.SetAction([&] { seen = button.GetSelectionState(); });
    const std::tuple<MouseButton, int, Pixel> clicks[] = {
        {MouseButton::Right, 1, 0x0000FF}, {MouseButton::Middle, 2, 0x00FF00}, {MouseButton::Left, 0, 0xFF0000}};
    for (const auto& [mouseButton, slot, border] : clicks) {
        driver.Click(button, mouseButton);
        EXPECT_EQ(seen, slot);
        EXPECT_EQ(driver.graphics.At(10, 10), border);
    }
    EXPECT_EQ(driver.graphics.At(12, 12), 0xFEA900u);
}

TEST_F(ToolWindowsTest, ASplitButtonActsAndExplainsByPart)
{
    auto& button = backdrop.Add<SplitButton>({10, 10}, {100, 15}, "Save", "first", "second", 19);
    std::string acted;
    button.SetSplitActions([&] { acted += "left "; }, [&] { acted += "right "; });
    const auto clickAt = [&](int x) {
        driver.Click({10 + x, 15});
        return backdrop.toolTip;
    };
    EXPECT_EQ(clickAt(18), "first");
    EXPECT_EQ(clickAt(19), "second");
    // Hiding the split changes only the explanation: the left part still runs the left action, but
    // the tip is that of the right one. The disabled button below adds nothing to the record.
    button.splitVisible = false;
    EXPECT_EQ(clickAt(18), "second");
    button.enabled = false;
    clickAt(18);
    EXPECT_EQ(acted, "left right left ");
}

} // namespace
