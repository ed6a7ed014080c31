/*
 * Supplies the common parts of the windows for saving, which derived classes put together in their
 * constructors. ShowPreview only orders a thumbnail; the callback stores it when it is ready, and
 * until then OnDraw leaves its place empty.
 */
#include "gui/save/SaveActivity.h"

#include "client/requests/RequestBroker.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Drawing.h"

SaveActivity::SaveActivity(ui::Point size, ByteView picture, ui::Point picturePosition)
    : WindowActivity(ui::Centred, size), picture(picture), picturePosition(picturePosition)
{}

void SaveActivity::AddTitle(int columnX, std::string text)
{
    AddLabel({columnX + 4, 5}, {ColumnWidth - 8, 16}, std::move(text), ui::style::informationTitle);
}

void SaveActivity::AddButtons(std::function<void()> save)
{
    // "Save" starts at 220 - 76 = 144, and "Cancel" is 145 wide, so that their borders overlap by
    // one pixel.
    constexpr int Height = 16, SaveWidth = 76, SaveX = ColumnWidth - SaveWidth;

    cancelButton = &Add<ui::Button>({0, size.y - Height}, {SaveX + 1, Height}, "Cancel");
    cancelButton->Align(ui::HorizontalAlign::Left);
    cancelButton->SetAction([this] { Exit(); });

    okayButton = &Add<ui::Button>({SaveX, size.y - Height}, {SaveWidth, Height}, "Save");
    okayButton->Align(ui::HorizontalAlign::Left);
    okayButton->appearance.textInactive = ui::style::informationTitle;
    okayButton->SetAction(std::move(save));
}

void SaveActivity::ShowPreview(const GameSave* save, PreviewStyle style, ui::Point at)
{
    if (!save)
        return;
    // Kept for OnDraw, since the size of the thumbnail, needed to centre it, is known only once it
    // has been rendered.
    previewPosition = at;
    RequestBroker::Instance().RenderThumbnail(*save, style == PreviewStyle::Decorations, style == PreviewStyle::Fire,
                                              FieldSize.x, PixelBuffer::Proportional, listener,
                                              [this](PixelBuffer rendered) { thumbnail = std::move(rendered); });
}

void SaveActivity::OnDraw()
{
    constexpr float PictureAlpha = 0.7f;
    // Placed on the screen and not relative to the window, and painted first so that the frame
    // covers it where they meet.
    ui::Screen().DrawRGBAImage(picture, picturePosition.x, picturePosition.y, PictureAlpha);
    DrawFrame();

    if (thumbnail) {
        // A thumbnail 100 wide is moved in by (220 - 100) / 2 = 60.
        const ui::Point at = position + previewPosition + ui::Point((ColumnWidth - thumbnail->width) / 2, 0);
        ui::Screen().DrawImage(*thumbnail, at.x, at.y, 255);
        ui::DrawRect(at, {thumbnail->width, thumbnail->height}, ui::Colour::Grey(180));
    }
}
