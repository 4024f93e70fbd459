// The lobby's guide list, guide pages and login calendar after the sample login: the calendar's
// rows against the last day taken, the day just granted stamped in once, where its closing
// returns; a guide opened from the list and from a panel, and what closing each reopens; the
// page's explanation placed under the summary's text. A screenshot of the calendar and a page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbySceneFixture.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "services/LobbyGuidePanels.h"
#include "services/LobbyScene_DailyRewardPanel.h"
#include "services/LobbyScene_GuideListContent.h"
#include "services/LobbyScene_GuideListPanel.h"
#include "services/LobbyScene_GuidePanel.h"
#include "support/LabelsInBoxes.h"

namespace {

using Id = LobbyHubPanel::Id;
using ListState = LobbyScene_GuideListPanel::PanelState;
using PageState = LobbyScene_GuidePanel::PanelState;

// The tests set the player's last day and grant flag, or open a guide with a chosen state, and
// then read the panels' labels, sprites and ticks. Opening and closing go through the lobby, since
// which panel comes back on closing is part of what is checked.
class GuideDailyPanelsTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Idle());
    }
    static std::string LabelOf(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root->FindChild(path);
        return part ? part->GetComponent<engine::UiLabel>()->Text() : "<none>";
    }
    static std::string SpriteOf(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root->FindChild(path);
        return part ? part->GetComponent<engine::UiSprite>()->SpriteName() : "<none>";
    }
    // Rows are counted from 0 and days from 1, so DayRow(3) and Checker(3) belong to day 4.
    static engine::GameObject* DayRow(int i) { return LobbyGuidePanels::DailyReward()->m_pDailyRewardGrid->Children().at(i); }
    static engine::GameObject* Checker(int i) { return DayRow(i)->FindChild("Checker"); }
    LobbyScene_Controller* lobby = nullptr;
};

}  // namespace

TEST_F(GuideDailyPanelsTest, TheCalendarsRowsTickTheDaysTakenAndShowEachReward) {
    PlayerManager& player = PlayerManager::GetInst();
    // Day 3 was taken and no grant is waiting, so rows 0 to 2 are ticked at once and rows 3 to 6
    // are not.
    player.m_iLastDailyRewardDay = 3;
    player.m_isGetDailyReward = false;
    lobby->OpenHubPanel(Id::DailyReward, {.flag = false});
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::DailyReward));
    const auto& days = RewardManager::GetInst().m_lDailyRewardDataList;
    // The rows below are written for seven days; another count stops the test before DayRow is
    // asked for a row that is not there.
    ASSERT_EQ(days.size(), 7u);
    // By day: its image (a prepare buff and fuel keep the template's), its count, ticked.
    const struct {
        const char* image;
        const char* count;
        bool ticked;
    } rows[] = {{"lobby_icon_gold", "1000", true},       {"lobby_icon_ruby", "10", true},  {"lobby_icon_gold", "1", true},
                {"lobby_icon_gold", "2", false},         {"lobby_icon_gold", "3000", false}, {"lobby_icon_gold", "5", false},
                {"lobby_icon_packagebox", "1", false}};
    const LanguageManager& texts = LanguageManager::GetInst();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        const engine::GameObject* row = DayRow(i);
        EXPECT_EQ(LabelOf(row, "Day"), "DAY" + std::to_string(i + 1));
        // The title's text takes the day number as its argument, and the brackets are added around
        // the result.
        EXPECT_EQ(LabelOf(row, "Title"), "[ " + texts.GetText("DAILY_REWARD_TITLE", std::to_string(i + 1)) + " ]");
        EXPECT_EQ(LabelOf(row, "Label"), texts.GetText("DAILY_REWARD_EXPLAIN_" + std::to_string(i + 1)));
        EXPECT_EQ(SpriteOf(row, "RewardImg"), "lobby_content_profilebox_etc");
        EXPECT_EQ(SpriteOf(row, "RewardImg/Img"), rows[i].image);
        EXPECT_EQ(LabelOf(row, "RewardImg/Count"), rows[i].count);
        EXPECT_EQ(Checker(i)->ActiveSelf(), rows[i].ticked);
    }
    engine::FrameLoop::Tick(0.5f);  // slid in
    EXPECT_EQ(labels_in_boxes::Outside(lobby->m_pDailyRewardPanel.Get()), std::vector<std::string>{});
    Screenshot("daily_reward_panel.png");
}

