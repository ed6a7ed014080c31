// Ray emitter: shoots a line of BRAY away from each spark that touches it, and sparks what the line hits. From a spark
// on PSCN the ray erases earlier rays; from one on INST it goes on through conductors. It fires only while `life` is 0.

#include "simulation/elements/Cargo.h"
#include "simulation/elements/Elements.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/electronics/Rays.h"
#include "simulation/elements/electronics/Sparks.h"

namespace {

constexpr int HeldRayLife = 1020;

/// What every ray crosses without effect.
bool IsTransparent(const Neighbour& obstacle)
{
    switch (obstacle.type) {
    case QX_INWR:
    case QX_ARAY:
    case QX_WIFI: return true;
    case QX_SPRK: return obstacle->ctype == QX_INWR;
    case QX_SWCH: return obstacle->life >= PowerOn;
    default: return false;
    }
}

Particle* LaySegment(Simulation& sim, Self emitter, const Neighbour& pixel)
{
    Particle* segment = sim.Spawn(pixel.x, pixel.y, QX_BRAY);
    if (segment)
        segment->temp = emitter->temp;
    return segment;
}

void FireErasingRay(Simulation& sim, Self self, const Neighbour& spark)
{
    CastRay(self, spark, [&](const Neighbour& pixel, int) {
        switch (pixel.type) {
        case QX_NONE:
            if (Particle* segment = LaySegment(sim, self, pixel)) {
                segment->tmp = RayErasing;
                segment->life = 2;
            }
            return true;
        case QX_BRAY: pixel->life = 1; return true;
        case QX_FILT: return true;
        case QX_STOR:
            pixel->tmp = QX_NONE;
            pixel->life = 0;
            return true;
        default: return IsTransparent(pixel);
        }
    });
}

/// A ray ends on a passing one and leaves a lasting point there, which later rays renew and cross.
/// Returns whether it goes on.
bool MeetRay(Particle& segment, int colour, bool atMuzzle)
{
    if (segment.tmp == RayHeld) {
        segment.life = HeldRayLife;
        return true;
    }
    if (segment.tmp == RayPassing && !atMuzzle) {
        segment.life = HeldRayLife;
        segment.tmp = RayHeld;
        if (segment.ctype == 0)
            segment.ctype = colour;
    }
    return false;
}

void FireRay(Simulation& sim, Self self, const Neighbour& spark)
{
    const bool piercing = spark->ctype == QX_INST;
    int colour = 0;
    CastRay(self, spark, [&](const Neighbour& pixel, int distance) {
        const bool atMuzzle = distance == 1;
        switch (pixel.type) {
        case QX_NONE:
            if (Particle* segment = LaySegment(sim, self, pixel))
                segment->ctype = colour;
            return true;
        case QX_BRAY: return MeetRay(*pixel, colour, atMuzzle);
        case QX_FILT: colour = pixel->ctype; return true;
        case QX_STOR:
            if (pixel->tmp == QX_NONE)
                pixel->life = StoreRestLife;
            else
                ReleaseStored(pixel);
            return true;
        }
        if (IsTransparent(pixel))
            return true;
        if (!atMuzzle)
            sim.Spawn(pixel.x, pixel.y, QX_SPRK);
        return piercing && pixel->type == QX_SPRK && sim.ElementOf(pixel->ctype).Has(PROP_CONDUCTS);
    });
}

Step UpdateRayEmitter(Simulation& sim, Self self)
{
    if (self->life != 0)
        return Step::Continue;
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        if (!IsTrigger(neighbour))
            continue;
        if (neighbour->ctype == QX_PSCN)
            FireErasingRay(sim, self, neighbour);
        else
            FireRay(sim, self, neighbour);
    }
    return Step::Continue;
}

} // namespace

Element_ARAY::Element_ARAY()
{
    Identifier = "DEFAULT_QX_ARAY";
    Name = "ARAY";
    Description = "Ray Emitter. Rays create points when they collide.";
    Colour = 0xFFBB00;
    MenuSection = SC_ELEC;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
    Weight = 100;
    Hardness = 1;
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
    HotAir = 0;

    Update = UpdateRayEmitter;
}
