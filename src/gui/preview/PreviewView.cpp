/*
 * Shows a save's picture and details on the left and its comments on the right, with a row of
 * buttons below. The buttons and scrolling call the controller; the model answers through the
 * Notify methods, which rewrite the controls. The row under the comments is built anew when the
 * user logs in or out, and its box trades height with the comment list as its text grows. Each
 * tick is passed to the controller, which may then close the screen.
 */
#include "gui/preview/PreviewView.h"

#include "client/Client.h"
#include "common/Maths.h"
#include "common/Text.h"
#include "gui/browse/Paging.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/preview/CommentBox.h"
#include "gui/preview/CommentList.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/ProfileLink.h"
#include "gui/toolkit/CopyTextButton.h"
#include "gui/toolkit/Drawing.h"
#include "render/SaveRenderer.h"

namespace {

constexpr ui::Point PictureArea{XRES / 2, YRES / 2};
constexpr ui::Point WindowSize{PictureArea.x + 210, PictureArea.y + 150};
/// The line between the save and its comments.
constexpr int DividerX = PictureArea.x;
constexpr int ButtonHeight = 19;
constexpr int ButtonY = WindowSize.y - ButtonHeight;
constexpr int LabelHeight = 16;
constexpr ui::Colour FaintLine = ui::style::white.WithAlpha(100);

constexpr const char* ReportAdvice =
    "Things to consider when reporting:\n"
    "\bw1)\bg When reporting stolen saves, please include the ID of the original save.\n"
    "\bw2)\bg Do not waste staff time with fake or bogus reports, doing so may result in a ban.";

/// As large as fits the picture area.
std::optional<PixelBuffer> RenderPicture(GameSave& save)
{
    const std::optional<PixelBuffer> full = SaveRenderer::Instance().Render(save, /*decorations=*/false, /*fire=*/true);
    // An empty picture would make the divisions below divide by zero.
    if (!full || full->Pixels().empty())
        return std::nullopt;
    const float width = float(full->width), height = float(full->height);
    // The smaller ratio keeps both sides inside the area. If the area were 300 by 200, a picture
    // of 600 by 300 would have the ratios 0.5 and 0.67 and end up 300 by 150.
    const float scale = std::min(PictureArea.y / height, PictureArea.x / width);
    return Graphics::ResampleImage(*full, ToInt(width * scale), ToInt(height * scale));
}

} // namespace

PreviewView::PreviewView(PreviewController& previewController, int saveID)
    : Window(ui::Centred, WindowSize), controller(previewController)
{
    const bool showAvatars = Client::Instance().GetPrefBool("ShowAvatars", true);
    AddButtons();
    AddSaveDetails(showAvatars);
    // Placed past the window's height, so it shows below the frame, like the save ID.
    pageLabel = &Add<ui::Label>({DividerX + 85, size.y + 1}, {70, LabelHeight});
    commentList =
        &Add<CommentList>({DividerX + 1, 1}, {size.x - DividerX - 2, size.y - CommentBox::RowHeight}, showAvatars);
    AddSaveID(saveID);
}

void PreviewView::AddButtons()
{
    // The buttons at 0, 50 and 100 are 51 wide, so neighbours share a border one pixel wide.
    favButton = &AddButton(50, 51, "Fav", Icon::Favourite, [this] { controller.FavouriteSave(); });
    ui::Button& reportButton = AddButton(100, 51, "Report", Icon::Report, [this] { AskForReport(); });
    reportButton.enabled = Client::Instance().GetUser().IsLoggedIn();
    okayButton = &AddButton(0, 51, "Open", Icon::Open, [this] { controller.DoOpen(); });
    AddButton(199, 108, "Open in browser", Icon::Open, [this] { controller.OpenInBrowser(); });
}

ui::Button& PreviewView::AddButton(int x, int width, std::string text, Icon icon, std::function<void()> action)
{
    auto& button = Add<ui::Button>({x, ButtonY}, {width, ButtonHeight}, std::move(text));
    button.SetIcon(icon);
    button.Align(ui::HorizontalAlign::Left);
    button.SetAction(std::move(action));
    return button;
}

