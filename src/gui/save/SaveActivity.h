#pragma once

#include "client/requests/RequestListener.h"
#include "common/Bytes.h"
#include "gui/toolkit/WindowActivity.h"

#include <functional>

class GameSave;

/// What the two windows for saving share: a picture in the corner of the screen, a preview of the save, and the
/// buttons of the bottom row.
class SaveActivity : public WindowActivity {
public:
    bool HasThumbnail() const { return thumbnail.has_value(); }

protected:
    /// The width of a column: the form, or the preview beside it.
    static constexpr int ColumnWidth = 220;
    static constexpr int FieldMargin = 8;
    static constexpr ui::Point FieldSize{ColumnWidth - 2 * FieldMargin, 16};

    enum class PreviewStyle { Decorations, Fire };

    /// `picture` is as `Surface::DrawRGBAImage` takes it, and must outlive the window.
    SaveActivity(ui::Point size, ByteView picture, ui::Point picturePosition);

    void AddTitle(int columnX, std::string text);

    /// "Cancel" and "Save" across the first column, which Escape and Return also press.
    void AddButtons(std::function<void()> save);

    /// Has the save rendered, unless it is null. The thumbnail is centred in the column that starts at `at`.
    void ShowPreview(const GameSave* save, PreviewStyle style, ui::Point at);

    void OnDraw() override;

private:
    ByteView picture;
    ui::Point picturePosition;
    std::optional<PixelBuffer> thumbnail;
    ui::Point previewPosition;
    RequestListener listener;
};
