// The rules of work slots, cure rooms and banishment by table: the ruby price of a speed-up, the
// slots a level opens, a workshop's production and a rest room's cure, a mutant's cure state
// (a missing cure step included), the move-in pick over cure floors, the mutant sort, the banish
// draws and gauge, and when banishing all asks twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "citizens/BanishRules.h"
#include "citizens/MutationCureRules.h"
#include "citizens/RoomSlotRules.h"
#include "citizens/RubyAccel.h"
#include "data/SampleBundleFixture.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"

namespace {

using Own = CharacterManager::CharacterOwn;
using Floor = RoomManager::RoomFloorData;
// The rules take the current time as an argument, so a fixed value makes every remaining time
// exact. It is larger than the longest elapsed time used (5000), which keeps start times positive,
// and it fits the 32-bit start field.
constexpr std::int64_t kNow = 1'000'000;

class RoomSlotRulesTest : public SampleBundleFixture {
protected:
    // A fatal failure inside LoadAll would only leave LoadAll itself; the macro carries it on, so
    // no test runs on half-loaded tables.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    // Builds a record outside the manager's lists. Grade 2 is a citizen and grade 1 a mutant, and
    // the defaults describe one that is unpolluted and not rare. The data part is written to at
    // once, so Own must create it itself.
    static std::shared_ptr<Own> Character(std::int32_t srl, std::int32_t grade, std::int32_t pollution = 0,
                                          std::string name = "", std::int32_t job = 0, std::int32_t rare = 1) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = grade;
        own->m_pData->m_iStartPollutionLevel = pollution;
        own->m_pData->m_strName = std::move(name);
        own->m_pData->m_iJobId = job;
        own->m_pData->m_iRareType = rare;
        return own;
    }
    // A floor of that room at that level; slots lists the occupied slot numbers.
    static std::shared_ptr<Floor> MakeFloor(std::int32_t id, std::int32_t roomId, std::int32_t level, bool locked,
                                            std::vector<std::int32_t> slots = {}) {
        auto floor = std::make_shared<Floor>();
        floor->m_iId = id;
        floor->m_iShelterRoomId = roomId;
        floor->m_iLevel = level;
        floor->m_isLock = locked;
        // The key is the slot number and the occupant's serial is 900 plus it, so slot 2 holds
        // 902. Slots not listed get no entry at all and count as free.
        for (const std::int32_t slot : slots) floor->m_dWorkSlotList[slot] = Character(900 + slot, 1, 1);
        return floor;
    }
    // Each entry is read without a check, so the list must not contain null.
    static std::vector<std::int32_t> Srls(const std::vector<std::shared_ptr<Own>>& list) {
        std::vector<std::int32_t> srls;
        for (const auto& own : list) srls.push_back(own->m_iId);
        return srls;
    }
};

// The table follows ruby * (left / step + 1) with whole-number division: 901 s at 300 s a step is
// 3 + 1 = 4 steps, times 5 makes 20.
TEST_F(RoomSlotRulesTest, ASpeedUpCostsOneStepPerStartedStepAndAZeroStepCostsOne) {
    struct Case {
        std::int32_t ruby, step;
        std::int64_t left;
        std::int32_t price;
    };
    // An exact multiple already pays for the next step, so 299 s cost 1 and 300 s cost 2. Overdue
    // time never makes it cheaper than one step: -10 / 300 is cut to 0, which leaves the price at
    // 2.
    const Case cases[] = {
        {1, 300, 1, 1},   {1, 300, 299, 1}, {1, 300, 300, 2}, {1, 600, 599, 1}, {1, 600, 600, 2},
        {1, 600, 601, 2}, {5, 300, 901, 20}, {3, 0, 5000, 3},  // a step constant of 0 divides to 0
        {2, 300, -10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.left));
        EXPECT_EQ(RubyAccel::Price(c.ruby, c.step, c.left), c.price);
    }
}

