/*
 * Turns one particle into the colours, alphas and pixel mode it is drawn with. Resolve starts from
 * the look of the particle's element, cached or freshly asked for, adds the glow of heat, reduces
 * the pixel mode to what the render mask allows, and then applies colour mode, decoration and heat
 * bands. The order counts, because each step changes what the one before has left. The settings
 * are copied on construction, so a resolver must not be kept across a change of them.
 */
#pragma once

#include "render/HeatColours.h"
#include "render/Renderer.h"
#include "render/ScriptGraphicsHook.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cmath>

/// Decides how particles look under a renderer's settings of the moment. Defined in its header because it is the
/// inner loop of every frame.
class LookResolver {
public:
    // Decorations show only when the colour mode has no bit besides COLOUR_GRAD, since paint would
    // hide a colour that stands for heat or life.
    explicit LookResolver(Renderer& ren)
        : ren(ren), renderMask(ren.RenderMask()), colourMode(ren.GetColourMode()),
          decorated(ren.decorationsEnabled && !(colourMode & ~COLOUR_GRAD)), onlyBlack(ren.blackDecorations)
    {}

    /// For the particle in slot `index`, whose type is an element ID. All channels end up within 0 to 255.
    ParticleLook Resolve(int index, int type) const
    {
        const Particle& part = ren.sim->parts[index];
        const Element& element = ren.sim->elements[type];
        const unsigned decoration = decorated ? part.dcolour : 0;

        // A copy, so the steps below never alter the cached look.
        ParticleLook look = ren.graphicsCache[type] ? *ren.graphicsCache[type] : AskElement(index, type);
        if (element.Has(PROP_HOT_GLOW) && part.temp > element.HighTemperature - GlowRange)
            AddHotGlow(look, part.temp, element.HighTemperature);
        // Comes before the colour modes, whose own choice of flat or blur is not masked again.
        look.pixelMode = FitToMask(look.pixelMode);

        if (colourMode & COLOUR_HEAT)
            ColourByHeat(look, part.temp);
        else if (colourMode & COLOUR_LIFE)
            ColourByLife(look, part.life);
        else if (colourMode & COLOUR_BASC)
            look.SetColour(element.Colour), look.pixelMode = PMODE_FLAT;

        if (decoration >> 24)
            Decorate(look, decoration);
        if (colourMode & COLOUR_GRAD)
            BandByHeat(look, part.temp);
        ClampChannels(look);
        return look;
    }

private:
    /// Hot metals glow from this many kelvin below their melting point.
    static constexpr float GlowRange = 800;

    // Reached only while the type has no cached look. A script's answer is not stored here, so the
    // script is asked for each particle. The look is stored for the whole type if the element has
    // no graphics function or its function answers PerType. The plain look of COLOUR_BASC is
    // returned before that, so it cannot linger in the cache when the mode changes.
    [[gnu::noinline]] ParticleLook AskElement(int index, int type) const
    {
        const Element& element = ren.sim->elements[type];
        ParticleLook look = ParticleLook::Flat(element.Colour);
        if (colourMode & COLOUR_BASC)
            return look;
        if (element.Graphics && ren.scriptHook && ren.scriptHook->hasGraphicsFunction[type])
            ren.scriptHook->LuaElementGraphics(type, index, look);
        else if (!element.Graphics || element.Graphics(ren, ren.sim->parts[index], look) == Looks::PerType)
            ren.graphicsCache[type] = look;
        return look;
    }

    static void AddHotGlow(ParticleLook& look, float kelvin, float meltingPoint)
    {
        const float phasePerKelvin = float(3.1415 / (meltingPoint + GlowRange));
        // The glow grows over GlowRange and stays put above the melting point. With a melting
        // point of 1600 it starts at 800 kelvin; at 1600 the phase is 800 * 3.1415 / 2400 = 1.05,
        // which adds about 196 to red.
        const float excess = kelvin > meltingPoint ? GlowRange : float(ToInt(GlowRange + kelvin - meltingPoint));
        const double phase = excess * phasePerKelvin;
        look.SetColour(ToInt(look.colR + 226 * std::sin(phase)), ToInt(look.colG + 34 * std::sin(4.55 * phase + 3.14)),
                       ToInt(look.colB + 64 * std::sin(2.22 * phase + 3.14)));
    }

