#pragma once

#include "simulation/ElementTraits.h"
#include "simulation/ParticleRef.h"
#include "simulation/step/Surroundings.h"

#include <utility>

/// What one particle goes through in one frame: forces, heat, changes of state, its element's update and its movement.
///
/// The common path is inlined into the one loop over all particles. What is marked `noinline` is rare or long, and
/// would only crowd it.
class ParticleStep {
public:
    /// Steps every particle in slot order, including those that are made in later slots along the way.
    static void StepAll(Simulation& sim);

private:
    /// A position, with the pixel that it lies in.
    struct Position {
        float x, y;
        int pixelX, pixelY;

        static Position At(float x, float y)
        {
            const PixelPoint pixel = PixelOf(x, y);
            return {x, y, pixel.x, pixel.y};
        }
    };

    enum class Moved {
        No,
        Yes,
        Out, ///< of the inner field, and so was removed
    };

    /// For a particle of a valid type at a pixel of the inner field.
    ParticleStep(Simulation& sim, int i, PixelPoint pixel);

    template <typename T>
    T& InCell(CellGrid<T>& grid) const
    {
        return Flat(grid)[cell];
    }
    bool Alive() const { return part.type != QX_NONE; }

    // ParticleStep.cpp. Those that return a bool say whether the step goes on.
    void Run();
    [[gnu::noinline]] bool SurviveWall();
    Vector2D StirAir();
    void WarmAir();
    Vector2D OwnGravity() const;
    void Accelerate(Vector2D wind);
    Vector2D FallAt(int atX, int atY) const;
    [[gnu::noinline]] Vector2D RadialFallAt(int atX, int atY) const;
    bool MeetWallElectricity();
    bool RunUpdates();
    [[gnu::noinline]] bool RunUpdatesWithExtras();
    Self AsSelf() const;
    [[gnu::noinline]] bool RetakePixel();

    // Heat.cpp
    bool ExchangeHeat();
    bool MayConduct();
    void Convect();
    float ConductHeat();
    float ConductHeatAmongAlike();
    [[gnu::noinline]] float ConductHeatAmongOthers();
    bool SharesHeatWith(MapCell neighbour) const;
    float Equalise(const std::array<float*, 8>& others, int count);

    // Transitions.cpp
    bool ChangeStateByTemperature(float kelvin);
    [[gnu::noinline]] int ThermalTarget(float kelvin, float underPressure);
    int HotTarget(float kelvin, float effectiveKelvin);
    int ColdTarget(float kelvin);
    int CooledLavaTarget(float kelvin);
    [[gnu::noinline]] bool ChangeState(int target);
    void SettleLava();
    bool ChangeStateByPressure();
    int CrushedTarget(float pressure) const;
    [[gnu::noinline]] bool Become(int target);

    // Movement.cpp
    void MoveByVelocity();
    bool RestInHeap();
    [[gnu::noinline]] void MoveInFull();
    void FindTarget();
    [[gnu::noinline]] void TraceToTarget(float speed);
    bool IsObstacle(int atX, int atY) const;
    [[gnu::noinline]] void MoveFigure();
    void MoveRigid();
    void MoveGranular(bool stagnant);
    bool SlideDiagonally(int side);
    void SettleAtClearPosition();
    void Collide();
    Moved MoveTo(float toX, float toY) { return MoveTo(x, y, Position::At(toX, toY)); }
    Moved MoveTo(int fromX, int fromY, Position to);
    [[gnu::noinline]] Moved ChangePixel(Move move, int fromX, int fromY, Position to);

    // Flow.cpp
    bool Flow(int side, bool stagnant);
    void SpreadLevel(int side, int reach);
    int OwnBodyLength(int side, int reach) const;
    [[gnu::noinline]] Moved SearchLevel(int side, int nearest, int farthest);
    [[gnu::noinline]] void SinkAfterSpreading(int reach);
    [[gnu::noinline]] void SpreadAcrossGravity(int side, int reach);
    void SinkAlongGravity(Position from, int reach);
    bool DownAt(int atX, int atY, Vector2D& down) const;
    bool IsOwnBody(int atX, int atY) const;
    bool CanFlowThrough(int atX, int atY) const;
    [[gnu::noinline]] bool LevelLiquid();

    // Encounters.cpp
    bool TryMove(Move move, int fromX, int fromY, int toX, int toY);
    [[gnu::noinline]] void Bump(MapCell occupant, int dx, int dy);
    bool Displace(MapCell occupant, int fromX, int fromY, int toX, int toY);
    [[gnu::noinline]] bool IsSwallowedBy(MapCell occupant);
    void PushThrough(MapCell occupant, int fromX, int fromY, int toX, int toY);
    [[gnu::noinline]] void Enter(MapCell occupant, int fromX, int fromY, int toX, int toY);

    // Optics.cpp
    [[gnu::noinline]] void MoveEnergy(bool stagnant);
    bool Refract();
    void Reflect();
    void EmitGlowPhoton();
    void EmitGlassPhoton();
    void EmitPhoton(Vector2D position, Vector2D velocity, int spectrum, float kelvin);

    Simulation& sim;
    const int i;
    Particle& part;

    /// What the particle is stepped as. It follows changes of state, but not what the element's update does: a
    /// particle that has reacted still moves once as what it was.
    int type;
    const Element* own;     ///< that of `type`
    int x, y;               ///< the pixel at the start of the step
    const std::size_t cell; ///< likewise, counted row after row
    Vector2D gravity;
    Surroundings around;

    bool bumps;      ///< something happens when it is blocked, as only to energy particles
    Position target; ///< where the velocity leads, or the first obstacle on the way
    Position clear;  ///< the last point before that
};
