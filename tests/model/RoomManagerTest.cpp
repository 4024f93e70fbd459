// The shelter on the sample bundle: production timing and amounts (with and without a bonus event),
// unlock checks and costs, the gate's HP, and the floor answers with their work slots.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "model/AnswerText.h"
#include "data/json/JsonTextParser.h"
#include "engine/core/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "model/BonusEventManager.h"
#include "model/InventoryManager.h"
#include "model/MissionManager.h"
#include "model/OwnShelterView.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "model/SignedInGames.h"
#include "platform/Services.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// Records the clips the floor answers play.
class FakeSound : public engine::Component, public RoomManager::SoundHost {
public:
    void PlayShot(std::string_view clip) override { clips.emplace_back(clip); }
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    std::vector<std::string> clips;
};

// The lobby's floor views, by floor number.
class FakeLobby : public engine::Component, public RoomManager::SceneHost {
public:
    // Answers with itself for every floor, so a test can compare the pointer it gets back and read
    // from asked which floor was wanted.
    engine::Component* GetRoomByNowFloor(std::int32_t nowFloor) override {
        asked.push_back(nowFloor);
        return this;
    }
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    std::vector<std::int32_t> asked;
};

// Sample floors: 1 gate (room 1), 2 gold room (room 2: job 1, production by Con), 3 cure room,
// 4 living room (needs 2 citizens of job 1), 5 workshop (needs item 102), 6 train (needs both).
class Shelter : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        ShowOwnShelter();
        m_warnings.clear();  // no lobby scene to load
    }
    static RoomManager& rooms() { return RoomManager::GetInst(); }
    static PlayerManager& player() { return PlayerManager::GetInst(); }
    // Hands out the manager's live record, not a copy, so a test that writes a level, lock or slot
    // through it changes what the manager computes next.
    static std::shared_ptr<RoomManager::RoomFloorData> Floor(std::int32_t id) { return rooms().GetRoomFloorData(id); }
    // Flips the lock flag alone: no cost is spent, no mission counts and the level stays as it
    // was.
    static void Unlock(std::initializer_list<std::int32_t> ids) {
        for (const std::int32_t id : ids) Floor(id)->m_isLock = false;
    }
    // Builds a citizen with all four stats at 1 and appends it to the player's inside list, or to
    // the given list instead. HP is not set here. The returned pointer is the one in the list, so
    // tests can compare identity.
    static std::shared_ptr<Own> Citizen(std::int32_t srl, std::int32_t job = 0, std::int32_t grade = CharacterManager::kGradeCitizen,
                                        PlayerManager::CharacterList* list = nullptr) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = grade;
        own->m_pData->m_iJobId = job;
        own->m_pData->m_iCon = own->m_pData->m_iDex = own->m_pData->m_iStr = own->m_pData->m_iLuck = 1;
        (list ? *list : player().m_lCharacterList).push_back(own);
        return own;
    }
};

}  // namespace

// The last row also serves counts that have no row of their own: both 7 and 0 give 900 seconds.
// The icon samples fit one icon plus one for each full 100 gold, so 250 gives 3.
TEST_F(Shelter, ProductionTimingAndCoinIcons) {
    // "product_cnts": (1, 60), (2, 120), (3, 240), (4, 480), (5, 900).
    for (const auto& [count, seconds] : {std::pair{1, 60}, std::pair{2, 120}, std::pair{5, 900}, std::pair{7, 900}, std::pair{0, 900}})
        EXPECT_EQ(rooms().GetCreateGoldTime(count), seconds) << count;
    for (const auto& [gold, icons] : {std::pair{0, 1}, std::pair{99, 1}, std::pair{100, 2}, std::pair{250, 3}})
        EXPECT_EQ(RoomManager::GetGoldIconCnt(gold), icons) << gold;
}

