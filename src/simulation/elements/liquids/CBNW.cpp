// Carbonated water: bubbles out as CO2 by itself, at low pressure, and where it touches solids or powders.
// `tmp`: frames until it fizzes, a countdown that spreads through the water; 0 when idle.
// `tmp2`: its shade, which flickers and drifts back to the middle.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Water.h"

namespace {

constexpr int MiddleShade = 20;

void BubbleOut(Self self, float pressure)
{
    self.Become(QX_CO2);
    self->ctype = FromCarbonatedWater;
    self.Pressure() += pressure;
}

void Shimmer(Simulation& sim, Particle& water)
{
    if (water.tmp2 != MiddleShade)
        water.tmp2 += water.tmp2 < MiddleShade ? 1 : -1;
    else if (sim.rng.OneIn(200))
        water.tmp2 = sim.rng.Below(2 * MiddleShade);
}

void CountDown(Simulation& sim, Self self)
{
    if (self->tmp <= 0)
        return;
    if (self->tmp == 1 && !sim.rng.OneIn(4))
        BubbleOut(self, 0.2f);
    self->tmp--;
}

/// Powder starts a countdown, and bubbles form on any solid that is not perfectly smooth.
void Nucleate(Simulation& sim, Self self, Neighbour seed)
{
    const bool smooth = seed.type == QX_DMND || seed.type == QX_GLAS;
    if (seed.element().Has(TYPE_PART) && sim.rng.OneIn(83))
        self->tmp = sim.rng.Below(25);
    else if (seed.element().Has(TYPE_SOLID) && !smooth && 2 - self.Pressure() > float(sim.rng.Below(6667)))
        BubbleOut(self, 0.2f);
}

/// A neighbour in a later slot has yet to count down in this frame, and so is one ahead.
void ShareCountdown(Self self, Neighbour other)
{
    const int lead = other.index > self.index;
    if (!self->tmp && other->tmp)
        self->tmp = other->tmp - lead;
    else if (self->tmp && !other->tmp)
        other->tmp = self->tmp + lead;
}

Step UpdateCarbonatedWater(Simulation& sim, Self self)
{
    if (self.Pressure() <= 3 && (self.Pressure() <= -0.5f || sim.rng.OneIn(4000)))
        BubbleOut(self, 0.5f);
    Shimmer(sim, *self);
    CountDown(sim, self);

    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (!self->tmp)
            Nucleate(sim, self, neighbour);
        switch (neighbour.type) {
        case QX_CBNW: ShareCountdown(self, neighbour); break;
        case QX_RBDM:
        case QX_LRBD: IgniteOnRubidium(sim, self, 166); break;
        case QX_FIRE:
            if (!IsWaterFire(*neighbour) && Extinguish(sim, self, neighbour, 50) == Step::End)
                return Step::End;
            break;
        }
    }
    return Step::Continue;
}

Looks CarbonatedWaterGraphics(GraphicsContext&, Particle& part, ParticleLook& look)
{
    const int shade = part.tmp2 - MiddleShade;
    look.AddColour(shade, 2 * shade, 8 * shade);
    return Looks::PerParticle;
}

} // namespace

Element_CBNW::Element_CBNW()
{
    Identifier = "DEFAULT_QX_CBNW";
    Name = "BUBW";
    Description = "Carbonated water. Slowly releases CO2.";
    Colour = 0x2030D0;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    LowTemperature = 273.15f;
    LowTemperatureTransition = QX_ICEI;
    HighTemperature = 373;
    HighTemperatureTransition = QX_WTRV;

    Update = UpdateCarbonatedWater;
    Graphics = CarbonatedWaterGraphics;
}
