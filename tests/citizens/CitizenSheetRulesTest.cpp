// The citizen sheet's rules by table: where each state closes to and which buttons it shows, the
// expedition cost (with the themes it refuses), the RP cure's price, the banish check, the face's
// mood, the rename's width trim, the level-up rate, the cost and waiting-count colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "data/GlobalManager.h"
#include "data/SampleBundleFixture.h"

namespace {

using Sheet = LobbyScene_CitizenInfoPanel;
using State = Sheet::PanelState;
using To = Sheet::ReturnTo;
using Banish = UI_BanishOkCancel::State;

// Loads the sample bundle's tables for each test, then lets a test overwrite single constants, so
// expected values do not depend on the bundle's own numbers.
class CitizenSheetRules : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        // Passes a fatal failure inside LoadAll on to SetUp, so no test body runs on half-loaded
        // tables.
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    // Replaces a value the bundle has already loaded, so call it before the rule that reads the
    // constant.
    static void SetConst(const char* name, const char* value) {
        GlobalManager::GetInst().m_dGlobalMap.insert_or_assign(platform::JsonText(name), value);
    }
};

TEST_F(CitizenSheetRules, EachStateClosesToItsOpenerAndShowsItsButtons) {
    // The citizen list's own states.
    using List = LobbyScene_CitizenListPanel::PanelState;
    // CloseTarget holds the list state as a plain int, with -1 where the target takes none.
    const auto L = [](List state) { return static_cast<int>(state); };
    struct Case {
        State state;
        Sheet::CloseTarget close;
        Sheet::Buttons buttons;  // kick, rename, customize, levelUpCheck, rpCure
    };
    // ExploreSelect, for example, goes back to the citizen list in its ExploreStart state and
    // leaves only the RP cure on the sheet. Workshop is the one state that hides even the cure,
    // and ChangeCitizen keeps the kick beside it.
    const Case cases[] = {
        {State::ListSelect, {To::CitizenList, L(List::AllShow)}, {true, true, true, true, true}},
        {State::DirectSelect, {To::Nothing, -1}, {true, true, true, true, true}},
        {State::ExploreSelect, {To::CitizenList, L(List::ExploreStart)}, {false, false, false, false, true}},
        {State::ChangeCitizen, {To::Nothing, -1}, {true, false, false, false, true}},
        {State::InvasionSelect, {To::OccupationRoster, -1}, {false, false, true, true, true}},
        {State::AutoExpore, {To::AutoExploreCitizenList, -1}, {false, false, false, false, true}},
        {State::ChallengeExplore, {To::ChallengeCitizenList, -1}, {false, false, false, false, true}},
        {State::InfinityTower, {To::CitizenList, L(List::InfinityTower)}, {false, false, false, false, true}},
        {State::Workshop, {To::CitizenList, L(List::Workshop)}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(Sheet::CloseTargetOf(c.state), c.close);
        EXPECT_EQ(Sheet::ButtonsOf(c.state), c.buttons);
    }
}

TEST_F(CitizenSheetRules, ExpeditionCostCountsTurnsUpAndRefusesThemesWithoutDamage) {
    struct Case {
        std::int32_t hp, rp, damage;
        Sheet::ExpeditionCost cost;
        bool choosable;
    };
    // Cost is turns, fuel and gold. HP and RP are added before the division: 100 + 50 = 150, and
    // 150 / 30 = 5 turns, for 5 x 10 fuel and 5 x 20 gold. Rounding each part up by itself would
    // give 4 + 2 = 6. With 151 points the sixth turn is charged in full.
    const Case cases[] = {
        {100, 50, 30, {5, 50, 100}, true},   // exactly 5 turns
        {100, 51, 30, {6, 60, 120}, true},   // a point over rounds up
        {1, 0, 1000, {1, 10, 20}, true},     // a fraction is a whole turn
        {0, 0, 30, {0, 0, 0}, true},
        {100, 50, 0, {0, 0, 0}, false},      // no division by zero
        {100, 50, -5, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "+" + std::to_string(c.rp) + " / " + std::to_string(c.damage));
        MapManager::ThemaData theme;
        theme.m_iAEDamageValue = c.damage;
        theme.m_iAEFuel = 10;
        theme.m_iAEGold = 20;
        EXPECT_EQ(Sheet::ExpeditionCostOf(c.hp, c.rp, theme), c.cost);
        // Checked apart from the cost, since a zero cost does not mean refusal: a citizen with 0
        // HP and 0 RP also costs nothing, yet the theme stays choosable.
        EXPECT_EQ(Sheet::CanChooseTheme(theme), c.choosable);
    }
}

TEST_F(CitizenSheetRules, RpCureCostsTheMissingPointsAtTheLevelsRate) {
    CharacterManager& characters = CharacterManager::GetInst();
    SetConst("DEFAULT_MAX_RP", "50");
    // The same rate on every level row makes the price independent of the citizen's level.
    for (auto& row : characters.m_lCitizenLevelDataList) row.m_iRpCureGold = 5;
    Sheet::Citizen citizen;
    // Read after the constant is set; the cases below are placed around this maximum instead of a
    // fixed number.
    const std::int32_t max = characters.GetMaxRp(citizen);
    // 30 missing points at 5 gold each cost 150. At the maximum the price is 0, and 4 points above
    // it still give 0 rather than -20.
    for (const auto& [rp, price] : std::vector<std::pair<std::int32_t, std::int64_t>>{{max - 30, 150}, {max, 0}, {max + 4, 0}}) {
        citizen.m_iRp = rp;
        EXPECT_EQ(Sheet::RpCurePrice(citizen), price) << rp;
    }
}

TEST_F(CitizenSheetRules, BanishKeepsOneCitizenAndLockedOnesButNotForACuredMutant) {
    struct Case {
        State state;
        std::int32_t inside;
        bool locked;
        Sheet::BanishRule rule;
    };
    // The headcount is tested before the lock: a locked citizen with 0 inside gets
    // CITIZEN_MINIMUM, and LOCK_CHARACTER appears only once enough are inside. Two inside are
    // enough to let one go. ChangeCitizen skips both tests, whatever the count or lock.
    const Case cases[] = {
        {State::ListSelect, 1, false, {"CITIZEN_MINIMUM", Banish::CitizenKick}},
        {State::DirectSelect, 0, true, {"CITIZEN_MINIMUM", Banish::CitizenKick}},
        {State::ListSelect, 9, true, {"LOCK_CHARACTER", Banish::CitizenKick}},
        {State::DirectSelect, 2, false, {"", Banish::CitizenKick}},
        {State::ChangeCitizen, 1, true, {"", Banish::WaitCitizenKick}},
        {State::ChangeCitizen, 0, false, {"", Banish::WaitCitizenKick}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.state)) + " " + std::to_string(c.inside));
        EXPECT_EQ(Sheet::BanishRuleOf(c.state, c.inside, c.locked), c.rule);
    }
}

