/*
 * Holds a coarse grid of masses and the pull they cause, with the field itself worked out by a
 * worker thread. Each Exchange trades the gathered masses for a field, blanks that field where the
 * mask is 0 and clears the masses, which must therefore be placed anew every frame. UpdateMask has
 * to run again when gravity walls change, because Exchange relies on the stored mask.
 */
#include "simulation/NewtonianGravity.h"

#include "simulation/GravityWorker.h"
#include "simulation/SpanFlood.h"
#include "simulation/Tables.h"

NewtonianGravity::NewtonianGravity(const CellGrid<unsigned char>& wallMap) : wallMap(wallMap) {}

NewtonianGravity::~NewtonianGravity() = default;

void NewtonianGravity::Start()
{
    Stop();
    worker = std::make_unique<GravityWorker>();
}

void NewtonianGravity::Stop()
{
    worker.reset();
    ZeroGrids();
}

void NewtonianGravity::Exchange()
{
    if (!worker)
        return;
    worker->Exchange(mass, fieldX, fieldY, potential);
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
            if (!mask[y][x])
                fieldX[y][x] = fieldY[y][x] = 0;
    // Otherwise the next frame's masses would add to these.
    Zero(mass);
}

void NewtonianGravity::WaitForWorker()
{
    if (worker)
        worker->Wait();
}

/// Gravity acts in every region that reaches the field's border. Only the cell at which the flood enters a span is
/// tested for that, so a pocket whose one opening is a single cell at the right border counts as closed.
void NewtonianGravity::UpdateMask()
{
    Zero(mask);
    // Shared by all regions, so each open cell is filled once.
    CellGrid<bool> visited{};
    const auto open = [&](int x, int y) { return InCellGrid(x, y) && !visited[y][x] && wallMap[y][x] != WL_GRAVITY; };

    const auto fillRegion = [&](int startX, int startY) {
        std::vector<Span> region;
        bool touchesBorder = false;
        const auto fill = [&](int x, int y) {
            // One border cell found here opens the whole region.
            touchesBorder |= x == 0 || y == 0 || x == XCELLS - 1 || y == YCELLS - 1;
            const Span span = region.emplace_back(Span::Around(x, y, 0, XCELLS - 1, open));
            std::fill_n(&visited[y][span.left], span.right - span.left + 1, true);
            return span;
        };
        FloodSpans(startX, startY, fill, [&](const Span& span, int x, int direction) {
            return RowIf(open(x, span.y + direction), span.y + direction);
        });
        if (touchesBorder)
            for (const Span& span : region)
                std::fill_n(&mask[span.y][span.left], span.right - span.left + 1, -1);
    };

    for (int x = 0; x < XCELLS; x++)
        for (int y = 0; y < YCELLS; y++)
            if (open(x, y))
                fillRegion(x, y);
}

void NewtonianGravity::Clear()
{
    ZeroGrids();
    for (auto& row : mask)
        row.fill(-1);
}

// Leaves the mask alone, so starting or stopping the worker keeps the shielded areas.
void NewtonianGravity::ZeroGrids()
{
    Zero(mass);
    Zero(fieldX);
    Zero(fieldY);
    Zero(potential);
}
