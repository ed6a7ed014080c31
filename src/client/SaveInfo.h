#pragma once

#include "client/GameSaveOwner.h"

#include <string>
#include <vector>

/// A save on the server: what is known about it and, once fetched, its content.
class SaveInfo : public GameSaveOwner {
public:
    SaveInfo(int id, int date, int votesUp, int votesDown, std::string userName, std::string name)
        : SaveInfo(id, date, votesUp, votesDown, 0, std::move(userName), std::move(name), "", false, {})
    {}

    SaveInfo(int id, int date, int votesUp, int votesDown, int vote, std::string userName, std::string name,
             std::string description, bool published, std::vector<std::string> tags)
        : date(date), id(id), votesUp(votesUp), votesDown(votesDown), vote(vote), published(published),
          userName(std::move(userName)), name(std::move(name)), description(std::move(description)),
          tags(std::move(tags))
    {}

    /// 0 until the server has accepted the save.
    int GetID() const { return id; }
    void SetID(int value) { id = value; }

    int GetVotesUp() const { return votesUp; }
    void SetVotesUp(int value) { votesUp = value; }
    int GetVotesDown() const { return votesDown; }

    /// The logged-in user's own vote: 1, -1 or 0 for none.
    int GetVote() const { return vote; }
    void SetVote(int value) { vote = value; }

    int GetVersion() const { return version; }

    const std::string& GetUserName() const { return userName; }
    void SetUserName(std::string value) { userName = std::move(value); }

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const std::string& GetDescription() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }

    bool GetPublished() const { return published; }
    void SetPublished(bool value) { published = value; }

    const std::vector<std::string>& GetTags() const { return tags; }
    void SetTags(std::vector<std::string> value) { tags = std::move(value); }

    int date;               ///< of this revision, in seconds since the epoch; 0 stands for the latest
    int version = 0;        ///< names this revision wherever a call takes a date
    int comments = 0;       ///< how many
    int views = 0;          ///< how many
    bool favourite = false; ///< of the logged-in user

private:
    int id, votesUp, votesDown, vote;
    bool published;
    std::string userName, name, description;
    std::vector<std::string> tags;
};
