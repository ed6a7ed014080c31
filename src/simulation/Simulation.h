#pragma once

#include "common/Random.h"
#include "simulation/Air.h"
#include "simulation/Channels.h"
#include "simulation/Element.h"
#include "simulation/FigureState.h"
#include "simulation/Grids.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/PointSample.h"
#include "simulation/Sign.h"
#include "simulation/Tables.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class GameSave;
class LifeStepper;
class ScriptUpdateHook;
class SimTool;
struct BrushMask;
struct Snapshot;

enum EdgeMode : int { EDGE_VOID, EDGE_SOLID };
enum GravityMode : int { GRAVITY_VERTICAL, GRAVITY_OFF, GRAVITY_RADIAL };

// The first argument of CreatePart, where it is not a slot to reuse
constexpr int PlaceNormally = -1;  ///< only where the new particle could move to
constexpr int PlaceByDrawing = -2; ///< as the user's brush: over a cloner, for one, it sets what is cloned
constexpr int PlaceForced = -3;    ///< whatever is there

// Simulation::replaceModeFlags
constexpr int REPLACE_MODE = 0x1;    ///< drawing replaces particles and leaves empty pixels empty
constexpr int SPECIFIC_DELETE = 0x2; ///< drawing deletes
/// For the flags of the drawing operations: take `replaceModeFlags`.
constexpr int CurrentFlags = -1;

/// For the type that a flood spreads over: take what is at the start.
constexpr int MatchStart = -1;

/// What a particle may do with a pixel.
enum class Move : unsigned char {
    Blocked,
    Swap,    ///< take it, and displace what is there
    Enter,   ///< share it with what is there
    Depends, ///< on the occupant's state; where nothing decides it, it acts as Swap
};

enum DecoMode : int { DECO_DRAW, DECO_ADD, DECO_SUBTRACT, DECO_MULTIPLY, DECO_DIVIDE, DECO_SMUDGE, DECO_CLEAR };

/// A colour, and how it is combined with a particle's decoration.
struct Decoration {
    int red, green, blue, alpha;
    int mode; ///< a DecoMode; any other value changes nothing
};

/// The four dots that circle a portal, which keeps them byte by byte in its `life` and `ctype`.
struct Orbits {
    std::array<int, 4> radii, angles;
};

/// One field with all that is on it. Used by one thread at a time, and far too large for the stack.
///
/// The methods are spread over files by subject, named in the comments below. Coordinates are pixels, and may lie
/// anywhere unless a method says otherwise.
class Simulation {
public:
    explicit Simulation(std::uint64_t seed = 0);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    /// In huge pages where the system grants them, since the particle pass jumps all over this object.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    // Simulation.cpp

    /// Empties the field. The settings, the elements and the frame counter stay.
    void ClearSim();
    /// The enabled element of that display name, whatever the case, or -1.
    int ElementIdByName(std::string_view name) const;
    PointSample SampleAt(int x, int y) const;

    // Checked look-ups, for values that come out of a particle's fields

    /// The eraser's record for what is no element ID.
    const Element& ElementOf(int type) const { return elements[IsElementId(type) ? type : QX_NONE]; }
    /// Whether particles of this type can exist: an enabled element other than the eraser.
    bool IsParticleType(int type) const { return type != QX_NONE && IsElementId(type) && elements[type].Enabled; }
    /// The particle in slot `index` if it is of that type, else null.
    Particle* LinkedParticle(int index, int type)
    {
        return IsSlot(index) && parts[index].type == type ? &parts[index] : nullptr;
    }
    /// The particle that a map entry names.
    Particle& PartOf(MapCell cell)
    {
        // An offset in 32 bits takes one multiplication, where indexing takes three instructions.
        const unsigned offset = cell.Index() * unsigned(sizeof(Particle));
        return *reinterpret_cast<Particle*>(reinterpret_cast<char*>(parts.data()) + offset);
    }
    const Particle& PartOf(MapCell cell) const { return const_cast<Simulation&>(*this).PartOf(cell); }
    /// Empty outside the field, like the next two.
    MapCell MatterAt(int x, int y) const { return InField(x, y) ? pmap[y][x] : MapCell(); }
    MapCell EnergyAt(int x, int y) const { return InField(x, y) ? photons[y][x] : MapCell(); }
    MapCell MatterOrEnergyAt(int x, int y) const { return MatterAt(x, y) ? pmap[y][x] : EnergyAt(x, y); }
    int WallAt(int x, int y) const { return InField(x, y) ? wallMap[y / CELL][x / CELL] : int(WL_NONE); }
    FigureState& FighterOf(const Particle& fighter) { return fighters[fighter.tmp & 0xFF]; }

