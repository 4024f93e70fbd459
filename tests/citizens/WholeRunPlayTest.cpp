// A whole exploration run from the lobby, headless, against the local server's stored accounts:
// a new guest whose citizen wears a bot goes through the map selection, the citizen list and the
// citizen sheet's start ("explore/start") into "PlayScene" on map 1; a scripted finger on the run's
// joystick walks every stage (pickups, boxes, the monsters the bot shoots, the way out through the
// door), the last door leads off the map to the result screen, whose OK sends the run report
// ("explore/exit") and loads the lobby with the answer applied; a tap on the citizen at the gate
// opens its loot panel, whose return button hands the loot in ("character/reportExplore"), and the next login answer of the same store carries the
// citizen's experience and the inventory. Pictures of the run and of the result screen are written
// to whole_run_stage.png and whole_run_result.png in the build folder. RUN_WALKER_SEED in the
// environment plays another layout than the fixed one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "data/SceneParts.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/PlayScene_Controller.h"
#include "explore/RunWalker.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/StoredLobbyFixture.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/PublicFunction.h"
#include "platform/Services.h"
#include "stubserver/StoredAccount.h"

namespace {

constexpr std::int32_t kCitizen = 1;  // the new guest's first citizen
constexpr std::int32_t kMap = 1;
constexpr std::int64_t kBot = 401;  // the bot drone at experience 0
constexpr std::uint32_t kSeed = 7;  // the stages' layout and what lies on them

class WholeRunPlayTest : public StoredLobbyFixture {
protected:
    // Whether a request of that path went out after the first mark requests.
    bool SentSince(std::size_t mark, std::string_view path) const {
        const auto requests = m_server.Requests();
        for (std::size_t i = mark; i < requests.size(); ++i)
            if (requests[i].path == path) return true;
        return false;
    }
    static void Click(const engine::GameObject* part) {
        ASSERT_NE(part, nullptr);
        ASSERT_TRUE(part->ActiveInHierarchy()) << part->Name();
        part->GetComponent<engine::UiButton>()->Click();
    }
    // The world and the HUD drawn headless into <build>/file.
    void Picture(const std::string& file) {
        m_renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*m_renderer);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + file));
    }

    // From the lobby's map selection through the citizen list and sheet into the run; its driver.
    // The shared random draws are seeded as the run's scene is built: the lobby's figures draw from
    // them each frame, and the waits for the server before the run take as many frames as real
    // time allows, so a seed set earlier would not fix the stages' layout.
    PlayScene_Controller* StartRun(std::uint32_t seed) {
        SceneParts::Register(PlayScene_Controller::kSceneName, "WholeRunPlayTest", [seed] { engine::Random::Seed(seed); });
        auto* handlers = lobby->Owner()->GetComponent<LobbyExploreRequests>();
        handlers->OpenMapSelectPanel();
        LobbyScene_MapSelectPanel* panel = LobbyExploreRequests::MapSelectPanel();
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        panel->MapIcon(kMap)->GetComponent<engine::UiToggle>()->SetValue(true);
        Click(panel->Part("Start/StartBtn"));
        Click(panel->Part("ExploreTypeSelect/ExploreReadyBtn"));
        LobbyScene_CitizenListPanel* list = LobbyCitizenList::Panel();
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        engine::FrameLoop::Tick(0.001f);  // the rows are made
        const std::vector<engine::UiCell*> rows = list->m_pReuseGrid->Cells();
        EXPECT_EQ(rows.size(), 1u);
        if (rows.empty()) return nullptr;
        static_cast<LobbyScene_CitizenListContent*>(rows.front())->OnClick();
        LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel();
        EXPECT_TRUE(sheet && sheet->IsShown());
        if (!sheet) return nullptr;
        const std::size_t mark = m_server.RequestCount();
        Click(sheet->Owner()->FindChild("ExploreBack/StartBtn"));
        EXPECT_TRUE(Idle());
        EXPECT_TRUE(SentSince(mark, "explore/start"));
        PlayScene_Controller* run = nullptr;
        for (int frame = 0; frame < 100 && !run; ++frame) {
            PacedFrame(0.05f);
            run = SceneController::Find<PlayScene_Controller>();
        }
        engine::FrameLoop::Tick(0.001f);  // its first frame and set-up
        return run;
    }
};

}  // namespace

