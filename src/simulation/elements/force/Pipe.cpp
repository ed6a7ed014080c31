// How a pipe sets itself up, obeys requests and is drawn.

#include "simulation/elements/force/Pipe.h"

#include "simulation/elements/Reactions.h"

#include <vector>

namespace {

/// A pipe drawn colder than this builds no border, and takes its colour from its temperature.
constexpr float ColdPipe = 272.15f;

// The `life` at which each step of the set-up happens.
constexpr int BorderLife = 10;
// `life` counts down from here, so the test for a lone cell at 5 comes before the wave starts at
// 2.
constexpr int ExitFoundLife = 50;
constexpr int LoneCellTestLife = 5;
constexpr int WaveStartLife = 2;
constexpr int JustColouredLife = 6;
constexpr int ColouringLife = 3;

void SetRunning(Self self, bool running)
{
    // Leaving when nothing changes is what lets the toggle below act as a set.
    if (running == !(self->tmp & PIPE_STOPPED))
        return;
    self->tmp ^= PIPE_STOPPED;
    for (const Neighbour neighbour : self.Neighbours<2>())
        if (neighbour.type == QX_BRCK)
            neighbour->tmp = running; // the border glows
}

// Along the pipe the wave leaves red, blue, green. Swapping red and blue while green stays makes
// the same order read from the other end, which turns the flow round.
void Reverse(Particle& pipe)
{
    pipe.tmp ^= PIPE_REVERSED;
    if (pipe.ctype == PipeRed)
        pipe.ctype = PipeBlue;
    else if (pipe.ctype == PipeBlue)
        pipe.ctype = PipeRed;

    if (pipe.tmp & PIPE_SINGLE) {
        // Both links are read before either is cleared. An outlet of 5 and an inlet of 11 come out
        // as 11 and 5.
        const int outlet = pipe.tmp >> PipeOutletShift & PipeLinkMask;
        const int inlet = pipe.tmp >> PipeInletShift & PipeLinkMask;
        pipe.tmp &= ~(PipeLinkMask << PipeOutletShift | PipeLinkMask << PipeInletShift);
        pipe.tmp |= inlet << PipeOutletShift | outlet << PipeInletShift;
    }
}

void ObeyRequests(Self self)
{
    // Start wins when both start and stop are requested.
    if (self->tmp & (PIPE_START_REQUEST | PIPE_STOP_REQUEST))
        SetRunning(self, self->tmp & PIPE_START_REQUEST);
    if (self->tmp & PIPE_REVERSE_REQUEST)
        Reverse(*self);
    // Cleared so that each request acts once; a reversal left standing would flip the cell every
    // frame.
    self->tmp &= ~PipeRequests;
}

// Called each frame from life 10 down, so a pixel that becomes free meanwhile is still bricked up.
// Occupied pixels are left alone. The last call moves the cell on to waiting for an exit.
void BuildBorder(Simulation& sim, Self self)
{
    for (const Neighbour pixel : self.Surroundings<2>()) {
        Particle* brick = pixel ? nullptr : sim.Spawn(pixel.x, pixel.y, QX_BRCK);
        if (brick && self->type == QX_PPIP)
            brick->tmp = 1;
    }
    if (self->life <= 1)
        self->ctype = PipeBordered;
}

// Takes the place of the wave: -50 degrees Celsius (223.15) gives red, -150 (123.15) green and
// -250 (23.15) blue. With `life` at 0 the cell never meets ColouringLife, so it runs from the next
// update.
void ColourByTemperature(Particle& pipe)
{
    if (pipe.temp > 173.25f)
        pipe.ctype = PipeRed;
    else if (pipe.temp > 73.25f)
        pipe.ctype = PipeGreen;
    else if (pipe.temp >= 0)
        pipe.ctype = PipeBlue;
    pipe.life = 0;
}

// An empty pixel counts unless a wall closes it; an electric wall is open only while it has power.
bool IsExit(Simulation& sim, const Neighbour& pixel)
{
    if (pixel)
        return false;
    const int wall = pixel.In(sim.wallMap);
    if (wall == WL_EWALL)
        return pixel.In(sim.electricityMap) != 0;
    return !IsAnyOf(wall, WL_CONDUCTIVE, WL_WALL, WL_AIRONLY);
}

void AwaitExit(Simulation& sim, Self self)
{
    switch (self->life) {
    case 0:
        // Only pixels directly beside the pipe count, so removing just the outer layer of brick
        // opens nothing.
        for (const Neighbour pixel : self.Surroundings<1>())
            if (IsExit(sim, pixel))
                self->life = ExitFoundLife;
        break;
    case LoneCellTestLife:
        if (!Touches(self, QX_PIPE, QX_PPIP))
            self->tmp |= PIPE_SINGLE;
        break;
    case WaveStartLife:
        self->ctype = PipeRed;
        self->life = JustColouredLife;
        break;
    }
}

// The low bit tells direction 0, stored as 1, from no link at all; direction 7 gives 15, which
// just fills the mask.
constexpr int Link(int direction)
{
    return direction << 1 | 1;
}

/// Passes the wave on to the waiting neighbours. Where it has only one way to go, the pipe is one pixel wide.
void ColourNeighbours(Self self)
{
    int direction = 0; // counts occupied pixels, which inside the border are all of them
    int connections = 0;
    Particle* connected = nullptr;
    for (const Neighbour neighbour : self.Neighbours<1>()) {
        // Skips the cells that the wave came from: a red cell ignores green ones and paints
        // waiting ones blue. Cells already coloured otherwise still count as connections, so a
        // wide pipe is not taken for a narrow one.
        if (IsPipe(neighbour.type) && neighbour->ctype != DownstreamColour(self->ctype)) {
            connections++;
            connected = &*neighbour;
            if (neighbour->ctype == PipeBordered) {
                neighbour->ctype = UpstreamColour(self->ctype);
                neighbour->life = JustColouredLife;
                if (self->tmp & PIPE_SINGLE) {
                    // The neighbour pushes to this cell and this cell receives from it, so the two
                    // links hold opposite steps. Opposite directions add up to 7: direction 2 is
                    // stored as 5 there and as 11 here.
                    neighbour->tmp |= Link(direction) << PipeOutletShift;
                    self->tmp |= Link(7 - direction) << PipeInletShift;
                }
            }
        }
        direction++;
    }
    // The flag goes to the next cell, which makes its links when its own turn to colour comes.
    if (connections == 1)
        connected->tmp |= PIPE_SINGLE;
}

void DrawContent(GraphicsContext& context, const Particle& pipe, ParticleLook& look)
{
    // A temporary particle lets the carried element's own graphics function draw it as if it lay
    // there free.
    Particle content{};
    UnpackContent(pipe, content);
    if (const auto& cached = context.graphicsCache[content.type]) {
        look = *cached;
        return;
    }
    const Element& element = context.sim->elements[content.type];
    look.SetColour(element.Colour);
    (element.Graphics ? element.Graphics : Element::BasicGraphics)(context, content, look);
}

/// A cell's own colour, or the one that a cold cell is going to take.
int ShownColour(const Particle& pipe)
{
    if ((pipe.ctype >= PipeBordered && pipe.ctype <= PipeBlue) || !(pipe.temp < ColdPipe))
        return pipe.ctype;
    if (pipe.temp > 173.25f)
        return PipeRed;
    if (pipe.temp > 73.25f && pipe.temp <= 173.15f)
        return PipeGreen;
    return pipe.temp >= 0 && pipe.temp <= 73.15f ? PipeBlue : PipeNew;
}

int RequestOf(int conductor)
{
    switch (conductor) {
    case QX_PSCN: return PIPE_START_REQUEST;
    case QX_NSCN: return PIPE_STOP_REQUEST;
    case QX_INST: return PIPE_REVERSE_REQUEST;
    default: return 0;
    }
}

} // namespace

