/*
 * Shows a user's picture as a button that acts on a left click. Tick sends one request for each
 * name set, and Draw paints nothing until the picture has arrived.
 */
#include "gui/tiles/AvatarButton.h"

#include "client/requests/RequestBroker.h"
#include "gui/toolkit/Action.h"
#include "gui/toolkit/Drawing.h"

namespace ui {

void AvatarButton::SetUserName(std::string name)
{
    if (name == userName)
        return;
    userName = std::move(name);
    // A picture still on its way for the old name must not end up under the new one.
    listener.Detach();
    avatar.reset();
    avatarRequested = false;
}

void AvatarButton::Activate()
{
    RunAction(onClick);
}

void AvatarButton::Tick(float)
{
    // An empty name returns before the flag is set, so a name given later is still fetched.
    if (userName.empty() || std::exchange(avatarRequested, true))
        return;
    RequestBroker::Instance().FetchAvatar(userName, size.x, size.y, listener,
                                          [this](PixelBuffer picture) { avatar = std::move(picture); });
}

void AvatarButton::Draw(Point screenPosition)
{
    if (avatar)
        Screen().DrawImage(*avatar, screenPosition.x, screenPosition.y, 255);
}

void AvatarButton::MousePressedOn(Point at, MouseButton button)
{
    if (button == MouseButton::Right)
        ShowContextMenu(at);
    else
        buttonDown = true;
}

void AvatarButton::MouseReleasedOn(Point, MouseButton button)
{
    if (button == MouseButton::Left && std::exchange(buttonDown, false))
        Activate();
}

} // namespace ui
