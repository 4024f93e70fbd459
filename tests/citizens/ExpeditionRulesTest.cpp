// The rules of the expedition and challenge panels by table: the theme rows by theme and
// expedition state, who the pickers list and what a pick does, the expedition states, the fast
// return's price, the poll, the backdrop's wrap, the citizen sort, the item descriptions and the
// star reward rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "citizens/CitizenSort.h"
#include "citizens/LobbyScene_AutoExploreCitizenListPanel.h"
#include "citizens/LobbyScene_AutoExploreInfoPanel.h"
#include "citizens/LobbyScene_AutoExploreListContent.h"
#include "citizens/LobbyScene_AutoExploreListPanel.h"
#include "citizens/LobbyScene_ChallengeCitizenListPanel.h"
#include "citizens/LobbyScene_ChallengeItemConditionPanel.h"
#include "data/ColorPreset.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "data/SampleBundleFixture.h"
#include "explore/select/LobbyScene_ChallengeRewardContent.h"
#include "model/ItemManager.h"
#include "model/PlayerManager.h"

namespace {

using Row = LobbyScene_AutoExploreListContent;
using Picker = LobbyScene_AutoExploreCitizenListPanel;
using Info = LobbyScene_AutoExploreInfoPanel;
using Challenge = LobbyScene_ChallengeCitizenListPanel;
using Own = CharacterManager::CharacterOwn;
using List = std::vector<std::shared_ptr<Own>>;

// Shared base of the rule tests. They call the panels' static functions on records built by hand,
// with no panel opened and no request sent; the loaded sample data supplies the texts, levels,
// themes and items that those functions look up.
class ExpeditionRules : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        // A fatal failure inside LoadAll only returns from LoadAll. The wrapper passes it on, so
        // SetUp ends and the test body does not run on half-loaded tables.
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    // Sets only the fields the rules read. The wait type keeps its default, which the pickers
    // accept, so a test that needs a waiting citizen sets it afterwards.
    static std::shared_ptr<Own> Make(std::int32_t srl, std::int32_t job, std::int32_t grade = 2, std::int32_t exp = 0) {
        auto c = std::make_shared<Own>();
        c->m_iId = srl;
        c->m_pData->m_iJobId = job;
        c->m_pData->m_iGrade = grade;
        c->m_pData->m_strName = "C" + std::to_string(srl);
        c->m_iExp = exp;
        return c;
    }
    // Turns a list into ids, in list order, so an expectation checks both who is in it and the
    // sequence. Entries are dereferenced unchecked: pass only lists without nulls.
    static std::vector<std::int32_t> Srls(const List& list) {
        std::vector<std::int32_t> out;
        for (const auto& c : list) out.push_back(c->m_iId);
        return out;
    }
    // Expected wording is looked up by key, so the tests keep passing when the loaded texts
    // change.
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
};