TEST_F(GuideDailyPanelsTest, TheDayJustGrantedIsStampedInOnceAndTheCloseReturnsWhereItCameFrom) {
    PlayerManager& player = PlayerManager::GetInst();
    player.m_iLastDailyRewardDay = 4;
    // A grant for day 4 is waiting. Opening the calendar must clear this flag, otherwise the same
    // stamp would play at each opening.
    player.m_isGetDailyReward = true;
    lobby->OpenHubPanel(Id::DailyReward, {.flag = false});
    EXPECT_FALSE(player.m_isGetDailyReward) << "the grant is shown";
    // This pointer is read again after the calendar has been closed and reopened, so the test
    // relies on the rows being kept between openings.
    const auto* tick = Checker(3)->GetComponent<engine::UiWidget>();
    ASSERT_TRUE(Checker(3)->ActiveSelf());
    // No frame has run since the opening, so this is the stamp's first state: the tick is active
    // but invisible, at twice its size. The neighbours show that day 3 is simply ticked and day 5
    // is not.
    EXPECT_FLOAT_EQ(tick->Alpha(), 0);
    EXPECT_FLOAT_EQ(engine::Transform::Of(Checker(3))->LocalScale().x, 2);
    EXPECT_TRUE(Checker(2)->ActiveSelf());
    EXPECT_FALSE(Checker(4)->ActiveSelf());
    engine::FrameLoop::Tick(0.75f);
    // At 0.75 seconds the tick is partly faded in; the wide range leaves the exact curve open. The
    // next tick brings the time to 1.55 seconds, when alpha and scale must both have reached 1.
    EXPECT_GT(tick->Alpha(), 0.2f);
    EXPECT_LT(tick->Alpha(), 0.8f);
    engine::FrameLoop::Tick(0.8f);
    EXPECT_FLOAT_EQ(tick->Alpha(), 1);
    EXPECT_FLOAT_EQ(engine::Transform::Of(Checker(3))->LocalScale().x, 1);

    // From the popup queue it closes into the lobby; again from the settings, no stamp, and the
    // settings panel is back on closing.
    lobby->CloseHubPanel(Id::DailyReward);
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::DailyReward));
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::Setting));
    lobby->OpenHubPanel(Id::DailyReward, {.flag = true});
    // The flag was used up by the first opening, so the tick is at full alpha straight away, with
    // no frame run.
    EXPECT_FLOAT_EQ(tick->Alpha(), 1);
    EXPECT_TRUE(Checker(3)->ActiveSelf());
    lobby->CloseHubPanel(Id::DailyReward);
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::Setting));

    // A grant for a day the calendar does not hold stays pending, and nothing is stamped.
    lobby->CloseHubPanel(Id::Setting);
    // The calendar has seven rows, so day 9 has none to stamp. The flag therefore stays set, and
    // no tick may be put back to alpha 0 as the start of a stamp would do.
    player.m_iLastDailyRewardDay = 9;
    player.m_isGetDailyReward = true;
    lobby->OpenHubPanel(Id::DailyReward, {.flag = false});
    EXPECT_TRUE(player.m_isGetDailyReward);
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(Checker(i)->GetComponent<engine::UiWidget>()->Alpha(), 1);
}

