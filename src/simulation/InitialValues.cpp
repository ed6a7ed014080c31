// What each element's particles start with, beyond their position and temperature.

#include "simulation/ElementTraits.h"
#include "simulation/Simulation.h"
#include "simulation/elements/Wavelengths.h"
#include "simulation/elements/nuclear/Radiation.h"

#include <cmath>

namespace {

/// A bolt heads along gravity, give or take 20 degrees; where there is hardly any, it heads anywhere.
void AimLightning(Simulation& sim, Particle& bolt)
{
    constexpr float WeakestPull = 0.04f;
    auto [gx, gy] = sim.GravityAt(bolt.PixelX(), bolt.PixelY(), 1, 1);
    // The limit is WeakestPull squared, which spares a root when the pull is strong enough.
    if (const float squared = gx * gx + gy * gy; squared < 0.0016f) {
        const float angle = float(sim.rng.Between(0, 6283)) * 0.001f;
        // The weaker the pull, the more chance decides: a pull of 0.01 gets a random push of 0.03,
        // and no pull at all gets the full 0.04.
        const float shortfall = WeakestPull - std::sqrt(squared);
        gx += shortfall * std::cos(angle);
        gy += shortfall * std::sin(angle);
    }
    // Rows count downwards, so gy is negated to make angles grow anticlockwise on the screen. A
    // pull straight down gives -90.
    const int heading = ToInt(std::atan2(-gy, gx) * 57.29577951308232);
    // Adding 340 to 379 turns the heading by -20 to 19 degrees and keeps the sum positive even for
    // -180, so the remainder lies in 0 to 359. A heading of 90 ends up between 70 and 109.
    bolt.tmp = (heading + sim.rng.Between(0, 39) + 340) % 360;
    bolt.tmp2 = 4;
}

void StartTron(Random& rng, Particle& head)
{
    const int hue = rng.Below(360);
    const int direction = rng.Below(4);
    // Direction fills bits 5 and 6, and hue starts at bit 7. Direction 2 with hue 100 gives 1 + 64
    // + 12800 = 12865.
    head.tmp = 1 | direction << 5 | hue << 7; // the lowest bit marks the head
    head.tmp2 = 4;
    head.life = 5;
}

} // namespace

