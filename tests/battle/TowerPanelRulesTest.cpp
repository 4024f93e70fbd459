// The tower's panels by their rules, on the sample bundle's tables: the floor list's window and
// its rows' looks, the rank rows' backgrounds and floors, the clear-record card's heights and what
// it writes for a record (abilities with the mask's and suit's bonuses, level, HP and RP), and the
// skill row of a named citizen with several buffs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/InfinityClearUserPanel.h"
#include "battle/InfinityShelterPanel.h"
#include "battle/RankInfoContent.h"
#include "battle/SkillInfoUI.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/ItemManager.h"

namespace {

using State = InfinityShelterContent::State;
using Map = InfinityShelterPanel::Map;

class TowerPanelRulesTest : public SampleBundleFixture {
protected:
    // The base SetUp runs first, then the tables are loaded. ASSERT_NO_FATAL_FAILURE leaves SetUp
    // when loading fails, and GoogleTest then skips the test body, so no rule is checked against
    // tables that are only partly there.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
};

// Maps 1 and 2 (unlocked, below the tower) and tower floors 1001 to top, unlocked up to current.
std::vector<Map> Maps(int top, int current) {
    std::vector<Map> maps;
    // These two stay unlocked whatever current is. With current 0 they are the only open maps, and
    // the window must still name 1001 as the current floor and not map 2.
    for (int id : {1, 2}) {
        maps.push_back(std::make_shared<MapManager::MapData>());
        maps.back()->m_iId = id;
        maps.back()->m_isLock = false;
    }
    for (int id = 1001; id <= top; ++id) {
        maps.push_back(std::make_shared<MapManager::MapData>());
        maps.back()->m_iId = id;
        // With current 1010 the floors 1001 to 1010 are open and those from 1011 are locked; a
        // current of 0 locks every floor.
        maps.back()->m_isLock = id > current;
    }
    return maps;
}

}  // namespace

