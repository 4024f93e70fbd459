#pragma once
// The lobby over the stand-in server with lasting accounts: a guest registers through the client
// from a fresh login state, the test gives its stored account what it needs (Seed), the client logs
// in again so that its managers hold that account, and the lobby is entered. Requests then answer
// from the store with the sample bundle's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/LanguageManager.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "platform/JsonList.h"
#include "platform/Services.h"
#include "shell/UI_FeedbackPanel.h"
#include "stubserver/StoredAccount.h"
#include "support/ItemCallRecorder.h"
#include "support/StoredAccounts.h"
#include "support/TempFolder.h"

class StoredLobbyFixture : public LobbySceneFixture {
protected:
    using Json = stubserver::StoredAccount::Json;
    using Calls = std::vector<std::string>;

    void SetUp() override {
        LobbySceneFixture::SetUp();
        ASSERT_TRUE(m_accounts.Install(m_server, m_data.Path()));
        ASSERT_NO_FATAL_FAILURE(FreshLogin());
        ASSERT_TRUE(m_accounts.Register("Tester"));
    }

    // The state a login scene starts from: the per-login state of the earlier logins dropped, the
    // tables read again, the game's layouts.
    void FreshLogin() {
        GameState::DropLoginState();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    }
    // A fresh login of the guest: the client's managers then hold its stored account.
    void LogInAgain() {
        ASSERT_NO_FATAL_FAILURE(FreshLogin());
        ASSERT_TRUE(m_accounts.LogIn());
    }
    // Changes the stored account behind the client's back.
    template <class Change>
    void ChangeStored(Change change) {
        EXPECT_TRUE(m_accounts.ChangeGuest(change));
    }
    // Changes the stored account, then logs in again and enters the lobby; the item steps are
    // recorded (recorder) unless the lobby's own are asked for.
    void SeedAndEnter(const std::function<void(stubserver::StoredAccount&)>& seed, bool recordItemSteps = true) {
        ChangeStored(seed);
        ASSERT_NO_FATAL_FAILURE(LogInAgain());
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        request = lobby->m_pLobbyWebRequest.Get();
        ASSERT_NE(request, nullptr);
        if (recordItemSteps) recorder = ItemCallRecorder::Install(*lobby->Owner());
        Events();
    }
    // The stored account as it is now.
    stubserver::StoredAccount Stored() { return m_accounts.Guest(); }

    bool Call(const std::string& api, const platform::JsonMap& body, WebServer::Type type) {
        WebServer* web = WebServer::Instance();
        web->StartWebRequest(api, body, false, type);
        return FramesUntil([&] { return !web->GetIsRequesting(); });
    }
    // Waits for the queue to empty; the last request as "path body".
    std::string Sent() {
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }

    // The same for a request that starts a few frames later (a store purchase).
    std::string SentNew() {
        const std::size_t before = m_server.RequestCount();
        EXPECT_TRUE(FramesUntil([&] {
            platform::Services::Pump(0.05f);  // the store delivers
            return m_server.RequestCount() > before && !WebServer::Instance()->GetIsRequesting();
        }));
        return Sent();
    }

    static const engine::GameObject* Dialog(std::string_view back) {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(back) : nullptr;
        return dialog && dialog->ActiveSelf() ? dialog : nullptr;
    }
    // The text of the OK dialog, or "" when it is closed; closing it.
    static std::string TakeOkText() {
        auto* dialog = const_cast<engine::GameObject*>(Dialog(UI_FeedbackPanel::kOkBack));
        const auto* label = dialog ? dialog->FindChild("Label") : nullptr;
        std::string text = label ? label->GetComponent<engine::UiLabel>()->Text() : "";
        if (dialog) dialog->SetActive(false);
        return text;
    }
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
    // The analytics events sent since the last look, as "name parameter".
    Calls Events() {
        Calls out;
        const auto& events = platform::Services::OfferWall().Events();
        for (std::size_t i = m_iEventsSeen; i < events.size(); ++i) out.push_back(events[i].name + " " + events[i].parameter1);
        m_iEventsSeen = events.size();
        return out;
    }
    // The local positions of the coins flying to the gold counter.
    std::vector<engine::Vector3> Coins() const {
        std::vector<engine::Vector3> coins;
        for (engine::GameObject* coin : lobby->FeedBackPanel()->Owner()->Children())
            if (coin->Name() == LobbyScene_Controller::kCoinName && !coin->IsDestroyPending())
                coins.push_back(engine::Transform::Of(coin)->LocalPosition());
        return coins;
    }
    static bool Has(const Calls& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    std::size_t m_iEventsSeen = 0;
    TempFolder m_data;
    StoredAccounts m_accounts;
    LobbyScene_Controller* lobby = nullptr;
    LobbyScene_WebRequest* request = nullptr;
    ItemCallRecorder* recorder = nullptr;
};