    /// The pressure in the cell of a pixel of the field.
    float& PressureAt(int x, int y) { return air.pressure[unsigned(y) / CELL][unsigned(x) / CELL]; }

    // FrameStep.cpp

    /// Advances by one frame; while paused, only brings the maps up to date.
    void Tick();

    // Lifecycle.cpp

    /// Makes a particle and returns its slot, or -1. `placement` is one of the Place constants, or a slot to reuse.
    /// `type` may carry a variant (see WithVariant); QX_AIR adds pressure, and QX_SPRK sparks the conductor there.
    int CreatePart(int placement, int x, int y, int type);
    /// As CreatePart with PlaceNormally, but gives the particle, or null.
    Particle* Spawn(int x, int y, int type)
    {
        const int i = CreatePart(PlaceNormally, x, y, type);
        return i >= 0 ? &parts[i] : nullptr;
    }
    /// Does nothing for a free slot, or for what is no slot.
    void KillPart(int i);
    /// Changes only the type and the map entry. A type that cannot exist kills the particle.
    void ChangePartType(int i, int x, int y, int type);
    /// Kills the energy particle at the pixel, or else the matter.
    void DeletePartAt(int x, int y);
    /// Takes a SOAP particle out of its chain.
    void DetachSoap(int i);
    /// Removes walls, particles and signs from (x, y) to (x + width, y + height), both included.
    void ClearArea(int x, int y, int width, int height);
    /// Takes a slot off the free list for the caller to fill; -1 when all are in use.
    int AllocateSlot();

    // MoveRules.cpp, with the evaluation inline below

    /// Call after changing an element's weight or properties.
    void BuildMoveRules();
    /// For a pixel of the field.
    Move MoveKindAt(int type, int x, int y) const;
    /// Blocked outside the field.
    Move MoveKind(int type, int x, int y) const { return InField(x, y) ? MoveKindAt(type, x, y) : Move::Blocked; }
    /// Whether the wall at a pixel of the field keeps the element out.
    bool WallBlocks(int x, int y, int type) const;

    // Drawing.cpp. Type 0 erases; `flags` are the replace-mode flags, or CurrentFlags.

    /// Draws or replaces at one pixel. Returns true when a plain creation failed.
    bool CreatePartFlags(int x, int y, int type, int flags);
    void CreateParts(int x, int y, int type, const BrushMask& brush, int flags = CurrentFlags);
    void CreateLine(int x1, int y1, int x2, int y2, int type, const BrushMask& brush, int flags = CurrentFlags);
    void CreateBox(int x1, int y1, int x2, int y2, int type, int flags = CurrentFlags);
    /// A line one pixel wide and without gaps, whatever the replace mode.
    void CreatePartLine(int x1, int y1, int x2, int y2, int type);
    /// Draws over the connected area of type `match` (0: empty). Returns 1 when something was done or the start was
    /// refused, 0 when nothing could be done, and -1 when the flood was given up.
    int FloodParts(int x, int y, int type, int match, int flags = CurrentFlags);
    /// Writes the four bytes of `value` into a field of all connected particles of the type at (x, y).
    /// Returns 1 when there is no particle, else 0.
    int FloodProperty(int x, int y, const PropertyDescriptor& property, std::uint32_t value);

    void ToolBrush(int x, int y, int toolId, const BrushMask& brush, float strength);
    void ToolLine(int x1, int y1, int x2, int y2, int toolId, float strength, const BrushMask& brush);
    void ToolBox(int x1, int y1, int x2, int y2, int toolId, float strength);

    // Decoration.cpp

    void DecoPoint(int x, int y, const Decoration& decoration);
    void DecoBrush(int x, int y, const Decoration& decoration, const BrushMask& brush);
    void DecoLine(int x1, int y1, int x2, int y2, const Decoration& decoration, const BrushMask& brush);
    void DecoBox(int x1, int y1, int x2, int y2, const Decoration& decoration);

    // Walls.cpp. A brush, where one is given, stands in for the radii.

