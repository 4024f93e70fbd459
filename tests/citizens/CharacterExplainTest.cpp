// The named citizen's preview in the lobby: its name, background by rarity, abilities against
// their maxima, the figure dressed in its looks and only the equipment it has, an unknown id, the
// hub's opening and the back key; a picture of it (character_explain.png in the build folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LabelsInBoxes.h"
#include "citizens/LobbyLookPanels.h"
#include "citizens/LobbyScene_CharacterExplainPanel.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiRoot.h"
#include "lobby/LobbySceneFixture.h"

namespace {

using Panel = LobbyScene_CharacterExplainPanel;
using Id = LobbyHubPanel::Id;

class CharacterExplainTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        panel = LobbyLookPanels::Explain();
        ASSERT_NE(panel, nullptr);
    }
    std::string TextOf(std::string_view path) const {
        return panel->Owner()->FindChild(path)->GetComponent<engine::UiLabel>()->Text();
    }
    float FillOf(std::string_view ability) const {
        return panel->Owner()->FindChild("Character/AbilityGrid/" + std::string(ability) + "/Slider")->GetComponent<engine::UiSprite>()->FillAmount();
    }
    const engine::Skeleton& Figure() const { return *panel->rewardCharacterAnim.Get(); }
    // A named citizen of the test's own.
    static void AddNamed(std::int32_t id, std::int32_t rare, std::int32_t con) {
        auto row = std::make_shared<CharacterManager::CitizenNamedData>();
        row->m_iId = id;
        row->m_strName = "Test " + std::to_string(id);
        row->m_iRareType = rare;
        row->m_iSexType = 1;
        row->m_iSkinColorId = 3;
        row->m_iHairId = 1;
        row->m_iFaceId = 1;
        row->m_iJobId = 1;
        row->m_iCon = con;
        row->m_iDex = 1;
        row->m_iStr = 2;
        row->m_iLuck = 3;
        CharacterManager::GetInst().m_lCitizenNamedDataList.push_back(row);
    }

    LobbyScene_Controller* lobby = nullptr;
    Panel* panel = nullptr;
};

TEST_F(CharacterExplainTest, ANamedCitizenShowsItsRarityAbilitiesAndItsDressedFigure) {
    AddNamed(90, 1, 20);
    AddNamed(91, 7, 0);
    struct Case {
        std::int32_t id;
        std::string name, back, con;
        float conFill;
        std::string skin, hair, mask, top;
    };
    // Mara (rarity 3, woman, skin 1, hair 2, suit 201, mask 301, bot 401); Ivo (rarity 2, mask 302,
    // suit 201, no bot); the test's own without equipment.
    const std::vector<Case> cases = {
        {1, "Mara", "shop_gacha_bg_uniq", "5 / 20", 0.25f, "caucasian_woman", "hair/hair_2001", "mask/mask_", "clothes/top_"},
        {3, "Ivo", "shop_gacha_bg_rare", "2 / 20", 0.1f, "asian_man", "hair/hair_1002", "mask/mask_", "clothes/top_"},
        {90, "Test 90", "shop_gacha_bg_nomal", "20 / 20", 1.0f, "african_man", "hair/hair_1001", "", ""},
        {91, "Test 91", "shop_gacha_bg_nomal", "0 / 20", 0.0f, "african_man", "hair/hair_1001", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        lobby->OpenHubPanel(Id::CharacterExplain, {.id = c.id});
        ASSERT_TRUE(panel->IsShown());
        EXPECT_EQ(TextOf("Character/Name"), c.name);
        EXPECT_EQ(panel->sp_BG->SpriteName(), c.back);
        EXPECT_EQ(TextOf("Character/AbilityGrid/Con/Stat"), c.con);
        EXPECT_FLOAT_EQ(FillOf("Con"), c.conFill);
        EXPECT_EQ(Figure().Skin(), c.skin);
        EXPECT_EQ(Figure().Attachment("hair"), c.hair);
        EXPECT_TRUE(Figure().Attachment("face").ends_with("_happy")) << Figure().Attachment("face");
        EXPECT_TRUE(Figure().Attachment("mask").starts_with(c.mask)) << Figure().Attachment("mask");
        EXPECT_EQ(Figure().Attachment("mask").empty(), c.mask.empty());
        EXPECT_EQ(Figure().Attachment("top_body").empty(), c.top.empty());
        panel->Hide();
        EXPECT_FALSE(panel->IsShown());
    }
    EXPECT_EQ(TextOf("Character/AbilityGrid/Luck/Stat"), "3 / 20");

    // The abilities of a maximum written with a point, and of no maximum.
    EXPECT_FLOAT_EQ(Panel::Fill(5, "12.5"), 0.4f);
    EXPECT_EQ(Panel::Fill(5, "0"), 0.0f);
    EXPECT_EQ(Panel::Fill(5, "none"), 0.0f);
    EXPECT_EQ(Panel::StatText(7, "12.5"), "7 / 12.5");
    // Equipment in the order mask, suit, bot, each its id as the serial.
    CharacterManager::CitizenNamedData row;
    row.m_iSuitItemId = 201;
    row.m_iBotItemId = 401;
    const auto items = Panel::ItemsOf(row);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_iSrl, 201);
    EXPECT_EQ(items[1]->m_iSrl, 401);
    EXPECT_EQ(items[1]->m_iCount, 1);
}

TEST_F(CharacterExplainTest, AnUnknownIdShowsNothingAndTheBackKeyClosesThePreview) {
    lobby->OpenHubPanel(Id::CharacterExplain, {.id = 999});
    EXPECT_FALSE(panel->IsShown());

    lobby->OpenHubPanel(Id::CharacterExplain, {.id = 2});
    ASSERT_TRUE(panel->IsShown());
    engine::FrameLoop::Tick(0.3f);  // past the slide-in
    m_renderer->BeginFrame(true);
    engine::Camera::DrawWorld(*m_renderer);
    engine::UiRoot::DrawAll(*m_renderer);
    m_renderer->EndFrame();
    EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/character_explain.png"));
    EXPECT_EQ(labels_in_boxes::Outside(panel->Owner()), std::vector<std::string>{});

    engine::Input::Feed({engine::InputEvent{engine::InputEvent::Type::Back}});
    engine::FrameLoop::Tick(0.001f);
    engine::Input::Feed({});
    EXPECT_FALSE(panel->IsShown());
}

}  // namespace