TEST_F(GuideDailyPanelsTest, AGuideOpenedFromTheListReturnsToItAndTheListToThePanelItCameFrom) {
    // The state passed here is also where the list returns to: closing it at the end of the test
    // must open the PvP panel.
    lobby->OpenGuideListPanel(static_cast<int>(ListState::PvP));
    LobbyScene_GuideListPanel* list = LobbyGuidePanels::GuideList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::GuideList));
    const std::vector<engine::GameObject*> rows = list->m_pGrid->Owner()->Children();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(LabelOf(rows[0], "Btn/Label"), LanguageManager::GetInst().GetText("GUIDE_TITLE_10"));
    // The first of the three rows is guide 10 and the third is guide 13, so an id cannot be worked
    // out from the row's index: 10 + 2 would give 12.
    EXPECT_EQ(rows[2]->GetComponent<LobbyScene_GuideListContent>()->m_pGuideData.m_iId, 13);

    // Calls the row's handler directly. The list must hide while the page is open, and come back
    // when the page closes.
    rows[2]->GetComponent<LobbyScene_GuideListContent>()->OpenGuide();
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::GuideList));
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::Guide));
    EXPECT_TRUE(lobby->m_pBlackBG->ActiveSelf());
    LobbyScene_GuidePanel* page = LobbyGuidePanels::Guide();
    const engine::GameObject* info = page->m_pGuideGrid->Owner()->FindChild("GuideInfo");
    EXPECT_EQ(LabelOf(page->Owner(), "Title"), LanguageManager::GetInst().GetText("GUIDE_TITLE_13"));
    EXPECT_EQ(SpriteOf(info, "Sprite"), "guide_workshop");
    EXPECT_EQ(LabelOf(info, "Summary"), LanguageManager::GetInst().GetText("GUIDE_SUMMARY_13"));
    // The explanation 50 below the summary's text; the touch area spans the page.
    const engine::GameObject* summary = info->FindChild("Summary");
    // With a height of 0 the position check below would pass without showing that the text's
    // height counts. For a summary at y -100 that is 80 high, the explanation belongs at -100 - 80
    // - 50 = -230.
    const float summaryHeight = summary->GetComponent<engine::UiWidget>()->Height();
    EXPECT_GT(summaryHeight, 0);
    // Transform::Of takes a non-const object, hence the casts; the positions are only read.
    EXPECT_FLOAT_EQ(engine::Transform::Of(const_cast<engine::GameObject*>(info->FindChild("Explain")))->LocalPosition().y,
                    engine::Transform::Of(const_cast<engine::GameObject*>(summary))->LocalPosition().y - summaryHeight - 50);
    const auto* touch = page->m_pGuideBack->FindChild("Touch")->GetComponent<engine::UiWidget>();
    EXPECT_FLOAT_EQ(touch->Width(), LobbyScene_GuidePanel::kPageWidth);
    const auto bounds = engine::UiWidget::BoundsOf(page->m_pGuideGrid->Owner(), page->m_pGuideBack.Get());
    ASSERT_TRUE(bounds);
    // The margin is added twice, once above and once below the measured content, so the touch area
    // grows with the length of the texts.
    EXPECT_FLOAT_EQ(touch->Height(), bounds->Size().y + 2 * LobbyScene_GuidePanel::kPageMargin);
    engine::FrameLoop::Tick(0.5f);
    EXPECT_EQ(labels_in_boxes::Outside(lobby->m_pGuidePanel.Get()), std::vector<std::string>{});
    Screenshot("guide_panel.png");

    lobby->CloseHubPanel(Id::Guide);
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::Guide));
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::GuideList));
    // The list still holds the state it was opened with, although a guide was shown in between;
    // its own closing depends on that.
    EXPECT_EQ(list->GetPanelState(), ListState::PvP);
    lobby->CloseHubPanel(Id::GuideList);
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::GuideList));
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::PvP));
}

TEST_F(GuideDailyPanelsTest, ClosingAGuideReopensThePanelOfItsState) {
    // The guide's id is the same in each case, so the state alone decides what closing reopens.
    // Id::Guide can stand for nothing because the page being closed is never what comes back.
    const struct {
        PageState state;
        Id reopened;  // Id::Guide: nothing
    } cases[] = {
        {PageState::Protect, Id::Guide},
        {PageState::OccupationList, Id::OccupationSelect},
        {PageState::WorkShop, Id::Workshop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        lobby->OpenGuidePanel(12, static_cast<int>(c.state));
        ASSERT_TRUE(lobby->IsHubPanelOpen(Id::Guide));
        lobby->CloseHubPanel(Id::Guide);
        EXPECT_FALSE(lobby->IsHubPanelOpen(Id::Guide));
        if (c.reopened == Id::Guide) {
            // The dark backdrop goes only when no panel takes the page's place.
            EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf()) << "nothing reopened";
        } else {
            EXPECT_TRUE(lobby->IsHubPanelOpen(c.reopened));
            // Closes the reopened panel so that the next case starts from the bare lobby.
            lobby->CloseHubPanel(c.reopened);
        }
    }
    // A guide id the table does not hold opens nothing.
    lobby->OpenGuidePanel(99, static_cast<int>(PageState::Protect));
    // The panel object itself is there, so the check is that it is not shown, not that it is
    // missing.
    EXPECT_FALSE(LobbyGuidePanels::Guide()->Owner()->ActiveInHierarchy());
}
