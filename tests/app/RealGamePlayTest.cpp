// The real game, every module's bindings and no recorder, against the local server that keeps its
// accounts: a cold start registers a guest, who plays the whole tutorial; the next start of the
// same data folder goes to the shelter, where every button of the lobby's menus, a floor and a
// citizen's sheet are pressed and what they open closed again as a player would (its OK or close
// button, else the back key); then a run on map 1 from the map selection through the citizen list
// and sheet, played by a scripted finger to the result screen and home, where the explorer's loot
// is handed in at the gate. No call of a seam finds it unbound on the way (Seam::UnboundCalls).
// A placeholder panel's picture is written to real_game_placeholder.png in the build folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "data/SceneParts.h"
#include "data/Seam.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/ui/UiToggle.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/RunWalker.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "services/TutorialPlayFixture.h"

namespace {

constexpr std::int32_t kMap = 1;
constexpr std::int64_t kBot = 401;  // the bot drone at experience 0, which does the shooting
constexpr std::uint32_t kSeed = 3;  // the stages' layout and what lies on them (RUN_WALKER_SEED overrides)

class RealGamePlayTest : public TutorialPlayFixture {
protected:
    static LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }
    static std::string Unbound() { return testing::PrintToString(Seam::UnboundCalls()); }

    // The back key as the player presses it, and a frame.
    static void Back() {
        engine::Input::Feed({engine::InputEvent{engine::InputEvent::Type::Back}});
        Frame();
        engine::Input::Feed({});
    }
    // Whether a dialog or a panel of the lobby shows.
    static bool AnythingOpen(const LobbyScene_Controller& lobby) {
        for (const auto back : {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kOkCancelBack, UI_FeedbackPanel::kImgOkBack,
                                UI_FeedbackPanel::kImgOkCancelBack, UI_FeedbackPanel::kBanishOkCancelBack})
            if (feedback_dialogs::Dialog(back)) return true;
        if (lobby.m_pRoomPanel.Get() && lobby.m_pRoomPanel->ActiveSelf()) return true;
        for (int id = 0; id <= static_cast<int>(LobbyHubPanel::Id::DecomposeItemList); ++id)
            if (lobby.IsHubPanelOpen(static_cast<LobbyHubPanel::Id>(id))) return true;
        return false;
    }
    // Closes what shows as a player would: a dialog by its Cancel (or its OK), a placeholder by its
    // OK, anything else by the back key.
    static void CloseAll() {
        for (int tries = 0; tries < 20; ++tries) {
            LobbyScene_Controller* lobby = Lobby();
            if (!lobby || !AnythingOpen(*lobby)) break;
            bool pressed = false;
            for (const auto back : {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kOkCancelBack, UI_FeedbackPanel::kImgOkBack,
                                    UI_FeedbackPanel::kImgOkCancelBack, UI_FeedbackPanel::kBanishOkCancelBack}) {
                auto* dialog = const_cast<engine::GameObject*>(feedback_dialogs::Dialog(back));
                if (!dialog) continue;
                pressed = Press(dialog->FindChild("CancelBtn")) || Press(dialog->FindChild("OkBtn"));
                if (pressed) break;
            }
            for (int id = 0; !pressed && id <= static_cast<int>(LobbyHubPanel::Id::DecomposeItemList); ++id) {
                const engine::GameObject* panel = lobby->HubObject(static_cast<LobbyHubPanel::Id>(id)).Get();
                if (!panel || !panel->ActiveSelf()) continue;
                engine::GameObject* card = panel->FindChild(LobbyScene_Controller::kPlaceholderName);
                pressed = card && card->ActiveInHierarchy() && Press(card->FindChild("CloseBtn"));
            }
            if (!pressed) Back();
            RunUntil([] { return Settled(SceneTransManager::kLobbyScene); }, 10);
            RunFor(0.3f);
        }
    }
    // Presses a button of the lobby's menus (when it shows) and lets its answer come.
    static void PressMenu(std::string_view path) {
        LobbyScene_Controller* lobby = Lobby();
        ASSERT_NE(lobby, nullptr);
        engine::GameObject* button = lobby->m_pBasicPanel->Owner()->FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        if (!button->ActiveInHierarchy()) return;
        ASSERT_TRUE(Press(button)) << path;
        RunUntil([] { return Settled(SceneTransManager::kLobbyScene); }, 10);
        RunFor(0.5f);
    }

