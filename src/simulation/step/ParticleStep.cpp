/*
 * Takes each particle through one frame. StepAll walks the slots and removes what has no valid
 * type or lies outside the inner field. For the rest, Run applies walls, air, heat, electricity,
 * pressure, the element's update and movement, in that order, and a phase that returns false ends
 * the step. The phases share `type`, `own`, `x` and `y`, which Become and RetakePixel renew when
 * the particle changes or is moved, while `cell` and `around` stay those of the starting pixel.
 */
#include "simulation/step/ParticleStep.h"

#include "simulation/ParticleRef.h"
#include "simulation/ScriptUpdateHook.h"
#include "simulation/step/Prefetcher.h"

#include <cmath>

[[gnu::flatten]] void ParticleStep::StepAll(Simulation& sim)
{
    Prefetcher prefetcher(sim);
    for (int i = 0; i <= sim.lastActiveIndex; i++) {
        prefetcher.Reach(i);
        const Particle& part = sim.parts[i];
        if (!part.type)
            continue;
        // These checks must come before the constructor, which indexes `elements` by type and
        // reads the map around the pixel.
        const PixelPoint pixel = part.Rounded();
        if (InInnerField(pixel.x, pixel.y) && IsElementId(part.type)) [[likely]]
            ParticleStep(sim, i, pixel).Run();
        else
            sim.KillPart(i);
    }
}

ParticleStep::ParticleStep(Simulation& sim, int i, PixelPoint pixel)
    : sim(sim), i(i), part(sim.parts[i]), type(part.type), own(&sim.elements[type]), x(pixel.x), y(pixel.y),
      cell(unsigned(y) / CELL * XCELLS + unsigned(x) / CELL), around(sim.pmap, x, y, type)
{}

void ParticleStep::Run()
{
    if (InCell(sim.wallMap) && !SurviveWall()) [[unlikely]]
        return sim.KillPart(i);

    // The particle's drag goes into the air first, and the wind that results then pushes the
    // particle.
    Accelerate(StirAir());
    if (!sim.legacyEnable && !ExchangeHeat())
        return;
    if (type == QX_LIFE) [[unlikely]]
        part.temp = ClampTemperature(part.temp - 50);
    if ((type == QX_SPRK || own->Has(PROP_CONDUCTS)) && !MeetWallElectricity())
        return;
    if (ChangeStateByPressure() && RunUpdates() && Alive())
        MoveByVelocity();
}

/// Also sets off a detector.
bool ParticleStep::SurviveWall()
{
    const int wall = InCell(sim.wallMap);
    const bool destroyed = wall == WL_ABSORB || sim.WallBlocks(x, y, type) ||
                           (wall == WL_DETECTOR && (type == QX_METL || type == QX_SPRK));
    // Figures survive all of these walls. What is destroyed returns before the detector below, and
    // so does not set it off.
    if (destroyed && !IsFigure(type))
        return false;
    if (wall == WL_DETECTOR)
        sim.ElectrifyWalls(x / CELL, y / CELL);
    return true;
}

/// Returns the wind that results.
Vector2D ParticleStep::StirAir()
{
    float &windX = InCell(sim.air.velocityX), &windY = InCell(sim.air.velocityY);
    const Vector2D wind{windX * own->AirLoss + own->AirDrag * part.vx, windY * own->AirLoss + own->AirDrag * part.vy};
    windX = wind.x;
    windY = wind.y;
    if (own->HotAir != 0)
        WarmAir();
    return wind;
}

void ParticleStep::WarmAir()
{
    // Warms the particle's cell and those to its right, below it and diagonally between. QX_GAS
    // and QX_NBLE add less the nearer a cell is to 3.5: with a HotAir of 0.01, a cell at 1.5 gains
    // 0.02, and one at 3.5 or more gains nothing.
    constexpr float MostGasPressure = 3.5f;
    float* const corner = &InCell(sim.air.pressure);
    const auto warm = [hotAir = own->HotAir, levelsOff = type == QX_GAS || type == QX_NBLE](float& pressure) {
        if (!levelsOff) [[likely]]
            pressure += hotAir;
        else if (pressure < MostGasPressure)
            pressure += hotAir * (MostGasPressure - pressure);
    };
    warm(corner[0]), warm(corner[XCELLS]), warm(corner[1]), warm(corner[XCELLS + 1]);
}

/// The element's own fall at a pixel, without Newtonian gravity.
Vector2D ParticleStep::FallAt(int atX, int atY) const
{
    if (sim.gravityMode == GRAVITY_RADIAL) [[unlikely]]
        return RadialFallAt(atX, atY);
    return {0, sim.gravityMode == GRAVITY_OFF ? 0 : own->Gravity};
}

