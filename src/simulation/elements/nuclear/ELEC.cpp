// Electron: sparks conductors, splits water, joins neutrons into hydrogen and charges deuterium and exotic matter.
// `life` is the time it has left.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/explosives/Embers.h"
#include "simulation/elements/nuclear/Exotic.h"
#include "simulation/elements/nuclear/Radiation.h"

namespace {

// An electron scans the five by five cells around it and hands whatever it finds to React, which
// decides by type. Step::End stops the scan, either because Absorbed has killed the electron or
// because splitting water is enough for one frame. The other reactions let the scan go on, so one
// electron can affect several neighbours in a single update. Glass is the case that ends in
// embers, thrown from the cells around it with a strength taken from the electron's heat.
void ShowerEmbers(Simulation& sim, Self self, Neighbour glass)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (Particle* ember = sim.Spawn(glass.x + dx, glass.y + dy, QX_EMBR))
                ThrowEmber(sim, *ember, 0.8f * self->temp);
}

Step Absorbed(Self self)
{
    self.Kill();
    return Step::End;
}

Step React(Simulation& sim, Self self, Neighbour other)
{
    constexpr int DensestDeuterium = 6000;
    constexpr float PassesNobleGasFrom = 2273.15f;
    switch (other.type) {
    case QX_WATR:
    case QX_DSTW:
    case QX_SLTW:
    // One oxygen to two hydrogen on average, as in water itself. The electron survives, but splits
    // no more than one particle per update.
    case QX_CBNW: other.Recreate(sim.rng.OneIn(3) ? QX_O2 : QX_H2); return Step::End;
    case QX_GLAS: ShowerEmbers(sim, self, other); return Absorbed(self);
    case QX_LCRY: other->tmp2 = sim.rng.Between(5, 9); break;
    case QX_NEUT:
        other.Become(QX_H2);
        // A neutron keeps its remaining time in life, which must not carry over into the hydrogen.
        other->life = 0;
        other->ctype = 0;
        break;
    case QX_DEUT:
        // Full deuterium gains no more fuel, yet still absorbs the electron and is chilled.
        if (other->life < DensestDeuterium)
            other->life++;
        other->temp = MIN_TEMP;
        return Absorbed(self);
    case QX_EXOT:
        // Besides charging it, an electron ends any excitation. That matters because only calm
        // exotic matter turns into warp from too much charge.
        other->tmp2 += 5;
        other->life = ExoticCalm;
        break;
    case QX_GLOW:
        // Glow within reach is not enough: it has to lie on the electron's own pixel.
        if (IsOwnPixel(other))
            self.Become(QX_PHOT);
        break;
    default:
        // The cases above take precedence, so salt water is split although it conducts. Noble gas
        // conducts only for electrons below 2273.15 K; hotter ones pass through it.
        if (!other.element().Has(PROP_CONDUCTS) || (other.type == QX_NBLE && self->temp >= PassesNobleGasFrom))
            break;
        sim.Spawn(other.x, other.y, QX_SPRK);
        return Absorbed(self);
    }
    return Step::Continue;
}

Step UpdateElectron(Simulation& sim, Self self)
{
    NotePixel(self);
    // Energy particles have to be looked up too, or the neutrons that React turns into hydrogen
    // would never be found.
    for (int dx = -2; dx <= 2; dx++)
        for (int dy = -2; dy <= 2; dy++)
            if (const Neighbour other = self.MatterOrEnergyAt(dx, dy); other && React(sim, self, other) == Step::End)
                return Step::End;
    return Step::Continue;
}

Looks DrawElectron(GraphicsContext&, Particle&, ParticleLook& look)
{
    look.SetFire(70, look.colR, look.colG, look.colB);
    look.pixelMode |= FIRE_ADD;
    return Looks::PerParticle;
}

} // namespace

Element_ELEC::Element_ELEC()
{
    Identifier = "DEFAULT_QX_ELEC";
    Name = "ELEC";
    Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";
    Colour = 0xDFEFFF;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_GAS;
    Falldown = FALL_NONE;
    Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
    Weight = -1;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 495.15f;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 1;
    Collision = -0.99f;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateElectron;
    Graphics = DrawElectron;
}
