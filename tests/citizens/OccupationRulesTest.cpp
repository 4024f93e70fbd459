// The occupation panels' rules by table: an area's state and picture against the current area,
// the list's layout, the share cleared, a reward slot's look, the start's checks and the gold
// cost, the group totals and the all-RP cure's price with a citizen away on an expedition, the
// roster's sort and a card's name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_OccuaptionCitizenContent.h"
#include "citizens/LobbyScene_OccuaptionCitizenPanel.h"
#include "citizens/OccupationRules.h"
#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "model/MapManager.h"

namespace {

using Rules = OccupationRules;
using State = Rules::AreaState;
using Own = CharacterManager::CharacterOwn;
using Roster = LobbyScene_OccuaptionCitizenPanel;

class OccupationRulesTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static std::shared_ptr<Own> Make(std::int32_t srl, std::int32_t hp, std::int32_t rp, std::int32_t grade = 2) {
        auto c = std::make_shared<Own>();
        c->m_iId = srl;
        c->m_pData->m_iGrade = grade;
        c->m_iHp = hp;
        c->m_iRp = rp;
        return c;
    }
    static std::vector<std::int32_t> Srls(const Rules::Citizens& list) {
        std::vector<std::int32_t> out;
        for (const auto& c : list) out.push_back(c->m_iId);
        return out;
    }
    static Rules::Area Area(std::int32_t id, bool clear = false, std::int32_t fuel = 0, std::int32_t gold = 0) {
        Rules::Area area;
        area.m_iId = id;
        area.m_isClear = clear;
        area.m_iFuel = fuel;
        area.m_iGold = gold;
        return area;
    }
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
};

}  // namespace

// By id alone against the current area, special areas with their own pictures but when cleared.
TEST_F(OccupationRulesTest, AnAreaIsClearedCurrentOrLockedByItsIdAgainstTheCurrentOne) {
    struct Case {
        std::int32_t id, current;
        bool uniq;
        State state;
        std::string_view sprite;
    };
    const Case cases[] = {
        {1, 1, false, State::Current, "invasion_map_open"},   // nothing cleared: area 1 is current
        {2, 1, false, State::Locked, "invasion_map_lock"},
        {2, 1, true, State::Locked, "invasion_maph_lock"},
        {3, 3, true, State::Current, "invasion_maph_open"},
        {2, 3, false, State::Cleared, "invasion_map_clear"},
        {2, 3, true, State::Cleared, "invasion_map_clear"},
        {9, 10, false, State::Cleared, "invasion_map_clear"},  // all nine cleared: none is current
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " against " + std::to_string(c.current));
        EXPECT_EQ(Rules::StateOf(c.id, c.current), c.state);
        EXPECT_EQ(Rules::EntrySprite(c.state, c.uniq), c.sprite);
    }
}

TEST_F(OccupationRulesTest, TheEntriesLieInRowsOfFourAndFive) {
    using P = Rules::Position;
    const std::vector<P> nine = Rules::LayoutOf(9);
    EXPECT_EQ(nine, (std::vector<P>{{-171, 280}, {-54.5f, 280}, {62, 280}, {178.5f, 280},
                                    {-230, 178.5f}, {-113.5f, 178.5f}, {3, 178.5f}, {119.5f, 178.5f}, {236, 178.5f}}));
    const std::vector<P> ten = Rules::LayoutOf(10);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.back(), (P{-171, 77})) << "a third row of four holds the tenth";
    EXPECT_TRUE(Rules::LayoutOf(0).empty());
}

TEST_F(OccupationRulesTest, TheShareClearedIsAFractionAndATruncatedPerCent) {
    std::vector<Rules::Area> seven;
    for (std::int32_t id = 1; id <= 7; ++id) seven.push_back(Area(id, id == 2 || id == 4 || id == 7));
    const Rules::Progress three = Rules::ProgressOf(seven);
    EXPECT_FLOAT_EQ(three.value, 3.0f / 7.0f);
    EXPECT_EQ(Rules::ProgressLabel(three), "42%");
    for (auto& area : seven) area.m_isClear = true;
    EXPECT_EQ(Rules::ProgressLabel(Rules::ProgressOf(seven)), "100%");
    // An empty occupation table shows 0, not a division by zero.
    const Rules::Progress none = Rules::ProgressOf({});
    EXPECT_EQ(none, (Rules::Progress{0, 0}));
    EXPECT_EQ(Rules::ProgressLabel(none), "0%");
}

