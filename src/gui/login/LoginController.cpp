/*
 * Connects the login model to its view and, on exit, hands the model's user to the client.
 */
#include "gui/login/LoginController.h"

#include "client/Client.h"
#include "gui/toolkit/WindowManager.h"

LoginController::LoginController()
{
    model.AddObserver(view);
}

void LoginController::Exit()
{
    // The scope lasts until the model has been read, which happens after the screen's exit.
    const ui::WindowManager::DispatchScope scope;
    ScreenController::Exit();
    Client::Instance().SetUser(model.GetUser());
}
