// Portal exit: lets out what the entrances of the same temperature have swallowed, roughly on the side opposite the one
// where it went in. Its fields are described in Portal.h.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/special/Portal.h"

#include <utility>

namespace {

void SparkSurroundings(Simulation& sim, Self self)
{
    constexpr Direction order[] = {{1, 0}, {1, 1}, {1, -1}, {0, -1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const auto [dx, dy] : order)
        sim.Spawn(self.x + dx, self.y + dy, QX_SPRK);
}

/// A figure counts as present while it travels, which would keep it from being created again.
void SetFigurePresent(Simulation& sim, const Particle& traveller, bool present)
{
    switch (traveller.type) {
    case QX_STKM: sim.player.present = present; break;
    case QX_STKM2: sim.player2.present = present; break;
    case QX_FIGH:
        sim.FighterOf(traveller).present = present;
        sim.fighterCount += present ? 1 : -1;
        break;
    }
}

bool Materialise(Simulation& sim, const Particle& traveller, const Neighbour& pixel)
{
    SetFigurePresent(sim, traveller, false);
    Particle* arrival = sim.Spawn(pixel.x, pixel.y, traveller.type);
    if (!arrival) {
        SetFigurePresent(sim, traveller, true);
        return false;
    }
    if (arrival->type == QX_FIGH) { // it keeps its own record, not the one just handed out
        sim.FighterOf(*arrival).present = false;
        sim.FighterOf(traveller).present = true;
        sim.FighterOf(traveller).ResetFigure(*arrival); // or its legs would pull it back to the entrance
    }

    // What came at rest, such as light out of a pipe, sets off as a new particle would.
    const Particle fresh = std::exchange(*arrival, traveller);
    if (traveller.vx == 0 && traveller.vy == 0) {
        arrival->vx = fresh.vx;
        arrival->vy = fresh.vy;
    }
    arrival->x = float(pixel.x);
    arrival->y = float(pixel.y);
    return true;
}

/// Lets at most one traveller out into an empty pixel, from the three queues that face it.
void ServeSide(Simulation& sim, Self self, int side, const Neighbour& pixel)
{
    auto& queues = sim.portalParticles[self->tmp];
    for (int place = 0; place < PortalCapacity; place++) {
        const int entrySide = (side + PortalSides / 2 + sim.rng.Between(-1, 1)) % PortalSides;
        Particle& traveller = queues[entrySide][place];
        if (traveller.type == QX_SPRK)
            SparkSurroundings(sim, self);
        else if (traveller.type == QX_NONE || !Materialise(sim, traveller, pixel))
            continue;
        traveller = {};
        return;
    }
}

Step UpdatePortalOut(Simulation& sim, Self self)
{
    self->tmp = ChannelOf(self->temp);
    bool working = false;
    for (int side = 0; side < PortalSides; side++) {
        if (const Neighbour pixel = self.At(portalDirX[side], portalDirY[side]); !pixel) {
            ServeSide(sim, self, side, pixel);
            working = true;
        }
    }

    AnimatePortal(sim, *self, working, [&](int& radius, int& angle) {
        constexpr int OutwardSpeed = 16;
        constexpr int WidestOrbit = 254;
        if (radius + OutwardSpeed <= WidestOrbit) {
            radius += OutwardSpeed;
            angle = (angle + 1) % OrbitAngles;
        } else {
            radius = 0;
            angle = sim.rng.Below(OrbitAngles);
        }
    });
    return Step::Continue;
}

Looks DrawPortalOut(GraphicsContext&, Particle&, ParticleLook& look)
{
    return DrawPortal(look, EFFECT_GRAVOUT, 0, 255);
}

} // namespace

Element_PRTO::Element_PRTO()
{
    Identifier = "DEFAULT_QX_PRTO";
    Name = "PRTO";
    Description = "Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)";
    Colour = 0x0020EB;
    MenuSection = SC_SPECIAL;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0.005f;

    Update = UpdatePortalOut;
    Graphics = DrawPortalOut;
}
