// The tutorial's sandbox (the managers' lists swapped for the tutorial's and put back as they were),
// its step counters and delayed step, the lock of the controls under "UI Root" and the cursors.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SampleBundleFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiWidget.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "model/TutorialManager.h"
#include "support/GameReset.h"

namespace {

std::vector<std::string> loaded;
void Record(std::string_view scene) { loaded.emplace_back(scene); }

// The records of a list, by identity.
template <class List>
std::vector<const void*> Ids(const List& list) {
    std::vector<const void*> ids;
    for (const auto& record : list) ids.push_back(record.get());
    return ids;
}

// One list the sandbox swaps: its name, how to read it now, and how to give it a real record.
struct SwappedList {
    const char* name;
    std::function<std::vector<const void*>()> ids;
    std::function<void()> plant;
};

const std::vector<SwappedList>& Lists() {
    static const std::vector<SwappedList> lists = {
        {"floors", [] { return Ids(RoomManager::GetInst().m_lRoomFloorData); },
         [] { RoomManager::GetInst().m_lRoomFloorData.push_back(std::make_shared<RoomManager::RoomFloorData>()); }},
        {"inside citizens", [] { return Ids(PlayerManager::GetInst().m_lCharacterList); },
         [] { PlayerManager::GetInst().m_lCharacterList.push_back(std::make_shared<CharacterManager::CharacterOwn>()); }},
        {"waiting citizens", [] { return Ids(PlayerManager::GetInst().m_lWaitCharacterList); },
         [] { PlayerManager::GetInst().m_lWaitCharacterList.push_back(std::make_shared<CharacterManager::CharacterOwn>()); }},
        {"explore-wait", [] { return Ids(PlayerManager::GetInst().m_lExploreWaitList); },
         [] { PlayerManager::GetInst().m_lExploreWaitList.push_back(std::make_shared<CharacterManager::CharacterOwn>()); }},
        {"live missions", [] { return Ids(PlayerManager::GetInst().m_pMissionList); },
         [] { PlayerManager::GetInst().m_pMissionList.push_back(std::make_shared<MissionManager::MissionData>()); }},
        {"progressed missions", [] { return Ids(MissionManager::GetInst().m_pMissionProgressList); },
         [] { MissionManager::GetInst().m_pMissionProgressList.push_back(std::make_shared<MissionManager::MissionData>()); }},
        {"completed missions", [] { return Ids(MissionManager::GetInst().m_pMissionCompleteList); },
         [] { MissionManager::GetInst().m_pMissionCompleteList.push_back(std::make_shared<MissionManager::MissionData>()); }},
        {"maps", [] { return Ids(MapManager::GetInst().m_lMapDataList); },
         [] { MapManager::GetInst().m_lMapDataList.push_back(std::make_shared<MapManager::MapData>()); }},
        {"themes", [] { return Ids(MapManager::GetInst().m_lThemaDataList); },
         [] { MapManager::GetInst().m_lThemaDataList.push_back(std::make_shared<MapManager::ThemaData>()); }},
        {"inventory", [] { return Ids(InventoryManager::GetInst().m_lItemInventory); },
         [] { InventoryManager::GetInst().m_lItemInventory.push_back(std::make_shared<ItemManager::Item>()); }},
    };
    return lists;
}

class TutorialSandboxTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        loaded.clear();
        SceneTransManager::SetSceneLoader(&Record);
        // The real state: the loaded tables' lists plus two records of their own in each list.
        for (const SwappedList& list : Lists()) {
            list.plant();
            list.plant();
        }
        PlayerManager::GetInst().SetGold(12500);
        PlayerManager::GetInst().SetRuby(120);
        PlayerManager& player = PlayerManager::GetInst();
        SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView, RoomManager::GetInst().m_lRoomFloorData,
                                                    player.m_lCharacterList, nullptr, player.m_iGateHP);
        loaded.clear();
        for (const SwappedList& list : Lists()) before.push_back(list.ids());
    }

    std::vector<std::vector<const void*>> before;
};

}  // namespace

