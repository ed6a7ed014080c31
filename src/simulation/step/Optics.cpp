// How energy particles move: refraction, reflection, and the light that they raise in passing.

#include "simulation/elements/Wavelengths.h"
#include "simulation/step/ParticleStep.h"
#include "simulation/step/SurfaceProbe.h"

#include <bit>
#include <cmath>

namespace {

/// The wavelengths that an element reflects.
int ReflectedSpectrum(int type)
{
    switch (type) {
    case QX_PSCN:
    case QX_NSCN:
    case QX_SPRK:
    case QX_COAL:
    case QX_BCOL: return 0;
    case QX_PLEX: return 0x1F00003E;
    case QX_NITR:
    case QX_PLNT: return 0x0007C000;
    case QX_NBLE: return 0x3FFF8000;
    case QX_LAVA: return 0x3FF00000;
    case QX_ACID: return 0x1FE001FE;
    case QX_DUST: return 0x3FFFFFC0;
    case QX_SNOW: return 0x03FFFFFF;
    case QX_GOO: return 0x3FFAAA00;
    case QX_PLUT: return 0x001FCE00;
    case QX_URAN: return 0x003FC000;
    case QX_GOLD: return 0x3C038100;
    default: return ~0;
    }
}

/// Narrows a broad spectrum to a random colour within it, and returns the band in its middle.
int Disperse(int& spectrum, Random& rng)
{
    constexpr int SpectrumBands = 30, ColourBands = 5;
    const unsigned visible = spectrum & AllWavelengths;
    int lowest = visible ? std::countr_zero(visible) : SpectrumBands;
    const int highest = visible ? int(std::bit_width(visible)) - 1 : 0;
    if (highest - lowest < ColourBands)
        return (lowest + highest) / 2;
    lowest += rng.Between(0, highest - lowest - (ColourBands - 1));
    spectrum &= WavelengthBand(lowest);
    return lowest + ColourBands / 2;
}

/// Light on P-type silicon that touches N-type silicon makes a spark.
void SparkPhotocell(Simulation& sim, int x, int y)
{
    const auto isNType = [&](int dx, int dy) { return sim.MatterAt(x + dx, y + dy).Type() == QX_NSCN; };
    const MapCell cell = sim.MatterAt(x, y);
    Particle& silicon = sim.parts[cell.Index()];
    if (cell.Type() != QX_PSCN || silicon.type != QX_PSCN || silicon.life != 0)
        return;
    if (isNType(-1, 0) || isNType(1, 0) || isNType(0, -1) || isNType(0, 1)) {
        silicon.ctype = QX_PSCN;
        silicon.life = NewSparkLife;
        sim.ChangePartType(cell.Index(), x, y, QX_SPRK);
    }
}

void Mirror(Particle& part, Vector2D normal)
{
    const float approach = normal.x * part.vx + normal.y * part.vy;
    part.vx -= 2 * approach * normal.x;
    part.vy -= 2 * approach * normal.y;
}

} // namespace

void ParticleStep::MoveEnergy(bool stagnant)
{
    if (type == QX_PHOT) {
        if (part.flags & FLAG_SKIPMOVE) {
            part.flags &= ~FLAG_SKIPMOVE;
            return;
        }
        if (!Refract())
            return sim.KillPart(i);
    }

    // What was reflected in the last frame and is blocked again has got stuck.
    const Moved moved = stagnant ? MoveTo(float(target.pixelX), float(target.pixelY)) : MoveTo(target.x, target.y);
    if (moved != Moved::No || !Alive())
        return;
    if (stagnant)
        sim.KillPart(i);
    else
        Reflect();
}

/// Bends a photon that is about to enter or leave glass. False when it is lost there.
bool ParticleStep::Refract()
{
    const bool inGlass = sim.pmap[y][x].Type() == QX_GLAS;
    const bool intoGlass = sim.MatterAt(target.pixelX, target.pixelY).Type() == QX_GLAS;
    if (inGlass == intoGlass || sim.MoveKind(QX_PHOT, target.pixelX, target.pixelY) == Move::Blocked)
        return true;

    const auto outward = SurfaceProbe(sim, SurfaceProbe::GLASS_TEST).SurfaceNormalAlongPath(part);
    if (!outward || !part.ctype)
        return false;
    const Vector2D normal{-outward->x, -outward->y};

    auto index = float(1.9 - (Disperse(part.ctype, sim.rng) - 15) * 0.07 / 15);
    index *= index;
    if (intoGlass)
        index = 1 / index;

    const float incidence = part.vx * normal.x + part.vy * normal.y;
    const float refractionSquared = 1 + index * index * (incidence * incidence - 1);
    if (refractionSquared < 0) {
        // Total internal reflection.
        Mirror(part, normal);
        target = {part.x, part.y, x, y};
    } else {
        const float bend = std::sqrt(refractionSquared) - index * incidence;
        part.vx = index * part.vx + bend * normal.x;
        part.vy = index * part.vy + bend * normal.y;
    }
    return true;
}

