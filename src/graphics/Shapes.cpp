#include "graphics/BlendRun.h"
#include "graphics/Clip.h"
#include "graphics/Surface.h"

#include <cmath>
#include <utility>

namespace {

/// The rounding of a line depends on every step before, so it is walked even through this many pixels outside the
/// surface. Only what lies further out is passed in one jump.
constexpr int LineRunUp = 1 << 14;

/// Calls plot(major, minor) along a line that is at least as long on the major axis as on the minor one, for the
/// points with both coordinates on a surface of the given size.
template <typename Plot>
void WalkAlongMajorAxis(Wide major, Wide minor, Wide lastMajor, Wide lastMinor, int majorSize, int minorSize, Plot plot)
{
    if (major > lastMajor) {
        std::swap(major, lastMajor);
        std::swap(minor, lastMinor);
    }
    const int step = minor < lastMinor ? 1 : -1;
    const float slope = major == lastMajor ? 0 : float(std::abs(lastMinor - minor)) / float(lastMajor - major);
    float error = 0;

    if (major < -LineRunUp) {
        const double rise = double(slope) * double(-LineRunUp - major);
        const double steps = std::floor(rise + 0.5);
        major = -LineRunUp;
        minor += step * Wide(steps);
        error = float(rise - steps);
    }

    for (lastMajor = std::min<Wide>(lastMajor, majorSize - 1); major <= lastMajor; major++) {
        if (major >= 0 && minor >= 0 && minor < minorSize)
            plot(int(major), int(minor));
        error += slope;
        if (error >= 0.5f) {
            minor += step;
            error -= 1;
        }
    }
}

/// Calls plot(x, y) for the points of the line that lie on the surface.
template <typename Plot>
void WalkLine(const Surface& surface, Wide x1, Wide y1, Wide x2, Wide y2, Plot plot)
{
    if (std::abs(x2 - x1) < std::abs(y2 - y1))
        WalkAlongMajorAxis(y1, x1, y2, x2, surface.height, surface.width, [&](int y, int x) { plot(x, y); });
    else
        WalkAlongMajorAxis(x1, y1, x2, y2, surface.width, surface.height, plot);
}

void FillBox(Surface& surface, Wide x, Wide y, Wide w, Wide h, Pixel colour, int alpha)
{
    const Interval columns = Clip(x, w, surface.width), rows = Clip(y, h, surface.height);
    if (columns.Size() == 0)
        return;
    for (int row = rows.begin; row < rows.end; row++) {
        const std::span<Pixel> run(&surface.At(columns.begin, row), columns.Size());
        if (alpha == 255)
            std::fill(run.begin(), run.end(), colour);
        else if (unsigned(alpha) < 255)
            BlendRun(run.data(), columns.Size(), colour, alpha);
        else
            for (Pixel& pixel : run)
                pixel = Blended(pixel, colour, alpha);
    }
}

/// How far an ellipse reaches up and down at `offset` columns from its centre; 0 beyond its sides.
Wide EllipseReach(Wide offset, int rx, int ry)
{
    const auto square = [](double value) { return value * value; };
    const double across = square(double(offset) * ry), limit = square(double(rx) * ry);
    Wide inside = 0, outside = Wide(ry) + 1;
    while (outside - inside > 1) {
        const Wide middle = (inside + outside) / 2;
        (square(double(middle) * rx) + across <= limit ? inside : outside) = middle;
    }
    return inside;
}

/// Calls draw(column, distance from the centre) for the ellipse's columns that lie on the surface.
template <typename Draw>
void ForEachEllipseColumn(const Surface& surface, Wide x, Wide rx, int ry, Draw draw)
{
    if (ry < 0)
        return;
    const Interval columns = Clip(x - rx, 2 * rx + 1, surface.width);
    for (int column = columns.begin; column < columns.end; column++)
        draw(column, std::abs(column - x));
}

} // namespace

void Surface::Clear()
{
    const std::span<Pixel> all = Pixels();
    std::fill(all.begin(), all.end(), 0);
}

void Surface::DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
    const Pixel colour = MakePixel(r, g, b);
    WalkLine(*this, x1, y1, x2, y2, [&](int x, int y) { At(x, y) = Blended(At(x, y), colour, a); });
}

void Surface::DrawContrastLine(int x1, int y1, int x2, int y2)
{
    WalkLine(*this, x1, y1, x2, y2, [&](int x, int y) { ContrastPixel(x, y); });
}

void Surface::DrawRect(int x, int y, int w, int h, int r, int g, int b, int a)
{
    if (w < 1 || h < 1)
        return;
    const Pixel colour = MakePixel(r, g, b);
    FillBox(*this, x, y, w, 1, colour, a);
    FillBox(*this, x, Wide(y) + h - 1, w, 1, colour, a);
    FillBox(*this, x, Wide(y) + 1, 1, h - 2, colour, a);
    FillBox(*this, Wide(x) + w - 1, Wide(y) + 1, 1, h - 2, colour, a);
}

void Surface::FillRect(int x, int y, int w, int h, int r, int g, int b, int a)
{
    FillBox(*this, x, y, w, h, MakePixel(r, g, b), a);
}

void Surface::ClearRect(int x, int y, int w, int h)
{
    FillBox(*this, Wide(x) + 1, Wide(y) + 1, Wide(w) - 1, Wide(h) - 1, 0, 255);
}

void Surface::DrawCircle(int x, int y, int rx, int ry, int r, int g, int b, int a)
{
    const Pixel colour = MakePixel(r, g, b);
    ForEachEllipseColumn(*this, x, rx, ry, [&](int column, Wide offset) {
        // Each column starts where its outer neighbour ended, which leaves no gaps.
        const Wide from = offset == rx ? 0 : EllipseReach(offset + 1, rx, ry), to = EllipseReach(offset, rx, ry);
        const Wide fromBelow = std::max<Wide>(from, 1);
        FillBox(*this, column, y - to, 1, to - from + 1, colour, a);
        FillBox(*this, column, y + fromBelow, 1, to - fromBelow + 1, colour, a);
    });
}

void Surface::FillCircle(int x, int y, int rx, int ry, int r, int g, int b, int a)
{
    const Pixel colour = MakePixel(r, g, b);
    ForEachEllipseColumn(*this, x, rx, ry, [&](int column, Wide offset) {
        const Wide reach = EllipseReach(offset, rx, ry);
        FillBox(*this, column, y - reach, 1, 2 * reach + 1, colour, a);
    });
}