void PreviewView::AddSaveDetails(bool showAvatars)
{
    constexpr int NameY = PictureArea.y + 4, AuthorY = NameY + 15;
    const int textX = showAvatars ? 39 : 5;
    const int descriptionY = showAvatars ? 232 : 230;

    nameLabel = &AddLabel({textX, NameY}, {100, LabelHeight}, "");
    descriptionLabel =
        &AddLabel({5, descriptionY}, {DividerX - 10, ButtonY - 2 - descriptionY}, "", ui::Colour::Grey(180));
    descriptionLabel->Align(ui::HorizontalAlign::Left, ui::VerticalAlign::Top);
    descriptionLabel->SetMultiline(true);
    authorDateLabel = &AddLabel({textX, AuthorY}, {showAvatars ? 180 : 200, LabelHeight}, "");
    if (showAvatars)
        authorAvatar = &Add<ProfileLink>({4, NameY}, {34, 34});
    viewsLabel = &Add<ui::Label>({DividerX - 80, AuthorY}, {80, LabelHeight});
    viewsLabel->Align(ui::HorizontalAlign::Right);
}

void PreviewView::AddSaveID(int saveID)
{
    constexpr const char* Caption = "Click the box below to copy the save ID";
    const int captionWidth = Graphics::TextWidth(Caption) + 20;
    auto& caption = Add<ui::Label>({(size.x - captionWidth) / 2, size.y + 5}, {captionWidth, LabelHeight}, Caption);
    caption.textColour = ui::CopyTextButton::RestingText;

    const std::string id = NumberToString(saveID);
    const int buttonWidth = Graphics::TextWidth(id) + 10;
    const int buttonX = (size.x - buttonWidth) / 2;
    Add<ui::Label>({buttonX - 42, size.y + 22}, {40, LabelHeight}, "Save ID:");
    Add<ui::CopyTextButton>({buttonX, size.y + 20}, {buttonWidth, 18}, id, caption);
}

void PreviewView::NotifySaveChanged(PreviewModel& model)
{
    SaveInfo* save = model.GetSave();
    favButton->enabled = save && (save->favourite || Client::Instance().GetUser().IsLoggedIn());
    if (!save)
        return;
    favButton->SetText(save->favourite ? "Unfav" : "Fav");

    const std::string& author = save->GetUserName();
    if (authorAvatar)
        authorAvatar->SetUserName(author);
    commentList->SetSaveAuthor(author);
    nameLabel->SetText(save->GetName());
    authorDateLabel->SetText((authorAvatar ? "\bw" : "\bgAuthor:\bw ") + author + " \bgDate:\bw " +
                             FormatRelativeDate(save->date));
    viewsLabel->SetText(Format("\bgViews:\bw %d", save->views));
    descriptionLabel->SetText(save->GetDescription());
    voteBars = VoteBars(save->GetVotesUp(), save->GetVotesDown());
    // Needs a save with content, which the model sees to. SetFavourite notifies too, so the
    // picture is rendered again after such a change.
    picture = RenderPicture(*save->GetGameSave());
}

void PreviewView::NotifyCommentsChanged(const PreviewModel& model)
{
    // A page turn comes here twice: first with nothing, which leaves the list empty, then with the
    // new page.
    commentList->Clear();
    if (!model.GetComments())
        return;
    commentList->Fill(*model.GetComments());
    // After turning back, reading goes on from the end of the earlier page. The exchange resets
    // the flag, so it holds for one page.
    if (std::exchange(pageBack, false))
        commentList->SetScrollPosition(commentList->innerSize.y);
}

void PreviewView::NotifyCommentsPageChanged(const PreviewModel& model)
{
    pageLabel->SetText(PageText(model.GetCommentsPageNum(), model.GetCommentsPageCount()));
}

void PreviewView::NotifyCommentBoxEnabledChanged(const PreviewModel& model)
{
    // Destroying the row leaves both pointers dangling, so they are cleared before
    // CommentBoxAutoHeight at the end can use them.
    Destroy(commentRow);
    commentBox = nullptr;
    submitButton = nullptr;
    if (model.GetCommentBoxEnabled()) {
        constexpr int SubmitWidth = 40, BoxX = DividerX + 4;
        const int grownWidth = size.x - BoxX - 4;
        commentBox = &Add<CommentBox>({BoxX, ButtonY}, {grownWidth - SubmitWidth, 17}, grownWidth);
        commentBox->SetAction([this] { CommentBoxAutoHeight(); });
        submitButton = &Add<ui::Button>({size.x - SubmitWidth, ButtonY}, {SubmitWidth, ButtonHeight}, "Submit");
        submitButton->SetAction([this] { SubmitComment(); });
        commentRow = {commentBox, submitButton};
    } else {
        auto& login = Add<ui::Button>({DividerX, ButtonY}, {size.x - DividerX, ButtonHeight}, "Login to comment");
        login.SetAction([this] { controller.ShowLogin(); });
        commentRow = {&login};
    }
    CommentBoxAutoHeight();
}

