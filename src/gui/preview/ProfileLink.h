#pragma once

#include "gui/profile/ProfileActivity.h"
#include "gui/tiles/AvatarButton.h"

/// An avatar that opens its user's profile when clicked.
class ProfileLink : public ui::AvatarButton {
public:
    ProfileLink(ui::Point position, ui::Point size, std::string userName = "")
        : AvatarButton(position, size, std::move(userName))
    {
        SetAction([this] {
            if (!GetUserName().empty())
                ui::Open<ProfileActivity>(GetUserName());
        });
    }
};
