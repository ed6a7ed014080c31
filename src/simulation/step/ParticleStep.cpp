#include "simulation/step/ParticleStep.h"

#include "simulation/ParticleRef.h"
#include "simulation/ScriptUpdateHook.h"

#include <cmath>

[[gnu::flatten]] void ParticleStep::StepAll(Simulation& sim)
{
    for (int i = 0; i <= sim.lastActiveIndex; i++) {
        Prefetch(sim, i);
        if (sim.parts[i].type)
            ParticleStep(sim, i).Run();
    }
}

/// After some play, the order of the slots has nothing to do with the particles' places, and every neighbour is a
/// cache miss. So the map around a later particle is fetched ahead, and through it the neighbours of a nearer one.
void ParticleStep::Prefetch(const Simulation& sim, int i)
{
    constexpr int MapAhead = 8, NeighboursAhead = 3;
    if (i + MapAhead >= NPART)
        return;
    const Particle &later = sim.parts[i + MapAhead], &sooner = sim.parts[i + NeighboursAhead];
    if (const int x = later.PixelX(), y = later.PixelY(); InInnerField(x, y))
        for (const int dy : {-1, 0, 1})
            __builtin_prefetch(&sim.pmap[y + dy][x]);
    if (const int x = sooner.PixelX(), y = sooner.PixelY(); InInnerField(x, y))
        ForEachAround(sim.pmap, x, y, [&](int, MapCell cell) { __builtin_prefetch(&sim.parts[cell.Index()].vx); });
}

ParticleStep::ParticleStep(Simulation& sim, int i)
    : sim(sim), i(i), part(sim.parts[i]), type(part.type), x(part.PixelX()), y(part.PixelY()),
      cellX(unsigned(x) / CELL), cellY(unsigned(y) / CELL)
{}

void ParticleStep::Run()
{
    if (!InInnerField(x, y) || !IsElementId(type) || (InCell(sim.wallMap) && !SurviveWall()))
        return sim.KillPart(i);

    StirAir();
    Accelerate();
    CountNeighbours();
    if (!sim.legacyEnable && !ExchangeHeat())
        return;
    if (type == QX_LIFE)
        part.temp = ClampTemperature(part.temp - 50);
    if (type == QX_SPRK || element().Has(PROP_CONDUCTS))
        MeetWallElectricity();
    if (Alive() && ChangeStateByPressure() && RunUpdates() && Alive())
        MoveByVelocity();
}

/// Also sets off a detector.
bool ParticleStep::SurviveWall()
{
    const int wall = InCell(sim.wallMap);
    const bool destroyed = wall == WL_ABSORB || sim.WallBlocks(x, y, type) ||
                           (wall == WL_DETECTOR && (type == QX_METL || type == QX_SPRK));
    if (destroyed && !IsFigure(type))
        return false;
    if (wall == WL_DETECTOR)
        sim.ElectrifyWalls(cellX, cellY);
    return true;
}

void ParticleStep::StirAir()
{
    constexpr float MostGasPressure = 3.5f;
    const Element& own = element();

    float &windX = InCell(sim.air.velocityX), &windY = InCell(sim.air.velocityY);
    windX = windX * own.AirLoss + own.AirDrag * part.vx;
    windY = windY * own.AirLoss + own.AirDrag * part.vy;

    if (own.HotAir == 0)
        return;
    for (const int dx : {0, 1})
        for (const int dy : {0, 1}) {
            float& pressure = sim.air.pressure[cellY + dy][cellX + dx];
            if (type != QX_GAS && type != QX_NBLE)
                pressure += own.HotAir;
            else if (pressure < MostGasPressure)
                pressure += own.HotAir * (MostGasPressure - pressure);
        }
}

