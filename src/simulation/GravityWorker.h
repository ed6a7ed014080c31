#pragma once

#include "simulation/Grids.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class GravitySolver;

/// The thread that turns masses into a field. It runs for as long as this object lives.
class GravityWorker {
public:
    GravityWorker();
    ~GravityWorker();

    /// Never waits. When the worker is idle: copies out its field, if that is new, and gives it `mass` to work on.
    void Exchange(const CellGrid<float>& mass, CellGrid<float>& fieldX, CellGrid<float>& fieldY,
                  CellGrid<float>& potential);

    /// Blocks until the worker is idle.
    void Wait();

private:
    void ThreadMain();
    void Compute();

    // These belong to the worker while resultReady is false, and to the simulation's thread while it is true.
    CellGrid<float> workerMass{}, previousMass{};
    CellGrid<float> workerFieldX{}, workerFieldY{}, workerPotential{};
    bool fieldChanged = false;
    std::unique_ptr<GravitySolver> solver; ///< made when there first is a mass

    std::mutex mutex;
    std::condition_variable condition;
    bool resultReady = false;
    bool stopRequested = false;
    std::thread thread;
};