void PreviewView::CommentBoxAutoHeight()
{
    // The list gives up what the box takes: when FitToText returns 67, the list is 67 shorter than
    // the window. Without a box, the row of the login button is kept free.
    commentList->size.y = size.y - (commentBox ? commentBox->FitToText() : CommentBox::RowHeight);
}

void PreviewView::SubmitComment()
{
    // Kept because the box is emptied before the server has answered; after a failure the user
    // gets the text back.
    const std::string comment = commentBox->GetText();
    submitButton->enabled = false;
    commentBox->SetText("");
    commentBox->SetPlaceholder("Submitting comment");
    FocusComponent(nullptr);

    if (!controller.SubmitComment(comment))
        commentBox->SetText(comment);
    commentBox->SetPlaceholder("Add comment");
    submitButton->enabled = true;
    CommentBoxAutoHeight();
}

void PreviewView::AskForReport()
{
    ui::Open<TextPrompt>("Report Save", ReportAdvice, "", "[reason]", /*multiline=*/true,
                         [this](bool confirmed, const std::string& reason) {
                             if (confirmed)
                                 controller.Report(reason);
                         });
}

void PreviewView::OnDraw()
{
    ui::Screen().ClearRect(position.x - 2, position.y - 2, size.x + 4, size.y + 4);
    // Centred in the area, with 1 pixel added for the frame: in an area 300 wide, a picture 200
    // wide starts at 51.
    if (picture)
        ui::Screen().DrawImage(*picture, position.x + (PictureArea.x - picture->width) / 2 + 1,
                               position.y + (PictureArea.y - picture->height) / 2 + 1, 255);
    ui::DrawRect(position, PictureArea + ui::Point(1, 1), FaintLine);
    ui::DrawLine(position + ui::Point(DividerX, 1), position + ui::Point(DividerX, size.y - 2), ui::Colour::Grey(200));
    voteBars.Draw(position + ui::Point(DividerX - 55, PictureArea.y + 3));
}

void PreviewView::DispatchDraw()
{
    // Comes first, so that the separators, the loading box and the outline are painted over the
    // window's contents.
    Window::DispatchDraw();
    DrawCommentSeparators();
    if (controller.GetDoOpen())
        DrawLoadingBox();
    ui::DrawRect(position, size, ui::style::white);
}

void PreviewView::DrawCommentSeparators() const
{
    // The ends are relative to the list, and some may be scrolled out of it. For a list 300 high,
    // ends at -20, 90 and 310 give one line, at 90.
    for (const int y : commentList->GetCommentEnds())
        if (y > 0 && y < commentList->size.y)
            ui::DrawLine(position + ui::Point(DividerX + 1, y), position + ui::Point(size.x - 2, y), FaintLine);
}

void PreviewView::DrawLoadingBox() const
{
    constexpr const char* Text = "Loading save...";
    const ui::Point centre = position + ui::Point(size.x / 2, size.y / 2);
    ui::FillRect(centre - ui::Point(101, 26), {202, 52}, ui::style::black.WithAlpha(210));
    ui::DrawRect(centre - ui::Point(100, 25), {200, 50}, ui::style::white.WithAlpha(180));
    ui::DrawText(centre - ui::Point(Graphics::TextWidth(Text) / 2, FontHeight / 2), Text, ui::style::informationTitle);
}

void PreviewView::OnTick(float)
{
    controller.Update();
}

void PreviewView::OnTryExit(ui::ExitMethod)
{
    controller.Exit();
}

void PreviewView::OnTryOkay()
{
    // While the user is writing a comment, an okay must not go on to the window's own handling.
    // The box is null while the login button stands in its place.
    if (!commentBox || !commentBox->IsFocused())
        Window::OnTryOkay();
}

void PreviewView::TurnPageIfAtEnd()
{
    // The last page needs no check here: the model refuses to go past it, or to turn while a page
    // is loading.
    if (commentList->GetScrollLimit() == CommentList::Limit::Bottom)
        controller.NextCommentPage();
}

void PreviewView::TurnBackIfAtTop()
{
    // Marked once the turn is accepted; a mark left by a refusal would scroll whichever page
    // arrives next to its end.
    if (commentList->GetScrollLimit() == CommentList::Limit::Top && controller.PrevCommentPage())
        pageBack = true;
}

void PreviewView::OnMouseUp(ui::Point, ui::MouseButton)
{
    // If this turns the page, the call after it does nothing, since the model refuses while the
    // new page is on its way.
    TurnPageIfAtEnd();
    TurnBackIfAtTop();
}

void PreviewView::OnMouseWheel(ui::Point, int delta)
{
    if (delta < 0)
        TurnPageIfAtEnd();
    else if (delta > 0)
        TurnBackIfAtTop();
}
