// Distilled water: does not conduct, until other water or salt taints it. Puts out any fire, and ignites rubidium
// however cold it is.

#include "simulation/elements/Elements.h"
#include "simulation/elements/liquids/Water.h"

namespace {

Step UpdateDistilledWater(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        switch (neighbour.type) {
        case QX_FIRE:
            // End means that the water is gone, so the update must stop here. Otherwise it goes on
            // to the next neighbour.
            if (Extinguish(sim, self, neighbour, 30) == Step::End)
                return Step::End;
            break;
        case QX_SALT: DissolveSalt(sim, self, neighbour); break;
        case QX_SLTW:
        case QX_WATR:
            // Salt water gets two rolls: 1 in 2000 to turn this water salty, and if that fails, 1
            // in 100 to make it plain water. So even beside salt water, plain water is about
            // twenty times as likely. Plain water skips the first roll.
            if (neighbour.type == QX_SLTW && sim.rng.OneIn(2000))
                self.Become(QX_SLTW);
            else if (sim.rng.OneIn(100))
                self.Become(QX_WATR);
            break;
        case QX_RBDM:
        case QX_LRBD:
            if ((sim.legacyEnable || self->temp > 12) && sim.rng.OneIn(100)) {
                // The water itself becomes the fire, and the rubidium is not changed here.
                self.Become(QX_FIRE);
                self->life = 4;
            }
            break;
        }
    }
    return Step::Continue;
}

} // namespace

Element_DSTW::Element_DSTW()
{
    Identifier = "DEFAULT_QX_DSTW";
    Name = "DSTW";
    Description = "Distilled water, does not conduct electricity.";
    Colour = 0x1020C0;
    MenuSection = SC_LIQUID;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_LIQUID;
    Falldown = FALL_LIQUID;
    // PROP_CONDUCTS, which carbonated water has, is left out: that is what sets this water apart
    // until it turns into another kind.
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 23;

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

    Update = UpdateDistilledWater;
}
