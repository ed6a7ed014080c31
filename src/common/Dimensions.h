#pragma once

/// The field, in pixels.
constexpr int XRES = 612;
constexpr int YRES = 384;

/// Air, walls and gravity live on a coarser grid of square cells.
constexpr int CELL = 4;
constexpr int XCELLS = XRES / CELL;
constexpr int YCELLS = YRES / CELL;

/// The window: the field, the menu column on its right and the button bar below it.
constexpr int MenuColumnWidth = 17;
constexpr int BottomBarHeight = 40;
constexpr int ScreenWidth = XRES + MenuColumnWidth;
constexpr int ScreenHeight = YRES + BottomBarHeight;

constexpr bool InField(int x, int y)
{
    return unsigned(x) < unsigned(XRES) && unsigned(y) < unsigned(YRES);
}

constexpr bool InCellGrid(int cellX, int cellY)
{
    return unsigned(cellX) < unsigned(XCELLS) && unsigned(cellY) < unsigned(YCELLS);
}
