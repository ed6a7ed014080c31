#pragma once

#include "client/User.h"
#include "gui/toolkit/Observers.h"

class LoginView;

/// The outcome of the latest attempt to log in.
class LoginModel {
public:
    void AddObserver(LoginView& view) { observers.Add(view); }

    /// Waits for the server's answer. The password is not kept.
    void Login(const std::string& username, const std::string& password);

    const std::string& GetStatusText() const { return statusText; }
    /// Whether the latest attempt succeeded.
    bool GetStatus() const { return loginStatus; }
    /// Nobody, unless it did.
    const User& GetUser() const { return currentUser; }

private:
    void SetStatus(bool succeeded, std::string text);

    Observers<LoginView> observers;
    std::string statusText;
    bool loginStatus = false;
    User currentUser;
};