TEST_F(WholeRunPlayTest, ARunFromTheLobbyComesHomeToTheNextLogin) {
    // The citizen wears the bot drone, which does the shooting.
    ChangeStored([](stubserver::StoredAccount& a) { a.citizens.at(kCitizen)["itemBotId"] = kBot; });
    const stubserver::StoredAccount before = Stored();
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    const auto citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen);
    ASSERT_NE(citizen, nullptr);
    const std::int32_t expBefore = citizen->m_iExp;
    const std::int32_t goldBefore = PlayerManager::GetInst().GetGold();

    PlayScene_Controller* run =
        StartRun(std::getenv("RUN_WALKER_SEED") ? static_cast<std::uint32_t>(std::atoi(std::getenv("RUN_WALKER_SEED"))) : kSeed);
    ASSERT_NE(run, nullptr) << "the run scene";
    ASSERT_NE(run->GetExplorer(), nullptr);
    ASSERT_TRUE(run->m_pBot) << "the worn bot follows the explorer";
    const int stages = static_cast<int>(run->m_dStageMap.size());
    ASSERT_EQ(stages, 2) << "map 1's stages";

    RunWalker walker(*run);
    walker.StartPlay();
    walker.Note("stage cells " + std::to_string(walker.Width()) + " x " + std::to_string(walker.Height()) + ", monsters " +
                std::to_string(walker.Monsters().size()) + ", boxes " + std::to_string(walker.Boxes().size()));
    for (int n = 1; n <= stages; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        ASSERT_EQ(run->GetNowStageNum(), n) << walker.Log();
        ASSERT_TRUE(walker.LeaveEntry()) << "the clock starts off the entry tile\n" << walker.Log();
        if (n == 2) {
            walker.Frames(25);  // a step on, the sight opened
            Picture("whole_run_stage.png");
        }
        ASSERT_TRUE(walker.ClearStage(50 * 600)) << walker.Log();
        ASSERT_TRUE(walker.LeaveByExit(50 * 60)) << walker.Log();
    }

    // Off the map: the result screen, whose OK goes home.
    const std::int32_t gold = run->m_iGetGold, exp = run->m_iGetExp;
    const std::map<std::int32_t, std::int32_t> items = run->m_dGetItemList;
    EXPECT_GT(exp, 0) << "monsters fell or boxes opened";
    EXPECT_FALSE(items.empty() && gold == 0) << "something was picked up";
    const std::size_t sentBefore = m_server.RequestCount();
    const auto reported = [&] { return SentSince(sentBefore, "explore/exit"); };
    ASSERT_TRUE(walker.FramesUntil(300, [&] { return run->m_pResultPanel && run->m_pResultPanel->ActiveInHierarchy(); }))
        << walker.Log();
    EXPECT_FALSE(reported()) << "nothing is sent before the OK";
    walker.Frames(30);  // the panel drawn
    Picture("whole_run_result.png");
    Click(run->m_pResultPanel->FindChild("OkBtn"));

    // The run report (after an interstitial ad, when one is ready) and the lobby.
    ASSERT_TRUE(FramesUntil([&] {
        platform::Services::Pump(0.05f);  // an ad plays to its end
        return reported() && !WebServer::Instance()->GetIsRequesting();
    })) << m_server.Requests().back().path;
    LobbyScene_Controller* home = nullptr;
    for (int frame = 0; frame < 100 && !home; ++frame) {
        PacedFrame(0.05f);
        home = SceneController::Find<LobbyScene_Controller>();
    }
    ASSERT_NE(home, nullptr) << "back in the lobby";
    EXPECT_EQ(citizen->m_iExp, expBefore + exp);
    EXPECT_GT(citizen->m_iHp, 0);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), goldBefore + gold);
    std::map<std::int32_t, std::int32_t> carried;
    for (const auto& stack : citizen->m_lHaveItem) carried[stack->m_iId] += stack->m_iCount;
    EXPECT_EQ(carried, items) << "the citizen carries the loot home";

    // A tap on the citizen's figure at the gate opens its loot panel, one row per carried stack;
    // its return button hands the loot in, which puts it into the inventory.
    // The first return's camera show hides the lobby's panels for its 2.5 s.
    for (int frame = 0; frame < 200 && (frame < 80 || !home->m_pBasicPanel->Owner()->ActiveSelf()); ++frame)
        PacedFrame(0.05f);
    ASSERT_TRUE(home->m_pBasicPanel->Owner()->ActiveSelf()) << "the show ends";
    LobbyScene_CharacterUnit* figure = home->GetCharacterUnitByCharOwn(*citizen);
    ASSERT_NE(figure, nullptr);
    home->SelectCharacter(*figure);
    engine::GameObject* loot = home->m_pExploreReturnPanel.Get();
    ASSERT_NE(loot, nullptr);
    ASSERT_TRUE(loot->ActiveSelf()) << "the figure's tap opens the loot panel";
    // Each row as its name and count labels hold them (the name as plain text), against the
    // carried stacks.
    const auto label = [](const engine::GameObject* row, std::string_view part) {
        const engine::GameObject* child = row->FindChild(part);
        const auto* text = child ? child->GetComponent<engine::UiLabel>() : nullptr;
        return text ? text->Text() : std::string("?");
    };
    std::multiset<std::string> expected, listed;
    for (const auto& stack : citizen->m_lHaveItem)
        expected.insert("[[]" + PublicFunction::GetItemDesc(7, stack->m_iId, stack->m_iCount) + "] x" + std::to_string(stack->m_iCount));
    const engine::GameObject* table = loot->FindChild("ExploreRetrunBack(Clone)/ListScroll/Table");
    ASSERT_NE(table, nullptr);
    for (const engine::GameObject* row : table->Children()) listed.insert(label(row, "Name") + " " + label(row, "Count"));
    EXPECT_EQ(listed, expected) << "the rows show the carried loot";
    for (int frame = 0; frame < 10; ++frame) PacedFrame(0.05f);  // slid in
    Picture("whole_run_loot.png");
    const std::size_t handInMark = m_server.RequestCount();
    Click(loot->FindChild("ExploreRetrunBack(Clone)/ReturnBtn"));
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(SentSince(handInMark, "character/reportExplore"));
    EXPECT_TRUE(citizen->m_lHaveItem.empty());
    EXPECT_FALSE(loot->ActiveSelf()) << "the hand-in closes the panel";

    // The next login of the same store: the citizen's experience and the inventory.
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    const auto again = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_iExp, expBefore + exp);
    EXPECT_EQ(again->m_iExploreWaitType, 0) << "home, not on a run";
    EXPECT_TRUE(again->m_lHaveItem.empty());
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), goldBefore + gold);
    std::map<std::int32_t, std::int32_t> inventory;
    for (const auto& stack : InventoryManager::GetInst().m_lItemInventory) inventory[stack->m_iId] += stack->m_iCount;
    const stubserver::StoredAccount after = Stored();
    for (const auto& [id, count] : items) {
        EXPECT_EQ(inventory[id], before.ItemCount(id) + count) << "item " << id;
        EXPECT_EQ(after.ItemCount(id), before.ItemCount(id) + count) << "item " << id;
    }
}

