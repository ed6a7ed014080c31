#pragma once

#include "client/ServerRecords.h"
#include "client/requests/RequestListener.h"
#include "gui/toolkit/WindowActivity.h"

namespace ui {
class Textbox;
}

/// A user's name, avatar, location and biography, which the logged-in user can edit in their own profile. It shows
/// only its buttons until the server has answered. Open it with `ui::Open<ProfileActivity>(userName)`.
class ProfileActivity : public WindowActivity {
public:
    explicit ProfileActivity(const std::string& userName);

private:
    void SetUserInfo(UserInfo info);
    void AddFieldsToEdit();
    void AddFieldsToRead();
    /// Goes below the location, and returns the y at which the biography begins.
    int AddBiographyCaption(const ui::Component& location);

    /// The window closes when the server has agreed.
    void Save(ui::Button& saveButton);

    void OnDraw() override { DrawFrame(); }

    const bool editable;
    UserInfo profile;
    // Null until the profile has arrived, and in another user's profile.
    ui::Textbox* locationField = nullptr;
    ui::Textbox* biographyField = nullptr;
    RequestListener listener;
};