TEST_F(RoomSlotRulesTest, OnlyTheSlotsOfTheFloorsLevelRowAreOpen) {
    struct Case {
        std::int32_t room, level, slot;
        bool open;
    };
    // A slot is open only if the level's row names it: room 2 gains slot 2 at level 2, while level
    // 9 has no row and so closes even slot 1.
    const Case cases[] = {
        {2, 1, 1, true}, {2, 1, 2, false}, {2, 2, 2, true}, {2, 9, 1, false},  // no level row
        {5, 2, 2, false}, {6, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + "/" + std::to_string(c.level) + "/" + std::to_string(c.slot));
        EXPECT_EQ(RoomSlotRules::IsSlotOpen(*MakeFloor(1, c.room, c.level, false), c.slot), c.open);
    }
}

TEST_F(RoomSlotRulesTest, AWorkshopItemIsReadyOnceItsNeedTimeHasPassed) {
    using P = RoomSlotRules::Production;
    auto worker = Character(1, 2);
    worker->m_iProductItemRecipeId = 1;  // 600 s, item 302
    // The recipe alone does not make a production; until the slot is marked as started, the state
    // stays None.
    EXPECT_EQ(RoomSlotRules::ProductionOf(*worker, kNow).state, P::None);
    worker->m_isSlotStart = true;
    struct Case {
        std::int64_t since;
        P state;
        std::int64_t left;
        std::int32_t price;
    };
    // Ready starts at exactly 600 s and costs nothing, and the time left stops at 0 however long
    // ago that was. While running, 300 s left cost 300 / 300 + 1 = 2 and 600 s cost 3.
    const Case cases[] = {{600, P::Ready, 0, 0}, {5000, P::Ready, 0, 0}, {599, P::Running, 1, 1}, {300, P::Running, 300, 2}, {0, P::Running, 600, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since);
        worker->m_iSlotStartTime = static_cast<std::int32_t>(kNow - c.since);
        const auto view = RoomSlotRules::ProductionOf(*worker, kNow);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.secondsLeft, c.left);
        EXPECT_EQ(view.price, c.price);
        EXPECT_EQ(view.itemId, 302);
        if (c.state == P::Running) {
            // The slider shows the share still to wait, not the share done: it is 1 at the start
            // and 0.5 with 300 s left.
            EXPECT_FLOAT_EQ(view.slider, static_cast<float>(c.left) / 600.0f);
        }
    }
    // The slot is still marked as started here, so None can only come from the unknown recipe.
    worker->m_iProductItemRecipeId = 999;  // a recipe the tables lack: no production shown
    EXPECT_EQ(RoomSlotRules::ProductionOf(*worker, kNow).state, P::None);
}

TEST_F(RoomSlotRulesTest, ARestingCitizenCountsDownThePointsItMissesUntilFull) {
    auto worker = Character(1, 2);
    const std::int32_t max = CharacterManager::GetInst().GetMaxHp(*worker);
    // Guards the subtraction below: the citizen must be able to miss 10 points and still have some
    // left.
    ASSERT_GT(max, 10);
    worker->m_iHp = max;
    EXPECT_TRUE(RoomSlotRules::HpCureOf(*worker, kNow).full);
    // Ten missing points at 30 s each take 300 s, and that costs 300 / 300 + 1 = 2 rubies.
    worker->m_iHp = max - 10;  // 30 s a point, 300 s a ruby
    worker->m_iSlotStartTime = static_cast<std::int32_t>(kNow);
    auto cure = RoomSlotRules::HpCureOf(*worker, kNow);
    EXPECT_FALSE(cure.full);
    EXPECT_EQ(cure.secondsLeft, 300);
    EXPECT_EQ(cure.price, 2);
    // A single second later 299 s remain, which drops below a full ruby step and brings the price
    // down to 1.
    cure = RoomSlotRules::HpCureOf(*worker, kNow + 1);
    EXPECT_EQ(cure.secondsLeft, 299);
    EXPECT_EQ(cure.price, 1);
}

