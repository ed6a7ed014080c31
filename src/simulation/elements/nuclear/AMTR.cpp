// Antimatter: annihilates three particles and vanishes on meeting the fourth. `life` counts them.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"

namespace {

// Each adjacent particle outside the immune list raises the count in life and is then destroyed,
// lowering the pressure. The count carries over between updates, so the contacts may be spread
// over many frames. The properties leave out PROP_LIFE_DEC, which would wear the count down.
Step UpdateAntimatter(Simulation& sim, Self self)
{
    constexpr int FatalContact = 4;
    for (const Neighbour matter : self.Neighbours<1>()) {
        if (IsAnyOf(matter.type, QX_DMND, QX_AMTR, QX_PCLN, QX_CLNE, QX_VACU, QX_VOID, QX_PRTI, QX_NBHL, QX_PRTO))
            continue;
        // The count is tested before the neighbour is touched, so the fourth particle survives
        // while the antimatter goes.
        if (++self->life == FatalContact) {
            self.Kill();
            return Step::End;
        }
        if (sim.rng.OneIn(10))
            matter.Recreate(QX_PHOT);
        else
            matter.Kill();
        // Three annihilations take 6 off the pressure in all.
        self.Pressure() -= 2;
    }
    return Step::Continue;
}

} // namespace

Element_AMTR::Element_AMTR()
{
    Identifier = "DEFAULT_QX_AMTR";
    Name = "AMTR";
    Description = "Anti-Matter, destroys a majority of particles.";
    Colour = 0x808080;
    MenuSection = SC_NUCLEAR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_PART;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 70;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 1;
    HotAir = 0;

    Update = UpdateAntimatter;
}
