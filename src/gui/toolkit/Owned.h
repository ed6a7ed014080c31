#pragma once

#include <memory>
#include <utility>

namespace ui {

/// Anything that may be let go of from inside one of its own callbacks: components, windows and controllers.
class Disposable {
public:
    Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    virtual ~Disposable() = default;

    /// Leaves the screen. Called when the owner lets go, which may be well before the destructor runs.
    virtual void Withdraw() = 0;
};

/// Withdraws the object at once and deletes it as soon as no event, tick or draw is being dispatched.
struct Dispose {
    void operator()(Disposable* object) const;
};

/// A unique_ptr that can be reset or replaced at any moment, even by the object it holds.
template <class T>
using Owned = std::unique_ptr<T, Dispose>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args)
{
    return Owned<T>(new T(std::forward<Args>(args)...));
}

} // namespace ui
