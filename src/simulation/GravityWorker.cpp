/*
 * Passes masses and fields between the simulation's thread and one worker, with resultReady
 * telling whose turn it is. Exchange collects a finished field, leaves new masses and clears the
 * flag. ThreadMain then computes without holding the mutex and sets the flag again.
 */
#include "simulation/GravityWorker.h"

#include "common/System.h"
#include "simulation/GravitySolver.h"

#include <cmath>

// The thread is the last member declared, so all it uses is constructed before it starts.
GravityWorker::GravityWorker() : thread(&GravityWorker::ThreadMain, this) {}

GravityWorker::~GravityWorker()
{
    {
        const std::lock_guard lock(mutex);
        stopRequested = true;
    }
    condition.notify_all();
    // A computation under way is finished first, because the worker looks at stopRequested only
    // afterwards.
    thread.join();
}

void GravityWorker::Exchange(const CellGrid<float>& mass, CellGrid<float>& fieldX, CellGrid<float>& fieldY,
                             CellGrid<float>& potential)
{
    const std::lock_guard lock(mutex);
    // While the worker is busy the caller keeps its old field, and these masses are skipped.
    if (!resultReady)
        return;
    if (fieldChanged) {
        fieldX = workerFieldX;
        fieldY = workerFieldY;
        potential = workerPotential;
    }
    workerMass = mass;
    resultReady = false;
    condition.notify_all();
}

void GravityWorker::Wait()
{
    std::unique_lock lock(mutex);
    condition.wait(lock, [this] { return resultReady; });
}

void GravityWorker::ThreadMain()
{
    ReserveSignalStack();
    FlushDenormalsToZero();
    for (;;) {
        Compute();

        std::unique_lock lock(mutex);
        resultReady = true;
        condition.notify_all();
        condition.wait(lock, [this] { return !resultReady || stopRequested; });
        if (stopRequested)
            return;
    }
}

void GravityWorker::Compute()
{
    // The first pass compares two zeroed grids, so it creates no solver and reports no new field.
    fieldChanged = workerMass != previousMass;
    if (!fieldChanged)
        return;
    previousMass = workerMass;

    if (!solver)
        solver = std::make_unique<GravitySolver>();
    solver->Solve(workerMass, workerFieldX, workerFieldY);
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++) {
            const float pullX = workerFieldX[y][x], pullY = workerFieldY[y][x];
            workerPotential[y][x] = std::sqrt(pullX * pullX + pullY * pullY);
        }
}
