/*
 * Paints the particles of a frame and feeds their glow into the fire's light. One walk over the
 * slots picks out what shows, resolves its look and hands it to a visitor. DrawParticles paints
 * each particle and then feeds the fire, whereas WarmUpFire only feeds it and lets it fade between
 * passes. Painting has a short path for particles that need just their own pixel and a longer one
 * for shapes, figures and lines. Scripts can interfere while looks are resolved, so types and
 * modes are checked with that in mind.
 */
#include "common/Text.h"
#include "render/LookResolver.h"
#include "render/ParticleShapes.h"
#include "render/Renderer.h"
#include "simulation/ElementTraits.h"
#include "simulation/Soap.h"

namespace {

/// A particle that shows in this frame.
struct Visible {
    const Particle& part;
    // Copied before the look is resolved, so it remains the type that the look was asked for,
    // while `part` is a reference and shows later changes.
    int type;
    Spot at;
    ParticleLook look;

    Pixel Colour() const { return MakePixel(look.colR, look.colG, look.colB); }
    bool Has(unsigned pixelModes) const { return look.pixelMode & pixelModes; }
};

/// The order of the slots says little about the particles' places, so each look at the map would be a cache miss.
[[gnu::always_inline]] inline void PrefetchPixel(Renderer& ren, int index)
{
    const Simulation& sim = *ren.sim;
    // The caller looks 16 slots ahead, which may be past the end of the array, hence the clamp.
    const auto [x, y] = sim.parts[std::min(index, NPART - 1)].Rounded();
    // The position has not been checked yet. As an unsigned number a negative index becomes huge
    // and is clamped as well: x = -1, y = 0 ends up at NPART.
    __builtin_prefetch(Flat(sim.photons) + std::min(unsigned(y * XRES + x), unsigned(NPART)));
}

/// Calls visit(Visible) in slot order. A script's graphics function may change the field meanwhile.
template <typename Visit>
void ForEachVisible(Renderer& ren, Visit visit)
{
    const Simulation& sim = *ren.sim;
    const LookResolver resolver(ren);
    // The bound is inclusive, and it is read again on each pass because a script may change it
    // during the walk.
    for (int i = 0; i <= sim.lastActiveIndex; i++) {
        PrefetchPixel(ren, i + 16);
        const Particle& part = sim.parts[i];
        const int type = part.type;
        // The type indexes the element table below, so invalid ids must be dropped here along with
        // empty slots.
        if (type == QX_NONE || !IsElementId(type))
            continue;
        const std::optional<Spot> at = Spot::OnField(part.x, part.y);
        if (!at)
            continue;
        // A particle in the photon map hides an ordinary one at the same place. Energy particles
        // and figures are drawn regardless.
        if (sim.photons[at->y][at->x] && !sim.elements[type].Has(TYPE_ENERGY) && !IsFigure(type))
            continue;
        visit(Visible{part, type, *at, resolver.Resolve(i, type)});
    }
}

/// Something that asks to be drawn as a figure without being one is not drawn at all.
bool IsImpostor(const Visible& particle)
{
    return particle.Has(PSPEC_STICKMAN) && !IsFigure(particle.type);
}

/// The looks of a frame follow the render modes as they were at its start, but a script's graphics function may have
/// switched fire off since, and with it cleared the light, which would otherwise reappear when fire is switched on.
void FeedFire(Renderer& ren, const Visible& particle)
{
    const ParticleLook& look = particle.look;
    if (!look.fireA || IsImpostor(particle) || !(ren.RenderMask() & FIREMODE))
        return;
    FireLight& fire = ren.fire;
    const int cellX = unsigned(particle.at.x) / CELL, cellY = unsigned(particle.at.y) / CELL;
    int alpha = look.fireA;
    // The halving carries over to the addition when both modes are set: a fireA of 200 blends with
    // 100 and adds 12, whereas FIRE_ADD alone adds 25.
    if (particle.Has(FIRE_BLEND)) {
        alpha /= 2;
        fire.Blend(cellX, cellY, look.fireR, look.fireG, look.fireB, alpha);
    }
    if (particle.Has(FIRE_ADD))
        fire.Add(cellX, cellY, look.fireR, look.fireG, look.fireB, alpha / 8);
}

/// Draws particles in the ways that their pixel modes ask for.
class ParticlePainter {
public:
    ParticlePainter(Renderer& ren, Surface vid) : ren(ren), sim(*ren.sim), vid(vid) {}