TEST_F(TowerPanelRulesTest, TheFloorListStartsOneBelowTheCurrentFloorAndEndsAfterTheTop) {
    // Every expected window has seven rows, the last of them None. Floor 10 gives 1009 to 1014 in
    // the first six. With nothing unlocked there is no floor below 1001, so the window starts on
    // the current floor itself. With top 1005 and current 1002, five floors fit and the End row
    // takes the sixth place; at the top floor End follows directly and four None rows fill the
    // rest.
    const struct {
        const char* name;
        int top, current;
        std::int32_t currentFloorID;
        std::vector<std::pair<State, int>> rows;  // state, map id (0: none)
    } cases[] = {
        {"nothing unlocked", 1050, 0, 1001,
         {{State::Current, 1001}, {State::Lock, 1002}, {State::Lock, 1003}, {State::Lock, 1004}, {State::Lock, 1005},
          {State::Lock, 1006}, {State::None, 0}}},
        {"floor 10", 1050, 1010, 1010,
         {{State::Clear, 1009}, {State::Current, 1010}, {State::Lock, 1011}, {State::Lock, 1012}, {State::Lock, 1013},
          {State::Lock, 1014}, {State::None, 0}}},
        {"the top floor", 1050, 1050, 1050,
         {{State::Clear, 1049}, {State::Current, 1050}, {State::End, 0}, {State::None, 0}, {State::None, 0}, {State::None, 0},
          {State::None, 0}}},
        {"the top in the window", 1005, 1002, 1002,
         {{State::Clear, 1001}, {State::Current, 1002}, {State::Lock, 1003}, {State::Lock, 1004}, {State::Lock, 1005},
          {State::End, 0}, {State::None, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const InfinityShelterPanel::Window w = InfinityShelterPanel::WindowOf(Maps(c.top, c.current));
        EXPECT_EQ(w.currentFloorID, c.currentFloorID);
        // The row count is asserted before the loop, because the loop indexes w.rows by the length
        // of the expected list.
        ASSERT_EQ(w.rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(w.rows[i].state, c.rows[i].first) << "row " << i;
            // End and None rows carry no map, so a null map is read as 0, an id that Maps never
            // gives out.
            EXPECT_EQ(w.rows[i].map ? w.rows[i].map->m_iId : 0, c.rows[i].second) << "row " << i;
        }
    }
}

TEST_F(TowerPanelRulesTest, ARowShowsTheButtonsAndMarksOfItsState) {
    const LanguageManager& texts = LanguageManager::GetInst();
    // Lock differs from Current in three ways: it has the lock mark, no clear-record button and no
    // position text. Both keep the reward button. The expected position is built from the same
    // text table, wrapped in the colour tags of the label.
    const struct {
        State state;
        bool shown, reward, clearRecord, lock;
        std::string position, background;
    } cases[] = {
        {State::Clear, true, false, false, false, "[2DCD2D]" + texts.GetText("POLLUTION_CLEAR") + "[-]", "dungeon_clear"},
        {State::Current, true, true, true, false, "[FFC300]" + texts.GetText("CURRENT_POSITION") + "[-]", "dungeon_now_3"},
        {State::Lock, true, true, false, true, "", "dungeon_now_3"},
        {State::End, true, false, false, false, "", "dungeon_continew"},
        {State::None, false, false, false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The 3 passed here comes back at the end of the sprite name for Current and Lock
        // (dungeon_now_3); the backgrounds of Clear, End and None do not depend on it.
        const InfinityShelterContent::Look look = InfinityShelterContent::LookOf(c.state, 3);
        EXPECT_EQ(look.shown, c.shown);
        EXPECT_EQ(look.reward, c.reward);
        EXPECT_EQ(look.clearRecord, c.clearRecord);
        EXPECT_EQ(look.lock, c.lock);
        EXPECT_EQ(look.position, c.position);
        EXPECT_EQ(look.background, c.background);
    }
    // The loop compares two results of the same lookup, so a key handed back in place of a text
    // would match on both sides. This line rules that out for the current floor's mark.
    EXPECT_NE(texts.GetText("CURRENT_POSITION"), "CURRENT_POSITION") << "a text, not its key";
}

TEST_F(TowerPanelRulesTest, RankRowsTakeMedalsThenAlternateAndShowTheFloorOfTheirMap) {
    // Ranks 1 to 3 get their medal by rank. For the other ranks the toggle decides: true gives
    // bg_1 and false gives bg_2, which is also what rank 0 gets here.
    const struct {
        std::int32_t rank;
        bool toggle;
        const char* background;
    } cases[] = {{1, true, "lobby_2_rankinfo_bg_gold"},   {2, false, "lobby_2_rankinfo_bg_silver"},
                 {3, true, "lobby_2_rankinfo_bg_bronze"}, {4, false, "lobby_2_rankinfo_bg_2"},
                 {5, true, "lobby_2_rankinfo_bg_1"},      {0, false, "lobby_2_rankinfo_bg_2"}};
    for (const auto& c : cases) EXPECT_EQ(RankInfoContent::BackgroundOf(c.rank, c.toggle), c.background) << c.rank;

    // The row is built by hand with child names the content looks up, so renaming a part here or
    // in the component breaks the test. The children exist before the component is added.
    engine::GameObject* row = engine::GameObject::Create("Row");
    for (const char* part : {"Rank", "Name", "Floor"}) engine::GameObject::Create(part, row)->AddComponent<engine::UiLabel>();
    // The sprites start as "blue" so that a later check can tell an untouched background from one
    // that was written.
    for (const char* part : {"BG", "Nation"}) engine::GameObject::Create(part, row)->AddComponent<engine::UiSprite>()->SetSpriteName("blue");
    auto* content = row->AddComponent<RankInfoContent>();
    // Map 1025 is shown as floor 25, the id less 1000, and the last value, 82, becomes the sprite
    // name of the nation's flag.
    content->SetMyUI({7, 3, 1025, "A[b]\nc", 82});
    EXPECT_EQ(row->FindChild("Floor")->GetComponent<engine::UiLabel>()->Text(), "25");
    EXPECT_EQ(row->FindChild("Rank")->GetComponent<engine::UiLabel>()->Text(), "7");
    EXPECT_EQ(row->FindChild("Name")->GetComponent<engine::UiLabel>()->Text(), LobbyScene_Controller::PeerName("A[b]\nc"))
        << "another player's name shown plain, on one line";
    EXPECT_EQ(row->FindChild("Nation")->GetComponent<engine::UiSprite>()->SpriteName(), "82");
    EXPECT_EQ(row->FindChild("BG")->GetComponent<engine::UiSprite>()->SpriteName(), "blue") << "the own row keeps its background";
    // The same component now fills an ordinary row. Unlike SetMyUI this call does set the
    // background, and rank 2 gives silver.
    content->SetUI(false, {2, 3, 1025, "Ann", 82});
    EXPECT_EQ(row->FindChild("BG")->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_2_rankinfo_bg_silver");
    // A player who has cleared no floor has no rank: no "0" for the rank or the floor.
    content->SetMyUI({0, 3, 0, "Ann", 82});
    EXPECT_EQ(row->FindChild("Rank")->GetComponent<engine::UiLabel>()->Text(), "-");
    EXPECT_EQ(row->FindChild("Floor")->GetComponent<engine::UiLabel>()->Text(), "-");
}

TEST_F(TowerPanelRulesTest, TheCardsHeightFollowsTheSkillAndEquipmentRowsShown) {
    // The bare card is 420 high and each row adds 175, the skill row counting like a piece of
    // equipment. So a skill with two pieces equals three pieces without a skill: 420 + 3 * 175 =
    // 945.
    const struct {
        bool skill;
        int equipment;
        float height;
    } cases[] = {{false, 0, 420}, {false, 2, 770}, {false, 3, 945}, {true, 2, 945}, {true, 3, 1120}, {true, 0, 595}};
    for (const auto& c : cases)
        EXPECT_EQ(InfinityClearUserPanel::HeightOf(c.skill, c.equipment), c.height) << c.skill << " " << c.equipment;
}

TEST_F(TowerPanelRulesTest, TheCardAddsTheMaskAndSuitToTheAbilitiesAndTakesHpFromTheTotalCon) {
    // The maximum of CON is read from the constants as text, since the card prints it as it stands
    // after the slash.
    const std::string max = GlobalManager::GetInst().GetConstValue("ABILITY_CON_MAX");
    InfinityShelterManager::ClearCharacterData r;
    r.con = 4;
    r.dex = 2;
    r.str = 3;
    r.luck = 1;
    r.exp = 0;
    r.itemMaskId = 302;  // CON +1
    r.itemSuitId = 0;
    r.itemBotId = 401;   // a bot adds nothing
    const ItemManager::ItemStat mask = ItemManager::GetInst().GetMaskStat(302);
    // The sums below for CON and HP are worked with a bonus of exactly 1, so a changed mask row
    // stops the test here. The mask's other bonuses are read from the table and added where they
    // are needed.
    ASSERT_EQ(mask.con, 1);
    InfinityClearUserPanel::Sheet sheet = InfinityClearUserPanel::SheetOf(r);
    // The record's CON of 4 and the mask's 1 make 5. In abilities, index 0 is CON, 1 is DEX and 3
    // is LUCK.
    EXPECT_EQ(sheet.abilities[0], "5 / " + max);
    EXPECT_EQ(sheet.abilities[1], std::to_string(2 + mask.dex) + " / 20");
    EXPECT_EQ(sheet.abilities[3], std::to_string(1 + mask.luck) + " / 20");
    EXPECT_FLOAT_EQ(sheet.abilityFill[0], 5.0f / std::stof(max));
    EXPECT_EQ(sheet.level, "Lv.1");
    // The sum is 130. Its last part, 25, belongs to the total CON of 5 and not to the 4 stored in
    // the record.
    EXPECT_EQ(sheet.hp, 100 + 5 + 25) << "DEFAULT_MAX_HP, level 1's HP and CON 5's";
    EXPECT_EQ(sheet.rp, 50 + 2 + mask.rp) << "DEFAULT_MAX_RP, level 1's RP and the mask's";

    // Level 1 spans 100 experience, so 99 fills 0.99 of the bar. At 150 the player is 50 into
    // level 2, which spans 200, hence 0.25. At 1500 the last level is reached: the text is MAX and
    // the bar is full.
    const struct {
        std::int32_t exp;
        const char* level;
        float fill;
    } levels[] = {{150, "Lv.2", 0.25f}, {99, "Lv.1", 0.99f}, {1500, "MAX", 1.0f}};
    r.itemMaskId = 0;
    for (const auto& l : levels) {
        r.exp = l.exp;
        sheet = InfinityClearUserPanel::SheetOf(r);
        EXPECT_EQ(sheet.level, l.level) << l.exp;
        EXPECT_NEAR(sheet.expFill, l.fill, 1e-4) << l.exp;
    }
}

TEST_F(TowerPanelRulesTest, TheSkillRowShowsTheLastBuffOfANamedCitizen) {
    engine::GameObject* row = engine::GameObject::Create("SkillBack");
    for (const char* part : {"Name", "Desc"}) engine::GameObject::Create(part, row)->AddComponent<engine::UiLabel>();
    // The inner Create is evaluated first, which puts Icon under SkillImg and SkillImg under the
    // row, the path SkillImg/Icon read below.
    engine::GameObject::Create("Icon", engine::GameObject::Create("SkillImg", row))->AddComponent<engine::UiSprite>();
    // Of the buffs 1 and 2 the row shows the last in the list, so name, description and icon must
    // all belong to buff 2; a mix of the two would fail one of the checks.
    row->AddComponent<SkillInfoUI>()->Init({1, 2});
    EXPECT_EQ(row->FindChild("Name")->GetComponent<engine::UiLabel>()->Text(), LanguageManager::GetInst().GetText("BUFF_NAME_2"));
    EXPECT_EQ(row->FindChild("Desc")->GetComponent<engine::UiLabel>()->Text(), LanguageManager::GetInst().GetText("BUFF_EXPLAIN_2"));
    EXPECT_EQ(row->FindChild("SkillImg/Icon")->GetComponent<engine::UiSprite>()->SpriteName(), "ingame_buff_item_rp_plus");
}
