// Finite differences on a staggered grid: a cell's velocity is that across its right and its lower side.

#include "simulation/Air.h"

#include "simulation/Simulation.h"

#include <array>
#include <bit>
#include <emmintrin.h>
#include <optional>

namespace {

constexpr int LastX = XCELLS - 1, LastY = YCELLS - 1;

/// The normalised Gaussian exp(-2 r^2), row by row.
constexpr float Corner = 0.011343737f, Side = 0.08381951f, Centre = 0.61934704f;
constexpr float kernel[3][3] = {{Corner, Side, Corner}, {Side, Centre, Side}, {Corner, Side, Corner}};

/// All bits set for the cells that take part in a blur, else 0.
using OpenCells = CellGrid<int>;

/// The cells that are not blocked, from (1, 1) up to but not including (endX, endY).
OpenCells OpenCellsOf(const CellGrid<unsigned char>& blocked, int endX, int endY)
{
    OpenCells open{};
    for (int y = 1; y < endY; y++)
        for (int x = 1; x < endX; x++)
            open[y][x] = blocked[y][x] ? 0 : ~0;
    return open;
}

/// Blurs a grid. A neighbour that is not open counts with the cell's own value. The neighbours that come before a cell
/// in reading order are taken from `earlier`, which stands for a grid that is being changed along the way.
void Smooth(const CellGrid<float>& earlier, const CellGrid<float>& grid, const OpenCells& open,
            CellGrid<float>& __restrict result)
{
    const auto smoothed = [&](int x, int y, auto exists) {
        const int own = std::bit_cast<int>(grid[y][x]);
        float sum = 0;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                int value = own;
                if (exists(x + dx, y + dy)) {
                    const CellGrid<float>& source = 3 * dy + dx < 0 ? earlier : grid;
                    const int mask = open[y + dy][x + dx];
                    value = (std::bit_cast<int>(source[y + dy][x + dx]) & mask) | (own & ~mask);
                }
                sum += kernel[dy + 1][dx + 1] * std::bit_cast<float>(value);
            }
        return sum;
    };

    // Away from the border it goes without branches, so that the compiler vectorises it.
    for (int y = 1; y < LastY; y++)
        for (int x = 1; x < LastX; x++)
            result[y][x] = smoothed(x, y, [](int, int) { return true; });
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x += y == 0 || y == LastY ? 1 : LastX)
            result[y][x] = smoothed(x, y, [](int atX, int atY) { return InCellGrid(atX, atY); });
}

void Smooth(const CellGrid<float>& grid, const OpenCells& open, CellGrid<float>& result)
{
    Smooth(grid, grid, open, result);
}

/// The point from which the wind brings air to a cell.
struct Upwind {
    int x, y;                   ///< the upper left of the four cells around it
    float fractionX, fractionY; ///< how far it lies towards the other three

    /// Nothing when the point lies too near the edge.
    static std::optional<Upwind> Of(int cellX, int cellY, float windX, float windY)
    {
        const float fromX = float(cellX) - windX * 0.7f, fromY = float(cellY) - windY * 0.7f;
        if (!(fromX >= 2 && fromX < XCELLS - 3 && fromY >= 2 && fromY < YCELLS - 3))
            return std::nullopt;
        const int x = int(fromX), y = int(fromY);
        return Upwind{x, y, fromX - float(x), fromY - float(y)};
    }

    /// Mixes what the wind brings into a cell's own value. valueAt(x, y) reads the grid.
    template <typename ValueAt>
    float Advect(float own, ValueAt valueAt) const
    {
        // A value times its share across, then times its share down: each product is rounded in that order.
        const float restX = 1 - fractionX, restY = 1 - fractionY;
        const float brought = valueAt(x, y) * restX * restY + valueAt(x + 1, y) * fractionX * restY +
                              valueAt(x, y + 1) * restX * fractionY + valueAt(x + 1, y + 1) * fractionX * fractionY;
        return own * 0.7f + 0.3f * brought;
    }
};

/// Upwind and Advect for four cells side by side in a row, each lane rounded exactly as the single cell would be. A
/// cell whose point lies too near the edge keeps its own value.
class Upwinds {
public:
    static constexpr int Lanes = 4;