TEST_F(ExpeditionRules, ThemeRowsShowTheThemeAndItsExpedition) {
    struct Case {
        bool cleared;
        std::int32_t srl, state;
        Row::Look look;
        Row::Action action;
    };
    // The lock outranks the expedition: an uncleared theme looks the same with citizen 7 out as
    // with nobody out. Look fields a row does not name keep their defaults, so a mark shown by
    // mistake fails the comparison. The action needs only cleared and srl: srl 0 opens the picker,
    // any other asks the server first, whatever the state.
    const Case cases[] = {
        {false, 0, 0, {.lock = true, .buttonSprite = "auto_content_red_btn", .buttonLabelKey = "AUTO_EXPLORE_IMPOSSIBLE"}, Row::Action::Condition},
        {false, 7, 1, {.lock = true, .buttonSprite = "auto_content_red_btn", .buttonLabelKey = "AUTO_EXPLORE_IMPOSSIBLE"}, Row::Action::Condition},
        {true, 0, 0, {.explore = true, .exploreLock = true, .exploreSprite = "auto_content_icon_nothing", .exploreLabelKey = "AUTO_EXPLORE_NOT_ENTRY",
                      .buttonSprite = "auto_content_btn", .buttonLabelKey = "AUTO_EXPLORE_START"}, Row::Action::Picker},
        {true, 7, 1, {.explore = true, .exploreSprite = "auto_content_icon_ing", .exploreLabelKey = "AUTO_EXPLORE_ING",
                      .buttonSprite = "auto_content_yellow_btn", .buttonLabelKey = "AUTO_EXPLORE_TRACE"}, Row::Action::Check},
        {true, 7, 2, {.explore = true, .exploreSprite = "auto_content_icon_return", .exploreLabelKey = "AUTO_EXPLORE_RETURN",
                      .buttonSprite = "auto_content_yellow_btn", .buttonLabelKey = "AUTO_EXPLORE_TRACE"}, Row::Action::Check},
        {true, 7, 3, {.die = true, .buttonSprite = "auto_content_yellow_btn", .buttonLabelKey = "AUTO_EXPLORE_TRACE"}, Row::Action::Check},
        {true, 7, 4, {.die = true, .buttonSprite = "auto_content_yellow_btn", .buttonLabelKey = "AUTO_EXPLORE_TRACE"}, Row::Action::Check},
        // Another state: no mark, the template's label.
        {true, 7, 9, {.buttonSprite = "auto_content_yellow_btn"}, Row::Action::Check},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cleared) + " " + std::to_string(c.srl) + " " + std::to_string(c.state));
        EXPECT_EQ(Row::LookOf(c.cleared, c.srl, c.state), c.look);
        EXPECT_EQ(Row::ActionOf(c.cleared, c.srl), c.action);
    }
}

TEST_F(ExpeditionRules, ThemesFromId100OnAreNeverListed) {
    // 99 and 100 sit on either side of the limit. The ids are out of order on purpose: the result
    // 3, 1, 99 shows that filtering keeps the incoming order.
    std::vector<std::shared_ptr<MapManager::ThemaData>> themes;
    for (const std::int32_t id : {3, 100, 1, 250, 99}) {
        themes.push_back(std::make_shared<MapManager::ThemaData>());
        themes.back()->m_iId = id;
    }
    // A null entry has to be dropped by Listed, because the loop below dereferences whatever comes
    // back.
    themes.push_back(nullptr);
    std::vector<std::int32_t> ids;
    for (const auto& t : LobbyScene_AutoExploreListPanel::Listed(themes)) ids.push_back(t->m_iId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 1, 99}));
}

TEST_F(ExpeditionRules, TheExpeditionPickerListsCitizensOfTheJobsAndThePickNeedsFullHp) {
    // The rejected citizens each miss on one point: 2 has job 5, 3 is a mutant and 4 waits at the
    // gate. Citizen 5 has job 1 where citizen 1 has job 3, so more than one job of the set is
    // matched.
    auto fits = Make(1, 3), otherJob = Make(2, 5), mutant = Make(3, 3, CharacterManager::kGradeMutant), waiting = Make(4, 3),
         away = Make(5, 1);
    waiting->m_iExploreWaitType = 1;
    const List all{fits, otherJob, mutant, waiting, away, nullptr};
    EXPECT_EQ(Srls(Picker::Eligible(all, {1, 2, 3})), (std::vector<std::int32_t>{1, 5})) << "an expedition does not filter";
    EXPECT_TRUE(Picker::Eligible(all, {}).empty()) << "a theme without jobs lists nobody";

    // Being away is decided before hp: even 50 of 50 gives Nothing. That is why the list may keep
    // showing such a citizen, since the pick itself stops it.
    EXPECT_EQ(Picker::PickRule(true, 50, 50), Picker::Pick::Nothing) << "a citizen already away";
    // One point short is already too low; there is no tolerance below the maximum.
    EXPECT_EQ(Picker::PickRule(false, 49, 50), Picker::Pick::LowHp);
    EXPECT_EQ(Picker::PickRule(false, 50, 50), Picker::Pick::Sheet);
    // The panel state the picker was opened in becomes the type of the start request. The play
    // test finds the 2 in the body of autoExplore/start.
    EXPECT_EQ(Picker::StartType(Picker::PanelState::AutoExploreMapSelect), 1);
    EXPECT_EQ(Picker::StartType(Picker::PanelState::AutoExploreAlram), 2);
}

