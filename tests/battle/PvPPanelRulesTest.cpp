// The PvP panels' rules: the rank brackets and their captions, the win rate, the top five's
// backgrounds, the target's gate picture and the reward icons by kind.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "battle/LobbyScene_PvPControl.h"
#include "battle/LobbyScene_PvPRewardContent.h"
#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "items/PanelProbe.h"
#include "model/ItemManager.h"

namespace {

using Control = LobbyScene_PvPControl;
using Rows = std::vector<RewardManager::PvPRankRewardData>;

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

class PvPPanelRulesTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        // The path is put together from DH_FIXTURES_DIR, so the art is found without counting on
        // the directory the test runs in.
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    }
};

}  // namespace

TEST_F(PvPPanelRulesTest, TheBracketsOfARankAreItsRowAndTheOneBefore) {
    // A row holds only the last rank of its bracket; the first is the previous row's last plus
    // one. Row 10 after row 3 is therefore captioned 4 ~ 10, and a bracket of a single rank shows
    // just that number.
    const Rows rows{{1, {}}, {3, {}}, {10, {}}, {50, {}}};
    const std::string rank = Txt("RANK") + " : ";
    const struct {
        // Rank 7 is past 3 and within 10, so its own row is 10 and the next, better one is 3. Rank
        // 60 is past the last row: it has no bracket of its own and the last row is its next. Rank
        // 0 falls into the first.
        int rank;
        const char* now;   // "" for none
        const char* next;
    } cases[] = {{7, "4 ~ 10", "2 ~ 3"}, {1, "1", ""}, {60, "", "11 ~ 50"}, {0, "1", ""}, {3, "2 ~ 3", "1"}, {50, "11 ~ 50", "4 ~ 10"}};
    for (const auto& c : cases) {
        const Control::Brackets b = Control::BracketsOf(c.rank, rows);
        // A missing bracket is compared as an empty string, so the check fails both when a bracket
        // is wrongly missing and when one is wrongly found.
        EXPECT_EQ(b.now ? Control::BracketCaption(*b.now, rows) : "", *c.now ? rank + c.now : "") << c.rank;
        EXPECT_EQ(b.next ? Control::BracketCaption(*b.next, rows) : "", *c.next ? rank + c.next : "") << c.rank;
    }
    const Control::Brackets none = Control::BracketsOf(5, {});
    EXPECT_FALSE(none.now || none.next) << "an empty table";
}

TEST_F(PvPPanelRulesTest, WinRateBackgroundsAndGatePictures) {
    // The rate is wins out of all fights in whole percent: 3 of 4 is 75 and 1 of 3 is 33. No
    // fights at all must give 0 instead of a division by zero.
    for (const auto& [wins, losses, rate] : {std::tuple{3, 1, 75}, std::tuple{1, 2, 33}, std::tuple{0, 0, 0}, std::tuple{2, 0, 100}})
        EXPECT_EQ(Control::WinRate(wins, losses), rate) << wins << "/" << losses;

    const std::string bg = "lobby_2_rankinfo_bg_";
    EXPECT_EQ(Control::RankBackgrounds({1, 2, 3, 4, 5}, 5),
              (std::vector<std::string>{bg + "gold", bg + "silver", bg + "bronze", bg + "1", bg + "2"}));
    // The colour goes by rank, not by row: the second row holds rank 4 and so gets background 1,
    // not silver.
    EXPECT_EQ(Control::RankBackgrounds({1, 4, 5}, 5), (std::vector<std::string>{bg + "gold", bg + "1", bg + "2", bg + "1", bg + "2"}))
        << "the empty rows go on alternating";

    // The cases sit on both sides of each border: up to level 5 the first picture, 6 to 15 the
    // second, from 16 the third.
    for (const auto& [level, picture] : {std::pair{16, "pvp_lv_thumbnail_3"}, std::pair{15, "pvp_lv_thumbnail_2"}, std::pair{6, "pvp_lv_thumbnail_2"},
                                         std::pair{5, "pvp_lv_thumbnail_1"}, std::pair{1, "pvp_lv_thumbnail_1"}})
        EXPECT_EQ(Control::GateThumbnail(level), picture) << level;
    EXPECT_EQ(Control::GateThumbnail(0), std::nullopt) << "below level 1 the picture stays";
}

