// A new player's login calendar and first guide reward, headless through the input layer against
// the local server that keeps its accounts, on a server clock the test sets: the first lobby's
// popup queue shows the calendar with day 1 stamped in; a second start the same server day grants
// nothing and shows no calendar; a start on the next server day shows day 2. The guide tab's
// first step is collected once: its reveal tapped through, the row then marked complete, the gold
// credited once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiWidget.h"
#include "items/RewardResultScene.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "services/LobbyGuidePanels.h"
#include "services/LobbyMissionPanelHost.h"
#include "services/LobbyScene_DailyRewardPanel.h"
#include "services/LobbyScene_GuideMissionContent.h"
#include "services/LobbyScene_MissionPanel.h"
#include "shell/AutoFade.h"
#include "stubserver/DailyRewardAnswers.h"
#include "support/ColdStartFixture.h"
#include "support/FeedbackDialogs.h"
#include "support/StoredAccounts.h"

namespace {

using Event = engine::InputEvent;
using Id = LobbyHubPanel::Id;
constexpr std::int64_t kDay = stubserver::DailyRewardAnswers::kDayMs;
constexpr std::int64_t kFirstDay = 20600 * kDay + 9 * 60 * 60 * 1000;  // a morning

class DailyGuidePlayTest : public ColdStartFixture {
protected:
    bool InstallAnswers() override {
        m_accounts.SetClock(kFirstDay);
        const testing::AssertionResult installed = m_accounts.Install(m_server, m_dir / "server");
        EXPECT_TRUE(installed);
        return installed;
    }
    static bool Settled() {
        const WebServer* web = WebServer::Existing();
        return engine::SceneManager::CurrentName() == LobbyScene_Controller::kSceneName && !AutoFade::Fading() &&
               !(web && (web->GetIsRequesting() || web->QueuedCount() > 0));
    }
    static void Tap(const engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Path();
        const engine::Vector2 at =
            engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position());
        engine::Input::Feed({{Event::Type::PointerDown, at.x, at.y}});
        Frame();
        engine::Input::Feed({{Event::Type::PointerUp, at.x, at.y}});
        Frame();
        engine::Input::Feed({});
        ASSERT_TRUE(RunUntil(Settled));
        RunFor(0.3f);  // slides
    }
    static LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }
    // A later start: the login screen tapped once it asks for it, then the lobby settled.
    void Restart() {
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_TRUE(RunUntil([] {
            const LoginScene_Controller* login = SceneController::Find<LoginScene_Controller>();
            const engine::UiLabel* state = login ? login->m_pStateLabel.Get() : nullptr;
            return state && state->Text() == LanguageManager::GetInst().GetText("TOUCH_SCREEN");
        }));
        ASSERT_NO_FATAL_FAILURE(Tap(SceneController::Find<LoginScene_Controller>()->m_pRootPanel.Get()->FindChild("Main/BackGround")));
        ASSERT_TRUE(RunUntil(Settled, 60));
        RunFor(0.5f);
        m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    }
    static bool CalendarShown() { return Lobby() && Lobby()->IsHubPanelOpen(Id::DailyReward); }
    // The tick of the calendar's day row and its alpha now.
    static const engine::GameObject* Tick(int day) {
        return LobbyGuidePanels::DailyReward()->m_pDailyRewardGrid->Children().at(day - 1)->FindChild("Checker");
    }
    static const engine::GameObject* RevealTouchArea() {
        const auto* reveal = SceneController::Find<RewardResultScene>();
        const auto* panel = reveal ? reveal->Panel() : nullptr;
        return panel ? panel->Owner()->FindChild("TouchArea") : nullptr;
    }
    StoredAccounts m_accounts;
};

}  // namespace

