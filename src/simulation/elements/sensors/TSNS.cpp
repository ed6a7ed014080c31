// Temperature sensor: sparks the conductors around it while anything hotter than itself, other than METL, is within
// `tmp2` pixels. `life` is 1 in the frame after a find.

#include "simulation/elements/Elements.h"
#include "simulation/elements/sensors/Sensor.h"

namespace {

Step UpdateTemperatureSensor(Simulation&, Self self)
{
    return UpdateRangeSensor(self, [&](const Neighbour& found) {
        return found.type != QX_METL && found.type != QX_TSNS && found->temp > self->temp;
    });
}

} // namespace

Element_TSNS::Element_TSNS()
{
    Identifier = "DEFAULT_QX_TSNS";
    Name = "TSNS";
    Description = "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
    Colour = 0xFD00D5;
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

    Update = UpdateTemperatureSensor;
}
