#pragma once

// PIPE and PPIP. A new pipe walls itself in with brick. Where the user then opens the wall, a wave starts that runs
// back through the pipe and colours its cells red, blue and green in turn; particles travel against that wave.
//
// `ctype` is a PipeState, `life` times the steps of the set-up, and `tmp` holds the bits below. The particle that a
// cell carries is kept as Cargo.h describes.

#include "simulation/GraphicsContext.h"
#include "simulation/ParticleRef.h"

enum PipeState : int {
    PipeNew,
    PipeBordered, ///< waiting for an exit, or for the wave
    PipeRed,
    PipeGreen,
    PipeBlue,
};

/// The type of the particle carried; 0 for none.
constexpr int PIPE_CONTENT = 0xFF;
/// The cell belongs to a run one pixel wide, whose cells are linked.
constexpr int PIPE_SINGLE = 0x100;

// A link is four bits: the lowest says that it is set, and the others are the index in `allDirections` of the step
// from the linked cell to this one.
constexpr int PipeLinkMask = 0xF;
constexpr int PipeOutletShift = 9; ///< the cell that this one pushes to
constexpr int PipeInletShift = 13; ///< the cell that pushes to this one

constexpr int PIPE_REVERSED = 0x1000000;
constexpr int PIPE_STOPPED = 0x2000000;

// What a cell is to do in its next update.
constexpr int PIPE_REVERSE_REQUEST = 0x4000000;
constexpr int PIPE_STOP_REQUEST = 0x8000000;
constexpr int PIPE_START_REQUEST = 0x10000000;
constexpr int PipeRequests = PIPE_REVERSE_REQUEST | PIPE_STOP_REQUEST | PIPE_START_REQUEST;

/// A request is first marked this many bits higher and moved down between frames, so that all cells obey together.
constexpr int PipeMarkShift = 3;

constexpr bool IsPipe(int type)
{
    return type == QX_PIPE || type == QX_PPIP;
}

/// The colour that a cell gives to the cells behind it, which push to it.
constexpr int UpstreamColour(int colour)
{
    return colour % 3 + PipeRed;
}

/// The colour of the cells that a cell pushes to.
constexpr int DownstreamColour(int colour)
{
    return (colour - 1) % 3 + PipeRed;
}

Step UpdatePipe(Simulation& sim, Self self);
Looks DrawPipe(GraphicsContext& context, Particle& pipe, ParticleLook& look);

/// Marks all the PPIP connected to a pixel with the request of a spark on `conductor`: PSCN starts, NSCN stops and
/// INST reverses.
void FloodTrigger(Simulation& sim, int x, int y, int conductor);

/// One frame of a running cell: passes its content on, and trades with one random neighbour.
void RunPipe(Simulation& sim, Self self);

/// Gives `part` the type and the fields of the particle that the pipe carries.
void UnpackContent(const Particle& pipe, Particle& part);
