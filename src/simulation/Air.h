#pragma once

#include "simulation/Grids.h"
#include "simulation/Particle.h"

class Simulation;

enum AirMode : int { AIR_ON, AIR_PRESSURE_OFF, AIR_VELOCITY_OFF, AIR_OFF, AIR_NO_UPDATE };

/// Pressure and both components of the air's velocity stay within plus and minus this.
constexpr float MaxPressure = 256;

/// Pressure, wind and the temperature of the air, one value per cell.
class Air {
public:
    explicit Air(const Simulation& simulation) : simulation(simulation) {}

    /// One step of pressure and velocity.
    void UpdateAir();
    /// One step of the ambient heat.
    void UpdateAirHeat();

    /// Stills the air and levels the pressure; the heat stays.
    void Clear();
    void ResetAmbientHeat();
    /// Negates pressure and velocity.
    void Invert();

    int airMode = AIR_ON;          ///< an AirMode; any other value acts as AIR_ON
    float ambientAirTemp = R_TEMP; ///< what the field's border is held at

    CellGrid<float> velocityX{}, velocityY{}, pressure{}, ambientHeat{};

    /// Not 0 where air, or its heat, cannot pass. Refilled from the walls after the air has stepped, so that what
    /// elements add during the particle pass holds for one step.
    CellGrid<unsigned char> airBlockMap{}, heatBlockMap{};

private:
    void DampEdges();
    void StopAtWalls();
    void StepPressure();
    void StepVelocity();
    void SmoothAndAdvect();
    void LiftWarmAir();
    void ResetBorderHeat();

    const Simulation& simulation;
    CellGrid<float> nextVelocityX{}, nextVelocityY{}, nextPressure{}, nextAmbientHeat{};
};