// The game killed in the middle of a run never sends its report. The next start's login finds the
// run ended as a drop-out: the citizen is home as it left, not back at the gate, with nothing
// carried, and it goes out on a run again.
TEST_F(WholeRunPlayTest, AGameKilledMidRunRestartsAndItsCitizenRunsAgain) {
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    const std::int32_t hp = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen)->m_iHp;
    PlayScene_Controller* run = StartRun(kSeed);
    ASSERT_NE(run, nullptr) << "the run scene";
    RunWalker walker(*run);
    walker.StartPlay();
    ASSERT_TRUE(walker.LeaveEntry()) << walker.Log();
    walker.Frames(50);  // a moment into the run, then the game is gone: its run scene with it
    engine::SceneManager::Register("Gone", [] {});
    const auto gone = engine::SceneManager::LoadScene("Gone");
    ASSERT_TRUE(FramesUntil([&] { return gone->IsDone(); }));

    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    const auto citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen);
    ASSERT_NE(citizen, nullptr);
    EXPECT_EQ(citizen->m_iExploreWaitType, 0) << "not queued at the gate";
    EXPECT_TRUE(PlayerManager::GetInst().m_lExploreWaitList.empty());
    EXPECT_TRUE(citizen->m_lHaveItem.empty());
    EXPECT_EQ(citizen->m_iHp, hp);
    lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(StartRun(kSeed), nullptr) << "it runs again";
}
