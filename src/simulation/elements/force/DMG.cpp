// Damage: a shell that bursts on contact, throwing everything near it outward and breaking what pressure can break.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/Reactions.h"

namespace {

// Each frame the shell checks the pixels around it, and the first neighbour outside a short list
// of exceptions sets it off. It then kills itself and visits the matter within BurstRadius,
// throwing each particle outward before breaking it. No state is kept between frames.
constexpr int BurstRadius = 25;
constexpr float BurstSpeed = 7;

bool HasHitSomething(Self self)
{
    for (const Neighbour neighbour : self.Neighbours<1>())
        if (!IsAnyOf(neighbour.type, QX_DMG, QX_EMBR, QX_DMND, QX_CLNE, QX_PCLN, QX_BCLN))
            return true;
    return false;
}

// The push has the same strength at any distance: a victim at (3, 4) gets 7 * 0.6 = 4.2 across and
// 7 * 0.8 = 5.6 down. Air gains speed and pressure once per victim, so empty space adds nothing.
void Throw(Simulation& sim, const Neighbour& victim)
{
    const float angle = float(std::atan2(victim.dy, victim.dx));
    const float pushX = BurstSpeed * std::cos(angle);
    const float pushY = BurstSpeed * std::sin(angle);
    victim->vx += pushX;
    victim->vy += pushY;
    victim.In(sim.airVelocityX) += pushX;
    victim.In(sim.airVelocityY) += pushY;
    victim.Pressure() += 1;
}

void Break(const Neighbour& victim)
{
    // The element's own product comes first, at whatever pressure: PIPE turns into BRMT here. The
    // switch serves those that name none.
    if (const int crushed = victim.element().HighPressureTransition; IsElementId(crushed)) {
        victim.Become(crushed);
        return;
    }
    switch (victim.type) {
    case QX_BMTL:
    case QX_TUNG: victim.Become(QX_BRMT); break;
    case QX_GLAS: victim.Become(QX_BGLA); break;
    case QX_COAL: victim.Become(QX_BCOL); break;
    case QX_QRTZ: victim.Become(QX_PQRT); break;
    }
}

Step UpdateDamage(Simulation& sim, Self self)
{
    if (!HasHitSomething(self))
        return Step::Continue;
    self.Kill();
    for (int dy = -BurstRadius; dy <= BurstRadius; dy++) {
        for (int dx = -BurstRadius; dx <= BurstRadius; dx++) {
            const Neighbour victim = DistantMatter(self, dx, dy);
            // The centre has no direction to be thrown in. The distance is compared as an integer,
            // so (18, 18), at 25.46, still counts.
            if (victim && (dx || dy) && ToInt(std::sqrt(dx * dx + dy * dy)) <= BurstRadius) {
                Throw(sim, victim);
                Break(victim);
            }
        }
    }
    return Step::End;
}

Looks DrawDamage(GraphicsContext&, Particle&, ParticleLook& look)
{
    look.pixelMode |= PMODE_FLARE;
    return Looks::PerType;
}

} // namespace

Element_DMG::Element_DMG()
{
    Identifier = "DEFAULT_QX_DMG";
    Name = "DMG";
    Description = "Generates damaging pressure and breaks any elements it hits.";
    Colour = 0x88FF88;
    MenuSection = SC_FORCE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_NONE;
    Falldown = FALL_POWDER;
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_SPARKSETTLE;
    Weight = 30;
    Hardness = 20;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = 293.15f;
    HeatConduct = 29;

    Advection = 0;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0;
    Gravity = 0.1f;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdateDamage;
    Graphics = DrawDamage;
}
