#pragma once

#include <memory>

/// Lets whoever means to call an object later find out whether it is still there, so that the object need not
/// unregister and the two may be destroyed in any order.
class Lifeline {
public:
    /// Expires when the lifeline is cut or destroyed.
    using Watch = std::weak_ptr<const void>;

    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    Watch NewWatch() const { return token; }

    /// Expires the watches given out so far.
    void Cut() { token = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};
