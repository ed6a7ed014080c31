/*
 * Runs the life cycle of the program's single client and keeps the state that listeners hear
 * about. Initialise sends one start-up request; Tick polls it, and its reply flows through
 * HandleStartupReply into the guarded fields and on to the listeners. Changes are stored under
 * stateMutex first and announced after its release, so a listener that asks back finds the new
 * value.
 */
#include "client/Client.h"

#include "client/ApiUrl.h"
#include "client/Replies.h"
#include "client/http/Http.h"
#include "client/requests/RequestBroker.h"

#include <algorithm>

namespace {

constexpr const char* PreferenceFile = "quorva.pref";

} // namespace

// The base class takes in the file first, so GetPrefUser can already draw on it here.
Client::Client() : Preferences(AsText(ReadFile(PreferenceFile))), authUser(GetPrefUser()) {}

Client::~Client() = default;

std::unique_ptr<Client>& Client::InstanceSlot()
{
    static std::unique_ptr<Client> instance(new Client);
    return instance;
}

Client& Client::Instance()
{
    return *InstanceSlot();
}

void Client::ResetInstance()
{
    // The new client reads the preference file before the old one is destroyed; what the old one
    // has not written by then does not reach it.
    InstanceSlot().reset(new Client);
}

void Client::Initialise(const std::string& proxy)
{
    if (GetPrefBool(JustUpdated, false))
        SetPrefBool(JustUpdated, false);
    HttpStartup(proxy);
    ReadStampsIndex();

    // Kept before the request is sent, so that the reply can be matched to the user it was asked
    // for.
    userAtStartup = GetUser();
    versionCheckRequest = std::make_unique<HttpRequestContext>();
    versionCheckRequest->Start(MakeGetRequest(ApiUrl("/Startup.json"), CredentialsOf(userAtStartup)));
}

void Client::Tick()
{
    RequestBroker::Instance().DeliverCompleted();
    if (!versionCheckRequest || !versionCheckRequest->Poll())
        return;

    // Emptying the member first means that the reply is handled once, and that IsStartingUp is
    // already false when listeners are called.
    const HttpResponse response = std::exchange(versionCheckRequest, nullptr)->Finish();
    if (!response.HasContent())
        return;
    if (const std::optional<StartupReply> reply = ParseStartupReply(response.body))
        HandleStartupReply(*reply);
}

void Client::HandleStartupReply(const StartupReply& reply)
{
    // The verdict says nothing about a session that has been opened since the question was asked.
    if (!reply.sessionValid && GetUser() == userAtStartup)
        SetUser({});
    for (const ServerNotification& notification : reply.notifications)
        BroadcastNotification(notification);
    if (!reply.messageOfTheDay)
        return;
    {
        // The scope ends before Notify: a listener that calls GetMessageOfTheDay locks this mutex
        // too, and it is not recursive.
        const std::lock_guard lock(stateMutex);
        messageOfTheDay = *reply.messageOfTheDay;
    }
    Notify([this](ClientListener& listener) { listener.NotifyMessageOfTheDay(this); });
    if (!reply.update)
        return;
    {
        const std::lock_guard lock(stateMutex);
        updateInfo = *reply.update;
    }
    Notify([this](ClientListener& listener) { listener.NotifyUpdateAvailable(this); });
}

void Client::Shutdown()
{
    RequestBroker::Instance().Shutdown();
    versionCheckRequest.reset();
    HttpShutdown();
    WritePrefs();
}

bool Client::WritePrefs()
{
    // Held throughout, so that of two writers the later has the last word.
    const std::lock_guard lock(stateMutex);
    // Reads authUser directly, since GetUser would lock the mutex a second time.
    SetPrefUser(authUser);
    return WriteFile(AsBytes(FormatPrefs()), PreferenceFile, FileAccess::OwnerOnly) == 0;
}

void Client::AddListener(ClientListener* listener)
{
    // Entries of destroyed listeners are dropped here. Duplicates are not looked for: a listener
    // added twice is called twice.
    std::erase_if(listeners, [](const ListenerEntry& entry) { return entry.alive.expired(); });
    listeners.push_back({listener, listener->lifeline.NewWatch()});
}

void Client::RemoveListener(ClientListener* listener)
{
    const auto entry = std::ranges::find(listeners, listener, &ListenerEntry::listener);
    if (entry != listeners.end())
        listeners.erase(entry);
}

void Client::Notify(const std::function<void(ClientListener&)>& call)
{
    // Calls may change the list, so the loop runs over a copy. A listener added meanwhile waits
    // for the next news; one destroyed fails the first test, before its pointer is used, and one
    // removed fails the second.
    const std::vector<ListenerEntry> audience = listeners;
    for (const ListenerEntry& entry : audience)
        if (!entry.alive.expired() && std::ranges::count(listeners, entry.listener, &ListenerEntry::listener))
            call(*entry.listener);
}

void Client::BroadcastNotification(const ServerNotification& notification)
{
    Notify([&](ClientListener& listener) { listener.NotifyNewNotification(this, notification); });
}

void Client::SetUser(const User& user)
{
    {
        const std::lock_guard lock(stateMutex);
        authUser = user;
    }
    Notify([this](ClientListener& listener) { listener.NotifyUserChanged(this); });
}

User Client::GetUser() const
{
    const std::lock_guard lock(stateMutex);
    return authUser;
}

std::string Client::GetMessageOfTheDay() const
{
    const std::lock_guard lock(stateMutex);
    return messageOfTheDay;
}

UpdateInfo Client::GetUpdateInfo() const
{
    const std::lock_guard lock(stateMutex);
    return updateInfo;
}
