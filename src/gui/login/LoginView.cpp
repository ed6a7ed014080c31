/*
 * Shows the login form and passes its input to the controller. The model's status comes back
 * through NotifyStatusChanged, which shows the text, sets a new target height and exits on
 * success. OnTick then glides the window towards that height and keeps the two buttons at its
 * bottom edge. Signing out and dismissing take different paths through the controller, since only
 * the first changes the client's user.
 */
#include "gui/login/LoginView.h"

#include "client/Client.h"
#include "gui/login/LoginController.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/Glide.h"
#include "gui/toolkit/Textbox.h"

namespace {

constexpr ui::Point SizeWithoutStatus{200, 87};
constexpr int FieldWidth = 184;
constexpr int RowHeight = 17;
constexpr int StatusMargin = 2;

} // namespace

LoginView::LoginView(LoginController& loginController)
    : Window(ui::Centred, SizeWithoutStatus), controller(loginController), targetSize(size)
{
    AddLabel({4, 5}, {FieldWidth, 16}, "Server login");

    usernameField = &AddField(25, Client::Instance().GetUser().username, "[username]", Icon::Username);
    passwordField = &AddField(46, "", "[password]", Icon::Password);
    passwordField->SetHidden(true);
    FocusComponent(usernameField);

    statusLabel = &Add<ui::Label>({8, 67}, {FieldWidth, 16});
    statusLabel->SetMultiline(true);
    statusLabel->Align(ui::HorizontalAlign::Centre, ui::VerticalAlign::Top);
    // The label lies where the buttons start out, so it stays hidden until there is a status to
    // show.
    statusLabel->visible = false;

    okayButton = &Add<ui::Button>({100, size.y - RowHeight}, {100, RowHeight}, "Sign in");
    okayButton->Align(ui::HorizontalAlign::Right);
    okayButton->appearance.textInactive = ui::style::confirmText;
    okayButton->SetAction([this] { controller.Login(usernameField->GetText(), passwordField->GetText()); });

    // One pixel wider than its half, so that it overlaps the left edge of "Sign in" at x = 100.
    signOutButton = &Add<ui::Button>({0, size.y - RowHeight}, {101, RowHeight}, "Sign Out");
    signOutButton->Align(ui::HorizontalAlign::Left);
    signOutButton->SetAction([this] { controller.Exit(); });
}

ui::Textbox& LoginView::AddField(int y, std::string text, std::string placeholder, Icon icon)
{
    auto& field = Add<ui::Textbox>({8, y}, {FieldWidth, RowHeight}, std::move(text), std::move(placeholder));
    field.appearance.icon = icon;
    field.Align(ui::HorizontalAlign::Left);
    return field;
}

void LoginView::NotifyStatusChanged(const LoginModel& model)
{
    statusLabel->SetText(model.GetStatusText());
    // The height depends on the new text, so this must follow SetText and come before size.y is
    // read.
    statusLabel->AutoHeight();
    statusLabel->visible = true;
    // Starting from the fixed size keeps repeated messages from adding up. A label 16 pixels high
    // gives 87 + 16 + 2 = 105, which puts the buttons at 88, below the label's end at 83.
    targetSize.y = SizeWithoutStatus.y + statusLabel->size.y + StatusMargin;
    if (model.GetStatus())
        controller.Exit();
}

void LoginView::OnTick(float)
{
    size = ui::Glide(size, targetSize);
    // The buttons are placed relative to the window, so they must follow its height at each step
    // of the glide.
    okayButton->position.y = signOutButton->position.y = size.y - RowHeight;
}

void LoginView::OnTryExit(ui::ExitMethod)
{
    // Exit would replace the client's user with the model's, and so sign out a user who only
    // closes the window.
    controller.Dismiss();
}

void LoginView::OnKeyPress(const ui::KeyEvent& event)
{
    // With neither field focused, Tab goes to the user name.
    if (event.key == ui::key::Tab)
        FocusComponent(usernameField->IsFocused() ? passwordField : usernameField);
}
