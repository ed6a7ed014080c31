#pragma once

#include "client/Json.h"
#include "server/DataFolder.h"
#include "server/Message.h"

#include <span>

namespace server {

/// Thrown to turn a call down, for a reason that is shown to the user. What the call has changed is forgotten.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What a handler works with: the question, and a copy of the database that is kept if the handler returns.
class Call {
public:
    Call(const Question& question, Database& database, const DataFolder& folder)
        : database(database), folder(folder), question(question)
    {}

    /// Empty when the field is missing.
    std::string Text(const std::string& field) const;

    /// Refuses a text that is longer.
    std::string Text(const std::string& field, std::size_t maxLength) const;

    /// 0 when the field is missing or no number.
    int Number(const std::string& field) const;

    /// The id of the user whose session came with the question; 0 for none, a wrong one or a banned user's.
    int UserID() const;

    // These refuse the call unless it is made in a session; the second also wants that session's key.
    Account& RequireUser() const;
    Account& RequireUserAndKey() const;

    /// Refuses unless the user is the save's owner or one of the staff.
    void RequireControl(const Account& user, const Save& save) const;

    /// The save that the field "ID" names; refuses when there is none.
    Save& RequireSave() const;

    Database& database;
    const DataFolder& folder;

    /// What the pattern of the route has captured from the path.
    std::vector<std::string> pathParts;

private:
    const Session* FindSession() const;

    const Question& question;
};

/// 0 when the text does not start with a number that fits.
int ToNumber(std::string_view text);

Answer JsonAnswer(const Json& value);

/// "Status" 1.
Answer Accepted(Json details = Json::object());

/// The items at the positions from `first` up to `last`, as far as they exist and as one reply may carry.
template <class Item>
std::span<const Item> Stretch(const std::vector<Item>& items, std::int64_t first, std::int64_t last)
{
    constexpr std::int64_t MaxCount = 100;
    first = std::clamp<std::int64_t>(first, 0, std::ssize(items));
    last = std::clamp<std::int64_t>(last, first, std::min<std::int64_t>(first + MaxCount, std::ssize(items)));
    return {items.begin() + first, items.begin() + last};
}

/// The page that the fields "Start" and "Count" ask for.
template <class Item>
std::span<const Item> Page(const Call& call, const std::vector<Item>& items)
{
    const std::int64_t start = call.Number("Start");
    return Stretch(items, start, start + call.Number("Count"));
}

} // namespace server