    /// Replaces what the render modes forbid with something plainer, which may be replaced in its turn.
    unsigned FitToMask(unsigned pixelMode) const
    {
        const auto fallBack = [&](unsigned wanted, unsigned plainer) {
            if (pixelMode & wanted & ~renderMask)
                pixelMode |= plainer;
        };
        // The order lets replacements chain: if the mask lacks both FIRE_BLEND and PMODE_BLUR, the
        // first is replaced by blur, and blur in turn by flat. Modes that are forbidden drop out
        // in the final masking.
        fallBack(FIRE_ADD, PMODE_GLOW);
        fallBack(FIRE_BLEND, PMODE_BLUR);
        fallBack(PMODE_BLUR, PMODE_FLAT);
        fallBack(PMODE_GLOW, PMODE_BLEND);
        return (pixelMode | PMODE_BLOB) & renderMask;
    }

    /// Added light would falsify a colour that stands for a value.
    static void BlurInsteadOfLight(ParticleLook& look)
    {
        constexpr unsigned Luminous = FIREMODE | PMODE_GLOW;
        if (look.pixelMode & Luminous)
            look.pixelMode = (look.pixelMode & ~Luminous) | PMODE_BLUR;
    }

    static void ShowValue(ParticleLook& look, Pixel colour)
    {
        look.SetColour(colour);
        look.colA = 255;
        BlurInsteadOfLight(look);
        // A look left without any pixel mode would not show its value.
        if (!look.pixelMode)
            look.pixelMode = PMODE_FLAT;
    }

    static void ColourByHeat(ParticleLook& look, float kelvin) { ShowValue(look, HeatColour(kelvin)); }

    static void ColourByLife(ParticleLook& look, int life)
    {
        // Lives up to 4 each have a band of their own; longer ones share one by square root. Lives
        // from 100 to 120 all give band 10, and so grey 52.
        const int band = life <= 4 ? life : int(std::sqrt(life));
        const int grey = int(std::sin(band * 0.4) * 100 + 128);
        ShowValue(look, MakePixel(grey, grey, grey));
    }

    static void BandByHeat(ParticleLook& look, float kelvin)
    {
        // The sine repeats about every 126 kelvin and shifts all three channels by up to 16 either
        // way.
        const double shade = 16 * std::sin(float(ToInt(kelvin - 40)) * 0.05);
        look.SetColour(ToInt(look.colR + shade), ToInt(look.colG + shade), ToInt(look.colB + shade));
        BlurInsteadOfLight(look);
    }

    void Decorate(ParticleLook& look, unsigned decoration) const
    {
        if (onlyBlack) {
            // Only nearly opaque, nearly black paint counts here, and it is then applied as pure
            // black.
            if (decoration >> 24 < 250 || std::max({RedOf(decoration), GreenOf(decoration), BlueOf(decoration)}) > 5)
                return;
            decoration = 0xFF000000;
        }
        const auto paint = [decoration, alpha = int(decoration >> 24)](int& red, int& green, int& blue) {
            // With red 100 under paint of 200 at alpha 128: (100 * 127 + 200 * 128) >> 8 = 149.
            red = (red * (255 - alpha) + RedOf(decoration) * alpha) >> 8;
            green = (green * (255 - alpha) + GreenOf(decoration) * alpha) >> 8;
            blue = (blue * (255 - alpha) + BlueOf(decoration) * alpha) >> 8;
        };
        // NO_DECO and DECO_FIRE have been through FitToMask, so they take effect only if the
        // render mask contains them.
        if (!(look.pixelMode & NO_DECO))
            paint(look.colR, look.colG, look.colB);
        if (look.pixelMode & DECO_FIRE)
            paint(look.fireR, look.fireG, look.fireB);
    }

    static void ClampChannels(ParticleLook& look)
    {
        const auto clamp = [](auto&... channels) {
            // One test for all channels: a value above 255, such as 300, has a bit set beyond the
            // low eight, and so has any negative one.
            if ((channels | ...) & ~0xFF)
                ((channels = std::clamp(channels, 0, 255)), ...);
        };
        clamp(look.colA, look.colR, look.colG, look.colB, look.fireA, look.fireR, look.fireG, look.fireB);
    }

    Renderer& ren;
    // `decorated` is initialised from `colourMode`, so it must be declared after it.
    const unsigned renderMask, colourMode;
    const bool decorated, onlyBlack;
};