Vector2D ParticleStep::RadialFallAt(int atX, int atY) const
{
    const auto dx = float(atX - XRES / 2), dy = float(atY - YRES / 2);
    // Negative except within 0.01 pixels of the centre, which turns the outward offset into an
    // inward pull: 100 pixels to the right, dx / inwards is 100 / -99.99, about -1. At the centre
    // itself, the 0.01 avoids 0 / 0.
    const float inwards = 0.01f - std::hypot(dx, dy);
    return {dx / inwards * own->Gravity, dy / inwards * own->Gravity};
}

// Newtonian gravity repels ANAR. Figures, and solids that have a Gravity of their own, ignore it.
Vector2D ParticleStep::OwnGravity() const
{
    if (own->Gravity == 0 && own->Has(TYPE_SOLID))
        return {};
    const Vector2D fall = FallAt(x, y), newtonian{InCell(sim.gravity.fieldX), InCell(sim.gravity.fieldY)};
    if (type == QX_ANAR) [[unlikely]]
        return VectorSubtract(fall, newtonian);
    return own->Has(TYPE_SOLID) || IsFigure(type) ? fall : VectorAdd(fall, newtonian);
}

void ParticleStep::Accelerate(Vector2D wind)
{
    const Vector2D pull = gravity = OwnGravity();
    const float kept = type == QX_SPNG && part.flags & FLAG_MOVABLE ? 1 : own->Loss;
    Vector2D velocity{own->Advection * wind.x + part.vx * kept + pull.x,
                      own->Advection * wind.y + part.vy * kept + pull.y};

    if (own->Diffusion != 0) [[unlikely]] {
        const auto jitter = [&] { return float(sim.rng.Next()) * 0x1p-30f - 1; }; // -1 to 1
        velocity.x += own->Diffusion * jitter();
        velocity.y += own->Diffusion * jitter();
    }
    part.vx = velocity.x;
    part.vy = velocity.y;
}

/// A spark powers the wall that its pixel touches, and a powered wall sparks a conductor.
bool ParticleStep::MeetWallElectricity()
{
    constexpr int SparkingCharge = 12;
    // A pixel on its cell's rim touches the next cell.
    const auto touched = [](unsigned pixel) { return (pixel - 1 + pixel % CELL / 2 * 2) / CELL; };
    // If CELL is 4, pixel 8 gives 7 / 4 = 1, the cell before its own; pixels 9 and 10 give their
    // own cell, 2; pixel 11 gives 12 / 4 = 3.
    const int touchedX = touched(x), touchedY = touched(y);

    if (type == QX_SPRK) {
        if (WallConducts(sim.wallMap[touchedY][touchedX]))
            sim.ElectrifyWalls(touchedX, touchedY);
    } else if (sim.electricityMap[touchedY][touchedX] == SparkingCharge && part.life == 0) {
        // Saved before Become overwrites `type`, so that the spark still names its conductor.
        part.ctype = type;
        part.life = NewSparkLife;
        return Become(QX_SPRK);
    }
    return true;
}

Self ParticleStep::AsSelf() const
{
    // The counts date from the start of the step and compare with the type held then, even if the
    // particle has since changed or been moved.
    return {{&sim, i, x, y}, around.EmptyCount(), around.OtherCount()};
}

bool ParticleStep::RunUpdates()
{
    const bool scripted = sim.scriptHook && sim.scriptHook->elementUpdateModes[type] != ScriptUpdateHook::Mode::None;
    if (scripted || sim.legacyEnable || type == QX_WARP) [[unlikely]]
        return RunUpdatesWithExtras();
    return !own->Update || own->Update(sim, AsSelf()) == Step::Continue;
}

/// The element's own update, the script's, and that of legacy mode.
bool ParticleStep::RunUpdatesWithExtras()
{
    using Mode = ScriptUpdateHook::Mode;
    const Mode mode = sim.scriptHook ? sim.scriptHook->elementUpdateModes[type] : Mode::None;

    if (own->Update && mode != Mode::Instead) {
        if (own->Update(sim, AsSelf()) == Step::End)
            return false;
        // WARP trades places with its neighbours.
        if (type == QX_WARP && !RetakePixel())
            return false;
    }
    if (mode != Mode::None && (sim.scriptHook->LuaElementUpdate(sim, AsSelf()) == Step::End || !RetakePixel()))
        return false;
    // A trade or a script can leave the particle in the field but outside the inner field, where
    // this update is skipped. If the update removes the particle, the Alive() test in Run notices.
    if (sim.legacyEnable && InInnerField(x, y))
        Element::UpdateLegacyMode(sim, AsSelf());
    return true;
}

/// After an update that may have moved the particle. One that it has put outside the field is removed.
bool ParticleStep::RetakePixel()
{
    x = part.PixelX();
    y = part.PixelY();
    if (!InField(x, y))
        sim.KillPart(i);
    return InField(x, y);
}