/// Turns the particle away from what blocked it. The move itself waits for the next frame.
void ParticleStep::Reflect()
{
    part.flags |= FLAG_STAGNANT;
    if (type == QX_NEUT && sim.rng.Chance(100, 1000))
        return sim.KillPart(i);

    const MapCell obstacle = sim.MatterAt(target.pixelX, target.pixelY);
    Particle& pipe = sim.parts[obstacle.Index()];
    if ((obstacle.Type() == QX_PIPE || obstacle.Type() == QX_PPIP) && !ElementPart(pipe.tmp)) {
        pipe.tmp |= type;
        pipe.temp = part.temp;
        pipe.tmp2 = part.life;
        pipe.pressureHistory[0] = float(part.tmp);
        pipe.pressureHistory[1] = float(part.ctype);
        return sim.KillPart(i);
    }
    part.ctype &= ReflectedSpectrum(obstacle.Type());

    // The photocell sparks before the surface is felt, and so is felt as a spark.
    const SurfaceProbe probe(sim, type);
    const SurfaceProbe::Hit hit = probe.SurfaceAlongPath(part);
    if (type == QX_PHOT && hit.found)
        SparkPhotocell(sim, hit.x, hit.y);
    const std::optional<Vector2D> normal = probe.NormalAt(hit);
    if (normal)
        Mirror(part, *normal);
    if (normal ? type == QX_PHOT && !(part.ctype & AllWavelengths) : type != QX_NEUT)
        sim.KillPart(i);
}

/// GLOW answers a photon with a second one beside it, coloured by its own temperature.
void ParticleStep::EmitGlowPhoton()
{
    if (sim.freeListHead == -1)
        return;
    const double offset = sim.rng.OneIn(2) ? 0.3 : -0.3;
    const Position at = Position::At(float(part.x + offset * part.vy), float(part.y - offset * part.vx));
    const MapCell glow = sim.MatterAt(at.pixelX, at.pixelY);
    if (glow.Type() != QX_GLOW)
        return;
    const float kelvin = sim.parts[glow.Index()].temp;
    EmitPhoton({at.x, at.y}, {part.vx, part.vy}, WavelengthsAt(kelvin, 0.25f), kelvin);
}

/// A neutron that outruns light in glass sheds blue light to the side.
void ParticleStep::EmitGlassPhoton()
{
    constexpr float LightInGlass = 1.44f, ShedSpeed = 1.269f;
    constexpr int Blue = 0xF80;

    const MapCell glass = sim.MatterAt(part.PixelX(), part.PixelY());
    if (sim.freeListHead == -1 || glass.Type() != QX_GLAS || std::hypot(part.vx, part.vy) < LightInGlass)
        return;
    const float aside = sim.rng.OneIn(2) ? 2.5f : -2.5f;
    const float vx = part.vx + aside * part.vy, vy = part.vy - aside * part.vx;
    const float scale = ShedSpeed / std::hypot(vx, vy);
    EmitPhoton({part.x, part.y}, {vx * scale, vy * scale}, Blue, sim.parts[glass.Index()].temp);
}

/// At a position in the field. Unlike CreatePart, this makes no random draw.
void ParticleStep::EmitPhoton(Vector2D position, Vector2D velocity, int spectrum, float kelvin)
{
    const int slot = sim.AllocateSlot();
    if (slot < 0)
        return;
    sim.parts[slot] = {.type = QX_PHOT,
                       .life = NewPhotonLife,
                       .ctype = spectrum,
                       .x = position.x,
                       .y = position.y,
                       .vx = velocity.x,
                       .vy = velocity.y,
                       .temp = kelvin};
    sim.photons[ToPixel(position.y)][ToPixel(position.x)] = {slot, QX_PHOT};
}
