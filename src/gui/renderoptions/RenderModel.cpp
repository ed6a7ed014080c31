/*
 * Presents the renderer's masks and colour mode as switches. No mode is stored here: IsModeOn
 * reads the renderer each time, and a change made through this class ends by notifying the views,
 * which then ask again.
 */
#include "gui/renderoptions/RenderModel.h"

#include "gui/renderoptions/RenderView.h"
#include "render/Renderer.h"

void RenderModel::AddObserver(RenderView& view)
{
    observers.Add(view);
    view.NotifyModesChanged(*this);
}

bool RenderModel::IsModeOn(ModeGroup group, unsigned mode) const
{
    if (group == ModeGroup::Colour)
        return renderer.GetColourMode() == mode;
    const unsigned mask = group == ModeGroup::Render ? renderer.RenderMask() : renderer.DisplayMask();
    // For a mode of binary 110, a mask of 010 leaves 010, so the mode is off.
    return (mask & mode) == mode;
}

void RenderModel::SwitchMode(ModeGroup group, unsigned mode, bool on)
{
    switch (group) {
    case ModeGroup::Render: on ? renderer.AddRenderMode(mode) : renderer.RemoveRenderMode(mode); break;
    case ModeGroup::Display: on ? renderer.AddDisplayMode(mode) : renderer.RemoveDisplayMode(mode); break;
    // Colour modes replace one another, so switching one off needs a default to return to.
    case ModeGroup::Colour: renderer.SetColourMode(on ? mode : COLOUR_DEFAULT); break;
    }
    observers.Notify(&RenderView::NotifyModesChanged, *this);
}

void RenderModel::LoadRenderPreset(int index)
{
    renderer.ApplyPreset(Renderer::presets.at(index));
    observers.Notify(&RenderView::NotifyModesChanged, *this);
}
