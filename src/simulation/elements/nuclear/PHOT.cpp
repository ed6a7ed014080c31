// Photon: lights fires while it is hot, makes isotope-Z decay and scatters in quartz. `ctype` is its set of wavelengths
// and `life` the time it has left.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/Wavelengths.h"
#include "simulation/elements/explosives/Fire.h"
#include "simulation/elements/nuclear/Radiation.h"

namespace {

// The photon loses a tenth of its speed, and the isotope becomes a second photon with its own
// random heading and a speed of about 1 to 2 pixels per frame (128/127 to 255/127).
void StimulateDecay(Simulation& sim, Self self, Neighbour isotope)
{
    SlowDown(*self, 0.9);
    isotope.Recreate(QX_PHOT);
    const float direction = RandomDirection(sim.rng);
    SetCourse(*isotope, direction, RandomSpeed(sim.rng, 255));
    self.Pressure() -= 15;
}

void ScatterInQuartz(Simulation& sim, Self self)
{
    SetCourse(*self, RandomDirection(sim.rng), 3);
    // Only a photon with the full set is cut down to one random band; one that already has a
    // narrower set keeps it, however often it scatters.
    if (self->ctype == AllWavelengths)
        self->ctype = WavelengthBand(sim.rng.Below(BandCount));
    self->life++;
}

Step UpdatePhoton(Simulation& sim, Self self)
{
    constexpr float IgnitesAbove = 506;
    NotePixel(self);
    // A photon with none of the valid wavelength bits is removed before it can light fires or
    // react.
    if (!(self->ctype & AllWavelengths)) {
        self.Kill();
        return Step::End;
    }
    if (self->temp > IgnitesAbove && sim.rng.OneIn(10))
        UpdateFire(sim, self);

    // The centre counts too: quartz scatters a photon only from the pixel they share, while an
    // isotope can be hit on any of the nine, each with its own 1 in 400 draw.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            const Neighbour matter = self.At(dx, dy);
            if (IsAnyOf(matter.type, QX_ISOZ, QX_ISZS) && sim.rng.OneIn(400))
                StimulateDecay(sim, self, matter);
            else if (matter.type == QX_QRTZ && IsOwnPixel(matter))
                ScatterInQuartz(sim, self);
        }
    return Step::Continue;
}

Looks DrawPhoton(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // The colour comes first, since the glow below is built from the components it sets.
    SetWavelengthColour(look, part.ctype);
    look.SetFire(100, look.colR, look.colG, look.colB);
    look.pixelMode = (look.pixelMode & ~PMODE_FLAT) | FIRE_ADD | PMODE_ADD;
    return Looks::PerParticle;
}

} // namespace

Element_PHOT::Element_PHOT()
{
    Identifier = "DEFAULT_QX_PHOT";
    Name = "PHOT";
    Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by different elements. "
                  "Ignites flammable materials.";
    Colour = 0xFFFFFF;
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
    // A new photon starts well above the 506 that lets UpdatePhoton light fires.
    Temperature = 1195.15f;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 1;
    Collision = -0.99f;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePhoton;
    Graphics = DrawPhoton;
}
