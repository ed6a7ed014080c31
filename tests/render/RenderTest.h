#pragma once

#include "render/Renderer.h"
#include "render/ScriptGraphicsHook.h"
#include "support/FieldTest.h"

#include <algorithm>
#include <functional>
#include <map>

/// A field, a renderer for it, and an element whose look the test decides.
class RenderTest : public FieldTest {
protected:
    static constexpr int Probe = QX_DMND;
    static constexpr unsigned EveryMode = ~PMODE_BLOB;

    void Draw()
    {
        ren.ClearScreen();
        ren.ComposeFrame();
        ren.FinishFrame();
    }

    Pixel PixelAt(int x, int y) const { return screen.At(x, y); }
    long LitPixels() const { return std::ranges::count_if(screen.Pixels(), std::identity()); }

    /// Gives all particles of the probe element this look, with the fire colour (200, 100, 40).
    void ProbeLooks(unsigned pixelMode, Pixel colour, int alpha = 255, int fireAlpha = 0)
    {
        ren.graphicsCache[Probe] = {pixelMode, alpha, RedOf(colour), GreenOf(colour), BlueOf(colour), fireAlpha, 200,
                                    100,       40};
    }

    /// Makes the probe's graphics function a script's, which does `act` whenever a probe is drawn.
    void ScriptProbeGraphics(std::function<void()> act)
    {
        script.act = std::move(act);
        script.hasGraphicsFunction[Probe] = true;
        sim.elements[Probe].Graphics = [](GraphicsContext&, Particle&, ParticleLook&) { return Looks::PerType; };
        ren.scriptHook = &script;
    }

    /// A part of the screen as rows of letters: '.' for black, '?' for a colour that the legend lacks.
    std::string Picture(int left, int top, int width, int height, const std::map<Pixel, char>& legend) const
    {
        return PictureOf(screen, left, top, width, height, legend);
    }

    static std::string PictureOf(const Surface& surface, int left, int top, int width, int height,
                                 const std::map<Pixel, char>& legend)
    {
        std::string rows;
        for (int y = top; y < top + height; y++) {
            rows += y > top ? " " : "";
            for (int x = left; x < left + width; x++) {
                const Pixel pixel = surface.At(x, y);
                rows += legend.contains(pixel) ? legend.at(pixel) : pixel ? '?' : '.';
            }
        }
        return rows;
    }

    Graphics screen;
    Renderer ren{&screen, &sim};

private:
    struct : ScriptGraphicsHook {
        void LuaElementGraphics(int, int, ParticleLook&) override { act(); }
        std::function<void()> act;
    } script;
};
