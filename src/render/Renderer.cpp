/*
 * Composes a frame by drawing its layers in a fixed order onto the screen, or onto a spare buffer
 * when gravity is to bend the picture. It also keeps the trails of the persistent display, reads
 * pixels back and draws contrast overlays for the caller.
 */
#include "render/Renderer.h"

#include "graphics/Clip.h"

#include <algorithm>
#include <utility>

Renderer::Renderer(Graphics* graphics, Simulation* sim) : GraphicsContext(sim), vid(*graphics)
{
    SetRenderModes({RENDER_BASC, RENDER_FIRE});
}

void Renderer::ClearScreen()
{
    vid.Clear();
}

void Renderer::ComposeFrame()
{
    if (!sim)
        return;
    // A script's graphics function may change the modes in mid-frame. The drawing target is chosen once, but trails
    // are only kept while they are still wanted, lest switching them off leave some to reappear later.
    const bool lensing = displayMode & DISPLAY_WARP;
    const Surface screen = vid;

    if (displayMode & DISPLAY_PERS)
        vid.DrawImage(persistentVid, 0, 0, 255);
    if (lensing) {
        vid = warpVid;
        vid.Clear();
    }

    DrawAir();
    DrawGravityField();
    DrawWalls();
    DrawGrid();
    DrawParticles();
    if (displayMode & DISPLAY_PERS)
        FadeIntoTrails();
    DrawFire();
    DrawFlash();
    DrawGravityZones();
    DrawSigns();

    if (lensing) {
        // The screen must be the target again before lensing, which reads the spare buffer and
        // draws to `vid`.
        vid = screen;
        DrawGravityLensing(warpVid);
    }
}

void Renderer::FinishFrame()
{
    if (zoomEnabled)
        DrawZoom();
}

void Renderer::FadeIntoTrails()
{
    const std::span<Pixel> trails = persistentVid.Pixels();
    const auto* const channels = reinterpret_cast<const unsigned char*>(vid.pixels);
    // Works on bytes, so each channel loses 1 per frame and stops at 0: a trail of 200 is gone
    // after 200 frames. The trails set the length, so `vid` must have the same row width and at
    // least as many rows.
    std::transform(channels, channels + trails.size_bytes(), reinterpret_cast<unsigned char*>(trails.data()),
                   [](unsigned char channel) -> unsigned char { return channel - (channel > 0); });
}

void Renderer::ClearAccumulation()
{
    fire.Clear();
    persistentVid.Clear();
}

void Renderer::SampleColourAt(int x, int y)
{
    sampledColour = vid.Contains(x, y) ? vid.At(x, y) : 0;
}

PixelBuffer Renderer::DumpFrame() const
{
    PixelBuffer frame(XRES, YRES);
    frame.DrawImage(vid, 0, 0, 255);
    return frame;
}

void Renderer::DrawContrastRect(int x, int y, int w, int h)
{
    const Interval columns = Clip(x, w, XRES), rows = Clip(y, h, YRES);
    for (int row = rows.begin; row < rows.end; row++)
        for (int column = columns.begin; column < columns.end; column++) {
            // Counted from the unclipped corner, so the dots and edges stay in place when part of
            // the rectangle is cut off.
            const int i = column - x, j = row - y;
            if ((i == 0 || j == 0 || i == w - 1 || j == h - 1) && (i + j) % 2 == 0)
                vid.ContrastPixel(column, row);
        }
}

void Renderer::DrawContrastBitmap(std::span<const unsigned char> mask, int x, int y, int w, int h)
{
    const Interval columns = Clip(x, w, XRES), rows = Clip(y, h, YRES);
    for (int row = rows.begin; row < rows.end; row++)
        for (int column = columns.begin; column < columns.end; column++)
            if (mask[std::size_t(row - y) * w + (column - x)])
                vid.ContrastPixel(column, row);
}
