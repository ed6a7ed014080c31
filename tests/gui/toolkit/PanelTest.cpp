/*
 * Checks how a scroll panel moves, clips and hits its children, and how the wheel and the bar
 * scroll it. Positions are exact because movement goes by frames that the test counts out. The
 * panel covers x 10 to 109 and y 20 to 119, and can scroll by 1000 - 100 = 900.
 */
#include "gui/toolkit/ToolkitTest.h"

#include "gui/toolkit/Button.h"
#include "gui/toolkit/ScrollPanel.h"

using namespace ui;

namespace {

/// A view of 100 pixels onto 1000, so that the thumb is 10 long.
class ScrollPanelTest : public ToolkitTest {
protected:
    ScrollPanelTest() { panel.innerSize.y = 1000; }

    int Scrolled() const { return -panel.viewOffset.y; }

    // Takes `y` from the panel's top and leaves the button held, so that the caller decides when
    // to release it.
    void PressBarAt(int y)
    {
        driver.Move({50, 50});
        driver.Frame(6);
        driver.Move(panel.position + Point(97, y));
        driver.MouseDown();
    }

    ScrollPanel& panel = window.Add<ScrollPanel>({10, 20}, {100, 100});
};

TEST_F(ScrollPanelTest, ChildrenAreMovedClippedAndClickedWhereTheyShow)
{
    int clicks = 0;
    auto& button = panel.Add<Button>({5, 25}, {200, 20});
    button.appearance.backgroundInactive = {1, 2, 3};
    button.SetAction([&] { clicks++; });
    panel.SetScrollPosition(30);
    driver.Frame();
    // The top is at 20 + 25 - 30 = 15, above the panel's edge at 20. Of the rows 15 to 34 only 20
    // to 34 can be seen and clicked, so just the last click below counts.
    EXPECT_EQ(button.GetScreenPosition(), Point(15, 15));
    EXPECT_EQ(PixelAt(109, 20), 0x010203u);
    EXPECT_EQ(PixelAt(110, 20) | PixelAt(109, 19), 0u);

    for (Point at : {Point(20, 19), Point(110, 25), Point(20, 35), Point(20, 34)})
        driver.Click(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollPanelTest, AWheelStepGlidesToAStop)
{
    EXPECT_EQ(panel.GetScrollLimit(), ScrollPanel::Limit::Top);
    driver.Wheel({50, 50}, -1);
    EXPECT_EQ(Scrolled(), 2);
    driver.Frame(100);
    EXPECT_EQ(Scrolled(), 75); // 2 x 0.98^n stays above 0.5 for 69 ticks
    EXPECT_EQ(panel.GetScrollLimit(), ScrollPanel::Limit::None);

    driver.Wheel({50, 50}, -30);
    driver.Frame(30);
    EXPECT_EQ(Scrolled(), 900);
    EXPECT_EQ(panel.GetScrollLimit(), ScrollPanel::Limit::Bottom);

    // With nothing left to scroll, the next frame must bring the view back to the start.
    panel.innerSize.y = 0;
    driver.Frame();
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollPanelTest, TheThumbDragsAndSnapsBackOnTheLeft)
{
    PressBarAt(5);
    // The pointer has gone from 25 to 75. The thumb's 90 pixels of travel stand for 900, so 50
    // pixels scroll by 500.
    driver.Move({107, 75});
    EXPECT_EQ(Scrolled(), 500);
    driver.Move({10, 75});
    EXPECT_EQ(Scrolled(), 0);
    driver.MouseUp();
    driver.Move({107, 75});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollPanelTest, APressBesideTheThumbDrawsItThereWhileHeld)
{
    PressBarAt(30);
    driver.Frame(50);
    EXPECT_EQ(Scrolled(), 50);
    driver.MouseUp();
    driver.Frame(10);
    EXPECT_EQ(Scrolled(), 50);

    PressBarAt(30);
    // The view moves one pixel a frame, so without a stop it would reach 50 + 200 = 250.
    driver.Frame(200);
    EXPECT_EQ(Scrolled(), 201); // the thumb's top is at a tenth of this, so it just covers the point
    EXPECT_EQ(PixelAt(107, 20 + 25), 0xFFFFFFu);
}

} // namespace
