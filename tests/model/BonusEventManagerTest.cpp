// The bonus events: what an amount becomes under them, the tutorial's rule, the login's list and
// the once-a-second check that drops ended events (an event ending at second T runs through T)
// and refreshes the registered badges.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/WallClock.h"
#include "model/AnswerText.h"
#include "model/BonusEventManager.h"
#include "model/TutorialManager.h"
#include "support/GameReset.h"

namespace {

using Type = BonusEventType;
using Item = BonusEventManager::EventItem;

// Counted in whole seconds, as the events' start and end are. The fake clock takes milliseconds,
// which is why SetUp multiplies by 1000.
constexpr std::int64_t kNow = 1'700'000'000;

// A badge that writes down its refreshes.
class FakeBadge : public BonusEventManager::EventObject {
public:
    FakeBadge(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // Badges that share one log show by the order of its entries which was refreshed first, and by
    // their number how often. The empty return hands back no event.
    std::optional<Item> SetActive() override {
        m_log.push_back(m_name);
        return std::nullopt;
    }

private:
    // Held by reference, so the log has to outlive the badge. The test declares it before them.
    std::vector<std::string>& m_log;
    std::string m_name;
};

class BonusEvents : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WallClock::SetFake(kNow * 1000);
        events = BonusEventManager::Instance();
    }
    // The serials of the listed events.
    std::vector<std::int32_t> Serials() const {
        std::vector<std::int32_t> serials;
        for (const Item& event : events->list_EventItem) serials.push_back(event.srl);
        return serials;
    }
    // One second of game time, the clock moved on with it.
    static void Second() {
        // The clock moves first, so that the check falling within these frames already reads the
        // new second. Twenty frames of 0.05 s make up the same 1000 ms.
        engine::WallClock::AdvanceFake(1000);
        Frames(20, 0.05f);
    }

    BonusEventManager* events = nullptr;
};

}  // namespace