TEST_F(ExpeditionRules, TheChallengePickerListsWhoMayGo) {
    MapManager::MapData map;
    map.m_aChallengeJob = {2, 4};
    const CharacterManager& rules = CharacterManager::GetInst();
    // Searched for in the loaded level table instead of written down, so the test follows the
    // data. Stepping by one from 0 makes level2 - 1 the last value still below the level.
    std::int32_t level2 = 0;  // the least experience of level 2
    while (rules.GetCitizenLevelByExp(level2) < 2) ++level2;
    map.m_iLevel = 2;
    // Citizen 1 stands exactly on the level limit and citizen 2 one point under it. Citizen 3 has
    // ten times the experience, so only its job can keep it out.
    auto atLevel = Make(1, 2, 2, level2), below = Make(2, 2, 2, level2 - 1), otherJob = Make(3, 3, 2, level2 * 10),
         mutant = Make(4, 4, CharacterManager::kGradeMutant, level2), waiting = Make(5, 4, 2, level2), away = Make(6, 4, 2, level2),
         other = Make(8, 4, 2, level2 + 5);
    // Wait type 2 here and 1 in the expedition picker's test: both values keep a citizen off the
    // list.
    waiting->m_iExploreWaitType = 2;
    // A theme's expedition holds one.
    MapManager& maps = MapManager::GetInst();
    // Calling front() on an empty vector is undefined, so the test stops here if no themes were
    // loaded.
    ASSERT_FALSE(maps.m_lThemaDataList.empty());
    // Eligible gets just the citizens and the map, so it has to find this expedition in the shared
    // MapManager. Unlike the expedition picker, this one leaves out a citizen that a theme holds.
    maps.m_lThemaDataList.front()->m_iAECharacterSrl = 6;
    const List all{atLevel, below, otherJob, mutant, waiting, away, other};
    EXPECT_EQ(Srls(Challenge::Eligible(all, map)), (std::vector<std::int32_t>{1, 8}));
    // No jobs means nobody may go, not everybody; the expedition picker treats an empty job set
    // the same way.
    map.m_aChallengeJob.clear();
    EXPECT_TRUE(Challenge::Eligible(all, map).empty());

    EXPECT_EQ(Challenge::FrameOf(3), "lobby_content_profilebox_uniq");
    EXPECT_EQ(Challenge::FrameOf(2), "lobby_content_profilebox_rare");
    // A grade without its own frame falls back to the plain one.
    EXPECT_EQ(Challenge::FrameOf(7), "lobby_content_profilebox");
    EXPECT_EQ(Challenge::ImageOf(4, "drone"), "inven_pet_drone");
    EXPECT_EQ(Challenge::ImageOf(3, "gas"), "inven_mask_gas");
    EXPECT_EQ(Challenge::ImageOf(2, "coat"), "inven_coat");
    EXPECT_EQ(Challenge::ImageOf(1, "iron"), "") << "a material keeps the slot's image";
}