TEST_F(RoomSlotRulesTest, ACureStepRunsUntilItsTimeAndAMissingStepCountsAsFinished) {
    using C = MutationCureRules::CureState;
    auto mutant = Character(1, 1, 3);
    mutant->m_iCureCount = 1;  // step 2: 1800 s
    struct Case {
        std::int64_t since;
        C state;
        std::int64_t left;
        std::int32_t price;
    };
    // The whole step of 1800 s costs 1800 / 300 + 1 = 7. Finished means that this one step's time
    // is up, while Complete is kept for a mutant with no step left.
    const Case cases[] = {{1800, C::Finished, 0, 0}, {1799, C::Running, 1, 1}, {1500, C::Running, 300, 2}, {0, C::Running, 1800, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since);
        mutant->m_iSlotStartTime = static_cast<std::int32_t>(kNow - c.since);
        const auto view = MutationCureRules::CureOf(*mutant, kNow);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.secondsLeft, c.left);
        EXPECT_EQ(view.price, c.price);
        EXPECT_EQ(view.missingStep, 0);
    }
    // Three cures match the start level of 3. The start time is set to now, so a step would still
    // be running if the count were not looked at first.
    mutant->m_iCureCount = 3;  // every step done, whatever the start time
    mutant->m_iSlotStartTime = static_cast<std::int32_t>(kNow);
    EXPECT_EQ(MutationCureRules::CureOf(*mutant, kNow).state, C::Complete);

    // This edits the manager's own table, not a copy. It comes last because the cases above need
    // the row of step 2.
    auto& steps = CharacterManager::GetInst().m_lMutationCureDataList;
    std::erase_if(steps, [](const auto& row) { return row.m_iCureCnt == 2; });
    // Back at one cure the next step is 2, the row just removed. The start time is still now, so
    // with the row present this would be Running with 1800 s left; without it the step is Finished
    // and its number is reported.
    mutant->m_iCureCount = 1;
    const auto view = MutationCureRules::CureOf(*mutant, kNow);
    EXPECT_EQ(view.state, C::Finished);
    EXPECT_EQ(view.missingStep, 2);
}

TEST_F(RoomSlotRulesTest, AWaitingMutantGoesToTheFirstFreeCureSlotInFloorAndSlotOrder) {
    using Why = MutationCureRules::NoSlot;
    // A reference to the live floor list, which FirstFreeCureSlot reads without arguments; each
    // case replaces its contents.
    auto& floors = RoomManager::GetInst().m_lRoomFloorData;
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Floor>> floors;
        std::int32_t floorId, slot;
        Why why;
    };
    // In the first case floor 1 is another kind of room, floor 2 is full and floor 3 is locked, so
    // floor 4 with its slot 2 is left. AllFull needs at least one unlocked cure room; with none
    // the reason is NoCureRoom.
    const Case cases[] = {
        {"second cure room", {MakeFloor(1, 2, 2, false), MakeFloor(2, 3, 2, false, {1, 2}), MakeFloor(3, 3, 2, true), MakeFloor(4, 3, 2, false, {1})}, 4, 2, Why::None},
        {"first open slot", {MakeFloor(5, 3, 2, false)}, 5, 1, Why::None},
        {"slot closed at level 1", {MakeFloor(6, 3, 1, false, {1})}, 0, 0, Why::AllFull},
        {"only locked cure rooms", {MakeFloor(7, 3, 2, true), MakeFloor(8, 4, 1, false)}, 0, 0, Why::NoCureRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        floors = c.floors;
        const auto pick = MutationCureRules::FirstFreeCureSlot();
        EXPECT_EQ(pick.why, c.why);
        // A pick without a floor or slot is read as 0, which is what the 0, 0 in the refused cases
        // stands for.
        EXPECT_EQ(pick.floor ? pick.floor->m_iId : 0, c.floorId);
        EXPECT_EQ(pick.slot ? pick.slot->m_iSlot : 0, c.slot);
    }
    EXPECT_EQ(MutationCureRules::NoSlotKey(Why::AllFull), "CURE_SHELTER_SLOT_LACK");
    EXPECT_EQ(MutationCureRules::NoSlotKey(Why::NoCureRoom), "CURE_SHELTER_UNLOCK");
}

