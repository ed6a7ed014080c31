// Neutron: splits plutonium, fuses deuterium, slows down in water and transmutes many other things. `life` is the time
// it has left.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/explosives/Fire.h"
#include "simulation/elements/nuclear/Exotic.h"
#include "simulation/elements/nuclear/Radiation.h"

namespace {

// A neutron reads the pressure once, then passes the nine cells on and around it to React.
// Plutonium and deuterium react more readily as pressure rises, and both raise it in turn and
// release new neutrons, which is what makes a chain reaction. Types without a case in React go on
// to Transmute, which changes the matter but not the neutron. Only titanium can end the update
// early, by absorbing the neutron.
void SplitPlutonium(Simulation& sim, Self self, Neighbour plutonium)
{
    // Two times in three the plutonium becomes another neutron. Of all splits, 1 in 9 leaves
    // uranium and 2 in 9 leave lava.
    if (!sim.rng.OneIn(3)) {
        plutonium.Recreate(QX_NEUT);
        // The new neutron gets a quarter of its own velocity on top of this one's, so it flies
        // roughly the same way.
        plutonium->vx = 0.25f * plutonium->vx + self->vx;
        plutonium->vy = 0.25f * plutonium->vy + self->vy;
    } else {
        plutonium.Recreate(sim.rng.OneIn(3) ? QX_URAN : QX_LAVA);
        plutonium->temp = MAX_TEMP;
        // The type was rolled inside the call, so it has to be read back. The ctype makes this
        // molten plutonium.
        if (plutonium->type == QX_LAVA) {
            plutonium->tmp = 100;
            plutonium->ctype = QX_PLUT;
        }
    }
    self.Pressure() += 10;
    UpdateFire(sim, self);
}

/// The denser the deuterium, the more neutrons it gives and the hotter they are.
void FuseDeuterium(Simulation& sim, Neighbour deuterium)
{
    // The long long factor keeps the product from overflowing an int. Life 10 at 293.15 K gives
    // 5293.15 K, before the clamp.
    const float heat = ClampTemperature(float(deuterium->life * 500LL) + deuterium->temp);
    // Life 250 gives 250 / 50 = 5 neutrons and adds 30 to the pressure. Even life 0 gives one, and
    // from 17000 on the number stays at 340.
    for (int count = std::clamp(deuterium->life / 50, 1, 340); count > 0; count--) {
        if (Particle* neutron = SpawnForced(sim, deuterium.x, deuterium.y, QX_NEUT))
            neutron->temp = heat;
        deuterium.Pressure() += 6;
    }
    deuterium.Kill();
}

/// What leaves the neutron as it is.
void Transmute(Simulation& sim, Neighbour matter)
{
    // The slow changes happen at 1.5 percent per contact, those behind hit at 5 percent.
    const auto slowlyBecome = [&](int type) {
        if (sim.rng.Chance(3, 200))
            matter.Become(type);
    };
    const auto hit = [&] { return sim.rng.OneIn(20); };

    switch (matter.type) {
    case QX_GUNP: return slowlyBecome(QX_DUST);
    case QX_NITR: return slowlyBecome(QX_DESL);
    case QX_PLEX: return slowlyBecome(QX_GOO);
    case QX_OIL:
    case QX_DESL: return slowlyBecome(QX_GAS);
    case QX_DYST: return slowlyBecome(QX_YEST);
    // This one needs no luck, while the way back from DYST does, so neutrons soon turn most of the
    // YEST.
    case QX_YEST: return matter.Become(QX_DYST);
    case QX_PLNT:
    case QX_COAL:
        if (hit())
            matter.Recreate(QX_WOOD);
        break;
    case QX_ACID:
        if (hit())
            matter.Recreate(QX_ISOZ);
        break;
    case QX_DUST:
        if (hit())
            matter.Become(QX_FWRK);
        break;
    case QX_FWRK:
        if (hit())
            matter->ctype = 1;
        break;
    case QX_EXOT:
        // This is the excitation that exotic matter needs before it can copy its neighbours.
        if (hit())
            matter->life = ExoticExcited;
        break;
    }
}

Step React(Simulation& sim, Self self, Neighbour matter, int pressure)
{
    switch (matter.type) {
    case QX_WATR:
        if (sim.rng.Chance(3, 20))
            matter.Become(QX_DSTW);
        // Water slows the neutron whether or not it has just been turned into QX_DSTW, which has
        // no case of its own and slows nothing.
        [[fallthrough]];
    case QX_ICEI:
    case QX_SNOW: SlowDown(*self, 0.995); break;
    case QX_PLUT:
        // At pressure 0 the chance is 3 in 1000, at pressure 100 it is 103 in 1000.
        if (sim.rng.Chance(pressure + 3, 1000))
            SplitPlutonium(sim, self, matter);
        break;
    case QX_DEUT:
        // Fuel raises the odds as well: life 1000 at pressure 50 gives 10 + 50 + 4 = 64 in 1000.
        if (sim.rng.Chance(matter->life / 100 + pressure + 4, 1000))
            FuseDeuterium(sim, matter);
        break;
    case QX_TTAN:
        if (!sim.rng.OneIn(20))
            break;
        self.Kill();
        return Step::End;
    default: Transmute(sim, matter);
    }
    return Step::Continue;
}

Step UpdateNeutron(Simulation& sim, Self self)
{
    // Taken before the loop because reactions raise the pressure, and all nine cells should face
    // the same odds.
    const int pressure = ToInt(self.Pressure());
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (const Neighbour matter = self.At(dx, dy); matter && React(sim, self, matter, pressure) == Step::End)
                return Step::End;
    return Step::Continue;
}

Looks DrawNeutron(GraphicsContext&, Particle&, ParticleLook& look)
{
    look.SetFire(120, 10, 80, 120);
    look.pixelMode |= FIRE_ADD;
    return Looks::PerType;
}

} // namespace

Element_NEUT::Element_NEUT()
{
    Identifier = "DEFAULT_QX_NEUT";
    Name = "NEUT";
    Description = "Neutrons. Interact with matter in odd ways.";
    Colour = 0x20E0FF;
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
    Temperature = 299.15f;
    HeatConduct = 60;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 1;
    Loss = 1;
    Collision = -0.99f;
    Gravity = 0;
    Diffusion = 0.01f;
    HotAir = 0.002f;

    Update = UpdateNeutron;
    Graphics = DrawNeutron;
}
