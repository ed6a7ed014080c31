#pragma once

#include "graphics/Graphics.h"
#include "render/FireLight.h"
#include "render/RenderModes.h"
#include "simulation/GraphicsContext.h"

#include <array>
#include <span>

class ScriptGraphicsHook;

/// Draws one Simulation on one Graphics, both of which it borrows. Used by one thread at a time.
///
/// A frame is ClearScreen, ComposeFrame, the caller's own overlays, and FinishFrame. The methods are spread over files
/// by subject, named in the comments below.
class Renderer : public GraphicsContext {
public:
    Renderer(Graphics* graphics, Simulation* sim);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // RenderModes.cpp. Losing the last fire mode or the persistent display also clears the accumulated light, which
    // would otherwise reappear when they are switched on again.

    static const std::array<RenderPreset, RenderPresetCount> presets;
    void ApplyPreset(const RenderPreset& preset);

    const ModeList& GetRenderModes() const { return renderModes; }
    void SetRenderModes(ModeList modes);
    void AddRenderMode(unsigned mode);
    void RemoveRenderMode(unsigned mode);
    /// The bits of all listed modes.
    unsigned RenderMask() const { return renderMode; }

    const ModeList& GetDisplayModes() const { return displayModes; }
    void SetDisplayModes(ModeList modes);
    /// Drops the air displays that are listed before the mode, whatever kind of mode it is.
    void AddDisplayMode(unsigned mode);
    void RemoveDisplayMode(unsigned mode);
    unsigned DisplayMask() const { return displayMode; }

    unsigned GetColourMode() const { return colourMode; }
    void SetColourMode(unsigned mode) { colourMode = mode; }

    // Renderer.cpp

    void ClearScreen();
    /// Draws every layer of the field.
    void ComposeFrame();
    /// Draws the zoom window, which thus magnifies the caller's overlays too.
    void FinishFrame();

    /// Darkens the fire's light and the trails.
    void ClearAccumulation();
    /// Sets how brightly fire shines; 1 at first.
    void BuildFireKernel(float intensity) { fire.BuildKernel(intensity); }

    /// Sets `sampledColour` to the screen's pixel; black outside the screen.
    void SampleColourAt(int x, int y);
    /// The part of the screen that shows the field.
    PixelBuffer DumpFrame() const;

    // For the caller's overlays. Those in contrast pixels show on any background, and are clipped to the field.

    void DrawContrastLine(int x1, int y1, int x2, int y2) { vid.DrawContrastLine(x1, y1, x2, y2); }
    /// A dotted outline.
    void DrawContrastRect(int x, int y, int w, int h);
    /// Treats the pixels whose byte in the mask of w x h is not 0.
    void DrawContrastBitmap(std::span<const unsigned char> mask, int x, int y, int w, int h);
    void FillRect(int x, int y, int w, int h, int r, int g, int b, int a) { vid.FillRect(x, y, w, h, r, g, b, a); }
    void DrawImage(const Surface& image, int x, int y, int a) { vid.DrawImage(image, x, y, a); }

    // Particles.cpp

    /// Builds up the fire's light as if the field had been drawn for some frames. Draws nothing.
    void WarmUpFire(int frames);

    // Plain settings, besides `decorationsEnabled`; any value is safe.

    bool gravityZonesEnabled = false; ///< hatches the cells in which Newtonian gravity acts
    bool gravityFieldEnabled = false; ///< shows the gravity field as a dotted line in each cell
    bool blackDecorations = false;    ///< of all decorations, only the nearly black ones show
    bool debugLines = false;          ///< joins the portal or sender under the pointer to its partners
    int gridSize = 0;                 ///< cells from one grid line to the next; 0 for no grid
    int pointerX = 0, pointerY = 0;   ///< in pixels of the field
    Pixel sampledColour = 0xFFFFFFFF;

    bool zoomEnabled = false;
    int zoomWindowX = 0, zoomWindowY = 0; ///< the top left of the magnified picture
    int zoomScopeX = 0, zoomScopeY = 0;   ///< the top left of the square that is magnified
    int zoomScopeSize = 32;
    int zoomFactor = 8;

    /// Scripts run on the main thread, so only the game's own renderer may have one.
    ScriptGraphicsHook* scriptHook = nullptr;

    FireLight fire;

private:
    // RenderModes.cpp
    void MergeRenderModes();
    void MergeDisplayModes();

    // Renderer.cpp
    void FadeIntoTrails();

    // Overlays.cpp
    void DrawAir();
    void DrawGravityField();
    void DrawGrid();
    void DrawFire();
    void DrawFlash();
    void DrawGravityZones();
    void DrawSigns();
    void DrawGravityLensing(const Surface& source);
    void DrawZoom();

    // Walls.cpp
    void DrawWalls();

    // Particles.cpp
    void DrawParticles();

    ModeList renderModes, displayModes;
    unsigned renderMode = 0, displayMode = 0;
    unsigned colourMode = COLOUR_DEFAULT;

    /// Where the layers draw: the screen, or `warpVid` while a frame with lensing is composed.
    Surface vid;
    PixelBuffer persistentVid{ScreenWidth, YRES};
    PixelBuffer warpVid{ScreenWidth, ScreenHeight};
};