// Every list of the managers holds tutorial records while the tutorial runs and its own records,
// in their order, after the skip; gold and rubies come back whatever the tutorial did with them;
// a pending delayed step is stopped; the lobby reloads each time.
TEST_F(TutorialSandboxTest, TheSkipPutsBackEveryListAndValueTheStartSwappedOut) {
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->StartTutorial();
    ASSERT_TRUE(tutorial->isEnable());
    EXPECT_EQ(loaded, (std::vector<std::string>{"LobbyScene"}));
    for (std::size_t i = 0; i < Lists().size(); ++i) {
        for (const void* id : Lists()[i].ids())
            EXPECT_EQ(std::count(before[i].begin(), before[i].end(), id), 0) << Lists()[i].name << " holds a real record";
    }
    PlayerManager::GetInst().SetGold(777);
    PlayerManager::GetInst().SetRuby(5);
    int ran = 0;
    TutorialManager::SetScript([&](TutorialManager&, int) { ++ran; });
    tutorial->DelayTutorial(2);
    ASSERT_TRUE(tutorial->HasDelayedStep());

    tutorial->SkipTutorial();
    EXPECT_FALSE(tutorial->isEnable());
    EXPECT_FALSE(tutorial->HasDelayedStep());
    for (std::size_t i = 0; i < Lists().size(); ++i) EXPECT_EQ(Lists()[i].ids(), before[i]) << Lists()[i].name;
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 12500);
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), 120);
    EXPECT_EQ(loaded, (std::vector<std::string>{"LobbyScene", "LobbyScene"}));
    EXPECT_EQ(SceneTransManager::GetInst().GetCharacterOwnList().size(), before[1].size()) << "the lobby carries the real citizens";
    for (int frame = 0; frame < 200; ++frame) engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(ran, 0) << "the stopped delayed step never runs";

    // A second skip (a late answer) has nothing to put back and changes nothing.
    tutorial->SkipTutorial();
    for (std::size_t i = 0; i < Lists().size(); ++i) EXPECT_EQ(Lists()[i].ids(), before[i]) << Lists()[i].name;
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 12500);
}

