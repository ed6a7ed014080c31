/*
 * Lets the user choose a colour by dragging markers or typing channels. The colour is held twice:
 * as hue, saturation, value and alpha, from which everything is drawn, and as numbers in the text
 * boxes. SetColour carries typed numbers over to the markers, and a drag writes the marked colour
 * back into the boxes. The boxes hold the final say, since the callback receives what they
 * contain.
 */
#include "gui/game/windows/ColourPickerActivity.h"

#include "common/ColourSpace.h"
#include "common/Maths.h"
#include "common/Text.h"
#include "gui/game/Crosshair.h"
#include "gui/toolkit/Action.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/Textbox.h"

namespace {

constexpr int MaxHue = 359;

// Hue grows to the right across the field and saturation falls by two with each row. The value bar lies below it.
constexpr ui::Point FieldSize{256, 128};
constexpr ui::Point BarOffset{0, 132};
constexpr ui::Point BarSize{256, 10};

ui::Colour FromHsv(int hue, int saturation, int value, int alpha)
{
    int red = 0, green = 0, blue = 0;
    HsvToRgb(hue, saturation, value, &red, &green, &blue);
    return {red, green, blue, alpha};
}

int ColumnOfHue(int hue)
{
    return ScaleToByte(float(hue), 0, MaxHue);
}

void DrawFrameAround(ui::Point at, ui::Point size)
{
    ui::DrawRect(at - ui::Point(1, 1), size + ui::Point(2, 2), ui::Colour::Grey(180));
}

} // namespace

ColourPickerActivity::ColourPickerActivity(ui::Colour initial, std::function<void(ui::Colour)> picked)
    : WindowActivity(ui::Centred, {266, 175})
{
    const int row = size.y - 23;
    // The boxes stand in the order red, green, blue, alpha, which TypedColour and UpdateTextboxes
    // rely on.
    for (int x = 5; ui::Textbox * &box : channelBoxes) {
        box = &Add<ui::Textbox>({x, row}, {30, 17});
        box->SetLimit(3);
        box->SetInputType(ui::Textbox::InputType::Number);
        box->SetAction([this] { SetColour(TypedColour()); });
        x += 35;
    }
    hexLabel = &Add<ui::Label>({150, row}, {53, 17});
    Add<ui::Button>({size.x - 45, row}, {40, 17}, "Done").SetAction([this, picked = std::move(picked)] {
        // Takes the typed colour rather than the marked one, so the exact channels do not go
        // through a conversion to whole hue, saturation and value steps.
        ui::RunAction(picked, TypedColour());
        Exit();
    });
    SetColour(initial);
}

ui::Colour ColourPickerActivity::MarkedColour() const
{
    return FromHsv(hue, saturation, value, alpha);
}

