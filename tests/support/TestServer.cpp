/*
 * Runs a server and a client against each other in one scratch directory, and turns failed set-up
 * steps into exceptions. The client member is built first, since its directory holds the server's
 * data, and it is destroyed last, after the server has ended.
 */
#include "support/TestServer.h"

#include "client/Client.h"
#include "simulation/ElementIds.h"
#include "simulation/save/GameSave.h"

#include <stdexcept>

namespace {

void Require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

void Require(RequestStatus status)
{
    Require(status == RequestOkay, Client::GetLastError());
}

} // namespace

TestServer::TestServer(NewFolder newFolder)
{
    Start(newFolder);
    FreshClient::SetApiHost(Host());
    // The first client was started with the default host, so another is started now that the
    // server listens and its address is set.
    client.Restart();
    Require(SettleClient(), "the start-up request never ended");
}

std::string TestServer::Host() const
{
    return "127.0.0.1:" + std::to_string(port);
}

void TestServer::PutDataFile(const std::string& name, const std::string& content) const
{
    PutFile(DataPath(name), content);
}

std::string TestServer::DataPath(const std::string& name) const
{
    return client.Directory().Path() + "/server-data/" + name;
}

User TestServer::LogIn(const std::string& name, const std::string& password) const
{
    User user;
    Require(Client::Instance().Login(name, password, user));
    Client::Instance().SetUser(user);
    return user;
}

int TestServer::Upload(const std::string& name, bool published, const std::string& description) const
{
    SaveInfo save(0, 0, 0, 0, 0, "", name, description, published, {});
    save.SetGameSave(std::make_unique<GameSave>(SampleSave()));
    Require(Client::Instance().UploadSave(save));
    return save.GetID();
}

void TestServer::Stop()
{
    // Fails too when the server has already been stopped.
    Require(process && process->Stop(), "the server did not end well");
}

void TestServer::Start(NewFolder newFolder)
{
    // The first start passes 0 and gets a free port; later ones ask for that same port. Emplacing
    // ends a server that still runs.
    port = process.emplace(DataPath(), port, newFolder).Port();
}

GameSave SampleSave()
{
    constexpr int FloorY = 36, PeakX = 32, PeakY = 16;
    constexpr float RoomTemperature = 295.15f;
    GameSave save(16, 10);
    for (int y = 0; y < save.PixelHeight(); y++)
        for (int x = 0; x < save.PixelWidth(); x++)
            if (y >= FloorY || y - PeakY >= std::abs(x - PeakX))
                save.particles.push_back(
                    {.type = y >= FloorY ? QX_METL : QX_DUST, .x = float(x), .y = float(y), .temp = RoomTemperature});
    return save;
}
