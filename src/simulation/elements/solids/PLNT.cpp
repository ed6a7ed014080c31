// Plant: grows into water, and turns smoke and carbon dioxide into oxygen. `life` counts down to the release of oxygen,
// `tmp` is 1 for a plant that sends vines along wood, and `tmp2` is the hottest temperature that has wilted it.

#include "simulation/elements/Elements.h"
#include "simulation/elements/solids/Wear.h"

namespace {

// Must not be 0, the value of a plant at rest, or idle plants would give off oxygen on every
// update.
constexpr int ExhaleAt = 2;

// Picks a pixel on or beside the wood, so the vine can start two pixels from the plant: wood at
// (1, 0) and a draw of (1, -1) give (2, -1). Nothing grows if that pixel is taken or the spawn
// fails.
void SendVine(Simulation& sim, Self self, Neighbour wood)
{
    const int dx = sim.rng.Between(-1, 1);
    const int dy = sim.rng.Between(-1, 1);
    const Neighbour space = self.At(wood.dx + dx, wood.dy + dy);
    if (Particle* vine = space ? nullptr : sim.Spawn(space.x, space.y, QX_VINE))
        vine->temp = self->temp;
}

void ReactWith(Simulation& sim, Self self, Neighbour neighbour)
{
    switch (neighbour.type) {
    case QX_WATR:
        // Growth replaces the water itself, so each new plant uses up one water particle.
        if (sim.rng.OneIn(50))
            neighbour.Recreate(QX_PLNT);
        break;
    case QX_LAVA:
        if (sim.rng.OneIn(50)) {
            self.Become(QX_FIRE);
            self->life = 4;
        }
        break;
    case QX_SMKE:
    case QX_CO2:
        if (sim.rng.OneIn(50)) {
            neighbour.Kill();
            // Swallowing more gas starts the wait afresh. From 60 it takes 58 steps down to reach
            // ExhaleAt.
            self->life = sim.rng.Between(60, 119);
        }
        break;
    case QX_WOOD:
        // The chance is drawn before `tmp` is tested, so plants that send no vines use a random
        // number too; swapping the tests would alter the random sequence.
        if (self.emptyNeighbours && sim.rng.OneIn(4) && self->tmp == 1)
            SendVine(sim, self, neighbour);
        break;
    }
}

void Exhale(Simulation& sim, Self self)
{
    // Surroundings also yields empty pixels, which are the ones wanted here, so one breath can
    // give up to eight oxygen particles.
    for (const Neighbour space : self.Surroundings<1>())
        if (!space)
            sim.Spawn(space.x, space.y, QX_O2);
    // Ends the countdown at once, so that the plant breathes out once for each wait.
    self->life = 0;
}

Step UpdatePlant(Simulation& sim, Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>())
        ReactWith(sim, self, neighbour);
    if (self->life == ExhaleAt)
        Exhale(sim, self);
    Wilt(*self);
    return Step::Continue;
}

Looks DrawPlant(GraphicsContext&, Particle& part, ParticleLook& look)
{
    // Taking the hotter of past and present keeps a wilted plant discoloured after it cools, and
    // keeps frost from showing on it. Between 273 and 300 K neither tint applies.
    const float kelvin = std::max(float(part.tmp2), part.temp);
    if (const float heat = kelvin - 300; heat > 0)
        look.AddColour(Tint(heat, 0.2f, 58), -Tint(heat, 0.5f, 102), Tint(heat, 0.2f, 70));
    if (const float frost = 273 - kelvin; frost > 0)
        look.AddColour(0, Tint(frost, 0.25f, 255), Tint(frost, 0.6666666666666666, 255));
    return Looks::PerParticle;
}

} // namespace

Element_PLNT::Element_PLNT()
{
    Identifier = "DEFAULT_QX_PLNT";
    Name = "PLNT";
    Description = "Plant, drinks water and grows.";
    Colour = 0xCAC00;
    MenuSection = SC_SOLIDS;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 10;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 65;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.95f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    HighTemperature = 573;
    HighTemperatureTransition = QX_FIRE;

    Update = UpdatePlant;
    Graphics = DrawPlant;
}
