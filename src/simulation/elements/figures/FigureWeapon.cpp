// How a figure fires what it carries.

#include "simulation/elements/figures/FigureStep.h"

#include <cmath>

namespace {

/// In frames.
constexpr int LightningRecharge = 30;
constexpr double DegreesPerRadian = 57.29577951308232;

} // namespace

/// -1 for left and 1 for right; 0 for neither or both.
int FigureStep::Facing() const
{
    return bool(figure.previousControl & CONTROL_RIGHT) - bool(figure.previousControl & CONTROL_LEFT);
}

/// A figure that has not yet turned to a side fires over its head, and one that faces a solid sparks it.
void FigureStep::Fire()
{
    const int x = self.x + 3 * Facing();
    const int y = self.y - (figure.previousControl ? 0 : 3) - (sim.rng.OneIn(2) ? 1 : 3);
    if (sim.elements[sim.MatterAt(x, y).Type()].State == ST_SOLID) {
        sim.Spawn(x, y, QX_SPRK);
        figure.framesSinceEmit = 0;
        return;
    }
    if (figure.element == QX_AIR)
        return BlowAir(x + 3 * Facing(), y);
    if (figure.element == QX_LIGH && figure.framesSinceEmit < LightningRecharge)
        return;

    const int shot = sim.CreatePart(PlaceNormally, x, y, figure.element);
    if (shot < 0)
        return;
    switch (figure.element) {
    case QX_PHOT: AimPhoton(shot); break;
    case QX_LIGH: AimLightning(sim.parts[shot]); break;
    default: Throw(sim.parts[shot]);
    }
    figure.framesSinceEmit = 0;
}

void FigureStep::BlowAir(int x, int y)
{
    for (int dx = -4; dx <= 4; dx++)
        for (int dy = -4; dy <= 4; dy++)
            sim.CreatePart(PlaceByDrawing, x + dx, y + dy, QX_AIR);
}

/// One in three misfires.
void FigureStep::AimPhoton(int index)
{
    if (sim.rng.Below(3) == 1)
        return sim.KillPart(index);
    const bool turned = figure.previousControl & (CONTROL_LEFT | CONTROL_RIGHT);
    sim.parts[index].vx = float(3 * (turned ? Facing() : 1));
    sim.parts[index].vy = 0;
}

/// Across gravity, or anywhere when there is none.
void FigureStep::AimLightning(Particle& bolt)
{
    const bool adrift = gravity.x == 0 && gravity.y == 0;
    float degrees = adrift ? float(sim.rng.Below(360)) : float(std::atan2(gravity.x, gravity.y) * DegreesPerRadian);
    if (figure.previousControl & CONTROL_LEFT)
        degrees += 180;
    if (degrees > 360)
        degrees -= 360;
    if (degrees < 0)
        degrees += 360;

    bolt.tmp = ToInt(degrees);
    bolt.tmp2 = 1;
    bolt.life = sim.rng.Between(14, 21);
    bolt.temp = float(bolt.life * 100) * 0.4f;
}

void FigureStep::Throw(Particle& shot)
{
    const float speed = float(5 * Facing());
    shot.vx += speed * gravity.y;
    shot.vy -= speed * gravity.x;
    body.vx -= float(sim.ElementOf(figure.element).Weight) * 0.001f * shot.vx;
}
