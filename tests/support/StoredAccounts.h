#pragma once
// The local server's lasting accounts in a test: an account store in a data folder of the test's
// and the sample bundle's tables, installed on a stand-in server; the accounts read and changed
// behind the client's back. The guest is the account the client plays: registered and logged in
// through the client's request queue, as the login scene sends them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/PlayerManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/LoginScene_WebRequest.h"
#include "shell/WebServer.h"
#include "stubserver/AccountStore.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StubGameServer.h"
#include "support/FramesUntil.h"

class StoredAccounts {
public:
    using StoredAccount = stubserver::StoredAccount;
    static inline const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

    // Opens the store in folder (made when missing), loads the sample bundle's tables and puts the
    // stored answers on server.
    testing::AssertionResult Install(stubserver::StubGameServer& server, const std::filesystem::path& folder) {
        auto store = stubserver::AccountStore::Open(folder);
        if (!store) return testing::AssertionFailure() << "the account store: " << store.Error();
        auto tables = stubserver::ShelterTables::Load(DH_SAMPLE_BUNDLE);
        if (!tables) return testing::AssertionFailure() << "the server's tables: " << tables.Error();
        m_store = std::move(store).Value();
        m_tables = std::make_shared<stubserver::ShelterTables>(std::move(tables).Value());
        auto installed = stubserver::LocalPlay::InstallStored(server, kAnswers, m_store, m_tables, nullptr,
                                                              [clock = m_clockMs] {
                                                                  const std::int64_t set = clock->load();
                                                                  return set != 0 ? set : SystemMs();
                                                              });
        if (!installed) return testing::AssertionFailure() << "the stored answers: " << installed.Error();
        return testing::AssertionSuccess();
    }

    stubserver::AccountStore& Store() const { return *m_store; }
    // The server's clock from now on (milliseconds since 1970); 0 for the system clock.
    void SetClock(std::int64_t ms) { m_clockMs->store(ms); }
    // The tables the server answers from; a change holds from the next request on.
    stubserver::ShelterTables& Tables() { return *m_tables; }

    // The account of a session; its change saved in one transaction (false when there is none).
    StoredAccount Account(const std::string& session) {
        std::optional<StoredAccount> account = Find(session);
        EXPECT_TRUE(account) << "no stored account has the session \"" << session << "\"";
        return account.value_or(StoredAccount{});
    }
    template <class Change>
    bool ChangeAccount(const std::string& session, Change change) {
        return m_store->Write([&](stubserver::SqliteDb& db) {
            std::optional<StoredAccount> account = StoredAccount::FindBySession(db, session);
            if (!account) return false;
            change(*account);
            account->Save(db);
            return true;
        });
    }
    // Another account saved beside the others.
    void Add(StoredAccount& account) {
        m_store->Write([&](stubserver::SqliteDb& db) {
            account.Save(db);
            return 0;
        });
    }

    // ---- The client's guest ----

    // The guest is the account of the client's session: the one its last registration or login
    // brought (or the one given here), whatever channel that account has now.
    void SetGuest(std::string session) { m_session = std::move(session); }
    const std::string& GuestSession() const { return m_session; }
    StoredAccount Guest() { return Account(m_session); }
    template <class Change>
    bool ChangeGuest(Change change) {
        return ChangeAccount(m_session, change);
    }

    // A new guest registered through the client, its answer applied; the guest from then on.
    testing::AssertionResult Register(const std::string& name) {
        return Send("regist", LoginScene_WebRequest::RegistBody(name));
    }
    // The login of the guest's channel through the client, its answer applied (a new session).
    testing::AssertionResult LogIn() {
        const std::optional<StoredAccount> account = Find(m_session);
        if (!account) return testing::AssertionFailure() << "no stored account has the session \"" << m_session << "\"";
        platform::JsonList channel;
        channel.Add(account->channelType);
        channel.Add(account->channelId);
        platform::JsonMap body;
        body.Set("platformType", 1);
        body.Set("channel", channel);
        body.Set("clientVer", "84");
        body.Set("loginToken", account->loginSecret);  // as the client keeps it from the registration
        return Send("login", body);
    }

private:
    static std::int64_t SystemMs() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    std::optional<StoredAccount> Find(const std::string& session) {
        return m_store->Write([&](stubserver::SqliteDb& db) { return StoredAccount::FindBySession(db, session); });
    }
    // Sends an auth request and waits for its answer, which must bring a session of its own.
    testing::AssertionResult Send(const std::string& api, const platform::JsonMap& body) {
        WebServer* web = WebServer::Instance();
        web->StartWebRequest(api, body, false, WebServer::Type::Auth);
        if (!FramesUntil([&] { return !web->GetIsRequesting(); })) return testing::AssertionFailure() << api << ": no answer";
        const std::string session = PlayerManager::GetInst().m_strSessionId;
        if (session.empty() || session == m_session)
            return testing::AssertionFailure() << api << ": the answer brought no new session (\"" << session << "\")";
        m_session = session;
        return testing::AssertionSuccess();
    }

    std::shared_ptr<std::atomic<std::int64_t>> m_clockMs = std::make_shared<std::atomic<std::int64_t>>(0);
    std::shared_ptr<stubserver::AccountStore> m_store;
    std::shared_ptr<stubserver::ShelterTables> m_tables;
    std::string m_session;  // the guest's
};