TEST_F(Shelter, ProductionAmountsWithAndWithoutABonusEvent) {
    Unlock({2, 4});
    const auto worker = Citizen(1, 1);
    worker->m_pData->m_iCon = 5;
    // Full HP is what earns the 10 happiness in the sum below, and Citizen leaves HP unset.
    worker->m_iHp = CharacterManager::GetInst().GetMaxHp(*worker);
    Floor(2)->m_dWorkSlotList[1] = worker;
    Floor(4)->m_dWorkSlotList[1] = Citizen(2, 1);  // a living room produces nothing
    // Level 1 gives 20; Con 5 gives 5; happiness 50 + 5 (its job's room) + 1 (room level) + 10
    // (full HP) = 66 gives 5; citizen level 1 gives 1.
    EXPECT_EQ(rooms().GetProductionAmount(*Floor(2)), 31);
    EXPECT_EQ(rooms().GetTotalProductionAmount(), 31);

    auto& events = BonusEventManager::Instance()->list_EventItem;
    // Start and end times of 0 do not keep an event from applying, as the production event added
    // next shows.
    events.push_back({.srl = 1, .eventType = BonusEventType::EXPLORE_GOLD, .value = 3, .startTime = 0, .endTime = 0});
    EXPECT_EQ(rooms().GetTotalProductionAmount(), 31) << "an event of another kind";
    events.push_back({.srl = 2, .eventType = BonusEventType::PRODUCTION_COIN, .value = 1.5f, .startTime = 0, .endTime = 0});
    events.push_back({.srl = 3, .eventType = BonusEventType::PRODUCTION_COIN, .value = 2, .startTime = 0, .endTime = 0});
    // 31 x 1.5 = 46.5, which becomes 47. Taking the later event would give 62, and applying both
    // would give more still.
    EXPECT_EQ(rooms().GetTotalProductionAmount(), 47) << "31 x 1.5 rounded up, by the first event of the kind";

    // The sum is now 30 + 5 + 5 + 1 = 41, with happiness at 50 + 5 + 2 + 10 = 67.
    Floor(2)->m_iLevel = 2;  // 30 gold, room level +2 happiness: rate 67, still 5
    EXPECT_EQ(rooms().GetProductionAmount(*Floor(2)), 41);
    // The worker is still in the slot, so the lock alone takes the floor out of the total.
    Floor(2)->m_isLock = true;
    EXPECT_EQ(rooms().GetTotalProductionAmount(), 0);
}

TEST_F(Shelter, UnlockConditionsOfJobsAndItems) {
    // IsFloorUnlock tells whether a floor can be unlocked now, not whether it is open. That is why
    // it turns false once the floor is unlocked.
    EXPECT_TRUE(rooms().IsFloorUnlock(*Floor(3))) << "a locked floor without conditions";
    Unlock({3});
    EXPECT_FALSE(rooms().IsFloorUnlock(*Floor(3))) << "already unlocked";

    // Floor 4 needs two citizens of job 1. Of these three, one is a mutant and one has job 2, so a
    // single one counts.
    Citizen(1, 1);
    Citizen(2, 1, CharacterManager::kGradeMutant);
    Citizen(3, 2);
    EXPECT_FALSE(rooms().IsFloorUnlock(*Floor(4))) << "one citizen of job 1; mutants do not count";
    Citizen(4, 1, CharacterManager::kGradeCitizen, &player().m_lWaitCharacterList);
    EXPECT_FALSE(rooms().IsFloorUnlock(*Floor(4))) << "waiting citizens do not count";
    // Serials 1 and 5 now make the two that are needed.
    Citizen(5, 1);
    EXPECT_TRUE(rooms().IsFloorUnlock(*Floor(4)));

    InventoryManager& inventory = InventoryManager::GetInst();
    inventory.AddItems(ItemManager::MakeSerial(3, 102), 5);
    EXPECT_FALSE(rooms().IsFloorUnlock(*Floor(5))) << "item 102 with experience is another serial";
    inventory.AddItems(102, 1);
    EXPECT_TRUE(rooms().IsFloorUnlock(*Floor(5)));
    // The job condition is met by the citizens above and the item condition by the one stack.
    // Floors 5 and 6 both pass on a single item because the check spends nothing.
    EXPECT_TRUE(rooms().IsFloorUnlock(*Floor(6)));
    EXPECT_EQ(player().GetGold(), 0) << "gold is the caller's test";
}

TEST_F(Shelter, UnlockingSpendsTheItemConditions) {
    InventoryManager& inventory = InventoryManager::GetInst();
    inventory.AddItems(102, 1);
    // The answer names just the floor. What is taken from the inventory comes from that floor's
    // own unlock conditions.
    rooms().ParseUnlockFloorData(*Answer(R"({"unlockId":5})"));
    EXPECT_FALSE(Floor(5)->m_isLock);
    EXPECT_EQ(Floor(5)->m_iLevel, 1);
    EXPECT_EQ(inventory.GetItem(102), nullptr) << "a cost equal to the stack removes it";

    // Floor 6 costs one item of the three, leaving 2. It opens although this test has no citizens,
    // so applying the answer does not check the job condition again.
    inventory.AddItems(102, 3);
    rooms().ParseUnlockFloorData(*Answer(R"({"unlockId":6})"));
    EXPECT_FALSE(Floor(6)->m_isLock);
    ASSERT_TRUE(inventory.GetItem(102));
    EXPECT_EQ(inventory.GetItem(102)->m_iCount, 2) << "the job condition costs nothing";

    // Cleared so that the count below covers the unknown floor 77 alone.
    m_warnings.clear();
    rooms().ParseUnlockFloorData(*Answer(R"({"unlockId":77})"));
    EXPECT_EQ(m_warnings.size(), 1u);
}

