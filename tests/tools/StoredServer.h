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
#include "support/StoredAccounts.h"
#include "tools/LoopbackAsk.h"

namespace storedtest {

using Json = nlohmann::ordered_json;
using stubserver::AccountStore;
using stubserver::LocalPlay;
using stubserver::ShelterTables;
using stubserver::StubGameServer;

inline const std::string kAnswers = StoredAccounts::kAnswers;

// A server answering from the accounts of one data folder.
class StoredServer {
public:
    explicit StoredServer(const std::string& folder) {
        ResetGame();
        EXPECT_TRUE(m_accounts.Install(m_server, folder));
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
    AccountStore& Store() { return m_accounts.Store(); }
    // The server's clock (milliseconds since 1970; 0 for the system clock).
    void SetClock(std::int64_t ms) { m_accounts.SetClock(ms); }
    // The tables the server answers from; a change holds from the next request on.
    ShelterTables& Tables() { return m_accounts.Tables(); }
    // Changes the account of the session in the store.
    template <class Change>
    void ChangeAccount(const std::string& session, Change change) {
        m_accounts.ChangeAccount(session, change);
    }

private:
    StoredAccounts m_accounts;
    StubGameServer m_server;
};

inline Json Regist(StoredServer& server, const std::string& name) {
    return server.Ask("/auth/regist", {{"platformType", 1}, {"channel", {0, nullptr}}, {"clientVer", "84"},
                                       {"assetBundleVer", 198}, {"deviceId", "d1"}, {"name", name}, {"email", nullptr}});
}

// The login secret of a channel as the store keeps it ("" when no account holds the channel).
inline std::string SecretOf(StoredServer& server, int type, const std::string& id) {
    return server.Store().Write([&](stubserver::SqliteDb& db) {
        const std::optional<stubserver::StoredAccount> account = stubserver::StoredAccount::FindByChannel(db, type, id);
        return account ? account->loginSecret : std::string();
    });
}

// The login of a guest as its client sends it: with the secret its registration gave.
inline Json Login(StoredServer& server, const std::string& guestId) {
    return server.Ask("/auth/login", {{"platformType", 1}, {"channel", {0, guestId}}, {"clientVer", "84"},
                                      {"loginToken", SecretOf(server, 0, guestId)}});
}

}  // namespace storedtest