TEST_F(ExpeditionRules, TheSortOrdersByOneKeyEachWay) {
    // Experience, name and job each give a different order of the three, so sorting by the wrong
    // key shows up.
    auto a = Make(1, 3, 2, 500), b = Make(2, 1, 2, 900), c = Make(3, 2, 2, 100);
    a->m_pData->m_strName = "Bo", b->m_pData->m_strName = "Al", c->m_pData->m_strName = "Cy";
    struct Case {
        int key, rank;
        std::vector<std::int32_t> order;
    };
    // kUp puts the largest first: experience 900, 500, 100 reads 2, 1, 3, and the names run Cy,
    // Bo, Al. kDown is the exact reverse.
    const Case cases[] = {
        {CitizenSort::kLevel, CitizenSort::kUp, {2, 1, 3}},   {CitizenSort::kLevel, CitizenSort::kDown, {3, 1, 2}},
        {CitizenSort::kName, CitizenSort::kUp, {3, 1, 2}},    {CitizenSort::kName, CitizenSort::kDown, {2, 1, 3}},
        {CitizenSort::kJob, CitizenSort::kUp, {1, 3, 2}},     {CitizenSort::kJob, CitizenSort::kDown, {2, 3, 1}},
        {CitizenSort::kGrade, CitizenSort::kUp, {1, 2, 3}},  // past the pickers' last key: unsorted
        {0, CitizenSort::kUp, {1, 2, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.key) + " " + std::to_string(k.rank));
        // Sort works in place, so every case starts from a fresh 1, 2, 3. Otherwise the unsorted
        // cases would see the order left by the case before.
        List list{a, b, c};
        CitizenSort::Sort(list, k.key, k.rank, 6);
        EXPECT_EQ(Srls(list), k.order);
    }
    // The last key is inclusive: 6 of 6 still has a label, 7 has none.
    EXPECT_EQ(CitizenSort::LabelKey(6, 6), "ABILITY");
    EXPECT_EQ(CitizenSort::LabelKey(7, 6), "");
}

TEST_F(ExpeditionRules, EachExpeditionStateHasItsLook) {
    using L = Info::StateLook;
    // The values are positional, so a field added in the middle of StateLook shifts every row
    // here. The group "Normal" is also the node under ButtonState whose ReturnBtn the play test
    // clicks.
    EXPECT_EQ(Info::LookOf(1), (L{true, "nomal", "run", "run", false, "Normal", "EXPLORE_TIME", 1, false}));
    EXPECT_EQ(Info::LookOf(2), (L{true, "nomal", "run", "run", true, "Return", "AUTO_EXPLORE_END_TIME", -1, false}));
    EXPECT_EQ(Info::LookOf(3), (L{true, "dead", "death", "idle", false, "Rivaval", "AUTO_EXPLORE_TOTAL_TIME", 0, true}));
    EXPECT_EQ(Info::LookOf(4), (L{true, "nomal", "walkheavy", "idle", false, "Normal", "AUTO_EXPLORE_TOTAL_TIME", 0, true}));
    const L unknown = Info::LookOf(7);
    EXPECT_FALSE(unknown.known);
    EXPECT_EQ(unknown.group, "") << "no button group";

    MapManager::ThemaData t;
    // At time 1500, state 1 shows the stored 300 plus the 500 since the start at 1000, so 800.
    // State 2 counts down to 2000, leaving 500. States 3 and 4 show the stored 300 alone, and
    // state 0 has no time to show.
    t.m_iAEStartTs = 1000, t.m_iAETotalExploreTs = 300, t.m_iAERetrunCompleteTs = 2000;
    const std::pair<std::int32_t, std::optional<std::int64_t>> times[] = {{1, 300 + 500}, {2, 500}, {3, 300}, {4, 300}, {0, std::nullopt}};
    for (const auto& [state, seconds] : times) {
        t.m_iAECharacterState = state;
        EXPECT_EQ(Info::ShownSeconds(t, 1500), seconds) << state;
    }
}