TEST_F(Shelter, UpgradesRecomputeTheGateHpAndCountMissions) {
    // The last entry has a level but no floor id, so it changes no floor, and floor 3 stays
    // locked.
    const auto floors = TovikJson::JsonTextParser().Parse(R"([{"shelterFloorId":1,"level":1},{"shelterFloorId":2,"level":2},{"level":3}])");
    RoomManager::ParseRoomsData(floors->GetValue().AsList(), rooms().m_lRoomFloorData);
    EXPECT_FALSE(Floor(2)->m_isLock);
    EXPECT_EQ(Floor(2)->m_iLevel, 2);
    EXPECT_TRUE(Floor(3)->m_isLock);
    // The HP is a sum over open floors: 100 from the gate at level 1 and 20 from floor 2 at level
    // 2.
    EXPECT_EQ(rooms().GetGateHp(), 100 + 20) << "the unlocked floors' level rows";
    EXPECT_EQ(rooms().GetLastOpenFloor(), 2);
    EXPECT_EQ(rooms().GetCitizenMaxCount(), 2);
    // An argument of 0 counts every open floor, here 1 and 2. An argument of 2 narrows the count
    // to one.
    EXPECT_EQ(rooms().GetFloorUnlockCount(0), 2);
    EXPECT_EQ(rooms().GetFloorUnlockCount(2), 1);
    EXPECT_TRUE(rooms().isCreateRoomCheck());

    using Type = MissionManager::MissionType;
    const auto mission = [](std::int32_t id, Type type, std::int32_t ref) {
        auto m = std::make_shared<MissionManager::MissionData>();
        m->m_iId = id;
        m->m_eMissionType = type;
        m->m_iMissionRefId = ref;
        m->m_iMissionRef = 5;
        PlayerManager::GetInst().m_pMissionList.push_back(m);
        return m;
    };
    const auto gate = mission(1, Type::SpecificStructure, 1);
    const auto other = mission(2, Type::SpecificStructure, 2);
    const auto total = mission(3, Type::TotalStructure, 0);

    EXPECT_FALSE(rooms().IsRoomMaxLevel(*Floor(1)));
    // The new level comes from the answer, but which floor it belongs to is known from the request
    // alone, so both must be passed.
    rooms().ParseUpgradeFloorData(*Answer(R"({"level":2})"), Request(R"({"id":1})"));
    EXPECT_EQ(Floor(1)->m_iLevel, 2);
    EXPECT_TRUE(rooms().IsRoomMaxLevel(*Floor(1)));
    // The gate's level 2 row gives 200 in place of 100, while floor 2 still adds its 20. The
    // upgrade must refresh the stored HP in both managers.
    EXPECT_EQ(player().m_iGateHP, 200 + 20);
    EXPECT_EQ(SceneTransManager::GetInst().GetGateHp(), 200 + 20) << "the lobby's carried gate HP too";
    // The mission for structure 1 and the total one each advance by one. The mission for structure
    // 2 does not, so two are queued for reporting.
    EXPECT_EQ(gate->m_iProgress, 1);
    EXPECT_EQ(other->m_iProgress, 0);
    EXPECT_EQ(total->m_iProgress, 1);
    EXPECT_EQ(MissionManager::GetInst().m_pReservMissionList.size(), 2u) << "server type 0 reports every count";
}