    // From the lobby's map button through the map selection, the explore type, the citizen list
    // and the sheet's start into the run; its driver.
    PlayScene_Controller* StartRun() {
        const char* seedText = std::getenv("RUN_WALKER_SEED");
        const std::uint32_t seed = seedText ? static_cast<std::uint32_t>(std::atoi(seedText)) : kSeed;
        SceneParts::Register(PlayScene_Controller::kSceneName, "RealGamePlayTest", [seed] { engine::Random::Seed(seed); });
        PressMenu("BelowMenus/MenuGrid/MapSelectBtn");
        LobbyScene_MapSelectPanel* panel = LobbyExploreRequests::MapSelectPanel();
        EXPECT_TRUE(panel && panel->IsOpen());
        if (!panel) return nullptr;
        panel->MapIcon(kMap)->GetComponent<engine::UiToggle>()->SetValue(true);
        EXPECT_TRUE(Press(panel->Part("Start/StartBtn")));
        EXPECT_TRUE(Press(panel->Part("ExploreTypeSelect/ExploreReadyBtn")));
        RunFor(0.2f);  // the list's rows
        LobbyScene_CitizenListPanel* list = LobbyCitizenList::Panel();
        if (!list || list->m_pReuseGrid->Cells().empty()) {
            ADD_FAILURE() << "the citizen list of the run's start";
            return nullptr;
        }
        static_cast<LobbyScene_CitizenListContent*>(list->m_pReuseGrid->Cells().front())->OnClick();
        LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel();
        EXPECT_TRUE(sheet && sheet->IsShown());
        if (!sheet) return nullptr;
        EXPECT_TRUE(Press(sheet->Owner()->FindChild("ExploreBack/StartBtn")));
        RunUntil([] { return SceneController::Find<PlayScene_Controller>() != nullptr && !AutoFade::Fading(); }, 30);
        RunFor(0.1f);  // its first frame and set-up
        return SceneController::Find<PlayScene_Controller>();
    }
};

}  // namespace

