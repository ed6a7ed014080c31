/*
 * Draws the halos, glows, blurs, crosses and figure outlines that surround a particle's own pixel.
 * The public functions build their shapes from shared tables of unit directions and a few helpers:
 * one pair puts single pixels on the surface, by blending or by adding, and the others repeat that
 * along the axes, over a rounded diamond or as line segments. Light that should build up where
 * shapes overlap is added, while solid marks are blended. The functions keep no state between
 * calls.
 */
#include "render/ParticleShapes.h"

#include "simulation/FigureState.h"

#include <algorithm>
#include <array>

namespace {

using Corners = std::array<Spot, 4>;
// Both tables go round in order, because DrawHead joins neighbouring entries into an outline.
constexpr Corners sides = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr Corners corners = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

constexpr int BlobSideAlpha = 223, BlobCornerAlpha = 112;

void Blend(Surface& vid, int x, int y, Pixel colour, int alpha)
{
    vid.BlendPixel(x, y, RedOf(colour), GreenOf(colour), BlueOf(colour), alpha);
}

void Add(Surface& vid, int x, int y, Pixel colour, int alpha)
{
    vid.AddPixel(x, y, RedOf(colour), GreenOf(colour), BlueOf(colour), alpha);
}

// A distance of 0 hits the centre four times, once for each side, so DrawSpark's middle is about
// four times as bright as its first alpha.
void AddOnAxes(Surface& vid, Spot at, int distance, Pixel colour, int alpha)
{
    for (const Spot side : sides)
        Add(vid, at.x + side.x * distance, at.y + side.y * distance, colour, alpha);
}

/// Calls draw(x, y, city-block distance) for the pixels within `Reach` on either axis and `Distance` on both together.
template <int Reach, int Distance, typename Draw>
void ForEachWithin(Spot at, Draw draw)
{
    for (int dy = -Reach; dy <= Reach; dy++) {
        // The tighter limit wins: with a reach of 5 and a distance of 7, the middle row extends 5
        // pixels to each side, but the rows 5 above and below extend only 2.
        const int across = std::min(Reach, Distance - std::abs(dy));
        for (int dx = -across; dx <= across; dx++)
            draw(at.x + dx, at.y + dy, std::abs(dx) + std::abs(dy));
    }
}

void DrawArms(Surface& vid, Spot at, int firstDistance, Pixel colour, float brightness, float fade)
{
    constexpr float Blinding = 0x10000; // saturates even the faintest channel
    // `fade` must be below 1, or the loop would not end. With 90 and a fade of two thirds the
    // alphas run 90, 60, 40, 26 and so on. The clamp also keeps the conversion to int in range, as
    // a spark's brightness grows with an unbounded life.
    for (int distance = firstDistance; brightness > 0.5f; distance++, brightness *= fade)
        AddOnAxes(vid, at, distance, colour, int(std::min(brightness, Blinding)));
}

void DrawSegment(Surface& vid, std::optional<Spot> from, std::optional<Spot> to, Pixel colour)
{
    if (from && to)
        vid.DrawLine(from->x, from->y, to->x, to->y, RedOf(colour), GreenOf(colour), BlueOf(colour), 255);
}

void DrawHead(Surface& vid, Spot at, const Corners& directions, Pixel colour)
{
    constexpr int Radius = 2;
    const auto corner = [&](std::size_t n) {
        // The index wraps, so that the last corner is joined to the first and the outline closes.
        const Spot direction = directions[n % directions.size()];
        return Spot{at.x + direction.x * Radius, at.y + direction.y * Radius};
    };
    for (std::size_t n = 0; n < directions.size(); n++)
        DrawSegment(vid, corner(n), corner(n + 1), colour);
}

std::optional<Spot> SpotOf(const FigureState& figure, LimbId limb)
{
    return Spot::Truncated(figure.limbs[limb].x, figure.limbs[limb].y);
}

void DrawJetBoots(Surface& vid, const FigureState& figure)
{
    constexpr Pixel Firing = 0x00FF00, Idle = 0xFF0000, Boot = 0xFF00FF;
    const std::pair<std::optional<Spot>, int> boots[] = {
        {SpotOf(figure, FirstFoot), CONTROL_LEFT | CONTROL_UP},
        {SpotOf(figure, SecondFoot), CONTROL_RIGHT | CONTROL_UP},
    };
    // Both feet are drawn before either halo. In a single loop, the second foot's opaque pixel
    // could wipe out part of the first one's halo when the feet are close together.
    for (const auto& [foot, firedBy] : boots)
        if (foot)
            Blend(vid, foot->x, foot->y, figure.control & firedBy ? Firing : Idle, 255);
    for (const auto& [foot, firedBy] : boots)
        if (foot)
            DrawHalo(vid, *foot, Boot, BlobSideAlpha, BlobCornerAlpha);
}

} // namespace