TEST_F(ExpeditionRules, TheFastReturnCostsRubyPerStartedStretch) {
    struct Case {
        std::int64_t left, price;
    };
    // The prices fit whole stretches left plus one, times 5, never below 0: 599 gives 0 + 1, so 5,
    // and 600 gives 1 + 1, so 10. Division truncates toward zero, so -599 still costs 5, while
    // -600 gives -1 + 1, so 0.
    const Case cases[] = {{1, 5}, {599, 5}, {600, 10}, {1198, 10}, {1199, 10}, {1200, 15}, {0, 5}, {-599, 5}, {-600, 0}, {-5000, 0}};
    for (const Case& c : cases) EXPECT_EQ(Info::FastReturnRuby(600, 5, 10000 + c.left, 10000), c.price) << c.left;
    // A stretch of 0 seconds must not reach the division; the price is then a single stretch,
    // although 10000 seconds are left.
    EXPECT_EQ(Info::FastReturnRuby(0, 5, 20000, 10000), 5) << "no seconds constant: one stretch";
}

TEST_F(ExpeditionRules, ThePollAsksOnlyWhileExploringUnlockedAndAfterTheDelay) {
    MapManager::ThemaData t;
    t.m_iAECharacterState = 1, t.m_iAERefreshTs = 1000, t.m_iAEEventDelayTs = 30;
    EXPECT_FALSE(Info::CheckDue(false, t, 1010)) << "10 s after the refresh";
    // The limit is inclusive: 1000 + 30 is due at 1030 itself.
    EXPECT_TRUE(Info::CheckDue(false, t, 1030));
    EXPECT_FALSE(Info::CheckDue(true, t, 1030)) << "a check unanswered";
    for (const std::int32_t state : {2, 3, 4, 0}) {
        t.m_iAECharacterState = state;
        // 5000 is far past the delay and nothing is locked, so the state alone holds the poll
        // back.
        EXPECT_FALSE(Info::CheckDue(false, t, 5000)) << state;
    }
}

TEST_F(ExpeditionRules, BackdropPiecesWrapWithoutAGap) {
    // Moving right: the piece reaching 1000 goes 1278 left of the left-most one.
    std::vector<float> xs{0, -1278, -2556};
    // 999 is one short of the limit, so all three pieces just move.
    Info::ScrollLayer(xs, 999);
    EXPECT_EQ(xs, (std::vector<float>{999, -279, -1557}));
    // The wrap measures from positions after the move: the left-most piece is then at -1556, and
    // -1556 - 1278 = -2834. Using its old place, -1557, would leave the pieces one unit out of
    // step.
    Info::ScrollLayer(xs, 1);
    EXPECT_EQ(xs, (std::vector<float>{-2834, -278, -1556}));
    // Moving left: the piece at -1000 or less goes 1278 right of the right-most one.
    std::vector<float> left{0, -1278, -2556};
    // Two pieces wrap in one call, each seeing the one before it already moved. After the step
    // they are at -1, -1279 and -2557; the second goes to -1 + 1278 = 1277, the third to 1277 +
    // 1278 = 2555. Measured from the old positions, both would land on 1277.
    Info::ScrollLayer(left, -1);
    EXPECT_EQ(left, (std::vector<float>{-1, 1277, 2555})) << "each one past -1000 put right of the right-most";
    EXPECT_EQ(Info::FirstPiece({5, -3, -3}), 1) << "the first on a tie";
    EXPECT_EQ(Info::LastPiece({5, 9, 9}), 1);
    // -1 means no piece, so a caller has to check it before using the result as an index.
    EXPECT_EQ(Info::FirstPiece({}), -1);
    EXPECT_EQ(Info::BackdropAtlas(2), "AutoMap1");
    EXPECT_EQ(Info::BackdropAtlas(6), "AutoMap3");
    EXPECT_EQ(Info::BackdropAtlas(9), "AutoMap4");
}

