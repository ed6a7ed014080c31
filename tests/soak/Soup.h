#pragma once

#include "render/Renderer.h"
#include "simulation/BrushMask.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "soak/Soak.h"

/// A field on which everything that a user, a save or a script can do is done at random. It all happens in one crowded
/// patch, mostly at an edge, so that things meet. The seed alone decides what happens.
class Soup {
public:
    explicit Soup(int seed);

    /// Meddles with the field, steps it, and now and then draws it.
    void RunFrame();

    Simulation& Field() { return *sim; }

private:
    /// Two points of the patch or near it, and a brush.
    struct Stroke {
        PixelPoint from, to;
        BrushMask brush;
    };

    void Meddle();
    void Scatter();
    void DrawParticles();
    void DrawWalls();
    void ApplyTool();
    void Blow();
    void Decorate();
    void Flood();
    void Spark();
    void SpoilParticles();
    void SpoilArea();
    void SpoilElement();
    void SteerFigures();
    void PutSign();
    void Remember();
    void Undo();
    void CopyAndPaste();
    void ChangePhysics();
    void ChangeDisplay();

    PixelPoint AnyPoint();
    Stroke AnyStroke();
    int AnyType();
    int HostileInt();
    float HostileFloat();
    /// The four bytes of a value for that field.
    std::uint32_t HostileValue(const PropertyDescriptor& property);

    Dice dice;
    std::unique_ptr<Simulation> sim;
    Graphics graphics;
    Renderer renderer{&graphics, sim.get()};
    std::unique_ptr<Snapshot> snapshot;

    PixelPoint patch; ///< its top left corner
    /// Most particles are of these few elements, so that each soup goes deep into some reactions.
    std::vector<int> staples;
};
