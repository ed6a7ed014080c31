/*
 * Runs a login through the client and keeps its result as a flag, a text and a user. Each change
 * of status is passed to the views, which read it back through the getters.
 */
#include "gui/login/LoginModel.h"

#include "client/Client.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "gui/login/LoginView.h"

namespace {

/// The server's refusal of a banned user is terse; this adds where the whole reason can be read.
std::string ExplainBan(std::string error)
{
    constexpr std::string_view BanMark = ". Ban expire in";
    // Only the mark itself is replaced, so the text before it and the ban's length after it
    // survive. Other errors pass unchanged.
    if (const std::size_t at = error.find(BanMark); at != std::string::npos)
        error.replace(
            at, BanMark.size(),
            Format(". Login at http://%s in order to see the full ban reason. Ban expires in", settings::WebHost));
    return error;
}

} // namespace

void LoginModel::Login(const std::string& username, const std::string& password)
{
    // This has to come before the request, which blocks until the server answers.
    SetStatus(false, "Logging in...");
    if (Client::Instance().Login(username, password, currentUser) == RequestOkay)
        SetStatus(true, "Logged in");
    else
        SetStatus(false, "Error: " + ExplainBan(Client::GetLastError()));
}

void LoginModel::SetStatus(bool succeeded, std::string text)
{
    loginStatus = succeeded;
    statusText = std::move(text);
    // Both fields must be set first, because the view reads them during the notification, and on
    // success it goes on to exit the screen.
    observers.Notify(&LoginView::NotifyStatusChanged, *this);
}
