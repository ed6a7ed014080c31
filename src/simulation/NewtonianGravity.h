#pragma once

#include "simulation/Grids.h"

#include <memory>

class GravityWorker;

/// The pull of the masses that holes, tools and scripts place on the cell grid. The field is computed on a worker
/// thread and so lags the masses by a frame or more. Everything here belongs to the simulation's thread.
class NewtonianGravity {
public:
    explicit NewtonianGravity(const CellGrid<unsigned char>& wallMap);
    ~NewtonianGravity();

    /// Starts the worker, or restarts it. Zeroes the grids.
    void Start();
    /// Ends the worker, if it runs. Zeroes the grids.
    void Stop();
    bool Enabled() const { return worker != nullptr; }

    /// Once a frame: takes the worker's field if it has one ready, hands it the last frame's masses, and clears them.
    void Exchange();

    /// Blocks until the worker has a result for the next Exchange, which makes a run independent of timing.
    void WaitForWorker();

    /// Finds the areas that gravity walls close off.
    void UpdateMask();

    /// Zeroes the grids and opens the mask everywhere.
    void Clear();

    CellGrid<float> mass{};
    CellGrid<float> fieldX{}, fieldY{};
    CellGrid<float> potential{}; ///< the field's magnitude before masking
    CellGrid<int> mask{};        ///< -1 where gravity acts, 0 where it is shielded

private:
    void ZeroGrids();

    const CellGrid<unsigned char>& wallMap;
    std::unique_ptr<GravityWorker> worker;
};