TEST_F(PvPPanelRulesTest, ARewardIconShowsGoodsBoxesAndItemsByKind) {
    engine::GameObject* object = engine::UiTemplates::Instantiate(LobbyScene_PvPRewardContent::kTemplate);
    ASSERT_NE(object, nullptr);
    auto* icon = object->GetComponent<LobbyScene_PvPRewardContent>();
    ASSERT_NE(icon, nullptr);
    // The lookup has no null check, so the path must name a part of the template that carries a
    // UiSprite.
    const auto sprite = [&](std::string_view path) {
        const auto* s = object->FindChild(path)->GetComponent<engine::UiSprite>();
        return s->SpriteName();
    };
    using panel_probe::Label;
    using panel_probe::Shown;

    icon->Init(1, 0, 5000);
    EXPECT_TRUE(Shown(object, "Sprite"));
    EXPECT_FALSE(Shown(object, "ItemImg"));
    EXPECT_EQ(sprite("Sprite"), "lobby_icon_gold");
    EXPECT_EQ(Label(object, "Label"), Txt("NORMAL_GOODS") + " x 5000");
    icon->Init(2, 0, 30);
    EXPECT_EQ(Label(object, "Label"), Txt("SPECIAL_GOODS") + " x 30");

    // Boxes by reference id, at half size; an unknown one is the random box.
    for (const auto& [refId, picture, name] :
         {std::tuple{1, "lobby_1_icon_adbox", Txt("REWARD_GACHA_NAME_1")}, std::tuple{27, "lobby_1_icon_materialbox", Txt("REWARD_GACHA_NAME_27")},
          std::tuple{99, "lobby_1_icon_randombox", Txt("RANDOM_BOX")}}) {
        // One icon is initialised over and over, so each pass also proves that the picture and
        // caption of the last reward are replaced.
        icon->Init(5, refId, 2);
        EXPECT_EQ(sprite("Sprite"), picture) << refId;
        EXPECT_EQ(Label(object, "Label"), name + " x 2") << refId;
    }
    EXPECT_FLOAT_EQ(engine::Transform::Of(object->FindChild("Sprite"))->LocalScale().x, 0.5f);
    EXPECT_EQ(Label(object, "Label"), Txt("RANDOM_BOX") + " x 2");

    // A grade-2 mask: the rare frame, its picture from the inventory atlas; a material from the item atlas.
    icon->Init(7, 302, 1);
    // The box shown before must disappear when the icon turns to an item.
    EXPECT_FALSE(Shown(object, "Sprite"));
    EXPECT_TRUE(Shown(object, "ItemImg"));
    EXPECT_EQ(sprite("ItemImg"), "lobby_content_profilebox_rare");
    EXPECT_EQ(sprite("ItemImg/Img"), "inven_mask_" + ItemManager::GetInst().GetItemData(302)->m_strResName);
    EXPECT_EQ(object->FindChild("ItemImg/Img")->GetComponent<engine::UiSprite>()->Atlas(), "InvenAtlas");
    EXPECT_EQ(Label(object, "Label"), ItemManager::GetInst().GetItemName(302) + " x 1");
    // The same sprite has to change its atlas as well as its name, or the material would be looked
    // up among the masks.
    icon->Init(7, 101, 3);
    EXPECT_EQ(sprite("ItemImg/Img"), "item_" + ItemManager::GetInst().GetItemData(101)->m_strResName);
    EXPECT_EQ(object->FindChild("ItemImg/Img")->GetComponent<engine::UiSprite>()->Atlas(), "ItemAtlas");

    // Other kinds show neither picture and leave the label.
    icon->Init(3, 4, 1);
    EXPECT_FALSE(Shown(object, "Sprite"));
    EXPECT_FALSE(Shown(object, "ItemImg"));
    // The text is still that of the material set just before.
    EXPECT_EQ(Label(object, "Label"), ItemManager::GetInst().GetItemName(101) + " x 3");
    engine::GameObject::DestroyImmediate(object);
}
