#pragma once

#include "client/ClientListener.h"
#include "gui/preview/PreviewModel.h"
#include "gui/preview/PreviewView.h"
#include "gui/toolkit/ScreenController.h"

/// The screen that shows one online save with its comments, and from which the user opens it. The opener's callback
/// asks `GetSaveToOpen`.
class PreviewController : public ScreenController, private ClientListener {
public:
    /// A date of 0 asks for the latest revision. With `instantOpen` the screen closes as soon as the save is there.
    PreviewController(int saveID, int saveDate, bool instantOpen, ControllerCallback closed);

    ui::Window& GetView() override { return view; }

    /// The save with its content, if the user has decided to open it and it has arrived; otherwise null.
    const SaveInfo* GetSaveToOpen() const { return model.GetDoOpen() ? model.GetSave() : nullptr; }

    // For the view.

    /// On every tick.
    void Update();

    /// The screen closes on the first tick at which the save is there.
    void DoOpen() { model.SetDoOpen(); }
    bool GetDoOpen() const { return model.GetDoOpen(); }

    // These three wait for the server, and tell the user of a failure.
    bool SubmitComment(const std::string& comment);
    void Report(const std::string& message);
    /// Makes the save a favourite, or no longer one.
    void FavouriteSave();

    void ShowLogin();
    void OpenInBrowser() const;

    // True when the page has been turned.
    bool NextCommentPage() { return model.UpdateComments(model.GetCommentsPageNum() + 1); }
    bool PrevCommentPage() { return model.UpdateComments(model.GetCommentsPageNum() - 1); }

private:
    void NotifyUserChanged(Client* client) override;

    PreviewModel model;
    PreviewView view;
    ui::Owned<ScreenController> login;
};