/// The element's own fall at a pixel, without Newtonian gravity.
Vector2D ParticleStep::FallAt(int atX, int atY) const
{
    if (sim.gravityMode == GRAVITY_OFF)
        return {0, 0};
    if (sim.gravityMode != GRAVITY_RADIAL)
        return {0, element().Gravity};
    const auto dx = float(atX - XRES / 2), dy = float(atY - YRES / 2);
    const float inwards = 0.01f - std::hypot(dx, dy);
    return {dx / inwards * element().Gravity, dy / inwards * element().Gravity};
}

void ParticleStep::Accelerate()
{
    const Element& own = element();
    if (own.Gravity != 0 || !own.Has(TYPE_SOLID)) {
        gravity = FallAt(x, y);
        const Vector2D newtonian{InCell(sim.gravity.fieldX), InCell(sim.gravity.fieldY)};
        if (type == QX_ANAR)
            gravity = VectorSubtract(gravity, newtonian);
        else if (!own.Has(TYPE_SOLID) && !IsFigure(type))
            gravity = VectorAdd(gravity, newtonian);
    }

    if (type != QX_SPNG || !(part.flags & FLAG_MOVABLE)) {
        part.vx *= own.Loss;
        part.vy *= own.Loss;
    }
    part.vx = own.Advection * InCell(sim.air.velocityX) + part.vx + gravity.x;
    part.vy = own.Advection * InCell(sim.air.velocityY) + part.vy + gravity.y;

    if (own.Diffusion != 0) {
        const auto jitter = [&] { return float(sim.rng.Next()) * 0x1p-30f - 1; }; // -1 to 1
        part.vx += own.Diffusion * jitter();
        part.vy += own.Diffusion * jitter();
    }
}

void ParticleStep::CountNeighbours()
{
    // A row at a time, in vectors of four pixels of which the last is left out. Comparisons give -1 for true.
    using Row = int __attribute__((vector_size(4 * sizeof(MapCell))));
    Row empty{}, alike{};
    for (const int dy : {-1, 0, 1}) {
        Row types;
        std::memcpy(&types, &sim.pmap[y + dy][x - 1], sizeof types);
        types = (types & 0xFF) | Row{0, dy ? 0 : -1, 0, -1};
        empty -= types == 0;
        alike -= types == type;
    }
    const Row both = empty << 4 | alike;
    const int sum = both[0] + both[1] + both[2];
    emptyNeighbours = sum >> 4;
    otherNeighbours = 8 - (sum & 0xF);
}

/// A spark powers the wall that its pixel touches, and a powered wall sparks a conductor.
void ParticleStep::MeetWallElectricity()
{
    constexpr int SparkingCharge = 12;
    const auto towardsSide = [](int pixel) { return pixel % CELL == 0 ? -1 : pixel % CELL == CELL - 1 ? 1 : 0; };
    const int touchedX = cellX + towardsSide(x), touchedY = cellY + towardsSide(y);

    if (type == QX_SPRK) {
        if (WallConducts(sim.wallMap[touchedY][touchedX]))
            sim.ElectrifyWalls(touchedX, touchedY);
    } else if (sim.electricityMap[touchedY][touchedX] == SparkingCharge && part.life == 0) {
        part.ctype = type;
        part.life = NewSparkLife;
        Become(QX_SPRK);
    }
}

/// The element's own update, the script's, and that of legacy mode.
bool ParticleStep::RunUpdates()
{
    using Mode = ScriptUpdateHook::Mode;
    const auto self = [this] { return Self{{&sim, i, x, y}, emptyNeighbours, otherNeighbours}; };
    const Mode mode = sim.scriptHook ? sim.scriptHook->elementUpdateModes[type] : Mode::None;

    if (element().Update && mode != Mode::Instead) {
        if (element().Update(sim, self()) == Step::End)
            return false;
        // WARP trades places with its neighbours.
        if (type == QX_WARP && !RetakePixel())
            return false;
    }
    if (mode != Mode::None && (sim.scriptHook->LuaElementUpdate(sim, self()) == Step::End || !RetakePixel()))
        return false;
    if (sim.legacyEnable && InInnerField(x, y))
        Element::UpdateLegacyMode(sim, self());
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