Step UpdatePipe(Simulation& sim, Self self)
{
    // Done before the state is looked at, so a stop already holds for this frame.
    if (self->tmp & PipeRequests)
        ObeyRequests(self);

    switch (self->ctype) {
    case PipeNew:
        if (self->life > BorderLife)
            break;
        if (self->temp >= ColdPipe)
            BuildBorder(sim, self);
        else
            ColourByTemperature(*self);
        break;
    case PipeBordered: AwaitExit(sim, self); break;
    case PipeRed:
    case PipeGreen:
    case PipeBlue:
        if (self->tmp & PIPE_STOPPED)
            break;
        if (self->life == ColouringLife)
            ColourNeighbours(self);
        else
            RunPipe(sim, self);
        break;
    }
    return Step::Continue;
}

Looks DrawPipe(GraphicsContext& context, Particle& pipe, ParticleLook& look)
{
    if (pipe.tmp & PIPE_CONTENT) {
        DrawContent(context, pipe, look);
        return Looks::PerParticle;
    }
    switch (ShownColour(pipe)) {
    case PipeRed: look.SetColour(50, 1, 1); break;
    case PipeGreen: look.SetColour(1, 50, 1); break;
    case PipeBlue: look.SetColour(1, 1, 50); break;
    }
    return Looks::PerParticle;
}

void FloodTrigger(Simulation& sim, int x, int y, int conductor)
{
    // The marks sit in bits 29 to 31, clear of the requests in 26 to 28, so a cell updated later
    // in this frame does not obey early. Any other conductor gives 0 and ends the call.
    const int mark = RequestOf(conductor) << PipeMarkShift;
    const auto pipeAt = [&](int px, int py) {
        const MapCell cell = sim.MatterAt(px, py);
        return cell.Type() == QX_PPIP ? &sim.parts[cell.Index()] : nullptr;
    };
    const auto unmarked = [&](int px, int py) { return pipeAt(px, py) && !(pipeAt(px, py)->tmp & mark); };
    if (!mark || !unmarked(x, y))
        return;

    sim.ppipChanged = true;
    std::vector<std::pair<int, int>> seeds = {{x, y}};
    while (!seeds.empty()) {
        const auto [seed, row] = seeds.back();
        seeds.pop_back();
        // A pixel can be seeded from several runs and may have been marked since. Each seed that
        // passes marks at least one new cell, so the loop ends.
        if (!unmarked(seed, row))
            continue;

        int left = seed, right = seed;
        while (pipeAt(left - 1, row))
            left--;
        while (pipeAt(right + 1, row))
            right++;
        for (int column = left; column <= right; column++)
            pipeAt(column, row)->tmp |= mark;
        // One column further on both sides takes in diagonal contact: a run over columns 4 to 6
        // looks at 3 to 7 above and below.
        for (const int nextRow : {row - 1, row + 1})
            for (int column = left - 1; column <= right + 1; column++)
                if (unmarked(column, nextRow))
                    seeds.emplace_back(column, nextRow);
    }
}