TEST_F(Shelter, SlotEntryByRoomType) {
    Unlock({2, 3, 5, 6});
    const auto worker = Citizen(11);
    const auto mutant = Citizen(12, 0, CharacterManager::kGradeMutant, &player().m_lWaitCharacterList);
    // Builds an entry answer for a citizen, floor and slot. The start time is fixed so that it can
    // be checked on the citizen afterwards.
    const auto entry = [](std::int32_t srl, std::int32_t floor, std::int32_t slot) {
        return Answer(R"({"onEntryCharacter":{"srl":)" + std::to_string(srl) + R"(,"data":{"shelterFloorId":)" + std::to_string(floor) +
                      R"(,"shelterRoomTaskStartTs":1700000000,"shelterRoomSlot":)" + std::to_string(slot) + "}}}");
    };

    rooms().ParseFloorSlotEntry(*entry(11, 2, 1));
    EXPECT_EQ(Floor(2)->m_dWorkSlotList.at(1), worker);
    EXPECT_TRUE(worker->m_isSlotStart);
    EXPECT_EQ(worker->m_iSlotStartTime, 1700000000);
    EXPECT_EQ(rooms().GetIsCharacterFloorData(11), Floor(2));

    // The citizen still holds a slot on floor 2. Entering floor 5 must clear that slot and also
    // turn off the start flag set by the first entry.
    rooms().ParseFloorSlotEntry(*entry(11, 5, 1));
    EXPECT_FALSE(worker->m_isSlotStart) << "a workshop task starts with its recipe";
    EXPECT_EQ(Floor(5)->m_dWorkSlotList.at(1), worker);
    EXPECT_TRUE(Floor(2)->m_dWorkSlotList.empty()) << "one slot a citizen";

    // The cure room may take a citizen from the waiting list. The same record changes lists, so it
    // must vanish from one and appear at the end of the other.
    rooms().ParseFloorSlotEntry(*entry(12, 3, 2));
    EXPECT_EQ(Floor(3)->m_dWorkSlotList.at(2), mutant);
    EXPECT_TRUE(mutant->m_isSlotStart);
    EXPECT_TRUE(player().m_lWaitCharacterList.empty());
    EXPECT_EQ(player().m_lCharacterList.back(), mutant) << "the cured-to-be mutant moves inside, last";

    rooms().ParseFloorSlotEntry(*entry(11, 6, 1));
    EXPECT_TRUE(Floor(6)->m_dWorkSlotList.empty()) << "a train has no work slots";
    rooms().ParseFloorSlotEntry(*entry(99, 2, 1));
    EXPECT_TRUE(Floor(2)->m_dWorkSlotList.empty()) << "a serial in neither list";
    // Serial 14 does exist but waits outside, so this differs from the unknown serial 99 above.
    // The type of the room decides whether the waiting list counts.
    Citizen(14, 0, CharacterManager::kGradeCitizen, &player().m_lWaitCharacterList);
    rooms().ParseFloorSlotEntry(*entry(14, 2, 2));
    EXPECT_TRUE(Floor(2)->m_dWorkSlotList.empty()) << "a gold room takes no one from the waiting list";
    // No expectation is tied to this call: it has to return normally when the answer lacks
    // onEntryCharacter.
    rooms().ParseFloorSlotEntry(*Answer(R"({})"));

    const auto other = Citizen(13);
    // Slot 1 of floor 5 was given to the worker above, and the new entry must take it over.
    rooms().ParseFloorSlotEntry(*entry(13, 5, 1));
    EXPECT_EQ(Floor(5)->m_dWorkSlotList.at(1), other);
    EXPECT_FALSE(worker->m_isSlotStart) << "the one it displaced stops";
}

