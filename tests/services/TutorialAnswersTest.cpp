// The tutorial's sandbox answers in the lobby entered on the stand-in server's login: each answer
// step, given what the steps before it selected, changes the managers as the server's answer would
// through the path's own parser and handler, and sends nothing to the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiButton.h"
#include "lobby/LobbySceneFixture.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "services/TutorialScript.h"

namespace {

using Citizen = std::shared_ptr<CharacterManager::CharacterOwn>;

class TutorialAnswersTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        m_server.ClearRequests();
        TutorialManager::Instance()->SetEnable(true);
    }
    void TearDown() override {
        TutorialManager::Instance()->SetEnable(false);
        LobbySceneFixture::TearDown();
    }
    // Runs the step as NextStep makes it the step in force.
    static void Run(int step) {
        TutorialManager* tutorial = TutorialManager::Instance();
        tutorial->SetNextStep(step);
        tutorial->NextStep();
    }
    static Citizen Find(const CharacterManager::CharacterList& list, std::int32_t srl) {
        return CharacterManager::FindCharacter(list, srl);
    }
    static std::shared_ptr<RoomManager::RoomFloorData> FloorById(std::int32_t id) {
        for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData)
            if (floor->m_iId == id) return floor;
        return nullptr;
    }
    static bool Holds(const CharacterManager::CharacterList& list, std::int32_t srl) { return Find(list, srl) != nullptr; }
    Citizen Select(const CharacterManager::CharacterList& list, std::int32_t srl) {
        lobby->m_pSelectCharacter = Find(list, srl);
        EXPECT_NE(lobby->m_pSelectCharacter, nullptr) << srl;
        return lobby->m_pSelectCharacter;
    }

    LobbyScene_Controller* lobby = nullptr;
};

}  // namespace

