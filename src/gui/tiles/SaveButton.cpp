/*
 * Draws one save, online or from a file, as a tile, and turns clicks and menu choices into the
 * owner's actions. The constructor fills either `save` or `file`, and the other stays empty. Tick
 * asks for the thumbnail once there is something to make it from; until it comes, Draw lays the
 * tile out around an empty box. The pointer flags set by MouseMovedInside decide both what is
 * highlighted and what a release of the left button activates.
 */
#include "gui/tiles/SaveButton.h"

#include "client/requests/RequestBroker.h"
#include "gui/toolkit/Action.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ContextMenu.h"
#include "gui/toolkit/Drawing.h"

namespace ui {
namespace {

// Both kinds of menu share these ids; the last two mean one thing for an online save and another
// for a file.
enum MenuItem { OpenItem, SelectItem, HistoryOrRenameItem, AuthorOrDeleteItem };

// Heights above the tile's bottom edge.
constexpr int NameLine = 21;
constexpr int AuthorLine = 10;
constexpr int ThumbnailFloor = 25;

/// The frame of the vote bars shares its left edge with the thumbnail, which moves aside to keep the two centred.
constexpr int VoteFrameWidth = 7;
constexpr int VoteFrameShift = 3;

constexpr Colour Dull = Colour::Grey(180);

std::string FitName(const std::string& name, int width)
{
    // In a tile 100 wide, a name of up to 100 pixels is kept whole; a longer one is cut at 78 to
    // leave room for the dots.
    return Ellipsize(name, width, width - 22);
}

Point CheckboxCorner(Point tileSize)
{
    return {tileSize.x - 20, 6};
}

/// The x just right of a centred thumbnail.
int RightOfPicture(Point tileSize, Point picture)
{
    // A picture 80 wide in a tile of 120 has 20 free on each side, so this gives 80 + 20 = 100.
    return picture.x + (tileSize.x - picture.x) / 2;
}

/// The y that the score and the history mark are measured from: under the thumbnail, were that centred in the tile.
int BelowPicture(Point tileSize, Point picture)
{
    return picture.y + (tileSize.y - picture.y) / 2;
}

void DrawGlyph(Point at, char code, Colour colour)
{
    DrawText(at, {&code, 1}, colour);
}

} // namespace

// Members are initialised in the order of their declaration: `save` comes before `name` and
// `votes`, which read it.
SaveButton::SaveButton(Point position, Point size, SaveInfo online)
    : Component(position, size), save(std::move(online)), name(FitName(save->GetName(), size.x)),
      votes(save->GetVotesUp(), save->GetVotesDown())
{}

SaveButton::SaveButton(Point position, Point size, SaveFile local)
    : Component(position, size), file(std::move(local)), name(FitName(file->GetDisplayName(), size.x))
{}

void SaveButton::AddContextMenu(Menu menu)
{
    const bool online = menu == Menu::Online;
    contextMenu = std::make_unique<ContextMenu>(*this);
    contextMenu->AddItem({OpenItem, "Open"});
    if (online)
        contextMenu->AddItem({SelectItem, "Select"});
    contextMenu->AddItem({HistoryOrRenameItem, online ? "View History" : "Rename"});
    contextMenu->AddItem({AuthorOrDeleteItem, online ? "More by this user" : "Delete"});
}

void SaveButton::Activate()
{
    RunAction(action.onOpen);
}

void SaveButton::ActivateHistoryOrRename()
{
    RunAction(action.onHistoryOrRename);
}

void SaveButton::ActivateAuthorOrDelete()
{
    RunAction(action.onAuthorOrDelete);
}

void SaveButton::ToggleSelected()
{
    // Flipped before the action runs, so the owner is told the new state.
    selected = !selected;
    if (selectable)
        RunAction(action.onSelectedChanged, selected);
}

Point SaveButton::ThumbnailBox() const
{
    const int height = size.y - ThumbnailFloor;
    // Multiplied before dividing, since XRES / YRES by itself would lose its fraction in whole
    // numbers.
    return {height * XRES / YRES, height};
}

void SaveButton::Tick(float)
{
    const GameSave* content = save ? save->GetGameSave() : file->GetGameSave();
    // With neither content nor an id to fetch by, the flag stays unset and the next tick looks
    // again.
    if (thumbnailRequested || (!content && !IsOnServer()))
        return;
    thumbnailRequested = true;

    RequestBroker& broker = RequestBroker::Instance();
    const Point box = ThumbnailBox();
    const auto keep = [this](PixelBuffer picture) { thumbnail = std::move(picture); };
    const bool withFire = save.has_value();
    // Content at hand is rendered; otherwise the save has an id, as checked above, and its picture
    // is fetched from the server.
    if (content)
        broker.RenderThumbnail(*content, true, withFire, box.x, box.y, listener, keep);
    else
        broker.FetchSaveThumbnail(save->GetID(), save->version, box.x, box.y, listener, keep);
}

void SaveButton::Draw(Point screenPosition)
{
    // Until the thumbnail comes, the frame, bars and score are placed as if it filled its box;
    // then they follow its real size.
    const Point picture = thumbnail ? Point(thumbnail->width, thumbnail->height) : ThumbnailBox();
    // Drawn from back to front: the tint lies under the picture, and the checkbox comes last, over
    // everything else.
    if (selectable && selected)
        FillRect(screenPosition, size, {100, 170, 255, 100});
    DrawThumbnail(screenPosition, picture);
    if (IsOnServer())
        DrawVoteBars(screenPosition, picture);
    DrawCaptions(screenPosition);
    if (save && showVotes)
        DrawScore(screenPosition, picture);
    if (save)
        DrawMarks(screenPosition, picture);
    if (selectable && pointerInside)
        DrawCheckbox(screenPosition);
}

void SaveButton::DrawThumbnail(Point origin, Point picture) const
{
    // The vote frame shares one pixel with the outline, so it adds 7 - 1 = 6 on the right; moving
    // the picture 3 to the left centres the pair.
    const int shift = IsOnServer() ? VoteFrameShift : 0;
    const Point corner = origin + Point((size.x - picture.x) / 2 - shift, (size.y - picture.y - NameLine) / 2);
    if (thumbnail)
        Screen().DrawImage(*thumbnail, corner.x, corner.y, 255);

    const Colour outline = pointerInside ? Colour(210, 230, 255) : Dull;
    DrawRect(corner, picture, outline);
    if (IsOnServer())
        DrawRect(corner + Point(picture.x - 1, 0), {VoteFrameWidth, picture.y}, outline);
}

// Fills the inside of the vote frame, 5 wide between its two edges. In a tile 85 high with a
// picture of 60, the frame covers rows 2 to 61, the upper field 3 to 31 and the lower one 32 to
// 60.
void SaveButton::DrawVoteBars(Point origin, Point picture) const
{
    const int left = origin.x + RightOfPicture(size, picture) - VoteFrameShift;
    const int top = origin.y + (size.y - picture.y - 20) / 2 + 1;
    const int middle = origin.y + (size.y - 20) / 2;
    FillRect({left, top}, {5, (picture.y + 1) / 2 - 1}, {0, 107, 10});
    FillRect({left, middle}, {5, picture.y / 2 - 1}, {107, 10, 0});
    // The bars grow away from the middle line, up for votes in favour and down for votes against.
    FillRect({left + 1, middle - votes.upBarHeight}, {3, votes.upBarHeight}, {57, 187, 57});
    FillRect({left + 1, middle}, {3, votes.downBarHeight}, {187, 57, 57});
}

void SaveButton::DrawCaptions(Point origin) const
{
    const auto drawCentred = [&](const std::string& text, int line, Colour colour) {
        DrawText(origin + Point((size.x - Graphics::TextWidth(text)) / 2, size.y - line), text, colour);
    };
    // A file has no author line, so its name stays lit even with the pointer at the very bottom.
    drawCentred(name, NameLine, pointerInside && !(save && pointerOnAuthor) ? style::white : Dull);
    if (save)
        drawCentred(save->GetUserName(), AuthorLine, pointerOnAuthor ? Colour(200, 230, 255) : Colour(100, 130, 160));
}

void SaveButton::DrawScore(Point origin, Point picture) const
{
    // Placed by its right end, so that a longer score grows to the left, over the picture, and
    // keeps clear of the vote bars.
    const int right = RightOfPicture(size, picture) - VoteFrameWidth;
    const Point at = origin + Point(right - Graphics::TextWidth(votes.boxFill), BelowPicture(size, picture) - 23);
    // The three strings overlap, so their order matters: fill, frame, then the digits, which start
    // 3 pixels in.
    DrawText(at, votes.boxFill, {16, 72, 16});
    DrawText(at, votes.boxFrame, Colour::Grey(192));
    DrawText(at + Point(3, 0), votes.score, style::white);
}

// Reads `save` without a check, so it must be called for an online save, as Draw does.
void SaveButton::DrawMarks(Point origin, Point picture) const
{
    if (showVotes && pointerOnHistory) {
        const Point at = origin + Point(0, BelowPicture(size, picture) - 15);
        FillRect(at + Point(1, 1), {7, 8}, style::white);
        DrawGlyph(at, glyph::Calendar, {200, 100, 80});
    }
    if (!save->GetPublished()) {
        DrawGlyph(origin - Point(0, 2), glyph::Padlock, style::white);
        DrawGlyph(origin - Point(0, 2), glyph::PadlockFill, {212, 151, 81});
    }
}

void SaveButton::DrawCheckbox(Point origin) const
{
    constexpr Point Box{14, 14};
    const Point corner = origin + CheckboxCorner(size);
    // Wipes the thumbnail and tint from under the box, so that an empty box looks empty.
    Screen().ClearRect(corner.x, corner.y, Box.x, Box.y);
    DrawRect(corner, Box, style::white);
    if (selected)
        FillRect(corner + Point(2, 2), Box - Point(4, 4), style::white);
}

void SaveButton::MouseMovedInside(Point at, Point)
{
    // In a tile 85 high this is y = 75 and below.
    pointerOnAuthor = at.y >= size.y - AuthorLine;
    // The area begins where the mark is drawn when the picture fills its box: for a tile 85 high
    // and a picture of 60, 60 + 12 - 15 = 57, and 85 - 28 = 57.
    pointerOnHistory = showVotes && (at - Point(1, size.y - 28)).IsWithin({8, 10});
}

void SaveButton::MouseEntered(Point)
{
    pointerInside = true;
}

void SaveButton::MouseLeft(Point)
{
    // No more moves arrive once the pointer is outside, so the highlights have to be cleared here.
    pointerInside = pointerOnAuthor = pointerOnHistory = false;
}

void SaveButton::MousePressedOn(Point at, MouseButton button)
{
    if (button == MouseButton::Right) {
        // Set at each opening, as the checkbox or the owner may have changed the selection since
        // the last one.
        if (contextMenu)
            contextMenu->SetItemText(SelectItem, selected ? "Deselect" : "Select");
        ShowContextMenu(at);
        return;
    }
    buttonDown = true;
    // The right button has returned above, so this is the middle button or an extra one; it
    // toggles at the press, without waiting for the release.
    if (button != MouseButton::Left && selectable)
        ToggleSelected();
}

void SaveButton::MouseReleasedOn(Point at, MouseButton button)
{
    if (button != MouseButton::Left)
        return;
    // Tested before the other actions, so that a click in the box selects the save and does not
    // open it.
    if (selectable && (at - CheckboxCorner(size)).IsWithin({15, 15}))
        return ToggleSelected();
    // Read and cleared in one step, so that one press leads to one action at most.
    if (!std::exchange(buttonDown, false))
        return;

    if (pointerOnHistory)
        ActivateHistoryOrRename();
    else if (pointerOnAuthor)
        ActivateAuthorOrDelete();
    else
        Activate();
}

void SaveButton::ContextMenuItemChosen(int id)
{
    switch (id) {
    case OpenItem: Activate(); break;
    case SelectItem: ToggleSelected(); break;
    case HistoryOrRenameItem: ActivateHistoryOrRename(); break;
    case AuthorOrDeleteItem: ActivateAuthorOrDelete(); break;
    }
}

} // namespace ui