    Upwinds(int cellX, int cellY, __m128 windX, __m128 windY)
    {
        const __m128 share = _mm_set1_ps(0.7f);
        const __m128 fromX =
            _mm_sub_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(cellX), _mm_setr_epi32(0, 1, 2, 3))),
                       _mm_mul_ps(windX, share));
        const __m128 fromY = _mm_sub_ps(_mm_set1_ps(float(cellY)), _mm_mul_ps(windY, share));
        const __m128 low = _mm_set1_ps(2);
        inside = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(fromX, low), _mm_cmplt_ps(fromX, _mm_set1_ps(XCELLS - 3))),
                            _mm_and_ps(_mm_cmpge_ps(fromY, low), _mm_cmplt_ps(fromY, _mm_set1_ps(YCELLS - 3))));
        // Cells that keep their value look at a harmless point instead.
        const auto truncated = [&](__m128 from, std::array<int, Lanes>& whole) {
            const __m128 safe = Select(inside, from, low);
            const __m128i integral = _mm_cvttps_epi32(safe);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(whole.data()), integral);
            return _mm_sub_ps(safe, _mm_cvtepi32_ps(integral));
        };
        fractionX = truncated(fromX, x);
        fractionY = truncated(fromY, y);
    }

    /// valueAt(lane, x, y) reads the grid for one lane.
    template <typename ValueAt>
    __m128 Advect(__m128 own, ValueAt valueAt) const
    {
        const auto corner = [&](int dx, int dy) {
            return _mm_setr_ps(valueAt(0, x[0] + dx, y[0] + dy), valueAt(1, x[1] + dx, y[1] + dy),
                               valueAt(2, x[2] + dx, y[2] + dy), valueAt(3, x[3] + dx, y[3] + dy));
        };
        const __m128 one = _mm_set1_ps(1), restX = _mm_sub_ps(one, fractionX), restY = _mm_sub_ps(one, fractionY);
        const auto times = [](__m128 value, __m128 across, __m128 down) {
            return _mm_mul_ps(_mm_mul_ps(value, across), down);
        };
        const __m128 brought =
            _mm_add_ps(_mm_add_ps(_mm_add_ps(times(corner(0, 0), restX, restY), times(corner(1, 0), fractionX, restY)),
                                  times(corner(0, 1), restX, fractionY)),
                       times(corner(1, 1), fractionX, fractionY));
        const __m128 advected = _mm_add_ps(_mm_mul_ps(own, _mm_set1_ps(0.7f)), _mm_mul_ps(_mm_set1_ps(0.3f), brought));
        return Select(inside, advected, own);
    }

private:
    static __m128 Select(__m128 mask, __m128 chosen, __m128 otherwise)
    {
        return _mm_or_ps(_mm_and_ps(mask, chosen), _mm_andnot_ps(mask, otherwise));
    }

    __m128 inside, fractionX, fractionY;
    std::array<int, Lanes> x, y;
};

/// The cells of a row that four lanes at a time cover, from the left.
constexpr int LaneCells = XCELLS / Upwinds::Lanes * Upwinds::Lanes;

/// Copies a step's result into its live grid, within the limits; or clears the grid. NaN becomes 0, or one bad particle
/// would spoil the air of the whole field for good.
void Commit(const CellGrid<float>& __restrict next, bool keep, CellGrid<float>& __restrict live)
{
    if (!keep)
        return Zero(live);
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++) {
            const float value = next[y][x] == next[y][x] ? next[y][x] : 0;
            live[y][x] = std::min(std::max(value, -MaxPressure), MaxPressure);
        }
}

} // namespace

void Air::UpdateAir()
{
    if (airMode == AIR_NO_UPDATE)
        return;
    DampEdges();
    StopAtWalls();
    StepPressure();
    StepVelocity();
    SmoothAndAdvect();
}

/// Lets waves run out at the border instead of bouncing back.
void Air::DampEdges()
{
    constexpr float PressureKept = 0.8f, VelocityKept = 0.9f;
    for (int y = 0; y < YCELLS; y++) {
        for (const int x : {0, 1, 2, LastX - 1, LastX})
            pressure[y][x] *= PressureKept;
        for (auto* row : {&velocityX[y], &velocityY[y]}) {
            for (const int x : {0, 1})
                (*row)[x] = (*row)[x + 1] * VelocityKept;
            for (const int x : {LastX - 1, LastX})
                (*row)[x] = (*row)[x - 1] * VelocityKept;
        }
    }
    for (int x = 0; x < XCELLS; x++) {
        for (const int y : {0, 1, 2, LastY - 1, LastY})
            pressure[y][x] *= PressureKept;
        for (auto* grid : {&velocityX, &velocityY}) {
            for (const int y : {0, 1})
                (*grid)[y][x] = (*grid)[y + 1][x] * VelocityKept;
            for (const int y : {LastY - 1, LastY})
                (*grid)[y][x] = (*grid)[y - 1][x] * VelocityKept;
        }
    }
}

void Air::StopAtWalls()
{
    for (int y = 1; y < YCELLS; y++)
        for (int x = 1; x < XCELLS; x++)
            if (airBlockMap[y][x])
                velocityX[y][x] = velocityX[y][x - 1] = velocityY[y][x] = velocityY[y - 1][x] = 0;
}

/// Air that flows in raises the pressure.
void Air::StepPressure()
{
    for (int y = 1; y < YCELLS; y++)
        for (int x = 1; x < XCELLS; x++) {
            const float inflow = (velocityX[y][x - 1] - velocityX[y][x]) + (velocityY[y - 1][x] - velocityY[y][x]);
            pressure[y][x] = pressure[y][x] * 0.9999f + 0.3f * inflow;
        }
}

