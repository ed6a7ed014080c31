/*
 * Cuts the masks of the built-in shapes and draws the outlines that follow the cursor. SetRadius
 * goes through Reshape, which clamps the radii, lets the virtual GenerateMask cut the shape and
 * drops the cached outline; DrawOutline builds that again when it is next needed. The previews of
 * lines, rectangles and fills are static and use no mask.
 */
#include "gui/game/brushes/Brush.h"

#include "gui/game/Crosshair.h"
#include "render/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

/// Clears the pixels for whose offset from the centre `inside` does not hold.
template <class Predicate>
void KeepOnly(BrushMask& mask, Predicate inside)
{
    auto pixel = mask.bitmap.begin();
    for (int v = -mask.radiusY; v <= mask.radiusY; v++)
        for (int u = -mask.radiusX; u <= mask.radiusX; u++)
            *pixel++ = inside(u, v) ? 255 : 0;
}

std::vector<unsigned char> OutlineOf(const BrushMask& mask)
{
    // Pixels beyond the mask count as uncovered, so a shape that touches the mask's border gets
    // its outline there.
    const auto covers = [&](int x, int y) {
        return ui::Point(x, y).IsWithin({mask.Width(), mask.Height()}) && mask.Covers(x, y);
    };
    std::vector<unsigned char> outline;
    outline.reserve(mask.bitmap.size());
    for (int y = 0; y < mask.Height(); y++)
        for (int x = 0; x < mask.Width(); x++) {
            const bool inner = covers(x - 1, y) && covers(x + 1, y) && covers(x, y - 1) && covers(x, y + 1);
            outline.push_back(covers(x, y) && !inner ? 255 : 0);
        }
    return outline;
}

} // namespace

void Brush::SetRadius(ui::Point radius)
{
    if (radius != GetRadius())
        Reshape(radius);
}

void Brush::Reshape(ui::Point radius)
{
    // In a constructor the virtual call below reaches only the version of the class being
    // constructed, so each shape has to call Reshape itself.
    mask = BrushMask(std::clamp(radius.x, 0, MaxRadius), std::clamp(radius.y, 0, MaxRadius));
    GenerateMask(mask);
    outline.clear();
}

void Brush::DrawOutline(Renderer& renderer, ui::Point position) const
{
    // A mask has at least one pixel, even at radius 0, so an empty outline can only mean one not
    // yet made.
    if (outline.empty())
        outline = OutlineOf(mask);
    const ui::Point corner = position - GetRadius();
    renderer.DrawContrastBitmap(outline, corner.x, corner.y, mask.Width(), mask.Height());
}

void Brush::DrawLineOutline(Renderer& renderer, ui::Point from, ui::Point to)
{
    renderer.DrawContrastLine(from.x, from.y, to.x, to.y);
}

void Brush::DrawRectOutline(Renderer& renderer, ui::Point corner1, ui::Point corner2)
{
    // No pixel may be drawn twice, which would undo its contrast.
    const auto [left, right] = std::minmax(corner1.x, corner2.x);
    const auto [top, bottom] = std::minmax(corner1.y, corner2.y);
    renderer.DrawContrastLine(left, top, right, top);
    if (bottom > top)
        renderer.DrawContrastLine(left, bottom, right, bottom);
    // With top 5 and bottom 6 both rows are drawn already, and nothing lies between them for the
    // sides.
    if (bottom - top < 2)
        return;
    renderer.DrawContrastLine(right, top + 1, right, bottom - 1);
    if (right > left)
        renderer.DrawContrastLine(left, top + 1, left, bottom - 1);
}

void Brush::DrawFillCursor(Renderer& renderer, ui::Point position)
{
    DrawCrosshair(renderer, position);
}

void EllipseBrush::GenerateMask(BrushMask& mask) const
{
    // Radii of 1024 make the product 2 to the power of 40, too much for an int. A radius of 0
    // turns both sides of the comparison into 0, which keeps the whole line.
    const std::int64_t rxSquared = mask.radiusX * mask.radiusX, rySquared = mask.radiusY * mask.radiusY;
    KeepOnly(mask, [&](int u, int v) { return u * u * rySquared + v * v * rxSquared <= rxSquared * rySquared; });
}

void TriangleBrush::GenerateMask(BrushMask& mask) const
{
    // A point lies inside when the three triangles that it makes with the sides add up to no more than the whole.
    const int rx = mask.radiusX, ry = mask.radiusY;
    // With both radii 4 the limit is 64: the apex (0, -4) gives 0 + 64 + 0 and stays, while (1,
    // -4) gives 8 + 64 + 8 and goes.
    KeepOnly(mask, [&](int u, int v) {
        const int left = 2 * ry * u + rx * (v + ry), right = rx * (v + ry) - 2 * ry * u, base = 2 * rx * (v - ry);
        return std::abs(left) + std::abs(base) + std::abs(right) <= 4 * rx * ry;
    });
}
