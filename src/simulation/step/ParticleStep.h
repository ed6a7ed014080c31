#pragma once

#include "simulation/ElementTraits.h"
#include "simulation/Simulation.h"

#include <utility>

/// What one particle goes through in one frame: forces, heat, changes of state, its element's update and its movement.
class ParticleStep {
public:
    /// Steps every particle in slot order, including those that are made in later slots along the way.
    static void StepAll(Simulation& sim);

private:
    /// A position, with the pixel that it lies in.
    struct Position {
        float x, y;
        int pixelX, pixelY;

        static Position At(float x, float y) { return {x, y, ToPixel(x), ToPixel(y)}; }
    };

    enum class Moved {
        No,
        Yes,
        Out, ///< of the inner field, and so was removed
    };

    ParticleStep(Simulation& sim, int i);

    const Element& element() const { return sim.elements[type]; }
    template <typename T>
    T& InCell(CellGrid<T>& grid) const
    {
        return grid[cellY][cellX];
    }
    bool Alive() const { return part.type != QX_NONE; }

    // ParticleStep.cpp. Those that return a bool say whether the step goes on.
    void Run();
    bool SurviveWall();
    void StirAir();
    void Accelerate();
    Vector2D FallAt(int atX, int atY) const;
    void CountNeighbours();
    void MeetWallElectricity();
    bool RunUpdates();
    bool RetakePixel();

    // Heat.cpp
    bool ExchangeHeat();
    void Convect();
    float ConductHeat();

    // Transitions.cpp
    bool ChangeStateByTemperature(float kelvin);
    int HotTarget(float kelvin, float effectiveKelvin);
    int ColdTarget(float kelvin);
    int CooledLavaTarget(float kelvin);
    bool ChangeState(int target);
    void SettleTemperature();
    bool ChangeStateByPressure();
    int CrushedTarget(float pressure) const;
    bool Become(int target);

    // Movement.cpp
    void MoveByVelocity();
    void FindTarget();
    bool IsObstacle(int atX, int atY) const;
    void MoveFigure();
    void MoveRigid();
    void MoveGranular(bool stagnant);
    bool SlideDiagonally(int side);
    void SettleAtClearPosition();
    void Collide();
    Moved MoveTo(float toX, float toY) { return MoveTo(x, y, toX, toY); }
    Moved MoveTo(int fromX, int fromY, float toX, float toY);

    // Flow.cpp
    bool Flow(int side, bool stagnant);
    void SpreadLevel(int side, int reach);
    void SinkAfterSpreading(int reach);
    void SpreadAcrossGravity(int side, int reach);
    void SinkAlongGravity(Position from, int reach);
    bool DownAt(int atX, int atY, Vector2D& down) const;
    bool IsOwnBody(int atX, int atY) const;
    bool CanFlowThrough(int atX, int atY) const;
    bool LevelLiquid();

    // Encounters.cpp
    bool TryMove(int fromX, int fromY, int toX, int toY);
    void Bump(MapCell occupant, int dx, int dy);
    bool Displace(MapCell occupant, int fromX, int fromY, int toX, int toY);
    bool IsSwallowedBy(MapCell occupant);
    void PushThrough(MapCell occupant, int fromX, int fromY, int toX, int toY);
    void Enter(MapCell occupant, int fromX, int fromY, int toX, int toY);

    // Optics.cpp
    void MoveEnergy(bool stagnant);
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
    int x, y;         ///< the pixel at the start of the step
    int cellX, cellY; ///< likewise
    Vector2D gravity{};
    std::array<MapCell, 8> around; ///< column by column
    int emptyNeighbours = 0, otherNeighbours = 0;

    Position target{}; ///< where the velocity leads, or the first obstacle on the way
    Position clear{};  ///< the last point before that
};
