/*
 * Keeps a user's name together with the picture fetched for it; a change of name drops the picture
 * and lets the next tick ask again.
 */
#pragma once

#include "client/requests/RequestListener.h"
#include "gui/toolkit/Component.h"

#include <functional>

namespace ui {

/// A user's avatar, which it fetches on its first tick with a name.
class AvatarButton : public Component {
public:
    AvatarButton(Point position, Point size, std::string userName = "")
        : Component(position, size), userName(std::move(userName))
    {}

    const std::string& GetUserName() const { return userName; }
    void SetUserName(std::string name);

    bool HasAvatar() const { return avatar.has_value(); }

    void SetAction(std::function<void()> action) { onClick = std::move(action); }
    void Activate();

    void Tick(float dt) override;
    void Draw(Point screenPosition) override;
    void MousePressedOn(Point at, MouseButton button) override;
    void MouseReleasedOn(Point at, MouseButton button) override;

private:
    std::string userName;
    std::optional<PixelBuffer> avatar;
    // Set when the request is sent, not when the picture comes, so that a slow answer is not asked
    // for again on each tick.
    bool avatarRequested = false;
    bool buttonDown = false;
    std::function<void()> onClick;
    RequestListener listener;
};

} // namespace ui
