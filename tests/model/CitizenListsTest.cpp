// The player's citizen lists on the sample bundle: a server's citizen array sorted into the lists,
// the work slots and the rescued lists; banishment from each list; and the device's lock list.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "engine/io/Settings.h"
#include "model/AnswerText.h"
#include "model/CharacterManager.h"
#include "model/CitizenJson.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "platform/JsonReader.h"
#include "platform/Services.h"

namespace {

using Own = CharacterManager::CharacterOwn;
using List = CharacterManager::CharacterList;

// Compares the serials of the player's lists, in order, with what a server's citizen array or a
// banishment should leave. ParseArray hands a whole array to ParseCharacterData, which fills the
// inside, expedition and waiting lists and the floors' work slots together; the banishing test
// then takes citizens out through ParseRemoveCharacterData and reads the same lists again. The
// lock test stands apart from the lists and works on one stored settings string.
std::vector<std::int32_t> Serials(const List& list) {
    std::vector<std::int32_t> serials;
    for (const auto& own : list) serials.push_back(own->m_iId);
    return serials;
}

// Sample floors by id: 1 gate, 2 gold room, 3 cure room, 4 living room, 5 workshop, 6 train.
class CitizenLists : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static PlayerManager& player() { return PlayerManager::GetInst(); }
    static CharacterManager& characters() { return CharacterManager::GetInst(); }
    static std::shared_ptr<RoomManager::RoomFloorData> Floor(std::int32_t id) { return RoomManager::GetInst().GetRoomFloorData(id); }
    // The player's lists and floors from the array's text.
    static void ParseArray(const std::string& array) {
        const auto value = platform::JsonReader::Read(array);
        // On failure this leaves only the helper, so the calling test goes on with unfilled lists.
        // The null check comes first because unreadable text may give no value.
        ASSERT_TRUE(value && value->IsList()) << array;
        PlayerManager& p = player();
        // Adds to the lists without clearing them: a second array in one test puts its citizens
        // behind those already there.
        CharacterManager::ParseCharacterData(value->AsList(), p.m_lCharacterList, p.m_lExploreWaitList, p.m_lWaitCharacterList,
                                             RoomManager::GetInst().m_lRoomFloorData);
    }
    static std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> events;
        // The record is not cleared here, so a comparison covers every event since the test began.
        for (const auto& event : platform::Services::OfferWall().Events()) events.push_back(event.name + " " + event.parameter1);
        return events;
    }
};

}  // namespace

TEST_F(CitizenLists, AnArrayIsSortedIntoTheListsSlotsAndRescuedLists) {
    ParseArray("[" + CitizenJson(3, R"({"isInside":false,"ownerSrl":1})") + ",5," +
               CitizenJson(1, R"({"shelterFloorId":5,"shelterRoomSlot":2})") + "," +
               CitizenJson(2, R"({"isInside":false})") + "," +
               CitizenJson(4, R"({"shelterFloorId":2,"shelterRoomSlot":1,"isExplore":true})") + "," +
               CitizenJson(6, R"({"shelterFloorId":5,"shelterRoomSlot":3,"itemRecipeId":1})") + "," +
               CitizenJson(7, R"({"isInside":false,"ownerSrl":99})") + "," + CitizenJson(8, R"({"name":null})") + "]");
    // Inside citizens keep the array's order. Serial 3 went to its owner, 2 waits outside, and 7
    // and 8 land in no list.
    EXPECT_EQ(Serials(player().m_lCharacterList), (std::vector<std::int32_t>{1, 4, 6}));
    EXPECT_EQ(Serials(player().m_lWaitCharacterList), std::vector<std::int32_t>{2});
    // Serial 4 is in the inside list as well; the expedition queue is an additional place, not an
    // alternative.
    EXPECT_EQ(Serials(player().m_lExploreWaitList), std::vector<std::int32_t>{4});
    const auto& first = player().m_lCharacterList[0];
    EXPECT_EQ(Serials(first->m_lRescueCharacter), std::vector<std::int32_t>{3}) << "listed before its owner, still its owner's";
    EXPECT_EQ(Floor(5)->m_dWorkSlotList.at(2), first);
    EXPECT_FALSE(first->m_isSlotStart) << "a workshop without a recipe in production";
    EXPECT_TRUE(Floor(5)->m_dWorkSlotList.at(3)->m_isSlotStart) << "with one";
    // The gold room's slot runs although this citizen has no recipe; the recipe matters for the
    // workshop.
    EXPECT_TRUE(Floor(2)->m_dWorkSlotList.at(1)->m_isSlotStart);
    EXPECT_EQ(m_errors.size(), 2u) << "the element that is no object and the citizen without a name";
    EXPECT_EQ(m_warnings.size(), 1u) << "the rescued one whose owner is not inside";
}