    void Paint(const Visible& particle)
    {
        constexpr unsigned OwnPixel = PMODE_FLAT | PMODE_BLEND | PMODE_ADD;
        // Mode bits outside PMODE and EFFECT, such as those that only concern fire, do not force
        // the long path.
        if (particle.Has((PMODE | EFFECT) & ~OwnPixel))
            PaintInFull(particle);
        else
            PaintOwnPixel(particle);
    }

private:
    void PaintOwnPixel(const Visible& particle)
    {
        const ParticleLook& look = particle.look;
        Pixel& pixel = vid.At(particle.at.x, particle.at.y);
        // The order matters when several modes are set, since each step works on the pixel that
        // the one before it left.
        if (particle.Has(PMODE_FLAT))
            pixel = particle.Colour();
        if (particle.Has(PMODE_BLEND))
            pixel = Blended(pixel, particle.Colour(), look.colA);
        if (particle.Has(PMODE_ADD))
            pixel = Added(pixel, look.colR, look.colG, look.colB, look.colA);
    }

    /// Out of line and with a copy, so that the common case keeps its particle in registers.
    [[gnu::noinline]] void PaintInFull(Visible particle)
    {
        // This comes before the impostor test, so soap that asks to be a figure still shows its
        // film.
        if (particle.Has(EFFECT_LINES) && particle.type == QX_SOAP)
            PaintSoapFilm(particle);
        if (IsImpostor(particle))
            return;
        if (particle.Has(PSPEC_STICKMAN))
            PaintFigure(particle);
        PaintOwnPixel(particle);
        PaintShapes(particle);
        if (particle.Has(EFFECT_GRAVIN))
            PaintOrbits(particle, QX_PRTI);
        if (particle.Has(EFFECT_GRAVOUT))
            PaintOrbits(particle, QX_PRTO);
        if (particle.Has(EFFECT_DBGLINES))
            PaintChannelLines(particle);
    }

    void PaintShapes(const Visible& particle)
    {
        const Particle& part = particle.part;
        const Pixel colour = particle.Colour();
        // Each call takes a new random number, so adding or reordering calls changes the later
        // flicker of a picture drawn from a fixed seed.
        const auto flicker = [this] { return float(ren.rng.Below(20)); };
        const auto flare = [&](float fade) {
            // A velocity of (3, -1) gives 4 * 17 = 68 plus the flicker. From 68, the arms run for
            // about 27 pixels with PMODE_FLARE's fade, but for about 490 with PMODE_LFLARE's.
            DrawFlare(vid, particle.at, colour, (std::abs(part.vx) + std::abs(part.vy)) * 17 + flicker(), fade);
        };
        if (particle.Has(PMODE_BLOB))
            DrawBlob(vid, particle.at, colour);
        if (particle.Has(PMODE_GLOW))
            DrawGlow(vid, particle.at, colour, particle.look.colA);
        if (particle.Has(PMODE_BLUR))
            DrawBlur(vid, particle.at, colour);
        if (particle.Has(PMODE_SPARK))
            DrawSpark(vid, particle.at, colour, flicker() + 4 * float(part.life));
        if (particle.Has(PMODE_FLARE))
            flare(0.8333333f);
        if (particle.Has(PMODE_LFLARE))
            flare(0.990099f);
    }

    void PaintSoapFilm(const Visible& soap)
    {
        constexpr int LinkedBothWays = SOAP_FILM | SOAP_LINKS;
        // Comparing with the whole mask demands both bits, where a plain test would accept either.
        // Then `tmp` is used as an index, so it must be a valid slot.
        if ((soap.part.ctype & LinkedBothWays) != LinkedBothWays || !IsSlot(soap.part.tmp))
            return;
        const Particle& next = sim.parts[soap.part.tmp];
        const ParticleLook& look = soap.look;
        if (const auto to = Spot::Rounded(next.x, next.y))
            vid.DrawLine(soap.at.x, soap.at.y, to->x, to->y, look.colR, look.colG, look.colB, look.colA);
    }

