// Collection events on the sample bundle (item 106 is an event item, 101 is not): the login's
// events, the cycle arithmetic with its reset of counters and event items, events without
// cycles (a cycle length of 0 among them), the open events and a claim.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "data/SubUtill.h"
#include "engine/core/WallClock.h"
#include "model/AnswerText.h"
#include "model/CollectionEventManager.h"
#include "model/InventoryManager.h"

namespace {

using Event = CollectionEventManager::EventItem;

constexpr std::int64_t kClock = 1'700'000'000;
constexpr std::int32_t kDay = 86400;

class CollectionEvents : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        // The fake clock is in place before now is read, so event times built from now and the
        // time the manager works with agree. An event that ends exactly at now depends on this.
        m_clock.emplace(kClock * 1000);
        now = SubUtill::GetServerTime();
    }
    void TearDown() override {
        m_clock.reset();
        SampleBundleFixture::TearDown();
    }
    static CollectionEventManager& events() { return CollectionEventManager::Instance(); }
    static InventoryManager& inventory() { return InventoryManager::GetInst(); }
    // A stack that is gone and a stack of zero both give 0, so a check for 0 does not tell them
    // apart.
    static std::int32_t CountOf(std::int64_t srl) {
        const auto stack = inventory().GetItem(srl);
        return stack ? stack->m_iCount : 0;
    }
    // Events written as the login's "collectionEvent" elements, each needing 2 x 106 and 1 x 101.
    void Login(std::initializer_list<std::string> events) {
        std::string list;
        for (const std::string& event : events) {
            // The closing brace is cut off and the item list is put in its place, so {"eventSrl":
            // 1} becomes {"eventSrl": 1, "eventItem": [...]}. An event string must end in its
            // brace, with no space after it, and hold at least one field, or the added comma
            // breaks the JSON.
            list += (list.empty() ? "" : ",") + event.substr(0, event.size() - 1) +
                    R"(, "eventItem": [{"id": 106, "cnt": 2}, {"id": 101, "cnt": 1}]})";
        }
        CollectionEventManager::Instance().ParseEvent(List("[" + list + "]"));
    }
    static std::string Counter(std::int32_t srl, std::int32_t counter, std::int32_t cycle) {
        return R"({"eventSrl": )" + std::to_string(srl) + R"(, "eventCounter": )" + std::to_string(counter) + R"(, "eventCycle": )" +
               std::to_string(cycle) + "}";
    }

    std::int32_t now = 0;

private:
    std::optional<engine::ScopedFakeClock> m_clock;
};

}  // namespace

TEST_F(CollectionEvents, ANewCycleResetsTheCountAndTakesTheEventItemsOfAPlayer) {
    // For type 2, eventStart is the start of the first cycle and eventEnd the length of a cycle.
    // 90000 seconds have passed: 90000 / 86400 gives cycle 1, counted from 0, with 3600 seconds
    // used, which leaves the 82800 seconds checked below.
    const std::int32_t start = now - kDay - 3600;  // a day and an hour ago
    Login({R"({"eventSrl": 1, "eventTitle": "Scrap week", "eventType": 2, "eventStart": )" + std::to_string(start) +
               R"(, "eventEnd": 86400, "eventCounter": 3, "eventReward": {"type": 7, "refId": 201, "ref": 1}})",
           R"({"eventSrl": 2, "eventType": 2, "eventStart": )" + std::to_string(start) + R"(, "eventEnd": 86400})"});
    ASSERT_EQ(events().list_EventItem.size(), 2u);
    // This reference is read again after the counters are parsed, so the test relies on
    // ParseEventCount_Json changing the events in place.
    Event& event = events().list_EventItem[0];
    EXPECT_EQ(event.title, "Scrap week");
    EXPECT_EQ(event.maxCount, 3);
    EXPECT_EQ(event.rewardRefID, 201);
    ASSERT_EQ(event.li_NeedItem.size(), 2u);
    EXPECT_EQ(event.li_NeedItem[0].count, 2);
    EXPECT_EQ(CollectionEventManager::CheckEventCycleRemain(event), 23 * 3600);

    inventory().AddItems(106, 5);
    inventory().AddItems(101, 4);
    // Counters of cycle 1 (the current one) hold; counters of cycle 0 are from a cycle that ended.
    events().ParseEventCount_Json(List("[" + Counter(2, 1, 1) + "," + Counter(1, 2, 0) + "," + Counter(9, 1, 1) + "]"));
    // Event 2 reports cycle 1 and keeps its count. Event 1 reports 2 for cycle 0, so its count
    // falls to 0, its cycle moves to 1, and all five of item 106 go, not just the 2 it needs.
    EXPECT_EQ(events().list_EventItem[1].currentCount, 1);
    EXPECT_EQ(events().list_EventItem[1].eventCycle, 1);
    EXPECT_EQ(event.currentCount, 0);
    EXPECT_EQ(event.eventCycle, 1);
    EXPECT_TRUE(event.isPlayEvent);
    EXPECT_EQ(CountOf(106), 0) << "the whole stack of the event item";
    EXPECT_EQ(CountOf(101), 4) << "not an event item";

    // A player who never took part keeps the items when a cycle ends.
    inventory().AddItems(106, 5);
    // A copy, so the list's own event is left as it is. CheckEventCycle takes the cycle first and
    // the count second, the reverse of Counter: cycle 0 is over and gives 0, cycle 1 is current
    // and stores the 3.
    Event other = event;
    other.isPlayEvent = false;
    events().CheckEventCycle(other, 0, 3);
    EXPECT_EQ(other.currentCount, 0);
    EXPECT_EQ(CountOf(106), 5);
    events().CheckEventCycle(other, 1, 3);
    EXPECT_EQ(other.currentCount, 3);
}