TEST_F(RoomSlotRulesTest, MutantsSortByOneKeyInEitherDirection) {
    using T = MutationCureRules::SortType;
    using R = MutationCureRules::SortRank;
    const std::vector<std::shared_ptr<Own>> list = {Character(1, 1, 2, "Bo", 3), Character(2, 1, 3, "Al", 1), Character(3, 1, 1, "Cy", 2)};
    struct Case {
        T type;
        R rank;
        std::vector<std::int32_t> order;
    };
    // Up puts the highest value first: pollution 3, 2, 1 gives serials 2, 1, 3, and names run from
    // Cy to Al. A type outside the known ones leaves the order as it was.
    const Case cases[] = {
        {T::PollutionLevel, R::Up, {2, 1, 3}}, {T::PollutionLevel, R::Down, {3, 1, 2}}, {T::Name, R::Up, {3, 1, 2}},
        {T::Name, R::Down, {2, 1, 3}},         {T::Job, R::Up, {1, 3, 2}},              {static_cast<T>(0), R::Up, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.rank));
        // Sort works in place, so each case starts from a fresh copy in the order 1, 2, 3.
        auto sorted = list;
        MutationCureRules::Sort(sorted, c.type, c.rank);
        EXPECT_EQ(Srls(sorted), c.order);
    }
}

TEST_F(RoomSlotRulesTest, PointsBuyWholeDrawsAndFillTheGaugeAndAZeroConstantGivesZero) {
    // Only whole draws count, so 250 points at 100 each give 2 and 99 give none. A cost of 0 is
    // answered with 0 instead of being divided by.
    EXPECT_EQ(BanishRules::Draws(250, 100), 2);
    EXPECT_EQ(BanishRules::Draws(99, 100), 0);
    EXPECT_EQ(BanishRules::Draws(250, 0), 0);
    EXPECT_FLOAT_EQ(BanishRules::Fill(150, 1000), 0.15f);
    EXPECT_FLOAT_EQ(BanishRules::Fill(150, 0), 0.0f);
}

TEST_F(RoomSlotRulesTest, BanishingAllAsksTwiceForARareOneOrAHeavilyPollutedOne) {
    auto& waiting = PlayerManager::GetInst().m_lWaitCharacterList;
    struct Case {
        std::vector<std::shared_ptr<Own>> waiting;
        bool citizens, mutants;
    };
    // The first case sits just below both limits: pollution 2 and rare type 1 do not warn, while
    // pollution 3 and rare type 2 do. Each question looks at one of the two values across the
    // whole waiting list, whatever the grade.
    const Case cases[] = {
        {{Character(1, 2, 0), Character(2, 1, 2)}, false, false},
        {{Character(1, 2, 0), Character(2, 1, 2, "", 0, 2)}, true, false},  // a rare mutant warns for citizens too
        {{Character(1, 2, 3), Character(2, 1, 1)}, false, true},            // so does a citizen's pollution for mutants
    };
    for (const Case& c : cases) {
        waiting = c.waiting;
        EXPECT_EQ(BanishRules::AllCitizensNeedWarning(), c.citizens);
        EXPECT_EQ(BanishRules::AllMutantsNeedWarning(), c.mutants);
    }
    // The serials keep the list's order, are filtered by grade, and the empty entry at the end is
    // passed over.
    waiting = {Character(5, 2), Character(6, 1), Character(7, 2), nullptr};
    EXPECT_EQ(BanishRules::WaitingSerials(CharacterManager::kGradeCitizen), (std::vector<std::int32_t>{5, 7}));
    EXPECT_EQ(BanishRules::WaitingSerials(CharacterManager::kGradeMutant), (std::vector<std::int32_t>{6}));
}

}  // namespace
