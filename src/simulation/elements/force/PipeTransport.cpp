// How particles enter, travel along and leave a running pipe.

#include "simulation/elements/Cargo.h"
#include "simulation/elements/Reach.h"
#include "simulation/elements/Wavelengths.h"
#include "simulation/elements/force/Pipe.h"

namespace {

/// The most cells by which one push advances a particle.
constexpr int LongestPush = 2;

int ContentOf(const Particle& pipe)
{
    return pipe.tmp & PIPE_CONTENT;
}

void SetContent(Particle& pipe, int type)
{
    pipe.tmp = (pipe.tmp & ~PIPE_CONTENT) | type;
}

/// Turns the content into `part`, which is a new particle or a place in a portal.
void Unload(const Simulation& sim, Particle& pipe, Particle& part)
{
    UnpackContent(pipe, part);
    SetContent(pipe, QX_NONE);
    if (!sim.elements[part.type].Has(TYPE_ENERGY))
        part.vx = part.vy = 0;
    part.tmp2 = 0;
    part.flags = 0;
    part.dcolour = 0;
}

void Release(Simulation& sim, Particle& pipe, const Neighbour& pixel)
{
    if (Particle* part = sim.Spawn(pixel.x, pixel.y, ContentOf(pipe)))
        Unload(sim, pipe, *part);
}

bool SendToPortal(Simulation& sim, Particle& pipe, const Particle& portal, int side)
{
    Particle* place = FreePlace(sim.portalParticles[ClampChannel(portal.tmp)][side]);
    if (place)
        Unload(sim, pipe, *place);
    return place != nullptr;
}

/// Fails unless `target` is an empty cell that does not lie upstream.
bool HandOver(Particle& pipe, const Neighbour& target, int starter)
{
    if (!IsPipe(target.type) || target->ctype == UpstreamColour(pipe.ctype) || ContentOf(*target))
        return false;
    CopyCargo(pipe, *target);
    SetContent(*target, ContentOf(pipe));
    SetContent(pipe, QX_NONE);
    // A cell whose update is still to come would carry the particle further in the same frame.
    if (target.index > starter)
        target->flags |= FLAG_PIPE_PUSHED;
    return true;
}

/// Moves the content of the cell in slot `index` on. It has come `depth` cells since the cell in slot `starter`.
void PushParticle(Simulation& sim, int index, int depth, int starter)
{
    Particle& pipe = sim.parts[index];
    if (!ContentOf(pipe) || depth >= LongestPush)
        return;
    const ParticleRef cell{&sim, index, pipe.PixelX(), pipe.PixelY()};
    const auto towards = [&](int direction) {
        return DistantMatter(cell, allDirections[direction].dx, allDirections[direction].dy);
    };

    if (const int outlet = pipe.tmp >> PipeOutletShift & PipeLinkMask; outlet & 1) {
        const Neighbour target = towards(7 - (outlet >> 1));
        if (HandOver(pipe, target, starter))
            PushParticle(sim, target.index, depth + 1, starter);
        else if (target.type == QX_PRTI)
            SendToPortal(sim, pipe, *target, depth);
        else if (!target)
            Release(sim, pipe, target);
        return;
    }

    // One draw gives three directions, and all are tried even when the content has gone.
    int directions = sim.rng.Next();
    for (int attempt = 0; attempt < 3; attempt++, directions >>= 3) {
        const Neighbour target = towards(directions & 7);
        if (HandOver(pipe, target, starter))
            PushParticle(sim, target.index, ++depth, starter);
        else if (target.type == QX_PRTI && SendToPortal(sim, pipe, *target, depth))
            depth++;
    }
}

void TakeIn(Simulation& sim, Particle& pipe, const Neighbour& source)
{
    if (source.element().Has(MovableTypes)) {
        SetContent(pipe, source.type);
        LoadCargo(pipe, source);
    } else if (source.type == QX_STOR && source->tmp != QX_NONE && IsElementId(source->tmp) &&
               sim.elements[source->tmp].Has(MovableTypes)) {
        SetContent(pipe, source->tmp);
        CopyCargo(*source, pipe);
        source->tmp = QX_NONE;
    }
}

} // namespace

void UnpackContent(const Particle& pipe, Particle& part)
{
    part.type = ContentOf(pipe);
    RestoreCargo(pipe, part);
    // White light has more bits than a float keeps, and is rounded up to no colour at all.
    if (part.type == QX_PHOT && part.ctype == AllWavelengths + 1)
        part.ctype = AllWavelengths;
}

void RunPipe(Simulation& sim, Self self)
{
    if (self->flags & FLAG_PIPE_PUSHED)
        self->flags &= ~FLAG_PIPE_PUSHED;
    else
        PushParticle(sim, self.index, 0, self.index);

    if (self.otherNeighbours == 0)
        return;
    const auto [dx, dy] = allDirections[sim.rng.Below(8)];
    const Neighbour neighbour = self.MatterOrEnergyAt(dx, dy);
    if (neighbour && !ContentOf(*self))
        TakeIn(sim, *self, neighbour);
    else if (!neighbour && ContentOf(*self) && self.emptyNeighbours > 0)
        Release(sim, *self, neighbour);
}