/// False when the particle cannot exist after all.
bool Simulation::SetInitialValues(int i, int placement, int variant)
{
    Particle& part = parts[i];
    switch (part.type) {
    // Figures can be refused, so these cases return their own result instead of reaching the
    // common true at the end.
    case QX_STKM: return SetUpPlayer(player, i, QX_SPAWN);
    case QX_STKM2: return SetUpPlayer(player2, i, QX_SPAWN2);
    case QX_FIGH: return SetUpFighter(i);

    case QX_FIRE: part.life = rng.Between(120, 169); break;
    case QX_LAVA: part.life = rng.Between(240, 359); break;
    case QX_PLSM:
    case QX_CFLM: part.life = rng.Between(50, 199); break;
    case QX_WARP: part.life = rng.Between(70, 164); break;
    case QX_SING: part.life = rng.Between(60, 109); break;
    case QX_IGNT: part.life = 3; break;
    case QX_DEUT:
    case QX_PUMP:
    case QX_GPMP: part.life = 10; break;
    case QX_BRAY: part.life = 30; break;
    case QX_FSEP:
    case QX_EMBR: part.life = 50; break;
    case QX_PIPE:
    case QX_PPIP: part.life = 60; break;
    case QX_ACID:
    case QX_CAUS: part.life = 75; break;
    case QX_FRZW: part.life = 100; break;
    case QX_BCOL: part.life = 110; break;
    case QX_COAL: part.life = 110, part.tmp = 50; break;
    case QX_FUSE: part.life = 50, part.tmp = 50; break;
    case QX_EXOT: part.life = 1000, part.tmp = 244; break;

    case QX_ICEI: part.ctype = QX_WATR; break;
    case QX_BIZR:
    case QX_BIZRG:
    case QX_BIZRS: part.ctype = 0x47FFFF; break;
    case QX_MERC: part.tmp = 10; break;
    case QX_TESC: part.tmp = std::min(variant, 300); break;
    case QX_CLST: part.tmp = rng.Between(0, 6); break;
    case QX_PQRT: part.tmp = rng.Between(0, 10); break;
    case QX_SOAP: part.tmp = part.tmp2 = -1; break;
    case QX_DTEC:
    case QX_TSNS: part.tmp2 = 2; break;
    case QX_MORT: part.vx = 2; break;
    case QX_TRON: StartTron(rng, part); break;

    // Also needs the starting pressure recorded below, hence the fall through.
    case QX_QRTZ: part.tmp = rng.Between(0, 10); [[fallthrough]];
    case QX_GLAS:
    case QX_TUNG: part.pressureHistory[1] = PressureAt(part.PixelX(), part.PixelY()); break;

    case QX_NEUT: {
        // Drawn in a statement of its own: both draws use rng, and the order in which a call's
        // arguments are evaluated is not fixed.
        const float speed = RandomSpeed(rng, 255);
        SetCourse(part, RandomDirection(rng), speed);
        part.life = rng.Between(480, 959);
        break;
    }
    case QX_PHOT:
        // One of eight directions, 45 degrees apart, as 0.7854 is a quarter of pi.
        SetCourse(part, float(rng.Below(8)) * 0.7854f, 3);
        part.life = NewPhotonLife;
        part.ctype = AllWavelengths;
        break;
    case QX_ELEC:
        SetCourse(part, RandomDirection(rng), 2);
        part.life = NewPhotonLife;
        break;
    case QX_LIFE:
        // Any other variant leaves ctype and tmp untouched, and the particle is still created.
        if (IsLifeType(variant)) {
            part.ctype = variant;
            part.tmp = lifeTypes[variant].rule.AliveState();
        }
        break;
    case QX_LIGH:
        // The lightning tool sets a drawn bolt's power from the size of the brush.
        if (placement != PlaceByDrawing)
            part.temp = 4500, part.life = 30;
        AimLightning(*this, part);
        break;
    }
    return true;
}

bool Simulation::SetUpPlayer(FigureState& figure, int i, int spawnPoint)
{
    // Each player has a single record, so a second body is refused before the first one's state is
    // touched.
    if (figure.present)
        return false;
    parts[i].life = FullHealth;
    figure.ResetFigure(parts[i]);
    figure.present = true;
    figure.jetBoots = false;
    CreatePart(PlaceForced, parts[i].PixelX(), parts[i].PixelY(), spawnPoint);
    return true;
}

bool Simulation::SetUpFighter(int i)
{
    int slot = 0;
    // If fighterCount is right, one of the first fighterCount + 1 records must be free, so the
    // search need not go further. With three fighters in records 0, 1 and 3, it stops at 2.
    while (slot < MaxFighters && slot <= fighterCount && fighters[slot].present)
        slot++;
    // The limit is tested first so that no record past it is read. The second test covers a search
    // that ended on a record it had not looked at.
    if (slot == MaxFighters || fighters[slot].present)
        return false;

    parts[i].tmp = slot;
    parts[i].life = FullHealth;
    FigureState& fighter = fighters[slot];
    fighter.ResetFigure(parts[i]);
    fighter.present = true;
    fighter.jetBoots = false;
    // ResetFigure leaves the element alone, so a reused record would otherwise keep that of its
    // former fighter.
    fighter.element = QX_DUST;
    fighterCount++;
    return true;
}

/// Decorates a grain with its element's colour, off by the wave of the moment and by some noise.
void Simulation::ShadePowder(Particle& part)
{
    // Shared by the three channels, so it lightens or darkens the grain as a whole; the smaller
    // noise added per channel below also shifts its tint.
    const int brightness = sandColour + rng.Between(-15, 14);
    part.dcolour = 0xFF000000;
    for (const int shift : {16, 8, 0}) {
        const int channel = int(elements[part.type].Colour >> shift & 0xFF) + brightness + rng.Between(-10, 9);
        // Without the clamp a channel could spill into its neighbours: 240 with a brightness of 30
        // and noise of 5 makes 275, which is stored as 255.
        part.dcolour |= unsigned(std::clamp(channel, 0, 255)) << shift;
    }
}
