#pragma once

#include "simulation/Grids.h"

#include <fftw3.h>

/// Convolves a grid of masses with the inverse-square law, by fast Fourier transforms. The grid is padded to twice its
/// size each way, so that the transforms' wrap-around does not pull across the field's edges.
class GravitySolver {
public:
    GravitySolver();
    ~GravitySolver();
    GravitySolver(const GravitySolver&) = delete;
    GravitySolver& operator=(const GravitySolver&) = delete;

    void Solve(const CellGrid<float>& mass, CellGrid<float>& fieldX, CellGrid<float>& fieldY);

private:
    static constexpr int Rows = 2 * YCELLS, Columns = 2 * XCELLS;
    static constexpr int SpectrumSize = Rows * (Columns / 2 + 1);

    // Aligned alike, so that one plan serves them all.
    struct alignas(64) Padded {
        float values[Rows][Columns];
    };
    struct alignas(64) Spectrum {
        fftwf_complex values[SpectrumSize];
    };

    void MakeKernel(bool vertical, Spectrum& spectrum);
    void Convolve(const Spectrum& kernel, CellGrid<float>& field);

    Padded massPadded{}, result{};
    Spectrum kernelSpectrumX, kernelSpectrumY, massSpectrum, product;
    fftwf_plan forwardPlan, inversePlan;
};
