/*
 * Turns a save into a picture by loading it into a private simulation and composing one frame of
 * it. The simulation, screen and renderer are reused from call to call, so each call holds the
 * lock and resets what the last one left.
 */
#include "render/SaveRenderer.h"

#include "render/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/save/GameSave.h"

namespace {

constexpr int FireWarmUpFrames = 15;

} // namespace

SaveRenderer& SaveRenderer::Instance()
{
    static SaveRenderer instance;
    return instance;
}

SaveRenderer::SaveRenderer()
    : graphics(std::make_unique<Graphics>()), sim(std::make_unique<Simulation>()),
      ren(std::make_unique<Renderer>(graphics.get(), sim.get()))
{}

SaveRenderer::~SaveRenderer() = default;

std::optional<PixelBuffer> SaveRenderer::Render(GameSave& save, bool decorations, bool fire)
{
    const std::lock_guard turn(lock);

    // Asked before loading, which may unpack the save.
    const bool wasPacked = save.IsPacked();
    sim->ClearSim();
    try {
        sim->Load(&save);
    } catch (const ParseException&) {
        return std::nullopt;
    }
    PixelBuffer picture(save.PixelWidth(), save.PixelHeight());
    if (wasPacked)
        save.Pack();

    ren->blackDecorations = !decorations;
    ren->rng.Seed(0); // the same save gives the same picture
    // Light and trails from the previous save would otherwise shine into this picture.
    ren->ClearAccumulation();
    if (fire)
        ren->WarmUpFire(FireWarmUpFrames);
    graphics->BeginDraw();
    ren->ClearScreen();
    ren->ComposeFrame();
    graphics->EndDraw();
    picture.DrawImage(*graphics, 0, 0, 255);
    return picture;
}