TEST_F(CitizenSheetRules, TheFaceIsAngryWithAWishElseHappyOnlyAboveSad) {
    // The wish wins over the value: 90 is far above the limit of 30 and still gives the angry
    // face. Without a wish the limit itself is sad, so happy starts at 31.
    EXPECT_EQ(Sheet::MoodSuffix(true, 90, 30), "_angry");
    EXPECT_EQ(Sheet::MoodSuffix(false, 31, 30), "_happy");
    EXPECT_EQ(Sheet::MoodSuffix(false, 30, 30), "_sad");
    EXPECT_EQ(Sheet::MoodSuffix(false, 0, 30), "_sad");
}

TEST_F(CitizenSheetRules, ANameIsTrimmedByWholeCharactersUntilItFits) {
    // Each character 10 units wide, whatever its bytes.
    const auto width = [](std::string_view text) {
        float n = 0;
        // In UTF-8 the bytes after a character's first have 10 as their top two bits, so they add
        // no width and each character counts once.
        for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 10.0f : 0.0f;
        return n;
    };
    EXPECT_EQ(Sheet::TrimToWidth("abcdefghij", width, 256), "abcdefghij");
    // 30 characters measure 300; 25 make 250 and fit in 256, while 26 would make 260.
    EXPECT_EQ(Sheet::TrimToWidth(std::string(30, 'x'), width, 256), std::string(25, 'x'));
    // Three characters of three bytes each measure 30, so the last one goes with all its bytes and
    // 20 is left.
    EXPECT_EQ(Sheet::TrimToWidth("\xED\x94\xBC\xEB\x82\x9C\xEC\xB2\x98", width, 25), "\xED\x94\xBC\xEB\x82\x9C");
    EXPECT_EQ(Sheet::TrimToWidth("", width, 0), "");
    // With no room at all the trimming ends at an empty string, and an empty name passes through
    // unchanged.
    EXPECT_EQ(Sheet::TrimToWidth("abc", width, 0), "");
}

TEST_F(CitizenSheetRules, TheLevelUpRateRisesByThePlusRatePerFailureWithoutCap) {
    SetConst("LEVEL_UP_BASIC_RATE", "30");
    SetConst("LEVEL_UP_PLUS_RATE", "10");
    // The rate is 30 + 10 x failures, so 2 failures give 50 and 10 give 130, which is returned as
    // it is although it exceeds 100.
    for (const auto& [fails, rate] : std::vector<std::pair<int, std::int64_t>>{{0, 30}, {2, 50}, {10, 130}})
        EXPECT_EQ(Sheet::SuccessRate(fails), rate) << fails;
}

TEST_F(CitizenSheetRules, CostsAndWaitingCountsShowTheirColours) {
    const engine::ColorF white = engine::ColorF::White(), red(1, 0, 0);
    // Red needs the first amount to be strictly below the second: 99 against 100 is red, while
    // equal amounts, 0 against 0 included, stay white.
    EXPECT_EQ(Sheet::CostColor(100, 100), white);
    EXPECT_EQ(Sheet::CostColor(99, 100), red);
    EXPECT_EQ(Sheet::CostColor(0, 0), white);

    // A full waiting list of 10/10 keeps the grey; the second colour starts above the limit, and
    // the text shows the real count, 12/10, without clamping it.
    const engine::ColorF grey(0.94f, 0.94f, 0.94f), over(0.9f, 0.21f, 0.21f);
    EXPECT_EQ(LobbyCitizenSheet::WaitCountText(3, 10), "3/10");
    EXPECT_EQ(LobbyCitizenSheet::WaitCountColor(3, 10), grey);
    EXPECT_EQ(LobbyCitizenSheet::WaitCountColor(10, 10), grey);
    EXPECT_EQ(LobbyCitizenSheet::WaitCountText(12, 10), "12/10");
    EXPECT_EQ(LobbyCitizenSheet::WaitCountColor(12, 10), over);
}

}  // namespace
