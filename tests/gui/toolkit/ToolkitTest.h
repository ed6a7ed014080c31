#pragma once

#include "support/UiDriver.h"

#include <gtest/gtest.h>

/// An empty window that fills the screen, so that its coordinates are the screen's.
class ToolkitTest : public testing::Test {
protected:
    ToolkitTest() { window.Show(); }

    Pixel PixelAt(int x, int y) const { return driver.graphics.At(x, y); }

    UiDriver driver;
    ui::Window window{{}, ui::ScreenSize};
};