TEST_F(BonusEvents, AnAmountIsMultipliedInSinglePrecisionAndRoundedUp) {
    // Rounding goes up towards positive infinity: 1.5 x 101 = 151.5 gives 152, while 1.5 x -3 =
    // -4.5 gives -4. In single precision 1.1f x 10 is exactly 11; in double the small excess of
    // 1.1f survives and would round up to 12. Products beyond 32 bits stop at the type's limits.
    const struct {
        float value;
        std::int32_t amount;
        std::int32_t expected;
    } cases[] = {
        {1.5f, 101, 152}, {1.5f, 100, 150}, {2, 7, 14}, {1.1f, 10, 11},  // 12 in double precision
        {1.5f, -3, -4},   {1.5f, 0, 0},     {1e6f, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
        {-1e6f, 100000, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        events->list_EventItem = {{1, Type::EXPLORE_GOLD, c.value, 0, 0}};
        EXPECT_EQ(events->CalcEventApplyValue(Type::EXPLORE_GOLD, c.amount), c.expected) << c.value << " x " << c.amount;
    }
    // The list still holds the last case's gold event, so this shows that an event of another kind
    // leaves the amount as it is.
    EXPECT_EQ(events->CalcEventApplyValue(Type::EXPLORE_EXP, 101), 101) << "no event of that kind";

    // Rarity 2 picks the rare event and 3 the unique one; 0, 1 and also 4 fall to the normal one,
    // so 10 becomes 20. Two rare events are listed, and the first wins: 10 x 3 = 30, not 100.
    events->list_EventItem = {{1, Type::FUEL_NORMAL, 2, 0, 0}, {2, Type::FUEL_RARE, 3, 0, 0}, {3, Type::FUEL_UNIQUE, 4, 0, 0},
                              {4, Type::FUEL_RARE, 10, 0, 0}};
    for (const auto& [rarity, expected] : std::vector<std::pair<int, int>>{{0, 20}, {1, 20}, {2, 30}, {3, 40}, {4, 20}})
        EXPECT_EQ(events->CalcEventApplyValue_Grade(rarity, 10), expected) << "rarity " << rarity << "; the first rare event applies";
}

TEST_F(BonusEvents, TheTutorialHidesEventsButTheyStillMultiply) {
    events->list_EventItem = {{5, Type::PRODUCTION_COIN, 1.5f, 0, 0}, {6, Type::PRODUCTION_COIN, 3, 0, 0}};
    ASSERT_TRUE(events->FindEventItem(Type::PRODUCTION_COIN));
    EXPECT_EQ(events->FindEventItem(Type::PRODUCTION_COIN)->srl, 5) << "the first listed";
    EXPECT_FALSE(events->FindEventItem(Type::EXPLORE_EXP));

    // The tutorial affects only the lookup. The amount is still multiplied by the first listed
    // event, 10 x 1.5 = 15.
    TutorialManager::Instance()->SetEnable(true);
    EXPECT_FALSE(events->FindEventItem(Type::PRODUCTION_COIN));
    EXPECT_EQ(events->CalcEventApplyValue(Type::PRODUCTION_COIN, 10), 15);
}

TEST_F(BonusEvents, TheCheckKeepsAnEventThroughItsEndSecondAndRefreshesTheBadgesInOrder) {
    std::vector<std::string> refreshed;
    FakeBadge first(refreshed, "first");
    // Held by pointer so that it can be destroyed halfway through the test while still registered.
    auto second = std::make_unique<FakeBadge>(refreshed, "second");
    events->AddEventObject(&first);
    events->AddEventObject(second.get());
    // Registering the same badge twice must not refresh it twice; the log after Init holds "first"
    // once.
    events->AddEventObject(&first);

    // This event ends well after kNow, so only Init's reset can have removed it, not the check for
    // ended events.
    events->list_EventItem = {{99, Type::EXPLORE_EXP, 2, 0, kNow + 100}};
    events->Init();
    EXPECT_TRUE(events->list_EventItem.empty()) << "the login scene's reset";
    EXPECT_EQ(refreshed, (std::vector<std::string>{"first", "second"})) << "the first check runs at once, each badge once";

    // The end times lie one second apart around kNow. A value may be a number or a number in
    // quotes. Parsing does not drop ended events: serial 1 ended before kNow and is still listed
    // until the next check.
    events->ParseEvent(List(R"([
        {"srl": 1, "eventType": 1, "value": "1.5", "eventStart": 0, "eventEnd": )" + std::to_string(kNow - 1) + R"(},
        {"srl": 2, "eventType": 2, "value": 2, "eventStart": 0, "eventEnd": )" + std::to_string(kNow) + R"(},
        {"srl": 3, "eventType": 3, "value": 2.5, "eventStart": 0, "eventEnd": )" + std::to_string(kNow + 1) + R"(},
        {"srl": 4, "eventType": 1, "value": 1, "eventStart": 0, "eventEnd": )" + std::to_string(kNow + 2) + R"(},
        {"srl": 5, "eventType": 3, "value": "x", "eventStart": 0, "eventEnd": 0}, 7])"));
    EXPECT_EQ(Count(engine::LogType::Warning), 2) << "the event whose value does not read, and the number";
    ASSERT_EQ(Serials(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(events->list_EventItem[0].value, 1.5f);
    EXPECT_EQ(events->list_EventItem[2].eventType, Type::PRODUCTION_COIN);

    // kNow + 1: the events that ended at kNow - 1 and kNow, side by side, go in the same check;
    // the one ending at kNow + 1 runs through that second.
    refreshed.clear();
    // Destroyed without a call to RemoveEventObject; the next check must not reach it.
    second.reset();
    Second();
    EXPECT_EQ(Serials(), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(events->currentTime, kNow + 1);
    EXPECT_EQ(refreshed, (std::vector<std::string>{"first"})) << "a destroyed badge left the list";
    // Now at kNow + 2: serial 3 is past its end, and serial 4 is in its last second.
    Second();
    EXPECT_EQ(Serials(), (std::vector<std::int32_t>{4}));
    Second();
    EXPECT_TRUE(Serials().empty());
    // Three seconds with one badge left give three entries since the log was cleared.
    EXPECT_EQ(refreshed.size(), 3u) << "one check a second";
    EXPECT_EQ(events->timer, 4);

    events->RemoveEventObject(&first);
    Second();
    EXPECT_EQ(refreshed.size(), 3u);
}
