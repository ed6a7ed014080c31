#include "fuzz/FuzzField.h"

#include "render/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/save/GameSave.h"
#include "support/FieldChecks.h"
#include "support/Scenes.h"

#include <cstring>

namespace {

struct Stage {
    Simulation sim;
    Graphics screen;
    Renderer renderer{&screen, &sim};
};

Stage& TheStage()
{
    static const auto stage = std::make_unique<Stage>();
    return *stage;
}

Simulation& EmptyField()
{
    Simulation& sim = TheStage().sim;
    sim.ClearSim();
    sim.rng.Seed(1);
    sim.frameCount = 0;
    return sim;
}

/// The first picture shows the particles as the input left them, before a step has put anything right.
void StepAndDraw(unsigned choice)
{
    constexpr int Frames = 3;
    auto& [sim, screen, renderer] = TheStage();
    renderer.ApplyPreset(Renderer::presets[choice % RenderPresetCount]);
    renderer.ClearAccumulation();

    renderer.ComposeFrame();
    for (int frame = 0; frame < Frames; frame++)
        TickReproducibly(sim);
    renderer.ComposeFrame();

    const std::string broken = BrokenInvariant(sim);
    Require(broken.empty(), broken);
}

std::vector<Particle> BuildScene()
{
    constexpr int Types[SceneParticles] = {QX_DUST, QX_WATR, QX_METL, QX_SOAP, QX_CLNE,
                                           QX_PHOT, QX_PIPE, QX_FIGH, QX_STKM};
    Simulation& sim = EmptyField();
    for (int i = 0; i < SceneParticles; i++)
        Require(sim.CreatePart(PlaceNormally, 99 + i % 3, 99 + i / 3, Types[i]) == i, "the scene cannot be built");
    return {sim.parts.begin(), sim.parts.begin() + SceneParticles};
}

} // namespace

void PlaySaveFile(ByteView file, unsigned choice)
{
    std::optional<GameSave> save;
    try {
        save.emplace(Bytes(file.begin(), file.end()));
    } catch (const ParseException&) {
        return;
    }

    // In the first corner, clear of the edges, or hanging over the last corner.
    const std::pair<int, int> places[] = {{0, 0}, {40, 40}, {80, 80}, {XRES - 2 * CELL, YRES - 2 * CELL}};
    const auto [x, y] = places[choice % std::size(places)];
    Simulation& sim = EmptyField();
    ApplySettings(*save, sim);
    sim.LoadAt(x, y, &*save);
    StepAndDraw(choice);

    // What the program has written it must be able to read: this throws if not.
    const GameSave reopened(sim.SaveArea(x, y, x + save->PixelWidth(), y + save->PixelHeight())->Encode());
}

void PlayOnScene(unsigned choice, const std::function<void(Simulation&)>& act)
{
    // Most inputs change nothing, and then the scene serves the next one too.
    static std::vector<Particle> scene = BuildScene();
    Simulation& sim = TheStage().sim;
    act(sim);
    if (sim.lastActiveIndex < SceneParticles &&
        std::memcmp(sim.parts.data(), scene.data(), scene.size() * sizeof(Particle)) == 0)
        return;
    StepAndDraw(choice);
    scene = BuildScene();
}
