#pragma once

#include "client/Lifeline.h"
#include "client/ServerRecords.h"

class Client;

/// Hears of the client's news on the main thread, from `Client::AddListener` until it is removed or destroyed.
class ClientListener {
public:
    virtual ~ClientListener() = default;

    /// `Client::GetUpdateInfo` tells which version.
    virtual void NotifyUpdateAvailable(Client*) {}

    /// A login, a logout or a rejected session; the user may be the same as before.
    virtual void NotifyUserChanged(Client*) {}

    /// `Client::GetMessageOfTheDay` has the text.
    virtual void NotifyMessageOfTheDay(Client*) {}

    virtual void NotifyNewNotification(Client*, const ServerNotification&) {}

private:
    friend class Client;
    Lifeline lifeline;
};