    void PaintFigure(const Visible& body)
    {
        constexpr Pixel EmptyHanded = 0x8080FF, SecondPlayerLegs = 0x6464FF, OtherLegs = 0xFFFFFF;
        // Whatever is neither of the two players is looked up as a fighter. That relies on
        // PaintInFull having turned away impostors.
        const FigureState& figure = body.type == QX_STKM    ? sim.player
                                    : body.type == QX_STKM2 ? sim.player2
                                                            : sim.FighterOf(body.part);
        // The carried element indexes the element table, so an invalid id counts as empty hands.
        const bool carries = figure.element != QX_NONE && IsElementId(figure.element);
        Pixel head = carries ? sim.elements[figure.element].Colour : EmptyHanded;
        Pixel legs = body.type == QX_STKM2 ? SecondPlayerLegs : OtherLegs;
        if (ren.GetColourMode() == COLOUR_HEAT)
            head = legs = body.Colour();

        // The pointer may hold any int, so the difference is taken in 64 bits, where it cannot
        // overflow. The text shows within a square of 5 x 5 pixels around the head's centre.
        if (std::abs(ren.pointerX - std::int64_t(body.at.x)) <= 2 &&
            std::abs(ren.pointerY - std::int64_t(body.at.y)) <= 2)
            PaintHealth(body.part.life);
        (body.type == QX_FIGH ? DrawDiamondHead : DrawSquareHead)(vid, body.at, head);
        DrawLegs(vid, body.at, figure, legs);
    }

    /// Centred above the pointer.
    void PaintHealth(int life)
    {
        // The format pads to three characters on the left, so a shorter number starts further left
        // to bring its digits back to the middle.
        const int left = life > 99 ? 8 : life > 9 ? 10 : 12;
        vid.DrawText(ren.pointerX - left, ren.pointerY - 12, Format("%3d", life), 255, 255, 255, 255);
    }

    /// The dots pass behind portals of the type `portal`.
    void PaintOrbits(const Visible& particle, int portal)
    {
        constexpr double RadiansPerUnit = 0.024609141870553557; // 1.41 degrees
        const Orbits orbits = Simulation::UnpackOrbits(particle.part.life, particle.part.ctype);
        const ParticleLook& look = particle.look;
        for (std::size_t dot = 0; dot < orbits.radii.size(); dot++) {
            const double angle = float(orbits.angles[dot] * RadiansPerUnit);
            // A stored radius of 160 puts the dot 10 pixels away with an alpha of 95, so dots
            // brighten as they come closer.
            const int radius = orbits.radii[dot] / 16;
            const int x = particle.at.x + int(std::cos(angle) * radius);
            const int y = particle.at.y + int(std::sin(angle) * radius);
            if (x > 0 && y > 0 && InField(x, y) && sim.pmap[y][x].Type() != portal)
                vid.AddPixel(x, y, look.colR, look.colG, look.colB, 255 - orbits.radii[dot]);
        }
    }

    void PaintChannelLines(const Visible& particle)
    {
        // The trails are copied from the picture after the particles are drawn, so with the
        // persistent display on these lines would leave trails too.
        if (!ren.debugLines || particle.at != Spot{ren.pointerX, ren.pointerY} || ren.DisplayMask() & DISPLAY_PERS)
            return;
        // A portal is joined to portals of the opposite kind, anything else to its own type.
        const int partnerType = particle.type == QX_PRTI ? QX_PRTO : particle.type == QX_PRTO ? QX_PRTI : particle.type;
        // This goes through the whole array, which is affordable because it happens only for a
        // particle exactly under the pointer.
        for (const Particle& other : sim.parts)
            if (other.type == partnerType && ChannelOf(other.temp) == ChannelOf(particle.part.temp))
                if (const auto to = Spot::Rounded(other.x, other.y))
                    vid.DrawContrastLine(particle.at.x, particle.at.y, to->x, to->y);
    }

    Renderer& ren;
    Simulation& sim;
    Surface vid;
};

} // namespace

[[gnu::flatten]] void Renderer::DrawParticles()
{
    // The painter copies the surface, so it must be made after ComposeFrame has chosen the drawing
    // target.
    ParticlePainter painter(*this, vid);
    ForEachVisible(*this, [&](const Visible& particle) {
        painter.Paint(particle);
        FeedFire(*this, particle);
    });
}

[[gnu::flatten]] void Renderer::WarmUpFire(int frames)
{
    // The simulation does not advance between passes, so the light builds up from a standing
    // field. A count of 0 or less does nothing.
    for (int frame = 0; frame < frames; frame++) {
        ForEachVisible(*this, [&](const Visible& particle) { FeedFire(*this, particle); });
        fire.Fade();
    }
}
