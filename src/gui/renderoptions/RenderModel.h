#pragma once

#include "gui/toolkit/Observers.h"

class Renderer;
class RenderView;

enum class ModeGroup { Render, Display, Colour };

/// The modes of a renderer as switches. The views are told of every change, since one switch can move others.
class RenderModel {
public:
    explicit RenderModel(Renderer& renderer) : renderer(renderer) {}

    /// Tells the view the modes at once.
    void AddObserver(RenderView& view);

    Renderer& GetRenderer() const { return renderer; }

    /// A render or display mode is on when all its bits are, whichever of the listed modes supply them.
    bool IsModeOn(ModeGroup group, unsigned mode) const;
    void SwitchMode(ModeGroup group, unsigned mode, bool on);

    /// `index` is that of one of the renderer's presets.
    void LoadRenderPreset(int index);

private:
    Renderer& renderer;
    Observers<RenderView> observers;
};