    void CreateWall(int x, int y, int wall);
    void CreateWalls(int x, int y, int radiusX, int radiusY, int wall, const BrushMask* brush = nullptr);
    void CreateWallLine(int x1, int y1, int x2, int y2, int radiusX, int radiusY, int wall,
                        const BrushMask* brush = nullptr);
    void CreateWallBox(int x1, int y1, int x2, int y2, int wall);
    /// Sets the connected cells of wall type `match`. Returns 0 when erasing where there is no wall, else 1.
    int FloodWalls(int x, int y, int wall, int match);
    /// Powers the conducting walls connected to a cell.
    void ElectrifyWalls(int cellX, int cellY);
    /// Also builds or removes the wall around the field.
    void SetEdgeMode(int mode);

    // Services.cpp

    /// The acceleration at a pixel of the field.
    Vector2D GravityAt(int x, int y, float particleGravity, float newtonianFactor) const;
    /// For QX_INSL, the type of any matter halfway between particles i and j; for another type, that type or 0.
    int TypeAtMidpoint(int i, int j, int type) const;
    /// The nearest other particle of the type (-1: of any) whose `life` is 0, by city-block distance; or -1.
    int FindClosestParticle(int i, int type, int maxDistance = -1) const;
    /// Sparks all the idle INST connected to a pixel at once.
    void FloodInstSpark(int x, int y);
    static Orbits UnpackOrbits(int life, int ctype);
    static void PackOrbits(int& life, int& ctype, const Orbits& orbits);

    // Snapshot.cpp

    std::unique_ptr<Snapshot> CreateSnapshot() const;
    void Restore(const Snapshot& snapshot);

    // save/FieldTransfer.cpp

    /// The rectangle between two corners, widened to whole cells. The save's settings are left to the caller.
    std::unique_ptr<GameSave> SaveArea(int x1, int y1, int x2, int y2) const;
    std::unique_ptr<GameSave> Save() const;
    /// Adds the save's content with its corner at the cell of (x, y). Returns 1 for no save, else 0. A save that
    /// cannot be unpacked throws ParseException, and the field is untouched.
    int LoadAt(int x, int y, GameSave* save);
    int Load(GameSave* save);

    // Settings

    int edgeMode = EDGE_VOID;           ///< set through SetEdgeMode
    int gravityMode = GRAVITY_VERTICAL; ///< a GravityMode; any other value acts as vertical
    int legacyEnable = 0;               ///< heat is not simulated
    int ambientHeatEnabled = 0;
    int waterEqualisation = 0;
    int prettyPowders = 0; ///< new powder gets a shade of its own
    int paused = 0;
    int framesToStep = 0; ///< while paused
    int replaceModeFlags = 0;
    int replaceModeElement = 0; ///< what replacing and specific deleting act on; 0 for anything

    // What can exist

    std::array<Element, QX_NUM> elements;
    const int builtinElementCount = QX_BUILTIN_COUNT; ///< the IDs from here on are for scripts
    std::vector<std::unique_ptr<SimTool>> tools;
    ScriptUpdateHook* scriptHook = nullptr;

    // Counters

    Random rng;
    int frameCount = 0;
    int particleCount = 0;                   ///< as of the last Tick
    std::array<int, QX_NUM> elementCounts{}; ///< recounted in every particle pass
    int lastActiveIndex = 0;                 ///< no slot above this is in use
    int freeListHead = 0;                    ///< -1 when no slot is free
    int lightningCounter = 0;                ///< frames until lightning may be drawn again
    int wirelessCountdown = 0;               ///< frames for which the channels still need stepping
    int flashCounter = 0;                    ///< brightness of the flash over the screen
    int sandColour = 0;                      ///< the slowly waving shade of pretty powders
    int sandColourAngle = 0;

    // Work that is due at the next step

    bool stackCheckRequested = false;
    bool gravWallChanged = false;
    bool ppipChanged = false; ///< some powered pipe has been told to pause, run or reverse

    // The field

    std::array<Particle, NPART> parts;
    PixelGrid<MapCell> pmap;    ///< matter
    PixelGrid<MapCell> photons; ///< energy particles
    CellGrid<unsigned char> wallMap;
    CellGrid<unsigned char> electricityMap; ///< 16 when just powered, then counting down
    CellGrid<float> fanVelocityX, fanVelocityY;
    std::vector<Sign> signs;

    FigureState player{}, player2{};
    std::array<FigureState, 256> fighters;
    unsigned char fighterCount = 0;