// The sandbox: one new citizen of serial -1 at full HP and RP with nothing carried, the five
// tutorial missions at progress 0 in the order of their rows, floors 1 and 2 open at level 1 with
// empty slots and the rest locked, maps locked but the default ones and none cleared, themes
// without expeditions, no gold, rubies or items; the tutorial restarts at step 100.
TEST_F(TutorialSandboxTest, TheStartBuildsTheSandboxFromTheTutorialsOwnRecords) {
    TutorialManager* tutorial = TutorialManager::Instance();
    for (const auto& floor : tutorial->m_lTutoRoomFloorData) {
        floor->m_iLevel = 4;
        floor->m_isLock = false;
        floor->m_dWorkSlotList[1] = std::make_shared<CharacterManager::CharacterOwn>();
    }
    for (const auto& map : tutorial->m_lTutoMapData) map->m_isClear = true;
    for (const auto& thema : tutorial->m_lTutoThemaData) thema->m_iAECharacterSrl = thema->m_iAEStartTs = 9;
    for (const auto& mission : tutorial->m_lTutoMissionData) mission->m_iProgress = 3;
    tutorial->SetNextStep(2400);

    tutorial->StartTutorial();
    EXPECT_EQ(tutorial->GetNowStep(), 0);
    EXPECT_EQ(tutorial->GetNextStep(), TutorialManager::kFirstStep);

    const PlayerManager& player = PlayerManager::GetInst();
    ASSERT_EQ(player.m_lCharacterList.size(), 1u);
    const CharacterManager::CharacterOwn& citizen = *player.m_lCharacterList[0];
    EXPECT_EQ(citizen.m_iId, -1);
    EXPECT_EQ(citizen.m_pData->m_iGrade, 2);
    EXPECT_EQ(citizen.m_iHp, CharacterManager::GetInst().GetMaxHp(citizen));
    EXPECT_EQ(citizen.m_iRp, CharacterManager::GetInst().GetMaxRp(citizen));
    EXPECT_GT(citizen.m_iHp, 0);
    EXPECT_TRUE(citizen.m_lHaveItem.empty());
    EXPECT_TRUE(citizen.m_lRescueCharacter.empty());
    EXPECT_EQ(citizen.m_iExploreWaitType, 0);
    EXPECT_FALSE(citizen.m_isSlotStart);
    EXPECT_TRUE(player.m_lWaitCharacterList.empty());
    EXPECT_TRUE(player.m_lExploreWaitList.empty());

    std::vector<std::int32_t> missions;
    for (const auto& mission : player.m_pMissionList) {
        missions.push_back(mission->m_iId);
        EXPECT_EQ(mission->m_iProgress, 0) << mission->m_iId;
    }
    EXPECT_EQ(missions, (std::vector<std::int32_t>{10000, 721, 722, 723, 724}));
    EXPECT_TRUE(MissionManager::GetInst().m_pMissionProgressList.empty());
    EXPECT_TRUE(MissionManager::GetInst().m_pMissionCompleteList.empty());

    EXPECT_EQ(Ids(RoomManager::GetInst().m_lRoomFloorData), Ids(tutorial->m_lTutoRoomFloorData));
    ASSERT_FALSE(RoomManager::GetInst().m_lRoomFloorData.empty());
    for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData) {
        EXPECT_EQ(floor->m_iLevel, 1);
        EXPECT_TRUE(floor->m_dWorkSlotList.empty());
        EXPECT_EQ(floor->m_isLock, floor->m_iNowFloor > 2) << "floor " << floor->m_iNowFloor;
    }
    ASSERT_FALSE(MapManager::GetInst().m_lMapDataList.empty());
    for (const auto& map : MapManager::GetInst().m_lMapDataList) {
        EXPECT_FALSE(map->m_isClear) << map->m_iId;
        EXPECT_EQ(map->m_isLock, !map->m_isDefault) << map->m_iId;
    }
    EXPECT_EQ(Ids(MapManager::GetInst().m_lThemaDataList), Ids(tutorial->m_lTutoThemaData));
    for (const auto& thema : MapManager::GetInst().m_lThemaDataList) {
        EXPECT_EQ(thema->m_iAECharacterSrl, 0);
        EXPECT_EQ(thema->m_iAEStartTs, 0);
    }
    EXPECT_EQ(player.GetGold(), 0);
    EXPECT_EQ(player.GetRuby(), 0);
    EXPECT_TRUE(InventoryManager::GetInst().m_lItemInventory.empty());

    // Started again while it runs: a new sandbox, and the skip still finds the real state.
    tutorial->StartTutorial();
    tutorial->SkipTutorial();
    for (std::size_t i = 0; i < Lists().size(); ++i) EXPECT_EQ(Lists()[i].ids(), before[i]) << Lists()[i].name;
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 12500);
}

// Without the citizen-gacha row the tutorial cannot make its citizen: it does not start and the
// state stays; the login's drop ends a running tutorial without putting back what it dropped.
TEST_F(TutorialSandboxTest, NoCitizenNoStartAndTheLoginDropsTheSandbox) {
    auto& gachas = CharacterManager::GetInst().m_lCitizenGachaDataList;
    const auto rows = gachas;
    gachas.clear();
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->StartTutorial();
    EXPECT_FALSE(tutorial->isEnable());
    EXPECT_TRUE(loaded.empty());
    for (std::size_t i = 0; i < Lists().size(); ++i) EXPECT_EQ(Lists()[i].ids(), before[i]) << Lists()[i].name;

    gachas = rows;
    tutorial->StartTutorial();
    ASSERT_TRUE(tutorial->isEnable());
    tutorial->DropSandbox();
    EXPECT_FALSE(tutorial->isEnable());
    const auto sandboxFloors = Ids(RoomManager::GetInst().m_lRoomFloorData);
    tutorial->SkipTutorial();
    EXPECT_EQ(Ids(RoomManager::GetInst().m_lRoomFloorData), sandboxFloors) << "nothing old is put back";
}

