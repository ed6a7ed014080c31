#include "simulation/elements/force/PistonStroke.h"

namespace {

/// The frame cells on each side of the arm that move with it.
constexpr int FrameReach = 14;

} // namespace

int PistonStroke::ShiftStack(int x, int y, int amount)
{
    const bool framed = sim.MatterAt(x, y).Type() == QX_FRME;
    if (framed)
        amount = ShiftFrameSides(x, y, amount);
    if (retracting)
        for (int behind = 1; behind <= amount; behind++)
            if (const MapCell arm = sim.MatterAt(x - behind * direction.dx, y - behind * direction.dy))
                sim.KillPart(arm.Index());
    return ShiftLine(x, y, amount, !framed || IsSticky(x, y));
}

/// Moves the frame cells on both sides of (x, y) as far as all of them have room for, and returns that distance.
int PistonStroke::ShiftFrameSides(int x, int y, int amount)
{
    const Direction across{direction.dy != 0, direction.dx != 0};
    const Direction way = retracting ? Direction{-direction.dx, -direction.dy} : direction;

    // Behind the middle cell there is only the arm, which makes way.
    if (!retracting)
        amount = std::min(amount, FindRoom(x, y, way, amount));

    struct Pixel {
        int x, y;
    };
    std::array<Pixel, 2 * FrameReach> cells;
    int count = 0;
    for (const int side : {1, -1}) {
        for (int distance = 1; distance <= FrameReach; distance++) {
            const Pixel cell{x + side * distance * across.dx, y + side * distance * across.dy};
            if (sim.MatterAt(cell.x, cell.y).Type() != QX_FRME)
                break;
            amount = std::min(amount, FindRoom(cell.x, cell.y, way, amount));
            cells[count++] = cell;
        }
    }

    for (const Pixel cell : std::span(cells).first(count))
        ShiftLine(cell.x, cell.y, amount, IsSticky(cell.x, cell.y));
    return amount;
}

/// Scans from (x, y) into `line` in search of `amount` empty pixels, and returns how many of the entries to use: all
/// of them when the scan ran its course, but only as many as there were gaps when it met an obstacle.
int PistonStroke::FindRoom(int x, int y, Direction way, int amount)
{
    if (amount <= 0 || amount + maxStack <= 0)
        return 0;
    const int longest = std::min(amount + maxStack, int(line.size()));
    int length = 0, gaps = 0;
    for (; length < longest && gaps < amount && InField(x, y); length++, x += way.dx, y += way.dy) {
        const MapCell cell = sim.pmap[y][x];
        if (sim.WallBlocks(x, y, QX_NONE) || (blocker != QX_NONE && cell.Type() == blocker))
            return gaps;
        if (!cell) {
            line[length] = Gap;
            gaps++;
            continue;
        }
        // A retracting frame pushes nothing ahead of it.
        if (length >= maxStack || (retracting && (length > 0 || cell.Type() != QX_FRME)))
            return gaps;
        line[length] = cell.Index();
    }
    return gaps > 0 ? length : 0;
}

int PistonStroke::ShiftLine(int x, int y, int amount, bool sticky)
{
    return retracting ? PullLine(x, y, amount, sticky) : PushLine(x, y, amount);
}

/// Closes up the gaps in the line, from its far end.
int PistonStroke::PushLine(int x, int y, int amount)
{
    int gaps = 0;
    for (int entry = FindRoom(x, y, direction, amount) - 1; entry >= 0; entry--) {
        if (line[entry] == Gap)
            gaps++;
        else if (gaps > 0)
            MoveParticle(line[entry], gaps);
    }
    return gaps;
}

/// Drags back the unbroken run of particles from (x, y); only frame cells unless `sticky`.
int PistonStroke::PullLine(int x, int y, int amount, bool sticky)
{
    const int longest = std::min(maxStack, int(line.size()));
    int length = 0;
    for (; length < longest; length++, x += direction.dx, y += direction.dy) {
        const MapCell cell = sim.MatterAt(x, y);
        if (!cell || cell.Type() == blocker || (!sticky && cell.Type() != QX_FRME))
            break;
        line[length] = cell.Index();
    }
    for (const int index : std::span(line).first(length))
        MoveParticle(index, -amount);
    return length > 0 ? amount : 0;
}

void PistonStroke::MoveParticle(int index, int distance)
{
    Particle& part = sim.parts[index];
    if (part.type == QX_NONE)
        return;
    const auto setMap = [&](MapCell cell) {
        if (InField(part.PixelX(), part.PixelY()))
            sim.pmap[part.PixelY()][part.PixelX()] = cell;
    };
    setMap({});
    part.x += float(distance * direction.dx);
    part.y += float(distance * direction.dy);
    setMap({index, part.type});
}

bool PistonStroke::IsSticky(int x, int y) const
{
    return sim.parts[sim.MatterAt(x, y).Index()].tmp == 0;
}