void DrawHalo(Surface vid, Spot at, Pixel colour, int sideAlpha, int cornerAlpha)
{
    for (const Spot side : sides)
        Blend(vid, at.x + side.x, at.y + side.y, colour, sideAlpha);
    for (const Spot corner : corners)
        Blend(vid, at.x + corner.x, at.y + corner.y, colour, cornerAlpha);
}

void DrawBlob(Surface vid, Spot at, Pixel colour)
{
    Blend(vid, at.x, at.y, colour, 255);
    DrawHalo(vid, at, colour, BlobSideAlpha, BlobCornerAlpha);
}

void DrawGlow(Surface vid, Spot at, Pixel colour, int alpha)
{
    // At alpha 255 the centre gets 192, the four sides 96 + 5 and the remaining pixels 5. Below 51
    // the division leaves nothing for the wide part.
    Add(vid, at.x, at.y, colour, alpha * 192 / 255);
    AddOnAxes(vid, at, 1, colour, alpha * 96 / 255);
    ForEachWithin<5, 7>(at, [&](int x, int y, int distance) {
        if (distance > 0)
            Add(vid, x, y, colour, alpha / 51);
    });
}

void DrawBlur(Surface vid, Spot at, Pixel colour)
{
    // The blends stack by distance: the centre gets 30, its neighbours 30 and then 20, distance 2
    // gets 20 and then 10, and distance 3 just 20.
    ForEachWithin<3, 3>(at, [&](int x, int y, int distance) {
        if (distance < 2)
            Blend(vid, x, y, colour, 30);
        if (distance > 0)
            Blend(vid, x, y, colour, 20);
        if (distance == 2)
            Blend(vid, x, y, colour, 10);
    });
}

void DrawSpark(Surface vid, Spot at, Pixel colour, float brightness)
{
    DrawArms(vid, at, 0, colour, brightness, 0.6666667f);
}

void DrawFlare(Surface vid, Spot at, Pixel colour, float brightness, float fade)
{
    // A brightness of 50 gives 200 for the core, 100 beside it and 50 at the corners; at 100 the
    // core is already capped at 255.
    const auto alpha = [=](float factor) { return ToInt(std::min(brightness * factor, 255.0f)); };
    Blend(vid, at.x, at.y, colour, alpha(4));
    DrawHalo(vid, at, colour, alpha(2), alpha(1));
    // The arms start beside the core and are added on top of the halo's sides.
    DrawArms(vid, at, 1, colour, std::min(brightness, 255.0f), fade);
}

void DrawSquareHead(Surface vid, Spot at, Pixel colour)
{
    DrawHead(vid, at, corners, colour);
}

void DrawDiamondHead(Surface vid, Spot at, Pixel colour)
{
    DrawHead(vid, at, sides, colour);
}

void DrawLegs(Surface vid, Spot at, const FigureState& figure, Pixel colour)
{
    // The head reaches 2 pixels from its centre, so the legs start just below it.
    const Spot hip = {at.x, at.y + 3};
    for (const auto& [knee, foot] : {std::pair(FirstKnee, FirstFoot), std::pair(SecondKnee, SecondFoot)}) {
        // When the knee has no spot, both segments of that leg are left out.
        DrawSegment(vid, hip, SpotOf(figure, knee), colour);
        DrawSegment(vid, SpotOf(figure, knee), SpotOf(figure, foot), colour);
    }
    if (figure.jetBoots)
        DrawJetBoots(vid, figure);
}
