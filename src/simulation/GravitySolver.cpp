#include "simulation/GravitySolver.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

/// The library's planner has global state, and every simulation has a worker of its own.
std::mutex plannerMutex;

} // namespace

GravitySolver::GravitySolver()
{
    {
        const std::lock_guard lock(plannerMutex);
        forwardPlan = fftwf_plan_dft_r2c_2d(Rows, Columns, massPadded.values[0], massSpectrum.values, FFTW_ESTIMATE);
        inversePlan = fftwf_plan_dft_c2r_2d(Rows, Columns, product.values, result.values[0], FFTW_ESTIMATE);
    }
    MakeKernel(false, kernelSpectrumX);
    MakeKernel(true, kernelSpectrumY);
}

GravitySolver::~GravitySolver()
{
    const std::lock_guard lock(plannerMutex);
    fftwf_destroy_plan(forwardPlan);
    fftwf_destroy_plan(inversePlan);
}

/// One component of the pull towards a unit mass in the middle of the padded grid.
void GravitySolver::MakeKernel(bool vertical, Spectrum& spectrum)
{
    // The constant of gravitation, divided by the factor that a transform there and back multiplies by.
    constexpr float Strength = -1.1357911e-05f;
    for (int row = 0; row < Rows; row++)
        for (int column = 0; column < Columns; column++) {
            const int dx = column - XCELLS, dy = row - YCELLS;
            const double distance = std::sqrt(float(dx * dx + dy * dy));
            const float pull = float(vertical ? dy : dx) * Strength;
            result.values[row][column] = dx || dy ? float(pull / (distance * distance * distance)) : 0;
        }
    fftwf_execute_dft_r2c(forwardPlan, result.values[0], spectrum.values);
}

void GravitySolver::Solve(const CellGrid<float>& mass, CellGrid<float>& fieldX, CellGrid<float>& fieldY)
{
    // With the masses in the lower right quarter, the field comes out in the upper left.
    for (int y = 0; y < YCELLS; y++)
        std::ranges::copy(mass[y], &massPadded.values[y + YCELLS][XCELLS]);
    fftwf_execute(forwardPlan);
    Convolve(kernelSpectrumX, fieldX);
    Convolve(kernelSpectrumY, fieldY);
}

void GravitySolver::Convolve(const Spectrum& kernel, CellGrid<float>& field)
{
    for (int k = 0; k < SpectrumSize; k++) {
        const float *a = massSpectrum.values[k], *b = kernel.values[k];
        product.values[k][0] = a[0] * b[0] - a[1] * b[1];
        product.values[k][1] = a[0] * b[1] + a[1] * b[0];
    }
    fftwf_execute(inversePlan);
    for (int y = 0; y < YCELLS; y++)
        std::copy_n(result.values[y], XCELLS, field[y].begin());
}
