/*
 * Declares the login form, which sends input to its controller and learns of results from the
 * model's notifications.
 */
#pragma once

#include "gui/toolkit/Window.h"

class LoginController;
class LoginModel;

namespace ui {
class Textbox;
}

/// The "Server login" window, which grows downwards to make room for the status text.
class LoginView : public ui::Window {
public:
    explicit LoginView(LoginController& controller);

    void NotifyStatusChanged(const LoginModel& model);

private:
    ui::Textbox& AddField(int y, std::string text, std::string placeholder, Icon icon);

    void OnTick(float dt) override;
    void OnDraw() override { DrawFrame(); }
    void OnTryExit(ui::ExitMethod method) override;
    void OnKeyPress(const ui::KeyEvent& event) override;

    LoginController& controller;
    // The size that OnTick glides towards; after construction only its height changes.
    ui::Point targetSize;
    // This and the pointers below have no value until the constructor adds the controls.
    ui::Textbox* usernameField;
    ui::Textbox* passwordField;
    ui::Label* statusLabel;
    ui::Button* signOutButton;
};
