/*
 * Replaces the global client and request broker state with a fresh start for a test, and offers
 * polling loops that wait for the client's work to finish.
 */
#include "support/FreshClient.h"

#include "client/Client.h"
#include "client/requests/RequestBroker.h"

#include <cstdlib>

FreshClient::FreshClient(const std::string& apiHost)
{
    RequestBroker::Instance().Shutdown();
    SetApiHost(apiHost);
    Client::ResetInstance();
    Client::Instance().Initialise("");
}

FreshClient::~FreshClient()
{
    // This runs before the `directory` member is destroyed, so the client shuts down while its
    // working directory still exists.
    Client::Instance().Shutdown();
}

void FreshClient::Restart(const std::string& proxy)
{
    Client::Instance().Shutdown();
    Client::ResetInstance();
    Client::Instance().Initialise(proxy);
}

void FreshClient::SetApiHost(const std::string& apiHost)
{
    // Overwrites an earlier value; processes started later inherit it.
    setenv("QUORVA_API_HOST", apiHost.c_str(), true);
}

bool WaitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 1min;
    while (!condition()) {
        // Tested after the condition, which is therefore evaluated at least once.
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool TickClientUntil(const std::function<bool()>& condition)
{
    return WaitUntil([&] {
        Client::Instance().Tick();
        return condition();
    });
}

bool SettleClient()
{
    return TickClientUntil([] { return !Client::Instance().IsStartingUp() && RequestBroker::Instance().IsIdle(); });
}