TEST_F(Shelter, SlotExitUpdatesTheCitizenAndReportsTheLeaderboards) {
    SignInToGameServices();
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<FakeSound>();
    Unlock({2, 4});
    const auto resting = Citizen(21);
    resting->SetExp(50);
    // The pending gains start at non-zero values so that their reset to 0 on leaving the slot can
    // be seen.
    resting->m_iPlusExp = 7;
    resting->m_iPlusHp = 9;
    resting->m_isSlotStart = true;
    Floor(4)->m_dWorkSlotList[2] = resting;
    const auto working = Citizen(22);
    working->SetExp(320);
    Floor(2)->m_dWorkSlotList[1] = working;

    // The citizen is found by the serial in the request. The hp and exp in the answer replace the
    // old values and are not added: exp goes from 50 to 320, not 370.
    rooms().ParseFloorSlotExit(*Answer(R"({"onCharacter":{"hp":95,"exp":320,"shelterRoomTaskStartTs":1700000100}})"),
                               Request(R"({"isDirect":false,"characterSrl":21,"onAccelIfEffect":null})"));
    EXPECT_EQ(sound->clips, std::vector<std::string>{"etc-sound0005"});
    EXPECT_TRUE(Floor(4)->m_dWorkSlotList.empty());
    EXPECT_FALSE(resting->m_isSlotStart);
    EXPECT_EQ(resting->m_iHp, 95);
    EXPECT_EQ(resting->m_iPlusHp, 0);
    EXPECT_EQ(resting->GetExp(), 320);
    EXPECT_EQ(resting->m_iPlusExp, 0);
    EXPECT_EQ(resting->m_iSlotStartTime, 1700000100);
    using Event = platform::OfferWallService::Event;
    // Exp 320 is level 3, above the level at 50, so one event is sent and it names the level
    // reached.
    EXPECT_EQ(platform::Services::OfferWall().Events(), (std::vector<Event>{{"", "CitizenLevelUp", "Type_ShelterEntry,Level_3", "", 0}}));
    EXPECT_EQ(platform::Services::Games().Calls(), (std::vector<std::string>{"ReportScore board3", "ReportScore board4"}));

    platform::Services::Games().ClearCalls();
    // Exp goes from 320 to 330 within the same level, so no second event follows. The answer also
    // leaves out hp.
    rooms().ParseFloorSlotExit(*Answer(R"({"onCharacter":{"exp":330,"shelterRoomTaskStartTs":0}})"),
                               Request(R"({"isDirect":true,"characterSrl":22,"onAccelIfEffect":null})"));
    EXPECT_EQ(sound->clips.size(), 1u) << "the cure sound is for living rooms only";
    EXPECT_EQ(working->m_iHp, 0) << "no hp key, no change";
    EXPECT_EQ(platform::Services::OfferWall().Events().size(), 1u) << "no level gained";

    // Put back into the slot so that the removal has both a slot and a list entry to clear.
    Floor(2)->m_dWorkSlotList[1] = working;
    platform::Services::Games().ClearCalls();
    // An answer with onRemoveCharacterSrl takes the citizen off the player's list for good. It has
    // no onCharacter block, yet both scores are still reported.
    rooms().ParseFloorSlotExit(*Answer(R"({"onRemoveCharacterSrl":22})"), Request(R"({"isDirect":true,"characterSrl":22})"));
    EXPECT_EQ(player().m_lCharacterList, (PlayerManager::CharacterList{resting}));
    EXPECT_TRUE(Floor(2)->m_dWorkSlotList.empty());
    EXPECT_EQ(platform::Services::Games().Calls().size(), 2u) << "reported in every case";
}

TEST_F(Shelter, RandomFloorAndGateRoom) {
    // A fixed seed makes the draws repeatable from run to run.
    engine::Random::Seed(7);
    EXPECT_EQ(rooms().GetRandomFloor(), 0) << "no unlocked floor";
    Unlock({1});
    EXPECT_EQ(rooms().GetRandomFloor(), 0) << "never floor 1";
    Unlock({2, 4});
    // Floors 1, 2 and 4 are open. The loop proves that floor 1 is not drawn in these tries, but
    // not that both others turn up.
    for (int i = 0; i < 20; ++i) {
        const std::int32_t floor = rooms().GetRandomFloor();
        EXPECT_TRUE(floor == 2 || floor == 4) << floor;
    }

    EXPECT_EQ(rooms().GetGateRoom(), nullptr) << "no lobby";
    auto* lobby = engine::GameObject::Create("SceneController")->AddComponent<FakeLobby>();
    EXPECT_EQ(rooms().GetGateRoom(), lobby);
    // The gate room is the view the lobby gives for floor 1, asked for once.
    EXPECT_EQ(lobby->asked, std::vector<std::int32_t>{1});
}

TEST_F(Shelter, TheLobbysFloorsAreTheCarriedOnes) {
    // A raid shows another shelter: records of its own made from the same floors.
    SceneTransManager::FloorList target;
    for (const auto& floor : rooms().m_lOriginalRoomFloorData) {
        // Each floor gets a new record, so unlocking one in target leaves the own shelter's floor
        // locked. The copy still shares its slotted citizens, which is why the slots are cleared.
        auto copy = std::make_shared<RoomManager::RoomFloorData>(*floor);
        copy->m_dWorkSlotList.clear();
        target.push_back(copy);
    }
    PlayerManager::CharacterList targetCitizens;
    target[3]->m_isLock = false;
    // The list is passed so that this citizen does not join the player's own.
    target[3]->m_dWorkSlotList[1] = Citizen(31, 0, CharacterManager::kGradeCitizen, &targetCitizens);
    // The own shelter gets an open, manned floor too. A lookup in the wrong list would then find
    // serial 32 or draw floor 2.
    Unlock({2});
    Floor(2)->m_dWorkSlotList[1] = Citizen(32);
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::eAttackerView, target, targetCitizens, nullptr, 50);

    EXPECT_EQ(rooms().GetIsCharacterFloorData(31), target[3]);
    EXPECT_EQ(rooms().GetIsCharacterFloorData(32), nullptr) << "the own shelter is not shown";
    engine::Random::Seed(3);
    // Only one floor is open in the list shown, so every draw has to return it whatever the seed.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rooms().GetRandomFloor(), target[3]->m_iNowFloor);
}