TEST_F(ExpeditionRules, ItemConditionsNameTheThemesOrSayNone) {
    const std::string t1 = Text("MAP_THEMA_NAME_1"), t2 = Text("MAP_THEMA_NAME_2");
    EXPECT_EQ(LobbyScene_ChallengeItemConditionPanel::Description({1, 2}, false), t1 + "\n" + t2);
    // The line for ads is added after the themes in its own colour, and [-] ends that colour.
    EXPECT_EQ(LobbyScene_ChallengeItemConditionPanel::Description({1, 2}, true),
              t1 + "\n" + t2 + "\n[00FF00FF]" + Text("AD_ONLY_ITEM") + "[-]");
    EXPECT_EQ(LobbyScene_ChallengeItemConditionPanel::Description({}, false),
              SubUtill::GetHexColor(ColorPreset::Red) + Text("EXPLORE_GET_IMPOSSIBLE") + "[-]");
}

TEST_F(ExpeditionRules, StarRewardRowsOpenAtTheirStarsAndReadClaimed) {
    using Look = LobbyScene_ChallengeRewardContent::Look;
    // Not const, because the same record is marked as claimed further down.
    MapManager::ChallengeRewardData gold{.m_iId = 1, .m_iStar = 6, .m_iRewardType = 1, .m_iRewardRefId = 0, .m_iRewardRef = 500};
    // One star short. The row still reads REWARD_GET, so a locked row differs from a claimed one
    // by its grey label and the button, not by new wording.
    const Look locked = LobbyScene_ChallengeRewardContent::LookOf(5, gold);
    EXPECT_EQ(locked.star, "challenge_reward_star6");
    EXPECT_FALSE(locked.pressable);
    EXPECT_EQ(locked.labelKey, "REWARD_GET");
    EXPECT_EQ(locked.labelColor, engine::ColorF(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(locked.rewardSprite, "lobby_icon_gold");
    EXPECT_EQ(locked.rewardText, Text("NORMAL_GOODS"));
    EXPECT_EQ(locked.count, "x 500");
    // Exactly 6 stars are enough.
    const Look open = LobbyScene_ChallengeRewardContent::LookOf(6, gold);
    EXPECT_TRUE(open.pressable);
    EXPECT_EQ(open.button, "challenge_btn_green");
    gold.m_isGet = true;
    // Stars are unchanged from the open case, so the blue button and the new label come from
    // m_isGet alone.
    const Look claimed = LobbyScene_ChallengeRewardContent::LookOf(6, gold);
    EXPECT_EQ(claimed.button, "challenge_btn_blue");
    EXPECT_EQ(claimed.labelKey, "REWARD_ALLREADY_GET");

    // An item reward naming a bot reads its name and "BOT"; other kinds leave the row as it was.
    const ItemManager& items = ItemManager::GetInst();
    // The bot's id comes from the loaded items, not from a fixed number. With several of type 4
    // the last one is used, and 0 left over means there was none.
    std::int32_t bot = 0;
    for (const auto& row : items.m_lItemDataList)
        if (row && row->m_iType == 4) bot = row->m_iId;
    ASSERT_NE(bot, 0);
    const MapManager::ChallengeRewardData item{.m_iId = 2, .m_iStar = 1, .m_iRewardType = 7, .m_iRewardRefId = bot, .m_iRewardRef = 1};
    EXPECT_EQ(LobbyScene_ChallengeRewardContent::LookOf(3, item).rewardText, items.GetItemName(bot) + " " + Text("BOT"));
    // For reward type 5 the ref id is part of the text key: 4 reads REWARD_GACHA_NAME_4.
    const MapManager::ChallengeRewardData gacha{.m_iId = 3, .m_iStar = 1, .m_iRewardType = 5, .m_iRewardRefId = 4, .m_iRewardRef = 1};
    EXPECT_EQ(LobbyScene_ChallengeRewardContent::LookOf(3, gacha).rewardText, Text("REWARD_GACHA_NAME_4"));
    const MapManager::ChallengeRewardData fuel{.m_iId = 4, .m_iStar = 1, .m_iRewardType = 12, .m_iRewardRefId = 0, .m_iRewardRef = 3};
    EXPECT_EQ(LobbyScene_ChallengeRewardContent::LookOf(3, fuel).rewardSprite, "");
}

}  // namespace