TEST_F(TutorialAnswersTest, EachAnswerStepChangesTheStateAsTheServersAnswerWould) {
    PlayerManager& player = PlayerManager::GetInst();
    const std::int32_t now = SubUtill::GetServerTime();
    struct Case {
        int step;
        std::function<void()> given;
        std::function<void()> expect;
    };
    const Case cases[] = {
        // The explorer back from the run is handed in: it leaves the explore-wait list, its loot
        // goes into the inventory, its rescued mutant waits outside.
        {2150,
         [&] {
             const Citizen c = Select(player.m_lCharacterList, 106);
             if (!Holds(player.m_lExploreWaitList, 106)) player.m_lExploreWaitList.push_back(c);
             c->m_lHaveItem = {std::make_shared<ItemManager::Item>(301, 2)};
             auto rescued = std::make_shared<CharacterManager::CharacterOwn>();
             rescued->m_iId = 1;
             rescued->m_pData->m_iGrade = CharacterManager::kGradeMutant;
             c->m_lRescueCharacter = {rescued};
             InventoryManager::GetInst().m_lItemInventory.clear();
         },
         [&] {
             EXPECT_FALSE(Holds(player.m_lExploreWaitList, 106));
             const auto& inventory = InventoryManager::GetInst().m_lItemInventory;
             EXPECT_TRUE(std::any_of(inventory.begin(), inventory.end(), [](const auto& s) { return s->m_iSrl == 301 && s->m_iCount == 2; }));
             EXPECT_TRUE(Holds(player.m_lWaitCharacterList, 1)) << "the rescued mutant waits outside";
             EXPECT_TRUE(Find(player.m_lCharacterList, 106)->m_lRescueCharacter.empty());
         }},
        // The waiting mutant goes into the selected free slot of the cure room, its task started.
        {3725,
         [&] {
             Select(player.m_lWaitCharacterList, 202);
             lobby->m_pSelectRoom = lobby->GetRoomById(3);
             ASSERT_NE(lobby->m_pSelectRoom.Get(), nullptr);
             static RoomManager::RoomSlotData slot;
             slot.m_iSlot = 2;
             lobby->m_pSelectSlot = &slot;
         },
         [&] {
             const auto floor = FloorById(3);
             ASSERT_TRUE(floor && floor->m_dWorkSlotList.count(2));
             EXPECT_EQ(floor->m_dWorkSlotList.at(2)->m_iId, 202);
             EXPECT_FALSE(Holds(player.m_lWaitCharacterList, 202));
             EXPECT_TRUE(Holds(player.m_lCharacterList, 202));
             EXPECT_EQ(Find(player.m_lCharacterList, 202)->m_iSlotStartTime, now);
         }},
        // One more cure step for the mutant in the cure slot, timed from now.
        {3850, [&] { Select(player.m_lCharacterList, 104)->m_iCureCount = 1; },
         [&] {
             const Citizen c = Find(player.m_lCharacterList, 104);
             EXPECT_EQ(c->m_iCureCount, 2);
             EXPECT_EQ(c->m_iSlotStartTime, now);
         }},
        // The cured mutant becomes a citizen of its level's gen row and waits outside.
        {4050, [&] { Select(player.m_lCharacterList, 104); },
         [&] {
             EXPECT_FALSE(Holds(player.m_lCharacterList, 104));
             const Citizen c = Find(player.m_lWaitCharacterList, 104);
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->m_pData->m_iGrade, CharacterManager::kGradeCitizen);
             EXPECT_GT(c->m_iHp, 0);
             EXPECT_FALSE(FloorById(3)->m_dWorkSlotList.count(1)) << "out of its cure slot";
         }},
        // The waiting citizen moves in, and the next step waits 2 s.
        {4450, [&] { Select(player.m_lWaitCharacterList, 201); },
         [&] {
             EXPECT_TRUE(Holds(player.m_lCharacterList, 201));
             EXPECT_FALSE(Holds(player.m_lWaitCharacterList, 201));
             EXPECT_EQ(TutorialManager::Instance()->GetNextStep(), 4500);
             EXPECT_TRUE(TutorialManager::Instance()->HasDelayedStep());
         }},
        // Last, as its handler loads the run: the run starts for the selected citizen on map 100,
        // its HP from the record, in the explore-wait list, the last map and the player's
        // selection set, a normal run without the prepare buffs a run before chose.
        {950,
         [&] {
             Select(player.m_lCharacterList, 107)->m_iHp = 33;
             MapManager::GetInst().SetNowSelectMap(100);
             MapManager::GetInst().selectPlayType = MapManager::kPlayTower;
             BuffManager::GetInst().m_lSelectPrepareBuffIds = {1, 4};
         },
         [&] {
             const Citizen c = Find(player.m_lCharacterList, 107);
             EXPECT_EQ(c->m_iExploreWaitType, 2);
             EXPECT_TRUE(Holds(player.m_lExploreWaitList, 107));
             EXPECT_EQ(c->m_iLastQuestId, 100);
             EXPECT_EQ(c->m_iHp, 33);
             EXPECT_EQ(player.m_pSelectCharacter, c);
             EXPECT_EQ(MapManager::GetInst().selectPlayType, MapManager::kPlayNormal);
             EXPECT_TRUE(BuffManager::GetInst().m_lSelectPrepareBuffIds.empty());
             EXPECT_FALSE(player.m_isChallengeExplore);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.given();
        Run(c.step);
        c.expect();
    }
    for (const auto& r : m_server.Requests()) EXPECT_EQ(r.Key().find("play/"), std::string::npos) << r.Key() << " was sent";
}

// The whole shelter at step 4500: the carried floors, in any order, are opened from the lowest
// number up, each adding the view of the next; the controls and the scroll are locked while the
// camera goes up, down and rests; then the next step runs.
TEST_F(TutorialAnswersTest, TheWholeShelterOpensFloorByFloorAndThePanEndsInTheNextStep) {
    TutorialManager::Instance()->SetEnable(false);  // the lobby's start would run the first step
    SetFloors(2, true);
    lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    auto& floors = RoomManager::GetInst().m_lRoomFloorData;
    std::reverse(floors.begin(), floors.end());
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetEnable(true);
    Run(4500);
    for (const auto& floor : floors) {
        EXPECT_FALSE(floor->m_isLock) << floor->m_iNowFloor;
        EXPECT_NE(lobby->GetRoomByNowFloor(floor->m_iNowFloor), nullptr) << floor->m_iNowFloor;
    }
    EXPECT_TRUE(lobby->m_isRoomScrollLock);
    EXPECT_FALSE(TutorialScript::UiPart("BasicPanel/BelowMenus/MenuPopupBtn")->GetComponent<engine::UiButton>()->Enabled());
    EXPECT_EQ(tutorial->GetNextStep(), 4550);
    int frames = 0;
    while (tutorial->GetNowStep() == 4500 && frames < 400) {
        engine::FrameLoop::Tick(0.02f);
        ++frames;
    }
    EXPECT_NEAR(frames * 0.02f, 5.0f, 0.1f) << "up in 1 s, down in 3 s, 1 s of rest";
    EXPECT_EQ(tutorial->GetNowStep(), 4550) << "the pan's end runs the next step";
}
