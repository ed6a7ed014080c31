#pragma once

#include "support/ScratchDirectory.h"

#include <functional>

/// A `Client` and a `RequestBroker` as at a first start, in a scratch working directory, for as long as this object
/// lives. Declare it before whatever uses them.
class FreshClient {
public:
    /// The client is initialised and will ask `apiHost`; by default that is a port where nobody listens.
    explicit FreshClient(const std::string& apiHost = "127.0.0.1:1");
    ~FreshClient();

    /// Shuts the client down and starts another from the files that it leaves, as a second run of the program would.
    void Restart(const std::string& proxy = "");

    /// Points the client at another server.
    static void SetApiHost(const std::string& apiHost);

    const ScratchDirectory& Directory() const { return directory; }

private:
    ScratchDirectory directory;
};

/// Checks the condition until it holds; false when it still does not after a minute.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// The same, ticking the client in between.
[[nodiscard]] bool TickClientUntil(const std::function<bool()>& condition);

/// Ticks the client until its start-up request has ended and the broker has delivered or dropped everything.
[[nodiscard]] bool SettleClient();