TEST_F(RealGamePlayTest, AColdStartTheTutorialTheLobbysPanelsAndARunCallNoSeamUnbound) {
    // The cold start and the tutorial.
    Launch("Nova");
    ASSERT_TRUE(RunUntil([] { return Settled(SceneTransManager::kLobbyScene); }));
    ASSERT_TRUE(Press(engine::GameObject::Find("UI Root/FeedbackPanel/OkCancelBack/OkBtn"))) << "the tutorial is offered";
    ASSERT_TRUE(RunUntil([] { return Step() >= TutorialManager::kFirstStep; }));
    ASSERT_NO_FATAL_FAILURE(PlayTutorial());
    ASSERT_TRUE(RunUntil([] { return Settled(SceneTransManager::kLobbyScene); }));
    RunFor(1);
    EXPECT_EQ(Seam::UnboundCount(), 0u) << "the cold start and the tutorial: " << Unbound();

    // The guest's citizen wears the bot drone from the next start on.
    m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    ASSERT_TRUE(m_accounts.ChangeGuest([](stubserver::StoredAccount& a) { a.citizens.at(1)["itemBotId"] = kBot; }));
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    RunFor(1);
    ASSERT_NO_FATAL_FAILURE(CloseAll());  // the popup queue's

    // Every button of the menus, what it opens closed again.
    for (const std::string_view button :
         {"TopMenu/Gold", "TopMenu/Ruby", "TopMenu/CitizenCount", "TopMenu/StorageBtn", "TopMenu/SpecialProduct",
          "TopMenu/MonsterDefence", "TopMenu/CollectionEventButton", "TopMenu/InfinityTower", "TopMenu/OccupationBtn",
          "TopMenu/OccupationCitizenBtn", "BelowMenus/MenuGrid/TotalRankBtn", "BelowMenus/MenuGrid/MissionBtn",
          "BelowMenus/MenuGrid/AutoExploreBtn", "BelowMenus/MenuGrid/MapSelectBtn", "CreateBtn"}) {
        SCOPED_TRACE(std::string(button));
        ASSERT_NO_FATAL_FAILURE(PressMenu(button));
        if (button == "TopMenu/Gold") Shot("real_game_placeholder.png");
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        EXPECT_FALSE(AnythingOpen(*Lobby()));
    }
    ASSERT_NO_FATAL_FAILURE(PressMenu("BelowMenus/MenuPopupBtn"));
    ASSERT_NO_FATAL_FAILURE(PressMenu("BelowMenus/SubMenuGrid/BanishPointBtn"));
    EXPECT_TRUE(Lobby()->IsHubPanelOpen(LobbyHubPanel::Id::BanishPoint));
    ASSERT_NO_FATAL_FAILURE(CloseAll());
    for (const auto& [button, panel] : {std::pair{"BelowMenus/SubMenuGrid/CollectionBtn", LobbyHubPanel::Id::Collection},
                                        std::pair{"BelowMenus/SubMenuGrid/CollectionRewardBtn", LobbyHubPanel::Id::CollectionReward}}) {
        ASSERT_NO_FATAL_FAILURE(PressMenu(button));
        EXPECT_TRUE(Lobby()->IsHubPanelOpen(panel)) << button;
        ASSERT_NO_FATAL_FAILURE(CloseAll());
    }
    ASSERT_NO_FATAL_FAILURE(PressMenu("BelowMenus/MenuPopupBtn"));
    // A floor's room panel, and a citizen's sheet with its slots and guides.
    LobbyScene_Controller* lobby = Lobby();
    ASSERT_NE(lobby->GetRoomByNowFloor(1), nullptr);
    lobby->SelectRoom(*lobby->GetRoomByNowFloor(1));
    RunFor(0.3f);
    EXPECT_TRUE(lobby->m_pRoomPanel->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(CloseAll());
    for (const char* part : {"BackGround/Suit", "BackGround/GuideBtn", "BackGround/DirectGuideBtn", "BackGround/CloseBtn"}) {
        SCOPED_TRACE(part);
        ASSERT_NO_FATAL_FAILURE(PressMenu("TopMenu/CitizenCount"));
        LobbyScene_CitizenListPanel* list = LobbyCitizenList::Panel();
        ASSERT_TRUE(list && !list->m_pReuseGrid->Cells().empty());
        static_cast<LobbyScene_CitizenListContent*>(list->m_pReuseGrid->Cells().front())->OnClick();
        LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel();
        ASSERT_TRUE(sheet && sheet->IsShown());
        EXPECT_TRUE(Press(sheet->Owner()->FindChild(part)));
        RunFor(0.3f);
        ASSERT_NO_FATAL_FAILURE(CloseAll());
    }
    EXPECT_EQ(Seam::UnboundCount(), 0u) << "the lobby's panels: " << Unbound();

    // A run on map 1, played to its result screen and home.
    PlayScene_Controller* run = StartRun();
    ASSERT_NE(run, nullptr) << "the run scene";
    ASSERT_NE(run->GetExplorer(), nullptr);
    RunWalker walker(*run);
    walker.StartPlay();
    ASSERT_TRUE(walker.PlayStages(static_cast<int>(run->m_dStageMap.size())));
    ASSERT_TRUE(walker.FramesUntil(300, [&] { return run->m_pResultPanel && run->m_pResultPanel->ActiveInHierarchy(); }))
        << walker.Log();
    EXPECT_EQ(Seam::UnboundCount(), 0u) << "the run: " << Unbound();
    ASSERT_TRUE(Press(run->m_pResultPanel->FindChild("OkBtn")));
    ASSERT_TRUE(RunUntil([] {
        platform::Services::Pump(0.05f);  // an interstitial ad plays to its end
        return Settled(SceneTransManager::kLobbyScene);
    }, 40));
    // The explorer's loot handed in at the gate once the return's show is over.
    RunUntil([] { return Lobby() && Lobby()->m_pBasicPanel->Owner()->ActiveSelf(); }, 10);
    RunFor(3);
    ASSERT_NO_FATAL_FAILURE(CloseAll());
    lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    const auto citizen = PlayerManager::GetInst().m_pSelectCharacter;
    ASSERT_NE(citizen, nullptr);
    LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*citizen);
    ASSERT_NE(figure, nullptr);
    lobby->SelectCharacter(*figure);
    engine::GameObject* loot = lobby->m_pExploreReturnPanel.Get();
    ASSERT_TRUE(loot && loot->ActiveSelf()) << "the loot panel";
    RunFor(0.3f);
    ASSERT_TRUE(Press(loot->FindChild("ExploreRetrunBack(Clone)/ReturnBtn")));
    ASSERT_TRUE(RunUntil([] { return Settled(SceneTransManager::kLobbyScene); }));
    RunFor(1);
    ASSERT_NO_FATAL_FAILURE(CloseAll());
    EXPECT_TRUE(citizen->m_lHaveItem.empty()) << "the loot is in the inventory";
    EXPECT_EQ(Seam::UnboundCount(), 0u) << "home from the run: " << Unbound();
}