namespace {

class TutorialStepsTest : public testing::Test {
protected:
    void SetUp() override { ResetGame(); }
    void TearDown() override { ResetGame(); }
};

}  // namespace

// Condition events count only at the step they name; the delayed step runs NextStep once after its
// delay of game time; NextStep shows the scene's tutorial panel.
TEST_F(TutorialStepsTest, ConditionsCountAtTheirStepAndTheDelayedStepRunsOnce) {
    TutorialManager* tutorial = TutorialManager::Instance();
    std::vector<int> steps;
    TutorialManager::SetScript([&](TutorialManager&, int step) { steps.push_back(step); });
    engine::GameObject* panel = engine::GameObject::Create(TutorialManager::kPanelName);
    panel->SetActive(false);
    tutorial->SetNextStep(1225);
    tutorial->NextStep();
    EXPECT_TRUE(panel->ActiveSelf());
    tutorial->NowStepSetCondisionValue(2);
    struct Case {
        int step;
        bool met;
    };
    for (const Case c : {Case{1200, false}, Case{1225, false}, Case{1600, false}, Case{1225, true}}) {
        tutorial->IncreaseNowStep(c.step);
        EXPECT_EQ(tutorial->CheckCondition(), c.met) << c.step;
    }

    tutorial->SetNextStep(150);
    tutorial->DelayTutorial(2);
    for (int frame = 0; frame < 90; ++frame) engine::FrameLoop::Tick(0.02f);  // 1.8 s
    EXPECT_EQ(steps, (std::vector<int>{1225}));
    for (int frame = 0; frame < 200; ++frame) engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(steps, (std::vector<int>{1225, 150}));
    EXPECT_FALSE(tutorial->HasDelayedStep());
}

namespace {

// A small screen: "UI Root" with controls at several depths, and a control outside it.
class TutorialLockTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGame();
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UiRoot>();
        engine::GameObject* menu = engine::GameObject::Create("Menu", root);
        menuBtn = Button("MenuBtn", menu);
        black = Button(TutorialManager::kBlackBack, root);
        inBlack = Button("Close", black->Owner());
        skip = Button(TutorialManager::kSkipButton, engine::GameObject::Create(TutorialManager::kPanelName, root));
        engine::GameObject* row = engine::GameObject::Create("Row", menu);
        rowBox = row->AddComponent<engine::BoxCollider2D>();
        rowBtn = Button("InRoomBtn", row);
        outside = Button("Elsewhere", nullptr);
    }
    void TearDown() override { ResetGame(); }

    static engine::UiButton* Button(std::string_view name, engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->AddComponent<engine::UiWidget>();
        return object->AddComponent<engine::UiButton>();
    }
    std::vector<bool> Enabled() const {
        return {menuBtn->Enabled(), black->Enabled(), inBlack->Enabled(), skip->Enabled(),
                rowBox->Enabled(), rowBtn->Enabled(), outside->Enabled()};
    }

    engine::GameObject* root = nullptr;
    engine::UiButton *menuBtn = nullptr, *black = nullptr, *inBlack = nullptr, *skip = nullptr, *rowBtn = nullptr,
                     *outside = nullptr;
    engine::BoxCollider2D* rowBox = nullptr;
};

}  // namespace

