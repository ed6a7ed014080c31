// Detector: sparks the conductors around it while a particle of type `ctype` is within `tmp2` pixels. For LIFE, `tmp`
// is the variant looked for (0: any). `life` is 1 in the frame after a find.

#include "simulation/elements/Elements.h"
#include "simulation/elements/sensors/Sensor.h"

namespace {

Step UpdateDetector(Simulation&, Self self)
{
    return UpdateRangeSensor(self, [&](const Neighbour& found) {
        return found.type == self->ctype && (found.type != QX_LIFE || self->tmp == 0 || self->tmp == found->ctype);
    });
}

} // namespace

Element_DTEC::Element_DTEC()
{
    Identifier = "DEFAULT_QX_DTEC";
    Name = "DTEC";
    Description = "Detector, creates a spark when something with its ctype is nearby.";
    Colour = 0xFD9D18;
    MenuSection = SC_SENSOR;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.96f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateDetector;
}
