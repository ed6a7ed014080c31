// Draws the showcase scene in every display preset, side by side: docs/images/display-presets.png.

#include "PictureProgram.h"
#include "common/System.h"
#include "render/Renderer.h"
#include "render/WallIcons.h"
#include "simulation/Simulation.h"
#include "support/Scenes.h"

#include <memory>

namespace {

// The extra row leaves room for the wall icons after the presets: 11 presets would give 4 rows,
// and 12 would give 5, with the icons alone in the last.
constexpr int Columns = 3, Rows = RenderPresetCount / Columns + 1;
constexpr int Gap = 6, CaptionHeight = 16;
// A tile includes the gap to its right and below it; the sheet adds the one at its left and top
// edges.
constexpr int TileWidth = XRES + Gap, TileHeight = CaptionHeight + YRES + Gap;

/// Trails and the light of fire take some frames to build up.
constexpr int DrawnFrames = 60;

// The renderer is given the address of the graphics beside it, so the graphics come first and a
// view must stay where it was made.
struct View {
    explicit View(Simulation& sim) : renderer(&graphics, &sim) {}

    Graphics graphics;
    Renderer renderer;
};

void PlaceTile(Surface& sheet, int index, const std::string& caption, const Surface& picture)
{
    // With 3 columns, index 4 lands in the second column of the second row.
    const int x = Gap + index % Columns * TileWidth, y = Gap + index / Columns * TileHeight;
    sheet.DrawText(x + 2, y + 2, caption, 255, 255, 255, 255);
    sheet.DrawImage(picture, x, y + CaptionHeight, 255);
}

PixelBuffer WallIconTile()
{
    PixelBuffer tile(XRES, YRES);
    for (int wall = 0; wall < WallTypeCount; wall++) {
        // Eight walls to a column: wall 10 is drawn at x = 90 + 240 = 330 and y = 44 + 80 = 124.
        const int x = 90 + wall / 8 * 240, y = 44 + wall % 8 * 40;
        tile.DrawImage(*GenerateWallIcon(wall, 26, 14), x, y, 255);
        tile.DrawText(x + 36, y + 3, wallTypes[wall].name, 192, 192, 192, 255);
    }
    return tile;
}

PixelBuffer DrawSheet()
{
    // All views share one simulation, so every tile shows the same moment.
    const auto sim = std::make_unique<Simulation>();
    std::vector<std::unique_ptr<View>> views;
    for (const RenderPreset& preset : Renderer::presets)
        views.emplace_back(std::make_unique<View>(*sim))->renderer.ApplyPreset(preset);

    BuildShowcase(*sim);
    for (int framesLeft = ShowcaseFrames; framesLeft > 0; framesLeft--) {
        TickReproducibly(*sim);
        // The frames before the last 60 are only simulated, which saves drawing them once for each
        // preset.
        if (framesLeft <= DrawnFrames)
            for (const auto& view : views) {
                view->renderer.ClearScreen();
                view->renderer.ComposeFrame();
            }
    }

    PixelBuffer sheet(Gap + Columns * TileWidth, Gap + Rows * TileHeight);
    sheet.FillRect(0, 0, sheet.width, sheet.height, 48, 48, 48, 255);
    for (int i = 0; i < RenderPresetCount; i++)
        PlaceTile(sheet, i, Renderer::presets[i].name, views[i]->renderer.DumpFrame());
    PlaceTile(sheet, RenderPresetCount, "Wall icons", WallIconTile());
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    FlushDenormalsToZero();
    return RunPictureProgram(argc, argv, DrawSheet);
}
