#pragma once
// The stand-in game server on loopback as the program plays against it: stored accounts in a
// folder of their own, the shelter tables and the bundle of the sample, the local answers.
#include <filesystem>
#include <memory>
#include <string>

#include "stubserver/AccountStore.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StubGameServer.h"

class LobbyServer {
public:
    explicit LobbyServer(const std::filesystem::path& store) {
        auto accounts = stubserver::AccountStore::Open(store);
        auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
        if (!accounts || !tables) {
            error = "the stand-in server's store or tables did not load";
            return;
        }
        if (!stubserver::LocalPlay::InstallStored(m_server, DH_FIXTURES_DIR "/../../tools/stubserver/answers",
                                                  std::move(accounts).Value(),
                                                  std::make_shared<const stubserver::ShelterTables>(std::move(tables).Value()))) {
            error = "the stand-in server's answers did not load";
            return;
        }
        m_server.ServeBundle(DH_SAMPLE_BUNDLE);
        if (!m_server.Start()) error = "the stand-in server did not start";
    }
    ~LobbyServer() { m_server.Stop(); }
    LobbyServer(const LobbyServer&) = delete;
    LobbyServer& operator=(const LobbyServer&) = delete;

    std::string BaseUrl() const { return m_server.BaseUrl(); }
    std::string error;  // empty once it serves

private:
    stubserver::StubGameServer m_server;
};
