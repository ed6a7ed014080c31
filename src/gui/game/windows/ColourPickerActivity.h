#pragma once

#include "gui/toolkit/WindowActivity.h"

#include <array>
#include <functional>

namespace ui {
class Textbox;
}

/// Lets the user choose a colour by hue, saturation and value, or by typing its channels.
class ColourPickerActivity : public WindowActivity {
public:
    /// `picked` is called for "Done" only.
    ColourPickerActivity(ui::Colour initial, std::function<void(ui::Colour)> picked);

private:
    void OnDraw() override;
    void OnTryExit(ui::ExitMethod) override { Exit(); }
    void OnMouseMove(ui::Point at, ui::Point moved) override;
    void OnMouseDown(ui::Point at, ui::MouseButton button) override;
    void OnMouseUp(ui::Point at, ui::MouseButton button) override;

    void DrawField() const;
    void DrawValueBar() const;
    void DrawMarkers() const;

    /// The screen position of the field's first pixel.
    ui::Point Origin() const { return position + ui::Point(5, 5); }
    /// Both take a point relative to the field's first pixel.
    void MoveFieldMarker(ui::Point local);
    void MoveValueMarker(ui::Point local);
    /// Moves the markers that are being dragged to a point of the screen.
    void DragTo(ui::Point at);
    bool Dragging() const { return fieldDragging || valueDragging; }

    ui::Colour MarkedColour() const;
    ui::Colour TypedColour() const;
    /// Moves the markers and rewrites the boxes.
    void SetColour(ui::Colour colour);
    void UpdateTextboxes(ui::Colour colour);

    int hue = 0, saturation = 0, value = 0, alpha = 0;
    // A press in each area starts its own drag, and the next release ends both.
    bool fieldDragging = false, valueDragging = false;
    std::array<ui::Textbox*, 4> channelBoxes{}; ///< red, green, blue, alpha
    ui::Label* hexLabel = nullptr;
};
