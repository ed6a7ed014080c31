// Decelerator: slows what passes along its sides, by `life` percent a frame (0: as much as undoes an accelerator).
// `tmp` is 1 while it acts.

#include "simulation/elements/Elements.h"
#include "simulation/elements/force/Force.h"

namespace {

Step UpdateDecelerator(Simulation&, Self self)
{
    const int percent = std::clamp(self->life, 0, 100);
    return ScaleVelocities(self, self->life == 0 ? 0.9090909f : 1 - float(percent) * 0.01f);
}

} // namespace

Element_DCEL::Element_DCEL()
{
    Identifier = "DEFAULT_QX_DCEL";
    Name = "DCEL";
    Description = "Decelerator, slows down nearby elements.";
    Colour = 0x99CC00;
    MenuSection = SC_FORCE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 251;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateDecelerator;
    Graphics = GlowWhileScaling;
}