// The lock spares the black back and the skip button (not their children) and leaves controls
// outside "UI Root" alone; the unlock spares nothing; freeing one target enables it alone.
TEST_F(TutorialLockTest, TheLockLeavesOnlyTheSparedNamesAndTheFreedTargetLive) {
    //                             menu   black  inBlack skip  rowBox rowBtn outside
    const std::vector<bool> locked{false, true, false, true, false, false, true};
    TutorialManager::LockAllUIBtn();
    EXPECT_EQ(Enabled(), locked);

    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->UnlockUIBtn(rowBtn->Owner(), 40, 0);
    std::vector<bool> freed = locked;
    freed[5] = true;
    EXPECT_EQ(Enabled(), freed);
    TutorialManager::UnlockBoxCollider(rowBox->Owner());
    freed[4] = true;
    EXPECT_EQ(Enabled(), freed);

    black->SetEnabled(false);
    skip->SetEnabled(false);
    TutorialManager::UnlockAllUIBtn();
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, true, true, true}));
}

// A freed control carries a UI cursor at the given offset, drawn at depth 100; a room gets a world
// cursor; DeleteCursor removes them all at once, and with none shown does nothing.
TEST_F(TutorialLockTest, CursorsHangOnTheirTargetsUntilDeleted) {
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->DeleteCursor();
    EXPECT_TRUE(tutorial->CursorList().empty());

    tutorial->UnlockUIBtn(menuBtn->Owner(), -85, 300);
    engine::GameObject* room = engine::GameObject::Create("Room");
    tutorial->SpriteCursor(room, {0, 0.65f, -7});
    tutorial->UnlockUIBtn(nullptr, 60, 0);
    ASSERT_EQ(tutorial->CursorList().size(), 2u);
    engine::GameObject* ui = tutorial->CursorList()[0].Get();
    engine::GameObject* world = tutorial->CursorList()[1].Get();
    ASSERT_TRUE(ui && world);
    EXPECT_EQ(ui->Parent(), menuBtn->Owner());
    EXPECT_EQ(engine::Transform::Of(ui)->LocalPosition(), (engine::Vector3{300, -85, 0}));
    EXPECT_EQ(ui->GetComponent<engine::UiWidget>()->Depth(), TutorialManager::kCursorDepth);
    EXPECT_EQ(world->Parent(), room);
    EXPECT_EQ(engine::Transform::Of(world)->LocalPosition(), (engine::Vector3{0, 0.65f, -7}));

    const engine::WeakRef<engine::GameObject> uiRef(ui), worldRef(world);
    tutorial->DeleteCursor();
    EXPECT_TRUE(tutorial->CursorList().empty());
    EXPECT_FALSE(uiRef.Get());
    EXPECT_FALSE(worldRef.Get());
}

// A pointer that would cover the control it points at (at the largest of its pulse) moves just
// clear of it, above or below as its offset goes; one already clear or beside it stays.
TEST_F(TutorialLockTest, APointerStaysOffTheControlItPointsAt) {
    TutorialManager* tutorial = TutorialManager::Instance();
    menuBtn->Owner()->GetComponent<engine::UiWidget>()->SetSize({240, 90});
    const float clear = 45 + 36 * 1.5f;  // half the button, half the 72-unit pointer at 1.5 times
    const struct {
        float x, y;
        engine::Vector2 at;
    } cases[] = {
        {0, 60, {0, clear}},
        {0, -30, {0, -clear}},
        {0, 200, {0, 200}},
        {20, 0, {20, clear}},
        {300, 20, {300, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        tutorial->DeleteCursor();
        tutorial->UnlockUIBtn(menuBtn->Owner(), c.y, c.x);
        ASSERT_EQ(tutorial->CursorList().size(), 1u);
        const engine::Vector3 at = engine::Transform::Of(tutorial->CursorList()[0].Get())->LocalPosition();
        EXPECT_NEAR(at.x, c.at.x, 1e-3f);
        EXPECT_NEAR(at.y, c.at.y, 1e-3f);
    }
}