    PortalStore portalParticles; ///< [channel][side][place]
    std::array<WirelessChannel, ChannelCount> wireless;

    Air air{*this};
    CellGrid<float>& airVelocityX = air.velocityX;
    CellGrid<float>& airVelocityY = air.velocityY;
    CellGrid<float>& airPressure = air.pressure;
    CellGrid<float>& airHeat = air.ambientHeat;

    NewtonianGravity gravity{wallMap};
    CellGrid<float>& gravityFieldX = gravity.fieldX;
    CellGrid<float>& gravityFieldY = gravity.fieldY;
    CellGrid<float>& gravityPotential = gravity.potential;
    CellGrid<float>& gravityMass = gravity.mass;

    /// [mover][occupant], before the occupant's state and the walls are considered.
    std::array<std::array<Move, QX_NUM>, QX_NUM> moveRules;

private:
    friend class ParticleStep;

    // FrameStep.cpp
    void RebuildMaps();
    bool MapUnusual(int i);
    void StepWalls();

    // ParticlePass.cpp
    void ProcessParticles();
    void UpdateLightningCounter();
    void CountStacks();
    void CollapseOverfullPixels();
    void LatchWireworld();
    void LatchPipeRequests();
    void StepWireless();
    /// What StepLifetimes has to do for the particles of an element besides counting them.
    enum class LifetimeCare : unsigned char { None, WhileAlive, Always };
    std::array<LifetimeCare, QX_NUM> LifetimeCares() const;
    static bool NeedsLifetimeStep(LifetimeCare care, const Particle& part)
    {
        return care == LifetimeCare::Always || (care == LifetimeCare::WhileAlive && part.life > 0);
    }
    void StepLifetimes();
    void StepLifetime(int i);

    // Lifecycle.cpp
    int SparkConductor(int placement, int x, int y);
    bool MayPlace(int placement, int x, int y, int type);
    void DrawOnto(Particle& occupant, int occupantType, int type);
    void RelinkFreeList();
    /// Clears whichever map names particle i at a pixel of the field.
    void Unmap(int i, int x, int y)
    {
        if (pmap[y][x] && pmap[y][x].Index() == i)
            pmap[y][x] = {};
        else if (photons[y][x].Index() == i)
            photons[y][x] = {};
    }
    /// Ends what ties a particle to something outside its slot: a figure's record, a soap chain.
    void ReleaseTies(int i);

    // InitialValues.cpp
    bool SetInitialValues(int i, int placement, int variant);
    void ShadePowder(Particle& part);
    bool SetUpPlayer(FigureState& figure, int i, int spawnPoint);
    bool SetUpFighter(int i);

    // save/FieldTransfer.cpp
    /// Fills slots but no maps: until the next Tick, loaded particles do not replace each other.
    void LoadParticles(const GameSave& save, int cellX, int cellY);
    /// The slot of the matter at a pixel of the field, released for reuse, or else a free one; -1 when there is none.
    int SlotForLoading(int x, int y);

    // MoveRules.cpp
    Move ResolveMove(Move rule, int type, int x, int y) const;

    // What RebuildMaps saw in passing, which saves the particle pass from looking
    int overlapCount = 0;                   ///< the particles of matter that share their pixel with one in a lower slot
    bool lightningGrowing = false;          ///< some bolt has yet to strike
    std::array<int, QX_NUM> mappedCounts{}; ///< the particles of each element
    /// No particle needed more of StepLifetimes than to be counted, and none has been changed since: so the counts
    /// above are what it would find.
    bool countsFromMaps = false;
    /// Both maps are known to hold nothing, for the last rebuild mapped no particle and nothing has written to them
    /// since: so the next rebuild need not clear them. Whatever may write to them outside the particle pass ends this.
    bool mapsBlank = false;

    PixelGrid<int> stackCount; ///< the matter on each pixel, during the stacking check
    std::unique_ptr<LifeStepper> lifeStepper;
};

inline Move Simulation::MoveKindAt(int type, int x, int y) const
{
    if (!IsElementId(type))
        return Move::Blocked;
    const MapCell cell = pmap[y][x];
    const Move rule = moveRules[type][cell ? PartOf(cell).type & 0xFF : QX_NONE];
    if (rule != Move::Depends && !wallMap[unsigned(y) / CELL][unsigned(x) / CELL]) [[likely]]
        return rule;
    return ResolveMove(rule, type, x, y);
}
