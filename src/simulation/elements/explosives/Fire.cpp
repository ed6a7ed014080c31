/*
 * Spreads fire from a burning, molten or sparking particle to its surroundings, and decides what a
 * flame leaves behind. UpdateFire first lets a dying flame change into its remains, then goes
 * through the fuel within two pixels: thermite and coal get their own treatment, and TryIgnite
 * rolls for what is flammable. Where heat is not simulated, a second pass melts solids and lets
 * ice and water quench the source. The source's type is noted before anything changes, and the
 * later steps go by that, not by what the particle has become. DrawFlame is separate and serves
 * the graphics of flames.
 */
#include "simulation/elements/explosives/Fire.h"

#include "simulation/ElementTraits.h"

#include <algorithm>

namespace {

// UpdateFire must visit these even if their Flammable is 0, because their reactions do not depend
// on it.
constexpr ElementSet LitInItsOwnWay = {QX_THRM, QX_COAL, QX_BCOL};

bool IsFlame(int type)
{
    return type == QX_FIRE || type == QX_PLSM;
}

// A wall over the cell protects what is in it; streamlines are the exception.
bool IsSheltered(Simulation& sim, Neighbour neighbour)
{
    const int wall = neighbour.In(sim.wallMap);
    return wall != WL_NONE && wall != WL_STREAMLINE;
}

// The first case that fits wins: plasma made from NBLE turns back into it, a flame with both fuel
// bits (0x1 | 0x2 = 3) becomes water, and fire below 625 K becomes smoke. Hotter fire is left as
// it is and dies with its `life`.
void BurnOut(Simulation& sim, Self flame)
{
    constexpr int MadeWater = BurnsHydrogen | BurnsOxygen;
    constexpr float SmokesBelow = 625;
    if (flame->type == QX_PLSM && flame->ctype == QX_NBLE) {
        flame.Become(QX_NBLE);
        flame->life = 0;
    } else if ((flame->tmp & MadeWater) == MadeWater) {
        flame.Become(QX_DSTW);
        flame->life = 0;
        flame->ctype = QX_FIRE;
    } else if (flame->type == QX_FIRE && flame->temp < SmokesBelow) {
        flame.Become(QX_SMKE);
        flame->life = sim.rng.Between(250, 269);
    }
}

// One time in 500 it bursts as molten BMTL with 50 of pressure; otherwise it becomes lava that
// keeps thermite as its `ctype`.
void LightThermite(Simulation& sim, Neighbour thermite)
{
    const bool bursts = sim.rng.OneIn(500);
    thermite.Become(QX_LAVA);
    thermite->temp = 3500;
    if (bursts) {
        thermite->ctype = QX_BMTL;
        thermite.Pressure() += 50;
    } else {
        thermite->life = 400;
        thermite->ctype = QX_THRM;
        thermite->tmp = 20;
    }
}

/// Flames start coal smouldering; molten iron takes it up and becomes steel.
void TouchCoal(Simulation& sim, Self self, int source, Neighbour coal)
{
    if (IsFlame(source)) {
        // 99 is the first value that counts as smouldering. Coal already below the limit is left
        // alone, so a flame cannot set its countdown back.
        if (coal->life > CoalSmoulderLife && sim.rng.OneIn(500))
            coal->life = CoalSmoulderLife - 1;
    } else if (source == QX_LAVA && self->ctype == QX_IRON && sim.rng.OneIn(500)) {
        self->ctype = QX_METL;
        coal.Kill();
    }
}

/// Sparks spare what they travel in, and neither they nor light burn insulation.
bool Spares(int source, int fuel)
{
    if (source == QX_SPRK)
        return fuel == QX_RBDM || fuel == QX_LRBD || fuel == QX_INSL;
    return source == QX_PHOT && fuel == QX_INSL;
}

bool OnlyLavaMelts(int type)
{
    switch (type) {
    case QX_IRON:
    case QX_METL:
    case QX_PSCN:
    case QX_ETRD:
    case QX_NTCT:
    case QX_NSCN:
    case QX_BMTL:
    case QX_PTCT:
    case QX_SALT:
    case QX_BRMT:
    case QX_INWR: return true;
    default: return false;
    }
}

// Pressure multiplies the chance, and anything under 1 counts as 1: a Meltable of 2 melts 2 times
// in 1000 without pressure and 10 times in 1000 at a pressure of 5.
bool Melts(Simulation& sim, int source, Neighbour solid)
{
    const int meltable = solid.element().Meltable;
    if (!meltable || (IsFlame(source) && OnlyLavaMelts(solid.type)))
        return false;
    return sim.rng.Chance(meltable * std::max(ToInt(solid.Pressure()), 1), 1000);
}

void Melt(Simulation& sim, Neighbour solid)
{
    // `ctype` records what the lava is made of. Sand turns to glass and BRMT to BMTL; other solids
    // stay what they were.
    solid->ctype = solid.type == QX_BRMT ? QX_BMTL : solid.type == QX_SAND ? QX_GLAS : solid.type;
    solid.Become(QX_LAVA);
    solid->life = sim.rng.Between(240, 359);
}

void Solidify(Self lava, int ctype)
{
    lava->life = 0;
    lava->ctype = ctype;
    lava.Become(QX_STNE);
}

/// Melting and quenching, which stand in for heat while heat is not simulated.
void BurnWithoutHeat(Simulation& sim, Self self, int source)
{
    for (const Neighbour neighbour : self.Neighbours<2>()) {
        if (IsSheltered(sim, neighbour))
            continue;
        if (Melts(sim, source, neighbour)) {
            // Lava with no `life` left sets to stone at this point and spares the solid.
            if (source == QX_LAVA && self->life <= 0)
                return Solidify(self, QX_NONE);
            Melt(sim, neighbour);
        }

        const bool ice = neighbour.type == QX_SNOW || neighbour.type == QX_ICEI;
        if (ice)
            neighbour->type = QX_WATR; // it stays ice in the map for the rest of the frame
        else if (neighbour.type == QX_WATR || neighbour.type == QX_DSTW || neighbour.type == QX_SLTW)
            neighbour.Kill();
        else
            continue;
        // Fire is used up by the first ice or water it meets. Plasma carries on and can melt or
        // boil away more in the same frame.
        if (source == QX_FIRE)
            return self.Kill();
        if (source == QX_LAVA)
            Solidify(self, ice ? self->ctype : QX_NONE);
    }
}

} // namespace

