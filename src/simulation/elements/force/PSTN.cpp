// Piston: a spark on PSCN at the end of a row pushes an arm out of the other end, and any other spark pulls it back, by
// one pixel for each cell of the row beyond the sparked one.
//
// `life` is 0 in the row and 1 in the arm. `tmp` is the most particles that it moves (0: 31), `tmp2` the longest arm
// (0: 255), and `ctype` an element that it cannot move.

#include "simulation/elements/Elements.h"
#include "simulation/elements/Reactions.h"
#include "simulation/elements/electronics/Sparks.h"
#include "simulation/elements/force/PistonStroke.h"

namespace {

constexpr int DefaultMaxStack = 31;
constexpr int DefaultMaxArm = 255;
/// Darkens a piston's decoration for its arm.
constexpr unsigned ArmShade = 0xFFC3C3C3;

enum class Command { None, Extend, Retract };

/// The piston cells that follow the sparked one in some direction.
struct Ram {
    Direction direction;
    int baseCells = 0, armCells = 0;
    int frontX, frontY; ///< the pixel beyond them
};

/// The last spark in scan order within two pixels straight up, down or sideways decides.
Command ReadCommand(Self self)
{
    constexpr Direction inputs[] = {{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 1}, {0, 2}, {1, 0}, {2, 0}};
    Command command = Command::None;
    for (const auto [dx, dy] : inputs)
        if (const Neighbour input = self.At(dx, dy); IsTrigger(input))
            command = input->ctype == QX_PSCN ? Command::Extend : Command::Retract;
    return command;
}

/// Nothing when there is no piston that way, or when it reaches the edge of the field.
std::optional<Ram> MeasureRam(Simulation& sim, Self self, Direction direction)
{
    Ram ram{.direction = direction, .frontX = self.x + direction.dx, .frontY = self.y + direction.dy};
    if (sim.MatterAt(ram.frontX, ram.frontY).Type() != QX_PSTN)
        return std::nullopt;
    for (; InField(ram.frontX, ram.frontY); ram.frontX += direction.dx, ram.frontY += direction.dy) {
        const MapCell cell = sim.pmap[ram.frontY][ram.frontX];
        const bool isArm = sim.parts[cell.Index()].life != 0;
        // A base cell beyond the arm belongs to another piston, which is a load like any other.
        if (cell.Type() != QX_PSTN || (!isArm && ram.armCells > 0))
            return ram;
        (isArm ? ram.armCells : ram.baseCells)++;
    }
    return std::nullopt;
}

int Shift(Simulation& sim, const Particle& piston, const Ram& ram, int amount, bool retracting)
{
    PistonStroke stroke(sim, ram.direction, piston.tmp ? piston.tmp : DefaultMaxStack, piston.ctype, retracting);
    return stroke.ShiftStack(ram.frontX, ram.frontY, amount);
}

bool Extend(Simulation& sim, const Particle& piston, const Ram& ram)
{
    const int maxArm = piston.tmp2 ? piston.tmp2 : DefaultMaxArm;
    if (ram.armCells >= maxArm || ram.baseCells == 0)
        return false;
    const int growth = Shift(sim, piston, ram, std::min(ram.baseCells, maxArm - ram.armCells), false);
    for (int step = 0; step < growth; step++) {
        const int x = ram.frontX + step * ram.direction.dx, y = ram.frontY + step * ram.direction.dy;
        if (Particle* arm = SpawnForced(sim, x, y, QX_PSTN)) {
            arm->life = 1;
            arm->dcolour = piston.dcolour & ArmShade;
        }
    }
    return growth > 0;
}

bool Retract(Simulation& sim, const Particle& piston, const Ram& ram)
{
    if (ram.armCells == 0)
        return false;
    Shift(sim, piston, ram, std::min(ram.armCells, ram.baseCells), true);
    return true;
}

Step UpdatePiston(Simulation& sim, Self self)
{
    const Command command = self->life == 0 ? ReadCommand(self) : Command::None;
    if (command == Command::None)
        return Step::Continue;
    const auto obey = command == Command::Extend ? Extend : Retract;
    for (const Direction direction : sideDirections)
        if (const auto ram = MeasureRam(sim, self, direction); ram && obey(sim, *self, *ram))
            break;
    return Step::Continue;
}

Looks DrawPiston(GraphicsContext&, Particle& part, ParticleLook& look)
{
    if (part.life != 0)
        look.AddColour(-60, -60, 0);
    return Looks::PerParticle;
}

} // namespace

Element_PSTN::Element_PSTN()
{
    Identifier = "DEFAULT_QX_PSTN";
    Name = "PSTN";
    Description = "Piston, extends and pushes particles.";
    Colour = 0xAA9999;
    MenuSection = SC_FORCE;
    MenuVisible = 1;
    Enabled = 1;

    State = ST_SOLID;
    Falldown = FALL_NONE;
    Properties = TYPE_SOLID;
    Weight = 100;
    Hardness = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Temperature = R_TEMP;
    HeatConduct = 0;

    Advection = 0;
    AirDrag = 0;
    AirLoss = 0.9f;
    Loss = 0;
    Collision = 0;
    Gravity = 0;
    Diffusion = 0;
    HotAir = 0;

    Update = UpdatePiston;
    Graphics = DrawPiston;
}
