// Pressure sensor: sparks the conductors around it while the air pressure is above its temperature in Celsius.

#include "simulation/elements/Elements.h"
#include "simulation/elements/sensors/Sensor.h"

namespace {

Step UpdatePressureSensor(Simulation&, Self self)
{
    // The comparison is strict: at 277.15 K the sensor fires above a pressure of 4, but not at 4
    // itself. It fires in the frame of the reading, whereas UpdateRangeSensor waits for the next
    // one.
    if (self.Pressure() > self->temp - 273.15f)
        FireSensor(self);
    return Step::Continue;
}

} // namespace

Element_PSNS::Element_PSNS()
{
    Identifier = "DEFAULT_QX_PSNS";
    Name = "PSNS";
    Description = "Pressure sensor, creates a spark when the pressure is greater than its temperature.";
    Colour = 0xDB2020;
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
    // The temperature is the setting, so a new sensor has a threshold of 4.
    Temperature = 277.15f;
    // No heat is conducted, as warmth from the surroundings would shift the threshold.
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.96f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePressureSensor;
}
