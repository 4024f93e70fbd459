#pragma once
// A stand-in server answering from the accounts of one data folder, and the guest's registration
// and login as the client sends them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "stubserver/AccountStore.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StubGameServer.h"
#include "support/GameReset.h"
#include "tools/LoopbackAsk.h"

namespace storedtest {

using Json = nlohmann::ordered_json;
using stubserver::AccountStore;
using stubserver::LocalPlay;
using stubserver::ShelterTables;
using stubserver::StubGameServer;

inline const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

// A server answering from the accounts of one data folder.
class StoredServer {
public:
    explicit StoredServer(const std::string& folder) {
        ResetGame();
        auto store = AccountStore::Open(folder);
        EXPECT_TRUE(store) << store.Error();
        auto tables = ShelterTables::Load(DH_SAMPLE_BUNDLE);
        EXPECT_TRUE(tables) << tables.Error();
        if (!store || !tables) return;
        m_store = std::move(store).Value();
        EXPECT_TRUE(LocalPlay::InstallStored(m_server, kAnswers, m_store,
                                             std::make_shared<const ShelterTables>(std::move(tables).Value())));
        EXPECT_TRUE(m_server.Start());
    }

    Json Ask(const std::string& url, const Json& body, const std::string& session = "") {
        return Json::parse(loopback::AskText(m_server.BaseUrl(), url, body.dump(), session), nullptr, false);
    }
    // The "ret" of a play request, or its error type as {"err": type}.
    Json Play(const std::string& path, const Json& body, const std::string& session) {
        const Json answer = Ask("/play/" + path, body, session);
        if (answer.contains("err")) return Json{{"err", answer["err"]["type"]}};
        return answer.value("ret", Json::object());
    }
    Json Floor(const std::string& path, const Json& body, const std::string& session) {
        return Play("shelterFloor/" + path, body, session);
    }
    AccountStore& Store() { return *m_store; }
    // Changes the account of the session in the store.
    template <class Change>
    void ChangeAccount(const std::string& session, Change change) {
        m_store->Write([&](stubserver::SqliteDb& db) {
            std::optional<stubserver::StoredAccount> a = stubserver::StoredAccount::FindBySession(db, session);
            if (a) {
                change(*a);
                a->Save(db);
            }
            return 0;
        });
    }

private:
    std::shared_ptr<AccountStore> m_store;
    StubGameServer m_server;
};

inline Json Regist(StoredServer& server, const std::string& name) {
    return server.Ask("/auth/regist", {{"platformType", 1}, {"channel", {0, nullptr}}, {"clientVer", "84"},
                                       {"assetBundleVer", 198}, {"deviceId", "d1"}, {"name", name}, {"email", nullptr}});
}

inline Json Login(StoredServer& server, const std::string& guestId) {
    return server.Ask("/auth/login", {{"platformType", 1}, {"channel", {0, guestId}}, {"clientVer", "84"}});
}

}  // namespace storedtest