Step UpdateFire(Simulation& sim, Self self)
{
    const int source = self->type; // a flame that burns out still acts as a flame in this frame
    if (IsFlame(source) && self->life <= 1)
        BurnOut(sim, self);

    // Flammable is a number and the set gives a yes or no; the bitwise or is nonzero if either is.
    const auto isFuel = [&](int type) { return sim.elements[type].Flammable | LitInItsOwnWay(type); };
    for (const Neighbour neighbour : self.NeighboursWhere<2>(isFuel)) {
        if (!neighbour || IsSheltered(sim, neighbour))
            continue;
        if (neighbour.type == QX_THRM && (IsFlame(source) || source == QX_LAVA)) {
            LightThermite(sim, neighbour);
            // The thermite is lava by now, and going on to TryIgnite could turn it into fire.
            continue;
        }
        if (neighbour.type == QX_COAL || neighbour.type == QX_BCOL)
            TouchCoal(sim, self, source, neighbour);
        if (neighbour.element().Flammable && HasAirToLight(self, neighbour) && !Spares(source, neighbour.type) &&
            !IsWetSponge(neighbour))
            TryIgnite(sim, self, neighbour);
    }

    if (sim.legacyEnable && source != QX_SPRK)
        BurnWithoutHeat(sim, self, source);
    return Step::Continue;
}

// The chance is out of 1000: a Flammable of 20 at a pressure of 3 gives 20 + 30 = 50, or 5%, while
// at -2 nothing is left of it. Low pressure thus stifles fire.
void TryIgnite(Simulation& sim, const Self& source, const Neighbour& fuel)
{
    const int flammable = fuel.element().Flammable;
    if (!flammable || !sim.rng.Chance(flammable + ToInt(10 * fuel.Pressure()), 1000))
        return;
    fuel.Become(QX_FIRE);
    // More flammable fuel burns hotter, by half a degree per point with the half dropped: 21 adds
    // 10 to the starting heat of fire.
    fuel->temp = ClampTemperature(float(flammable / 2) + sim.elements[QX_FIRE].Temperature);
    fuel->ctype = 0;
    // In a flame these are the fuel bits, so a value left over from the fuel could make it end as
    // water.
    fuel->tmp = 0;
    fuel->life = sim.rng.Between(180, 259);
    if (fuel.element().Explosive)
        source.Pressure() += 0.25f;
}

void DrawFlame(ParticleLook& look, const ColourRamp& ramp, int heat)
{
    look.SetColour(ramp[std::clamp(heat, 0, ColourRampLength - 1)]);
    look.SetFire(255, look.colR, look.colG, look.colB);
    look.pixelMode = FIRE_ADD;
}
