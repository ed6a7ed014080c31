#pragma once

#include "client/ClientListener.h"
#include "client/LocalFiles.h"
#include "client/Preferences.h"
#include "client/SaveInfo.h"
#include "client/StampStore.h"
#include "client/requests/Request.h"

class HttpRequestContext;
struct StartupReply;

/// How a blocking server call has ended. After a failure `Client::GetLastError` has the reason.
enum RequestStatus { RequestOkay, RequestFailure };

/// The result of `Client::SaveUserInfoAsync`: it says no more than that the server agreed.
struct ProfileSaved {};

/// The program's way to everything outside its window: the preferences, the stamps and local files (see the base
/// classes), the logged-in user, the save server and the desktop. The life cycle and all that concerns listeners
/// belong to the main thread; the rest may be used from any.
class Client : public Preferences, public StampStore, public LocalFiles {
public:
    /// The preference that the updater sets before it starts the new program. That one clears it, and on this
    /// platform has nothing else to tidy up.
    static constexpr const char* JustUpdated = "version.update";

    /// Built on first use, from the preference file in the working directory.
    static Client& Instance();

    /// Replaces the instance, as if the program had been started anew. Nobody may be using the old one.
    static void ResetInstance();

    ~Client();

    /// Starts the network (through the proxy, unless that is empty), reads the stamp index and asks the server for
    /// its news.
    void Initialise(const std::string& proxy);

    /// Delivers the broker's results and, when it arrives, the server's news.
    void Tick();

    /// Whether the news has yet to arrive or fail.
    bool IsStartingUp() const { return versionCheckRequest != nullptr; }

    /// Stops the broker and the network, and writes the preference file.
    void Shutdown();

    /// Writes the preferences and the user's session into a file that only its owner can read. A failure is reported
    /// on standard error, and the old file stays.
    bool WritePrefs();

    /// Registers the program with the desktop for saves, stamps and "qxsave" links; false when any step fails.
    static bool InstallDesktopIntegration();

    void AddListener(ClientListener* listener);

    /// Removes its first entry. A listener that is destroyed need not do this.
    void RemoveListener(ClientListener* listener);

    void BroadcastNotification(const ServerNotification& notification);

    /// Tells the listeners, also when the user is the same.
    void SetUser(const User& user);
    User GetUser() const;

    std::string GetMessageOfTheDay() const;
    UpdateInfo GetUpdateInfo() const;

    // Blocking server calls. A date of 0 asks for a save's latest revision.

    /// Why the last of these calls ON THE CALLING THREAD failed; empty when it succeeded. A worker reads this itself
    /// and hands it over with its result.
    static std::string GetLastError();

    /// Fills `user` and passes the server's notifications on; it is for the caller to `SetUser`.
    RequestStatus Login(const std::string& username, const std::string& password, User& user);

    /// Sets the save's id: to the server's on success, to 0 once the upload has been tried and has failed.
    RequestStatus UploadSave(SaveInfo& save);

    /// Up for a direction of 1, down for any other.
    RequestStatus VoteSave(int saveID, int direction);

    /// The description of a save, without its content.
    std::optional<SaveInfo> GetSave(int saveID, int saveDate);

    /// Empty on failure, for which there is no error text.
    Bytes GetSaveData(int saveID, int saveDate);

    /// `sort` is "date" or "votes"; `category` is empty, "Favourites" or "by:" and a name. `resultCount` becomes the
    /// number of results on all pages. Both lists are empty on failure.
    std::vector<SaveInfo> SearchSaves(int start, int count, const std::string& query, const std::string& sort,
                                      const std::string& category, int& resultCount);
    std::vector<TagCount> GetTags(int start, int count, const std::string& query, int& resultCount);

    /// The save's tags after the change.
    std::optional<std::vector<std::string>> AddTag(int saveID, const std::string& tag);
    std::optional<std::vector<std::string>> RemoveTag(int saveID, const std::string& tag);

    RequestStatus DeleteSave(int saveID);
    RequestStatus UnpublishSave(int saveID);
    RequestStatus ReportSave(int saveID, const std::string& message);
    RequestStatus FavouriteSave(int saveID, bool favourite);
    RequestStatus AddComment(int saveID, const std::string& comment);

    // Requests for `RequestBroker::Submit`. The static ones are anonymous.

    static RequestPointer<Bytes> GetSaveDataAsync(int saveID, int saveDate);
    /// Made in the user's name, or the reply could not tell their vote and whether the save is a favourite of theirs.
    RequestPointer<SaveInfo> GetSaveAsync(int saveID, int saveDate) const;
    static RequestPointer<std::vector<SaveComment>> GetCommentsAsync(int saveID, int start, int count);
    static RequestPointer<UserInfo> GetUserInfoAsync(const std::string& username);
    RequestPointer<ProfileSaved> SaveUserInfoAsync(const UserInfo& info) const;

private:
    struct ListenerEntry {
        ClientListener* listener;
        Lifeline::Watch alive;
    };

    Client();
    static std::unique_ptr<Client>& InstanceSlot();

    void HandleStartupReply(const StartupReply& reply);

    /// Listeners may add, remove and destroy listeners meanwhile; one that has left is not called.
    void Notify(const std::function<void(ClientListener&)>& call);

    std::vector<ListenerEntry> listeners;
    std::unique_ptr<HttpRequestContext> versionCheckRequest;
    User userAtStartup; ///< whose session the start-up request asks about

    mutable std::mutex stateMutex; ///< guards what follows; never held while waiting or calling a listener
    User authUser;
    std::string messageOfTheDay;
    UpdateInfo updateInfo;
};