TEST_F(DailyGuidePlayTest, TheCalendarGrantsOncePerServerDayAndAGuideRewardIsTakenOnce) {
    ASSERT_NO_FATAL_FAILURE(Launch("Mara"));
    ASSERT_TRUE(RunUntil(Settled, 60));
    m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    ASSERT_NE(feedback_dialogs::Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr) << "the tutorial is offered";
    ASSERT_NO_FATAL_FAILURE(Tap(engine::GameObject::Find("UI Root/FeedbackPanel/OkCancelBack/CancelBtn")));
    ASSERT_NO_FATAL_FAILURE(Tap(engine::GameObject::Find("UI Root/FeedbackPanel/OkBack/OkBtn")));

    // The first lobby: the calendar, day 1 stamped in.
    ASSERT_TRUE(RunUntil(CalendarShown, 10)) << "the popup queue's calendar";
    EXPECT_EQ(PlayerManager::GetInst().m_iLastDailyRewardDay, 1);
    EXPECT_FALSE(PlayerManager::GetInst().m_isGetDailyReward);
    RunFor(1.6f);
    EXPECT_TRUE(Tick(1)->ActiveSelf());
    EXPECT_FLOAT_EQ(Tick(1)->GetComponent<engine::UiWidget>()->Alpha(), 1);
    EXPECT_FALSE(Tick(2)->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(LobbyGuidePanels::DailyReward()->Owner()->FindChild("CloseBtn")));
    EXPECT_FALSE(CalendarShown());
    const std::int64_t gold = m_accounts.Guest().gold, ruby = m_accounts.Guest().ruby;

    // The guide tab's first step, its goal reached: collected, its reveal tapped through.
    LobbyScene_Controller* lobby = Lobby();
    lobby->OpenHubPanel(Id::Mission, {.flag = false});
    RunFor(0.5f);
    LobbyScene_MissionPanel* missions = LobbyMissionPanelHost::Panel();
    ASSERT_NE(missions, nullptr);
    const auto stepRow = [&](int step) -> engine::GameObject* {
        for (engine::GameObject* row : missions->m_pGuideMissionGrid->Owner()->Children()) {
            const auto* content = row->GetComponent<LobbyScene_GuideMissionContent>();
            if (!row->IsDestroyPending() && content && content->m_pGuideStepData.m_iId == step) return row;
        }
        return nullptr;
    };
    ASSERT_NE(stepRow(1), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(stepRow(1)->FindChild("RewardBtn")));
    for (int touch = 0; touch < 8 && RevealTouchArea(); ++touch) {
        ASSERT_NO_FATAL_FAILURE(Tap(RevealTouchArea()));
        RunFor(1.0f);
    }
    ASSERT_EQ(RevealTouchArea(), nullptr) << "the reveal closed";
    EXPECT_EQ(PlayerManager::GetInst().m_iGuideStep, 2);
    EXPECT_EQ(m_accounts.Guest().gold, gold + 500);
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::Mission)) << "the guide tab again";
    ASSERT_NE(stepRow(1), nullptr);
    ASSERT_TRUE(stepRow(1)->FindChild("LockBack")->ActiveInHierarchy()) << "the first step is under its lock now";
    EXPECT_EQ(stepRow(1)->FindChild("LockBack/Label")->GetComponent<engine::UiLabel>()->Text(),
              LanguageManager::GetInst().GetText("COMPLETE"));
    EXPECT_TRUE(stepRow(2)->FindChild("New")->ActiveInHierarchy()) << "the next step's reward is due";
    lobby->CloseHubPanel(Id::Mission);

    // Later the same server day: no grant, no calendar.
    m_accounts.SetClock(kFirstDay + 10 * 60 * 60 * 1000);
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_FALSE(CalendarShown());
    EXPECT_EQ(PlayerManager::GetInst().m_iLastDailyRewardDay, 1);
    EXPECT_EQ(m_accounts.Guest().gold, gold + 500) << "the guide's gold once, no second grant";

    // The next server day: day 2 stamped in.
    m_accounts.SetClock(kFirstDay + kDay);
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(RunUntil(CalendarShown, 10));
    EXPECT_EQ(PlayerManager::GetInst().m_iLastDailyRewardDay, 2);
    EXPECT_TRUE(Tick(1)->ActiveSelf());
    EXPECT_TRUE(Tick(2)->ActiveSelf());
    EXPECT_FALSE(Tick(3)->ActiveSelf());
    EXPECT_EQ(m_accounts.Guest().gold, gold + 500) << "day 2 pays rubies";
    EXPECT_EQ(m_accounts.Guest().ruby, ruby + 10);
}
