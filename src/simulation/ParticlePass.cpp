// The particle pass: first what concerns the whole field, then each particle in slot order.

#include "simulation/LifeStepper.h"
#include "simulation/Patterns.h"
#include "simulation/Simulation.h"
#include "simulation/elements/force/Pipe.h"
#include "simulation/step/ParticleStep.h"

#include <utility>

void Simulation::ProcessParticles()
{
    frameCount++;
    if (lastActiveIndex > 0 || parts[0].type)
        mapsBlank = false; // the particles about to be stepped move in the maps
    UpdateLightningCounter();
    if (std::exchange(stackCheckRequested, false) || rng.OneIn(10))
        CollapseOverfullPixels();
    // What makes or removes particles, or changes their type or life, spoils the counts that the maps took.
    if (elementCounts[QX_LOVE] > 0 || elementCounts[QX_LOLZ] > 0) {
        countsFromMaps = false;
        GrowPatternElements(*this);
    }
    if (elementCounts[QX_WIRE] > 0)
        LatchWireworld();
    if (std::exchange(ppipChanged, false))
        LatchPipeRequests();
    if (elementCounts[QX_LIFE] > 0) {
        countsFromMaps = false;
        lifeStepper->StepLifeRules();
    }
    if (wirelessCountdown > 0)
        StepWireless();
    StepLifetimes();
    ParticleStep::StepAll(*this);
}

/// The counter waits while a bolt is growing. With no lightning about, it alternates between 1 and 0.
void Simulation::UpdateLightningCounter()
{
    constexpr int LongestWait = 21;
    if (lightningCounter <= 0)
        lightningCounter = 1;
    else if (!lightningGrowing)
        lightningCounter--;
    lightningCounter = std::min(lightningCounter, LongestWait);
}

void Simulation::CountStacks()
{
    Zero(stackCount);
    for (const Particle& part : std::span(parts).first(lastActiveIndex + 1)) {
        // These pile up in normal use, which must not be taken for a collapse.
        const int type = part.type;
        const bool stacksFreely = type == QX_THDR || type == QX_PLSM || type == QX_EMBR || type == QX_FIGH;
        if (type && IsElementId(type) && !stacksFreely && !elements[type].Has(TYPE_ENERGY) &&
            InField(part.PixelX(), part.PixelY()))
            stackCount[part.PixelY()][part.PixelX()]++;
    }
}

/// Too much matter on one pixel becomes a black hole that remembers how much it was.
void Simulation::CollapseOverfullPixels()
{
    constexpr int HarmlessStack = 5;
    constexpr int HopelessStack = 1500;
    constexpr int HeaviestHole = 51200;
    constexpr int Doomed = NPART; // added to the count of a pixel that collapses; no real count reaches it

    if (overlapCount < HarmlessStack)
        return;
    CountStacks();

    bool anyDoomed = false;
    for (int y = 0; y < YRES; y++)
        for (int x = 0; x < XRES; x++) {
            int& count = stackCount[y][x];
            if (count <= HarmlessStack)
                continue;
            // E-holes are there to hold stacks.
            if (count > HopelessStack || (WallAt(x, y) != WL_EHOLE && rng.Below(1600) <= count + 100)) {
                count += Doomed;
                anyDoomed = true;
            }
        }
    if (!anyDoomed)
        return;
    countsFromMaps = false;

    for (int i = 0; i <= lastActiveIndex; i++) {
        Particle& part = parts[i];
        const int x = part.PixelX(), y = part.PixelY();
        if (!part.type || ElementOf(part.type).Has(TYPE_ENERGY) || !InField(x, y))
            continue;
        int& count = stackCount[y][x];
        if (count == Doomed) {
            KillPart(i);
        } else if (count > Doomed) {
            CreatePart(i, x, y, QX_NBHL);
            part.temp = MAX_TEMP;
            part.tmp = std::min(count - Doomed, HeaviestHole);
            count = Doomed;
        }
    }
}

/// Every wire cell notes its state, so that all of them see the same generation whatever their slot order.
void Simulation::LatchWireworld()
{
    for (const auto& row : pmap)
        for (const MapCell cell : row)
            if (cell.Type() == QX_WIRE)
                parts[cell.Index()].tmp = parts[cell.Index()].ctype;
}

/// What the powered pipes were told in the last frame (the top three bits of `tmp`) falls due (the three below).
void Simulation::LatchPipeRequests()
{
    for (int i = 0; i <= lastActiveIndex; i++)
        if (Particle& pipe = parts[i]; pipe.type == QX_PPIP)
            pipe.tmp = (pipe.tmp | (pipe.tmp >> PipeMarkShift & PipeRequests)) & ~(PipeRequests << PipeMarkShift);
}

void Simulation::StepWireless()
{
    for (WirelessChannel& channel : wireless)
        channel.current = std::exchange(channel.next, 0);
    wirelessCountdown--;
}

/// Most particles only need counting, and are told from the rest with one look.
std::array<Simulation::LifetimeCare, QX_NUM> Simulation::LifetimeCares() const
{
    std::array<LifetimeCare, QX_NUM> care;
    for (int type = 0; type < QX_NUM; type++) {
        const bool always =
            !IsParticleType(type) || type == QX_SPAWN || type == QX_SPAWN2 || elements[type].Has(PROP_LIFE_KILL);
        care[type] = always                              ? LifetimeCare::Always
                     : elements[type].Has(PROP_LIFE_DEC) ? LifetimeCare::WhileAlive
                                                         : LifetimeCare::None;
    }
    return care;
}

/// Recounts the elements, counts down `life`, removes what has run out or cannot exist, and revives the players.
void Simulation::StepLifetimes()
{
    // Then this would only count again what the maps have counted: one more pass over all slots, for nothing.
    if (std::exchange(countsFromMaps, false)) {
        elementCounts = mappedCounts;
        return;
    }

    const auto care = LifetimeCares();
    Zero(elementCounts);
    for (int i = 0; i <= lastActiveIndex; i++) {
        const int type = parts[i].type;
        if (IsElementId(type) && !NeedsLifetimeStep(care[type], parts[i]))
            elementCounts[type]++;
        else if (type)
            StepLifetime(i);
    }
}

void Simulation::StepLifetime(int i)
{
    Particle& part = parts[i];
    const int type = part.type;
    if (!IsParticleType(type))
        return KillPart(i);
    elementCounts[type]++;

    const Element& element = elements[type];
    const bool expired = part.life <= 0 ? element.Has(PROP_LIFE_KILL)
                                        : element.Has(PROP_LIFE_DEC) && --part.life == 0 &&
                                              element.Has(PROP_LIFE_KILL | PROP_LIFE_KILL_DEC);
    if (expired)
        KillPart(i);
    else if (type == QX_SPAWN && !player.present)
        CreatePart(PlaceNormally, ToInt(part.x), ToInt(part.y), QX_STKM);
    else if (type == QX_SPAWN2 && !player2.present)
        CreatePart(PlaceNormally, ToInt(part.x), ToInt(part.y), QX_STKM2);
}