/// Air speeds up towards lower pressure.
void Air::StepVelocity()
{
    for (int y = 0; y < LastY; y++)
        for (int x = 0; x < LastX; x++) {
            const float windX = velocityX[y][x] * 0.999f + 0.4f * (pressure[y][x] - pressure[y][x + 1]);
            const float windY = velocityY[y][x] * 0.999f + 0.4f * (pressure[y][x] - pressure[y + 1][x]);
            velocityX[y][x] = airBlockMap[y][x] | airBlockMap[y][x + 1] ? 0 : windX;
            velocityY[y][x] = airBlockMap[y][x] | airBlockMap[y + 1][x] ? 0 : windY;
        }
}

/// Also applies the fans, the limits and the air mode.
void Air::SmoothAndAdvect()
{
    const OpenCells open = OpenCellsOf(airBlockMap, LastX, LastY);
    Smooth(velocityX, open, nextVelocityX);
    Smooth(velocityY, open, nextVelocityY);
    Smooth(pressure, open, nextPressure);

    for (int y = 0; y < YCELLS; y++) {
        for (int x = 0; x < LaneCells; x += Upwinds::Lanes) {
            float *windX = &nextVelocityX[y][x], *windY = &nextVelocityY[y][x];
            const __m128 ownX = _mm_loadu_ps(windX), ownY = _mm_loadu_ps(windY);
            const Upwinds upwinds(x, y, ownX, ownY);
            _mm_storeu_ps(windX,
                          upwinds.Advect(ownX, [this](int, int fromX, int fromY) { return velocityX[fromY][fromX]; }));
            _mm_storeu_ps(windY,
                          upwinds.Advect(ownY, [this](int, int fromX, int fromY) { return velocityY[fromY][fromX]; }));
        }
        for (int x = LaneCells; x < XCELLS; x++) {
            float &windX = nextVelocityX[y][x], &windY = nextVelocityY[y][x];
            if (const auto upwind = Upwind::Of(x, y, windX, windY)) {
                windX = upwind->Advect(windX, [this](int fromX, int fromY) { return velocityX[fromY][fromX]; });
                windY = upwind->Advect(windY, [this](int fromX, int fromY) { return velocityY[fromY][fromX]; });
            }
        }
    }

    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++) {
            float &windX = nextVelocityX[y][x], &windY = nextVelocityY[y][x];
            if (simulation.wallMap[y][x] == WL_FAN) {
                windX += simulation.fanVelocityX[y][x];
                windY += simulation.fanVelocityY[y][x];
            }
        }

    const bool keepVelocity = airMode != AIR_VELOCITY_OFF && airMode != AIR_OFF;
    Commit(nextVelocityX, keepVelocity, velocityX);
    Commit(nextVelocityY, keepVelocity, velocityY);
    Commit(nextPressure, airMode != AIR_PRESSURE_OFF && airMode != AIR_OFF, pressure);
}

void Air::UpdateAirHeat()
{
    ResetBorderHeat();
    const CellGrid<float> unlifted = velocityY;
    if (simulation.gravityMode != GRAVITY_OFF && simulation.gravityMode != GRAVITY_RADIAL)
        LiftWarmAir();

    // Each cell feels the lift of the cells before it already.
    const OpenCells open = OpenCellsOf(heatBlockMap, LastX - 1, LastY - 1);
    Smooth(velocityY, unlifted, open, nextVelocityY);
    Smooth(velocityX, open, nextVelocityX);
    Smooth(ambientHeat, open, nextAmbientHeat);

    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
            if (const auto upwind = Upwind::Of(x, y, nextVelocityX[y][x], nextVelocityY[y][x])) {
                const float smooth = nextAmbientHeat[y][x];
                nextAmbientHeat[y][x] = upwind->Advect(smooth, [&](int fromX, int fromY) {
                    return heatBlockMap[fromY][fromX] ? smooth : ambientHeat[fromY][fromX];
                });
            }
    ambientHeat = nextAmbientHeat;
}

void Air::LiftWarmAir()
{
    constexpr float LiftPerKelvin = 0.0002f;
    for (int y = 1; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++) {
            const float warmerAbove = ambientHeat[y - 1][x] - ambientHeat[y][x];
            if (!heatBlockMap[y - 1][x] && warmerAbove > 0)
                velocityY[y][x] -= warmerAbove * LiftPerKelvin;
        }
}

void Air::ResetBorderHeat()
{
    for (auto& row : ambientHeat)
        for (const int x : {0, 1, LastX - 2, LastX - 1, LastX})
            row[x] = ambientAirTemp;
    for (const int y : {0, 1, LastY - 2, LastY - 1, LastY})
        ambientHeat[y].fill(ambientAirTemp);
}

void Air::Clear()
{
    Zero(velocityX);
    Zero(velocityY);
    Zero(pressure);
}

void Air::ResetAmbientHeat()
{
    for (auto& row : ambientHeat)
        row.fill(ambientAirTemp);
}

void Air::Invert()
{
    for (auto* grid : {&pressure, &velocityX, &velocityY})
        for (auto& row : *grid)
            for (float& value : row)
                value = -value;
}
