/*
 * Lays out a page of comments as labels from top to bottom and keeps pointers to them in rows.
 * Fill stacks the rows by the heights that AddRow returns and then colours the names. The rows
 * serve later to recolour the names when the save's author becomes known, and to tell where the
 * comments end on screen.
 */
#include "gui/preview/CommentList.h"

#include "client/Client.h"
#include "gui/preview/ProfileLink.h"
#include "gui/toolkit/Label.h"

namespace {

constexpr ui::Colour OwnNameColour{255, 255, 100};
constexpr ui::Colour SaveAuthorColour{255, 100, 100};
constexpr ui::Colour TextColour = ui::Colour::Grey(180);

constexpr int ScrollBarRoom = 6;
/// What a comment takes beyond the height of its text.
constexpr int NameRowHeight = 20;
constexpr int BottomMargin = 4;

} // namespace

void CommentList::Clear()
{
    // The rows point to labels that Destroy is about to remove, so they go first.
    rows.clear();
    std::vector<ui::Component*> children = GetComponents();
    Destroy(children);
    innerSize = {};
}

void CommentList::Fill(const std::vector<SaveComment>& comments)
{
    int y = 0;
    for (const SaveComment& comment : comments)
        y += AddRow(y, comment);
    innerSize = {size.x, y + BottomMargin};
    ColourNames();
}

int CommentList::AddRow(int y, const SaveComment& comment)
{
    if (showAvatars)
        Add<ProfileLink>({2, y + 7}, {26, 26}, comment.authorName);
    const int x = showAvatars ? 31 : 5;
    const int width = size.x - x - ScrollBarRoom;

    auto& name = Add<ui::Label>({x, y + 3}, {width, 16}, comment.authorNameFormatted);
    name.Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Bottom);

    auto& text = Add<ui::Label>({x, y + 21}, {width, ui::Label::FitText}, comment.comment);
    text.Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);
    text.textColour = TextColour;
    text.SetMultiline(true);

    rows.push_back({comment.authorName, &name, &text});
    // The label has measured its own height by now: a text 30 high makes the next row start 50
    // further down.
    return NameRowHeight + text.size.y;
}

void CommentList::SetSaveAuthor(std::string name)
{
    saveAuthor = std::move(name);
    ColourNames();
}

void CommentList::ColourNames()
{
    // The own name is tested first, so authors who read their own save see their comments in the
    // user's colour, not the author's.
    const std::string ownName = Client::Instance().GetUser().username;
    for (const Row& row : rows)
        row.name->textColour = row.writer == ownName      ? OwnNameColour
                               : row.writer == saveAuthor ? SaveAuthorColour
                                                          : ui::style::white;
}

std::vector<int> CommentList::GetCommentEnds() const
{
    std::vector<int> ends;
    for (const Row& row : rows)
        ends.push_back(viewOffset.y + row.text->position.y + row.text->size.y + BottomMargin);
    return ends;
}
