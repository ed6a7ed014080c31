#pragma once

#include "gui/login/LoginModel.h"
#include "gui/login/LoginView.h"
#include "gui/toolkit/ScreenController.h"

/// The screen on which the user signs in to the save server, or out. The client's listeners hear of the outcome.
class LoginController : public ScreenController {
public:
    LoginController();

    ui::Window& GetView() override { return view; }

    /// Closes the screen when it succeeds.
    void Login(const std::string& username, const std::string& password) { model.Login(username, password); }

    /// Closes the screen and makes the model's user the client's: without a successful login, that signs out.
    void Exit() override;

    /// Closes the screen and leaves the client's user as it is.
    void Dismiss() { ScreenController::Exit(); }

private:
    LoginModel model;
    LoginView view{*this};
};
