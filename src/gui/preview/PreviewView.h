#pragma once

#include "gui/preview/VoteBars.h"
#include "gui/toolkit/Window.h"

#include <functional>

class CommentBox;
class CommentList;
class PreviewController;
class PreviewModel;
class ProfileLink;

/// The preview's window: the save on the left, its comments on the right, and below the frame the save's id and the
/// number of the comments' page.
class PreviewView : public ui::Window {
public:
    PreviewView(PreviewController& controller, int saveID);

    /// Not const, since rendering the save unpacks it for a moment.
    void NotifySaveChanged(PreviewModel& model);
    void NotifyCommentsChanged(const PreviewModel& model);
    void NotifyCommentsPageChanged(const PreviewModel& model);
    void NotifyCommentBoxEnabledChanged(const PreviewModel& model);

private:
    void AddButtons();
    ui::Button& AddButton(int x, int width, std::string text, Icon icon, std::function<void()> action);
    void AddSaveDetails(bool showAvatars);
    void AddSaveID(int saveID);

    void AskForReport();
    void SubmitComment();
    void CommentBoxAutoHeight();

    // The user reads on to another page by scrolling to the end, or back by scrolling to the top.
    void TurnPageIfAtEnd();
    void TurnBackIfAtTop();

    void DrawCommentSeparators() const;
    void DrawLoadingBox() const;

    void DispatchDraw() override;
    void OnDraw() override;
    void OnTick(float dt) override;
    void OnTryExit(ui::ExitMethod method) override;
    void OnTryOkay() override;
    void OnMouseUp(ui::Point at, ui::MouseButton button) override;
    void OnMouseWheel(ui::Point at, int delta) override;

    PreviewController& controller;
    std::optional<PixelBuffer> picture;
    VoteBars voteBars;
    /// The page that is on its way is the previous one, and will be shown from its end.
    bool pageBack = false;

    ui::Button* favButton;
    ui::Label* nameLabel;
    ui::Label* descriptionLabel;
    ui::Label* authorDateLabel;
    ui::Label* viewsLabel;
    ui::Label* pageLabel;
    ProfileLink* authorAvatar = nullptr; ///< null when the user has turned avatars off
    CommentList* commentList;
    CommentBox* commentBox = nullptr; ///< null while nobody is logged in
    ui::Button* submitButton = nullptr;
    /// The box and its button, or else the button to log in.
    std::vector<ui::Component*> commentRow;
};