ui::Colour ColourPickerActivity::TypedColour() const
{
    // Three digits allow up to 999, so a typed 300 counts as 255.
    const auto channel = [&](int index) { return std::min(StringToInt(channelBoxes[index]->GetText()), 255); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void ColourPickerActivity::SetColour(ui::Colour colour)
{
    RgbToHsv(colour.red, colour.green, colour.blue, &hue, &saturation, &value);
    alpha = colour.alpha;
    // Writes the colour that was given, not MarkedColour, which could differ slightly after the
    // conversion and alter what was just typed.
    UpdateTextboxes(colour);
}

void ColourPickerActivity::UpdateTextboxes(ui::Colour colour)
{
    for (int index = 0; const int channel : {colour.red, colour.green, colour.blue, colour.alpha})
        channelBoxes[index++]->SetText(NumberToString(channel));
    // Alpha comes first here, unlike in the boxes: red 255, green 128, blue 0 and alpha 255 read
    // 0xFFFF8000.
    hexLabel->SetText(Format("0x%02X%02X%02X%02X", colour.alpha, colour.red, colour.green, colour.blue));
}

void ColourPickerActivity::MoveFieldMarker(ui::Point local)
{
    // Column 128 gives hue 180. In the last row, 127, the saturation is still 1; the frame row
    // below computes to -1 and is clamped to 0. The clamps also let a drag leave the field.
    hue = std::clamp(int(float(local.x) * (MaxHue / 255.0f)), 0, MaxHue);
    saturation = std::clamp(255 - 2 * local.y, 0, 255);
}

void ColourPickerActivity::MoveValueMarker(ui::Point local)
{
    value = std::clamp(local.x, 0, 255);
}

// Both areas use the same origin, as the value depends on x alone and the bar starts at the
// field's left edge.
void ColourPickerActivity::DragTo(ui::Point at)
{
    if (fieldDragging)
        MoveFieldMarker(at - Origin());
    if (valueDragging)
        MoveValueMarker(at - Origin());
}

void ColourPickerActivity::OnMouseDown(ui::Point at, ui::MouseButton)
{
    // Each area also takes a press on the frame below it. A press elsewhere moves no marker, even during a drag.
    const ui::Point local = at - Origin(), frame{0, 1};
    if (local.IsWithin(FieldSize + frame)) {
        fieldDragging = true;
        MoveFieldMarker(local);
    } else if ((local - BarOffset).IsWithin(BarSize + frame)) {
        valueDragging = true;
        MoveValueMarker(local);
    }
    if (Dragging())
        UpdateTextboxes(MarkedColour());
}

void ColourPickerActivity::OnMouseMove(ui::Point at, ui::Point)
{
    // Without this check, merely moving the pointer would overwrite typed channels with the
    // converted colour.
    if (!Dragging())
        return;
    DragTo(at);
    UpdateTextboxes(MarkedColour());
}

void ColourPickerActivity::OnMouseUp(ui::Point at, ui::MouseButton)
{
    if (!Dragging())
        return;
    UpdateTextboxes(MarkedColour());
    DragTo(at);
    fieldDragging = valueDragging = false;
}

void ColourPickerActivity::OnDraw()
{
    ui::FillRect(position - ui::Point(2, 2), size + ui::Point(3, 3), ui::style::black.WithAlpha(alpha));
    ui::DrawRect(position, size, ui::style::white);
    DrawField();
    DrawValueBar();
    DrawMarkers();
}

void ColourPickerActivity::DrawField() const
{
    const ui::Point origin = Origin();
    DrawFrameAround(origin, FieldSize);
    Graphics& screen = ui::Screen();
    for (int columnHue = 0; columnHue <= MaxHue; columnHue++) {
        // There are more hues than columns: each column shows the first of its hues.
        const int column = ColumnOfHue(columnHue);
        // Drawing a column again would blend it twice and make it too strong when alpha is below
        // 255.
        if (columnHue > 0 && column == ColumnOfHue(columnHue - 1))
            continue;
        for (int row = 0; row < FieldSize.y; row++) {
            // The same saturation formula as in MoveFieldMarker; the two must agree, or the marker
            // would pick another colour than the one under it.
            const ui::Colour colour = FromHsv(columnHue, 255 - 2 * row, value, alpha);
            screen.BlendPixel(origin.x + column, origin.y + row, colour.red, colour.green, colour.blue, alpha);
        }
    }
}

// Each column shows the current hue and saturation at the value that a press there would set.
void ColourPickerActivity::DrawValueBar() const
{
    const ui::Point origin = Origin() + BarOffset;
    DrawFrameAround(origin, BarSize);
    for (int column = 0; column < BarSize.x; column++)
        ui::FillRect(origin + ui::Point(column, 0), {1, BarSize.y}, FromHsv(hue, saturation, column, alpha));
}

void ColourPickerActivity::DrawMarkers() const
{
    // Reverses MoveFieldMarker: a saturation of 55 puts the crosshair in row 100.
    DrawCrosshair(ui::Screen(), Origin() + ui::Point(ColumnOfHue(hue), (255 - saturation) / 2));

    // The mark is two pixels wide, so a value of 255 starts at column 254 to keep the second line
    // inside the bar.
    const ui::Point mark = Origin() + BarOffset + ui::Point(std::min(value, BarSize.x - 2), 0);
    for (const int x : {mark.x, mark.x + 1})
        ui::Screen().DrawContrastLine(x, mark.y, x, mark.y + BarSize.y - 1);
}
