/*
 * Gathers one save from two independent requests, one for its description and one for its data,
 * and pages through its comments. Replies arrive through the request broker and are stored by
 * callbacks, which lead to the observers being notified. The save is published once both halves
 * are in and the data has parsed; a parse failure is kept as a flag until Update throws it to the
 * caller.
 */
#include "gui/preview/PreviewModel.h"

#include "client/Client.h"
#include "client/requests/RequestBroker.h"
#include "gui/browse/Paging.h"
#include "gui/preview/PreviewView.h"
#include "simulation/save/GameSave.h"

PreviewModel::PreviewModel(int saveID, int saveDate, bool instantOpen) : saveID(saveID), doOpen(instantOpen)
{
    RequestBroker& broker = RequestBroker::Instance();
    broker.Submit(Client::GetSaveDataAsync(saveID, saveDate), listener, [this](Bytes data) {
        arrivedData = std::move(data);
        AssembleSave();
    });
    broker.Submit(Client::Instance().GetSaveAsync(saveID, saveDate), listener, [this](SaveInfo info) {
        arrivedInfo = std::move(info);
        AssembleSave();
    });
    if (!doOpen)
        RequestComments();
}

void PreviewModel::AddObserver(PreviewView& view)
{
    observers.Add(view);
    view.NotifySaveChanged(*this);
    view.NotifyCommentsChanged(*this);
    view.NotifyCommentsPageChanged(*this);
    view.NotifyCommentBoxEnabledChanged(*this);
}

void PreviewModel::AssembleSave()
{
    // Runs after either reply, so the first call ends here, whichever half came first.
    if (!arrivedInfo || !arrivedData)
        return;
    try {
        arrivedInfo->SetGameSave(std::make_unique<GameSave>(std::move(*arrivedData)));
    } catch (const ParseException&) {
        // This runs inside the broker's delivery, which is no place to throw from.
        corrupt = true;
        return;
    }
    save = std::move(arrivedInfo);
    observers.Notify(&PreviewView::NotifySaveChanged, *this);
    // The page count comes from the save's number of comments, and was that of 0 comments until
    // now.
    observers.Notify(&PreviewView::NotifyCommentsPageChanged, *this);
}

void PreviewModel::Update() const
{
    if (corrupt)
        throw PreviewModelException("Save file corrupt or from newer version");
}

void PreviewModel::SetFavourite(bool favourite)
{
    if (Client::Instance().FavouriteSave(save->GetID(), favourite) != RequestOkay)
        throw PreviewModelException(favourite ? "Error, could not fav. the save, are you logged in?"
                                              : "Error, could not unfav. the save, are you logged in?");
    save->favourite = favourite;
    observers.Notify(&PreviewView::NotifySaveChanged, *this);
}

void PreviewModel::SetCommentBoxEnabled(bool enabled)
{
    // A repeat of the present state must not notify: the view would rebuild its row and lose a
    // comment being written.
    if (std::exchange(commentBoxEnabled, enabled) != enabled)
        observers.Notify(&PreviewView::NotifyCommentBoxEnabledChanged, *this);
}

int PreviewModel::GetCommentsPageCount() const
{
    return PageCount(save ? save->comments : 0);
}

bool PreviewModel::UpdateComments(int page)
{
    // While the comments are empty a page is still on its way, so requests do not overlap. With 3
    // pages, going on from page 3 asks for 4 and is refused.
    if (!comments || doOpen || page < 1 || page > GetCommentsPageCount())
        return false;
    // Emptied before the notification, so that the view clears the old page while it waits.
    comments.reset();
    commentsPage = page;
    RequestComments();
    observers.Notify(&PreviewView::NotifyCommentsChanged, *this);
    observers.Notify(&PreviewView::NotifyCommentsPageChanged, *this);
    return true;
}

void PreviewModel::RequestComments()
{
    RequestBroker::Instance().Submit(Client::GetCommentsAsync(saveID, PageStart(commentsPage), PageSize), listener,
                                     [this](std::vector<SaveComment> page) {
                                         comments = std::move(page);
                                         observers.Notify(&PreviewView::NotifyCommentsChanged, *this);
                                     });
}
