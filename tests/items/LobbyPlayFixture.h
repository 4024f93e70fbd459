#pragma once
// A whole start of the program against the local server that keeps its accounts (StoredAccounts),
// played headless through the input layer: taps on an interface object's middle, frames until
// the lobby has settled, the reward reveal's touch area.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "shell/AutoFade.h"
#include "shell/LoginScene_Controller.h"
#include "support/ColdStartFixture.h"
#include "support/FeedbackDialogs.h"
#include "support/StoredAccounts.h"

class LobbyPlayFixture : public ColdStartFixture {
protected:
    bool InstallAnswers() override {
        const testing::AssertionResult installed = m_accounts.Install(m_server, m_dir / "server");
        EXPECT_TRUE(installed);
        return installed;
    }
    // The lobby shows, no fade runs and no request is in flight or waiting.
    static bool Settled() {
        const WebServer* web = WebServer::Existing();
        return engine::SceneManager::CurrentName() == LobbyScene_Controller::kSceneName && !AutoFade::Fading() &&
               !(web && (web->GetIsRequesting() || web->QueuedCount() > 0));
    }
    // A tap through the input layer on an interface object's middle, then frames until the
    // request queue is empty.
    static void Tap(const engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Path();
        const engine::Vector2 at =
            engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position());
        // The finger lands on the object (or a part of it), not on something drawn over it.
        const engine::GameObject* hit = engine::UiRoot::Raycast(at);
        ASSERT_TRUE(hit && Within(hit, object))
            << "a tap on " << object->Path() << " lands on " << (hit ? hit->Path() : std::string("nothing"));
        engine::Input::Feed({{engine::InputEvent::Type::PointerDown, at.x, at.y}});
        Frame();
        engine::Input::Feed({{engine::InputEvent::Type::PointerUp, at.x, at.y}});
        Frame();
        engine::Input::Feed({});
        ASSERT_TRUE(RunUntil(Settled));
        RunFor(0.3f);  // slides
    }
    static bool Within(const engine::GameObject* part, const engine::GameObject* whole) {
        for (; part; part = part->Parent())
            if (part == whole) return true;
        return false;
    }
    static LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }
    static const engine::GameObject* RevealTouchArea() {
        const auto* reveal = SceneController::Find<RewardResultScene>();
        const auto* panel = reveal ? reveal->Panel() : nullptr;
        return panel ? panel->Owner()->FindChild("TouchArea") : nullptr;
    }
    // The reveal tapped through to its close.
    static void TapThroughReveal() {
        for (int touch = 0; touch < 8 && RevealTouchArea(); ++touch) {
            ASSERT_NO_FATAL_FAILURE(Tap(RevealTouchArea()));
            RunFor(1.0f);
        }
        ASSERT_EQ(RevealTouchArea(), nullptr) << "the reveal closed";
    }

    // A cold start of a new guest into the lobby (the guest known to m_accounts), the first
    // start's tutorial offer declined.
    void EnterDecliningTheTutorial(const std::string& guestName) {
        ASSERT_NO_FATAL_FAILURE(Launch(guestName));
        ASSERT_TRUE(RunUntil(Settled, 60));
        m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
        ASSERT_NE(feedback_dialogs::Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr) << "the tutorial is offered";
        ASSERT_NO_FATAL_FAILURE(Tap(engine::GameObject::Find("UI Root/FeedbackPanel/OkCancelBack/CancelBtn")));
        ASSERT_NE(feedback_dialogs::Dialog(UI_FeedbackPanel::kOkBack), nullptr) << "the offer's answer";
        ASSERT_NO_FATAL_FAILURE(Tap(engine::GameObject::Find("UI Root/FeedbackPanel/OkBack/OkBtn")));
        // The first lobby's calendar (day 1 taken) closed by its close button.
        ASSERT_TRUE(RunUntil([this] { return Lobby() && Lobby()->IsHubPanelOpen(LobbyHubPanel::Id::DailyReward); }, 10));
        const std::function<engine::GameObject*(engine::GameObject*)> closeOf = [&](engine::GameObject* at) -> engine::GameObject* {
            if (at->Name() == "CloseBtn") return at;
            for (engine::GameObject* child : at->Children())
                if (engine::GameObject* found = closeOf(child)) return found;
            return nullptr;
        };
        ASSERT_NO_FATAL_FAILURE(Tap(closeOf(Lobby()->m_pDailyRewardPanel.Get())));
        ASSERT_FALSE(Lobby()->IsHubPanelOpen(LobbyHubPanel::Id::DailyReward));
    }

    // A start of the same data folder, into the lobby once the screen is tapped.
    void StartAgain() {
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_TRUE(RunUntil([] {
            const LoginScene_Controller* login = SceneController::Find<LoginScene_Controller>();
            const engine::UiLabel* state = login ? login->m_pStateLabel.Get() : nullptr;
            return state && state->Text() == LanguageManager::GetInst().GetText("TOUCH_SCREEN");
        }));
        ASSERT_NO_FATAL_FAILURE(Tap(SceneController::Find<LoginScene_Controller>()->m_pRootPanel.Get()->FindChild("Main/BackGround")));
        ASSERT_TRUE(RunUntil(Settled, 30));
        RunFor(0.5f);
    }

    StoredAccounts m_accounts;
};
