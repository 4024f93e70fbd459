/*
 * Fills the constants map of GlobalManager by hand and reads it back as text, integer and float,
 * including the exceptions for missing names and unreadable values. The fixture destroys the
 * single instance around each test, so changes to the map don't reach the next one. A last test,
 * outside the fixture, pins the build constants of Globals.
 */
#include "data/GlobalManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/Globals.h"
#include "support/DecimalCommaLocale.h"

namespace {

class GlobalManagerTest : public testing::Test {
protected:
    void SetUp() override {
        GlobalManager::Destroy();
        // The values cover the edges of parsing: spaces around a number, a fraction, a list, an
        // empty text, and 2147483648, which is one more than a 32-bit integer holds.
        GlobalManager::GetInst().m_dGlobalMap = {
            {"LIMITED_GOLD", "100000000"}, {"DESIRE_INTERVAL", " -30 "},  {"ABILITY_CON_MAX", "1.5"},
            {"MAX_HAPPINESS", "100"},      {"CUSTOMIZE_PRICE_HAIR", "50"}, {"INVASION_PENALTY_CNT_RATE", "[[1,50]]"},
            {"EMPTY", ""},                 {"BIG", "2147483648"},
        };
    }
    void TearDown() override { GlobalManager::Destroy(); }

    // The message of what fn throws as E; fails the test when it throws nothing or something else.
    template <class E, class F>
    static std::string Thrown(F fn) {
        try {
            fn();
        } catch (const E& e) {
            // The text is copied into the returned string, because the exception ends with this
            // handler.
            return e.what();
        } catch (...) {
            ADD_FAILURE() << "another exception";
            return {};
        }
        ADD_FAILURE() << "nothing thrown";
        return {};
    }
};

}  // namespace

TEST_F(GlobalManagerTest, ReadsValuesAsTextIntegerOrNumber) {
    const GlobalManager& g = GlobalManager::GetInst();
    EXPECT_EQ(g.GetConstValue("CUSTOMIZE_PRICE_HAIR"), "50");
    EXPECT_EQ(g.GetConstValue("INVASION_PENALTY_CNT_RATE"), "[[1,50]]");
    EXPECT_EQ(g.GetConstValue("EMPTY"), "");
    EXPECT_EQ(g.GetConstValue_Int("LIMITED_GOLD"), 100000000);
    // The stored text is " -30 ", so spaces on both sides are accepted.
    EXPECT_EQ(g.GetConstValue_Int("DESIRE_INTERVAL"), -30);
    EXPECT_FLOAT_EQ(g.GetConstValue_Float("MAX_HAPPINESS"), 100.0f);
    EXPECT_FLOAT_EQ(g.GetConstValue_Float("ABILITY_CON_MAX"), 1.5f);
}

TEST_F(GlobalManagerTest, NumbersReadThePointAlsoUnderADecimalCommaLocale) {
    // Must stay alive through the reads below, which are meant to run under its locale.
    const DecimalCommaLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "no de_DE locale (scripts/deps.sh makes one)";
    EXPECT_FLOAT_EQ(GlobalManager::GetInst().GetConstValue_Float("ABILITY_CON_MAX"), 1.5f);
    GlobalManager::GetInst().m_dGlobalMap["COMMA"] = "1,5";
    // The comma is refused outright; stopping at it and returning 1 would hide a wrong value.
    EXPECT_THROW(GlobalManager::GetInst().GetConstValue_Float("COMMA"), std::invalid_argument);
}

TEST_F(GlobalManagerTest, AMissingNameOrAnUnparsableValueThrowsNamingTheConstant) {
    const GlobalManager& g = GlobalManager::GetInst();
    EXPECT_NE(Thrown<std::out_of_range>([&] { g.GetConstValue("NOPE"); }).find("\"NOPE\""), std::string::npos);
    // The constant is stored in capitals, so this is a missing name and not a parse failure.
    EXPECT_THROW(g.GetConstValue_Int("limited_gold"), std::out_of_range) << "names compare exactly";
    EXPECT_THROW(g.GetConstValue_Float("NOPE"), std::out_of_range);
    // Four ways to be no integer: a fraction, nothing at all, a value out of range and a list.
    // None may be cut down to a number, so 1.5 doesn't read as 1.
    for (const char* name : {"ABILITY_CON_MAX", "EMPTY", "BIG", "INVASION_PENALTY_CNT_RATE"}) {
        EXPECT_NE(Thrown<std::invalid_argument>([&] { g.GetConstValue_Int(name); }).find(name), std::string::npos);
    }
    EXPECT_THROW(g.GetConstValue_Float("EMPTY"), std::invalid_argument);
    EXPECT_THROW(g.GetConstValue_Float("INVASION_PENALTY_CNT_RATE"), std::invalid_argument);
}

TEST_F(GlobalManagerTest, DestroyDropsTheConstants) {
    GlobalManager::Destroy();
    // GetInst builds a new instance after Destroy, and its map starts empty.
    EXPECT_TRUE(GlobalManager::GetInst().m_dGlobalMap.empty());
    EXPECT_THROW(GlobalManager::GetInst().GetConstValue("LIMITED_GOLD"), std::out_of_range);
}

TEST(Globals, BuildConstants) {
    // Checked by the compiler, so a changed flag stops the build before a test runs.
    static_assert(!Globals::SHOW_LOG && Globals::IS_ASSETBUNDLE && !Globals::DEBUG && Globals::UseMonsterDefence);
    static_assert(Globals::PUBLISHER_VERSION == 1 && Globals::PUBLISHER_NATION == 2);
    EXPECT_EQ(Globals::CLIENT_VERSION, "84");
    EXPECT_EQ(Globals::BUNDLE_VERSION, "198");
    EXPECT_EQ(Globals::BUILD_DATE, "200720");
}
