#pragma once

#include "graphics/PixelBuffer.h"

#include <memory>
#include <mutex>
#include <optional>

class GameSave;
class Graphics;
class Renderer;
class Simulation;

/// Draws saves into pictures, with a simulation and a screen of its own. Any thread may call it; callers take turns.
class SaveRenderer {
public:
    /// The one that the program shares, built on first use.
    static SaveRenderer& Instance();

    SaveRenderer();
    ~SaveRenderer();

    /// A picture of the save's size in pixels, or nothing when the save cannot be unpacked. A save that comes packed
    /// is packed again. Without `decorations` only the black ones show; with `fire`, flames have had time to glow.
    std::optional<PixelBuffer> Render(GameSave& save, bool decorations = true, bool fire = true);

private:
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Simulation> sim;
    std::unique_ptr<Renderer> ren;
    std::mutex lock;
};