TEST_F(OccupationRulesTest, ARewardSlotShowsTheRewardsPictureAndName) {
    struct Case {
        std::int32_t type;
        std::int64_t ref, amount;
        Rules::RewardLook look;
    };
    const Case cases[] = {
        {1, 0, 500, {"lobby_icon_gold", "X 500"}},
        {2, 9, 20, {"lobby_icon_ruby", "X 20"}},
        {5, 1, 1, {"lobby_1_icon_adbox", Text("REWARD_GACHA_NAME_1")}},
        {5, 5, 1, {"lobby_1_icon_citizenbox", Text("REWARD_GACHA_NAME_5")}},
        {5, 7, 1, {"lobby_1_icon_namedcitizenbox", Text("REWARD_GACHA_NAME_7")}},
        {5, 11, 1, {"lobby_1_icon_randombox", Text("REWARD_GACHA_NAME_11")}},
        {5, 25, 1, {"lobby_1_icon_equipmentbox", Text("REWARD_GACHA_NAME_25")}},
        {5, 26, 1, {"lobby_1_icon_mubox", Text("REWARD_GACHA_NAME_26")}},
        {5, 27, 1, {"lobby_1_icon_materialbox", Text("REWARD_GACHA_NAME_27")}},
        {5, 30, 1, {"lobby_1_icon_materialbox", Text("REWARD_GACHA_NAME_30")}},
        {5, 2, 1, {"lobby_1_icon_randombox", Text("RANDOM_BOX")}},
        {5, 31, 1, {"lobby_1_icon_randombox", Text("RANDOM_BOX")}},
        // Other kinds as the reward icons elsewhere: an item by its name, a kind without one by its count.
        {7, 101, 2, {"item_" + ItemManager::GetInst().GetItemData(101)->m_strResName, ItemManager::GetInst().GetItemName(101)}},
        {99, 0, 3, {"", "X 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.ref));
        EXPECT_EQ(Rules::RewardLookOf(c.type, c.ref, c.amount), c.look);
    }
}

TEST_F(OccupationRulesTest, TheStartChecksTheFuelThenTheGoldPerCitizen) {
    using Start = Rules::Start;
    struct Case {
        const char* name;
        std::int64_t fuel, gold;
        std::int32_t citizens;
        Start start;
    };
    const Rules::Area area = Area(2, false, 3, 900);
    const Case cases[] = {
        {"exactly enough of both", 3, 900 * 8, 8, Start::Send},
        {"one fuel short", 2, 900 * 8, 8, Start::LackFuel},
        {"short of both: the fuel first", 0, 0, 8, Start::LackFuel},
        {"one gold short", 3, 900 * 8 - 1, 8, Start::LackGold},
        {"no citizens cost no gold", 3, 0, 0, Start::Send},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rules::StartOf(area, c.fuel, c.gold, c.citizens), c.start);
    }
    // The cost does not wrap around at 32 bits.
    EXPECT_EQ(Rules::GoldCost(Area(3, false, 0, 2'000'000'000), 8), 16'000'000'000);
    EXPECT_EQ(Rules::StartOf(Area(3, false, 0, 2'000'000'000), 0, 2'000'000'000, 8), Start::LackGold);
}

// A citizen away on an expedition counts in the group and its gold cost, not in the cure price;
// mutants count nowhere.
TEST_F(OccupationRulesTest, TheGroupHoldsTheCitizensAwayButTheirRpIsNotCured) {
    const auto home = Make(1, 50, 0), away = Make(2, 40, 0), mutant = Make(3, 30, 0, 1);
    const Rules::Citizens list{home, away, mutant, nullptr};
    MapManager::GetInst().m_lThemaDataList.front()->m_iAECharacterSrl = away->m_iId;
    const CharacterManager& characters = CharacterManager::GetInst();
    const Rules::Group group = Rules::GroupOf(list);
    EXPECT_EQ(group.count, 2);
    EXPECT_EQ(Rules::CitizenCount(list), 2);
    EXPECT_EQ(group.dpNow, characters.GetCharacterNowDp(*home) + characters.GetCharacterNowDp(*away));
    EXPECT_EQ(group.dpMax, characters.GetCharacterMaxDp(*home) + characters.GetCharacterMaxDp(*away));
    ASSERT_GT(LobbyScene_CitizenInfoPanel::RpCurePrice(*home), 0);
    EXPECT_EQ(Rules::AllRpCurePrice(list), LobbyScene_CitizenInfoPanel::RpCurePrice(*home));
    home->m_iRp = characters.GetMaxRp(*home);
    EXPECT_EQ(Rules::AllRpCurePrice(list), 0) << "nothing to cure at home";
}

TEST_F(OccupationRulesTest, TheRosterSortsByTheKeyAndDirectionAndListsNoMutants) {
    // DP is the current one: low HP and RP sort below, whatever the maximum.
    const Rules::Citizens list{Make(1, 10, 0), Make(2, 90, 40), Make(3, 50, 10), Make(4, 100, 50, 1)};
    EXPECT_EQ(Srls(Roster::Sorted(list, Roster::SortType::DP, Roster::SortRank::Up)), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(Srls(Roster::Sorted(list, Roster::SortType::DP, Roster::SortRank::Down)), (std::vector<std::int32_t>{1, 3, 2}));
    list[0]->m_iExp = 100000;
    EXPECT_EQ(Srls(Roster::Sorted(list, Roster::SortType::Level, Roster::SortRank::Up)).front(), 1);
    EXPECT_EQ(Roster::SortTypeName(Roster::SortType::Level), "Level");
}

TEST_F(OccupationRulesTest, ACardCutsALongNameToSeventyUnitsAndAddsDots) {
    const auto width = [](std::string_view text) { return 10.0f * static_cast<float>(text.size()); };
    EXPECT_EQ(LobbyScene_OccuaptionCitizenContent::ShownName("Bram", width), "Bram");
    EXPECT_EQ(LobbyScene_OccuaptionCitizenContent::ShownName("Bramwell", width).substr(0, 7), "Bramwel");
    EXPECT_EQ(LobbyScene_OccuaptionCitizenContent::ShownName("Bramwell", width), "Bramwel...") << "the dots may pass the width";
    EXPECT_EQ(LobbyScene_OccuaptionCitizenContent::ShownName("Seventy", width), "Seventy") << "exactly 70 fits";
}

// The sample bundle's areas run by id from 1 up in table order, as the states need, and each
// shows its name and its rewards as texts, never as keys.
TEST_F(OccupationRulesTest, TheSampleAreasRunFromOneUpWithTheirNamesAndRewardTexts) {
    const LanguageManager& store = LanguageManager::GetInst();
    const auto& areas = InvasionManager::GetInst().m_lOccupationDataList;
    ASSERT_EQ(areas.size(), 9u);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(areas[i].m_iId);
        EXPECT_EQ(areas[i].m_iId, static_cast<std::int32_t>(i + 1));
        EXPECT_TRUE(store.HasKey("INVASION_NAME_" + std::to_string(areas[i].m_iId)));
        ASSERT_FALSE(areas[i].m_aRewards.Empty());
        for (const auto row : areas[i].m_aRewards) {
            const Rules::RewardLook look = Rules::RewardLookOf(row[0], row[1], row[2]);
            EXPECT_FALSE(look.sprite.empty());
            EXPECT_EQ(look.name.find("REWARD_GACHA_NAME_"), std::string::npos) << look.name;
            EXPECT_NE(look.name, "NONE");
        }
    }
}