TEST_F(CollectionEvents, OneOffEventsAndACycleOfLength0CloseAtTheirEndOrWhenUsedUp) {
    // For type 1, eventEnd is a point in time, not a length. Event 3 ends exactly at now and
    // already counts as closed.
    Login({R"({"eventSrl": 1, "eventType": 1, "eventStart": 0, "eventEnd": )" + std::to_string(now + 60) + R"(, "eventCounter": 3})",
           R"({"eventSrl": 2, "eventType": 1, "eventStart": 0, "eventEnd": )" + std::to_string(now + 60) + R"(, "eventCounter": 0})",
           R"({"eventSrl": 3, "eventType": 1, "eventStart": 0, "eventEnd": )" + std::to_string(now) + R"(, "eventCounter": 0})",
           R"({"eventSrl": 4, "eventType": 2, "eventStart": 0, "eventEnd": 3600, "eventCounter": 1})",
           R"({"eventSrl": 5, "eventType": 2, "eventStart": 0, "eventEnd": 0, "eventCounter": 1})",
           R"({"eventSrl": 6, "eventType": 2, "eventEnd": 0})"});
    EXPECT_EQ(m_warnings.size(), 1u) << "an event without a start";
    ASSERT_EQ(events().list_EventItem.size(), 5u);
    EXPECT_EQ(events().RemainEventCount(), 3) << "1, 2 and the cyclic 4; 3 ends now, 5 has no cycles and ended at 0";

    inventory().AddItems(106, 5);
    // With a start of 0 the current cycle of event 4 is now / 3600, rounded down, so its counter
    // is not taken for one of an ended cycle.
    events().ParseEventCount_Json(List("[" + Counter(1, 3, 0) + "," + Counter(2, 50, 0) + "," + Counter(4, 9, now / 3600) + "," +
                                       Counter(5, 1, 7) + "]"));
    EXPECT_EQ(events().FindEvent(1)->currentCount, 3);
    EXPECT_EQ(events().FindEvent(2)->currentCount, 50);
    EXPECT_EQ(events().FindEvent(4)->currentCount, 9) << "a cyclic event without a limit stays open";
    const Event& zero = *events().FindEvent(5);
    EXPECT_EQ(zero.currentCount, 1) << "taken as a one-off event's count";
    // A length of 0 gives no cycle to divide by: the 7 that was sent is not stored, and the
    // remaining time is 0.
    EXPECT_EQ(zero.eventCycle, 0);
    EXPECT_FALSE(zero.isPlayEvent);
    EXPECT_EQ(CollectionEventManager::CheckEventCycleRemain(zero), 0);
    EXPECT_EQ(CountOf(106), 5);
    EXPECT_EQ(events().RemainEventCount(), 2) << "1 is used up; 2 has no limit";

    // Init empties the list, so zero must not be read after this.
    events().Init();
    EXPECT_TRUE(events().list_EventItem.empty());
}

TEST_F(CollectionEvents, AClaimRecordsItsCountersAndTakesTheNeededItemsItFinds) {
    Login({R"({"eventSrl": 8, "eventType": 1, "eventStart": 0, "eventEnd": )" + std::to_string(now + 60) + R"(, "eventCounter": 3})"});
    inventory().AddItems(106, 5);
    // The arguments are event, count and cycle. The count becomes 2, yet the needed items are
    // taken once: 5 - 2 leaves 3 of item 106.
    events().ParseCollectionReward(8, 2, 0);
    const Event& event = *events().FindEvent(8);
    EXPECT_EQ(event.currentCount, 2);
    EXPECT_TRUE(event.isPlayEvent);
    EXPECT_EQ(CountOf(106), 3);
    EXPECT_TRUE(m_warnings.empty()) << "the missing 101 is skipped";

    events().ParseCollectionReward(9, 1, 0);
    EXPECT_EQ(m_warnings.size(), 1u);
    EXPECT_TRUE(m_errors.empty()) << "an unknown event is no error that ends the game";
    EXPECT_EQ(CountOf(106), 3);
}