TEST_F(CitizenLists, BanishingTakesCitizensOutOfTheirListsSlotsAndTheGateQueue) {
    ParseArray("[" + CitizenJson(1, R"({"isExplore":true})") + "," + CitizenJson(2, R"({"isExplore":true,"exp":50})") + "," +
               CitizenJson(3, R"({"isExplore":true})") + "," + CitizenJson(4, R"({"shelterFloorId":2,"shelterRoomSlot":1})") + "," +
               CitizenJson(5, R"({"isInside":false,"grade":1})") + "," + CitizenJson(6, R"({"isInside":false})") + "," +
               CitizenJson(7, R"({"isInside":false,"ownerSrl":4})") + "]");
    // Serial 2 stands in the middle of the queue 1, 2, 3 and serial 4 works in a slot, so one
    // request covers both clean-ups.
    characters().ParseRemoveCharacterData(Request(R"({"type":1,"srls":[2,4]})"));
    EXPECT_EQ(Serials(player().m_lCharacterList), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(Serials(player().m_lExploreWaitList), (std::vector<std::int32_t>{1, 3}));
    // Serial 1 stood ahead of the one removed and keeps its type; serial 3 stood behind and gets
    // type 2.
    EXPECT_EQ(player().m_lExploreWaitList[0]->m_iExploreWaitType, 1);
    EXPECT_EQ(player().m_lExploreWaitList[1]->m_iExploreWaitType, 2) << "the one behind walks up";
    EXPECT_TRUE(Floor(2)->m_dWorkSlotList.empty());
    // Serial 2 has 50 experience, under the 100 that ends level 1; serial 4 has the base's 250,
    // which is level 2.
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"BanishCitizen Level_1,Grade_2", "BanishCitizen Level_2,Grade_2"}));

    // Queued, but missing from the queue: everyone queued walks up.
    player().m_lExploreWaitList.erase(player().m_lExploreWaitList.begin());
    // Serial 1 is still in the inside list, and type 5 takes it out there too, as the {3, 8} below
    // shows.
    characters().ParseRemoveCharacterData(Request(R"({"type":5,"srls":[1]})"));
    EXPECT_EQ(player().m_lExploreWaitList[0]->m_iExploreWaitType, 2);

    characters().ParseRemoveCharacterData(Request(R"({"type":3,"srls":[5,6]})"));
    EXPECT_TRUE(player().m_lWaitCharacterList.empty()) << "types 2, 3 and 6 all take waiting characters";
    // Two events from the first request, one for serial 1 and one for serial 6; serial 5 has grade
    // 1 and adds none.
    EXPECT_EQ(AnalyticsEvents().size(), 4u) << "a mutant is no banished citizen";

    ParseArray("[" + CitizenJson(8) + "," + CitizenJson(9, R"({"isInside":false,"ownerSrl":8})") + "]");
    characters().ParseRemoveCharacterData(Request(R"({"type":9,"srls":[8]})"));
    EXPECT_EQ(Serials(player().m_lCharacterList), (std::vector<std::int32_t>{3, 8})) << "another type changes nothing";
    // Type 4 looks in the owners' rescued lists; index 1 is serial 8, the owner of 9.
    characters().ParseRemoveCharacterData(Request(R"({"type":4,"srls":[9]})"));
    EXPECT_TRUE(player().m_lCharacterList[1]->m_lRescueCharacter.empty());
}

TEST_F(CitizenLists, ASerialIsLockedOnceAndOneUnlockFreesIt) {
    CharacterManager& c = characters();
    EXPECT_FALSE(c.isLockCitizen(12));
    c.UnLockCitizen(12);
    EXPECT_FALSE(engine::Settings::HasKey("LockCitizens")) << "nothing stored, nothing to change";
    c.LockCitizen(12);
    // Locking again must not store a second 12, or the single unlock below would leave one behind.
    c.LockCitizen(12);
    c.LockCitizen(13);
    EXPECT_EQ(engine::Settings::GetString("LockCitizens"), R"({"citizens":[12,13]})");
    c.UnLockCitizen(12);
    EXPECT_FALSE(c.isLockCitizen(12)) << "locked twice, unlocked once";
    EXPECT_TRUE(c.isLockCitizen(13));

    // Cut-off JSON: the check reads it as nobody locked, and the next lock replaces it with a
    // fresh list.
    engine::Settings::SetString("LockCitizens", "{\"citizens\":");
    EXPECT_FALSE(c.isLockCitizen(13));
    c.LockCitizen(14);
    EXPECT_EQ(engine::Settings::GetString("LockCitizens"), R"({"citizens":[14]})") << "a damaged list starts anew";
    // The damaged text was read twice, by the check and by LockCitizen, before it was overwritten.
    EXPECT_EQ(m_warnings.size(), 2u);
}
