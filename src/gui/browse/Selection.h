#pragma once

#include <algorithm>
#include <string>
#include <vector>

/// The ids of the items that the user has ticked, each once, in the order of ticking.
template <class Id>
class Selection {
public:
    /// Ticks or unticks an item; true when that changed anything.
    bool Set(const Id& id, bool selected)
    {
        if (selected == Contains(id))
            return false;
        if (selected)
            ids.push_back(id);
        else
            std::erase(ids, id);
        return true;
    }

    void Clear() { ids.clear(); }

    bool Contains(const Id& id) const { return std::ranges::find(ids, id) != ids.end(); }
    bool IsEmpty() const { return ids.empty(); }
    const std::vector<Id>& GetIds() const { return ids; }

    /// "Are you sure you want to delete 2 saves?" for the verb "delete" and the noun "save".
    std::string Question(const std::string& verb, const std::string& noun) const
    {
        const char* plural = ids.size() > 1 ? "s" : "";
        return "Are you sure you want to " + verb + " " + std::to_string(ids.size()) + " " + noun + plural + "?";
    }

private:
    std::vector<Id> ids;
};
