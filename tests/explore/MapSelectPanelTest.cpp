// The lobby's map selection panel on the stand-in server's login: the map it opens on and what it
// stores, the chosen map's part (conditions and price, or jobs and materials), the unlock button,
// the explore type panel, the challenge reward panel's stars, the theme rows' expedition buttons,
// and a screenshot of it with every text it shows in the bundle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSprite.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/select/LobbyScene_MapSelectContent.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/LobbySceneFixture.h"
#include "model/MapManager.h"
#include "model/TutorialManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "support/ExploreStepsRecorder.h"

namespace {

using Panel = LobbyScene_MapSelectPanel;

class MapSelectPanelTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // The answers must be in place before a test sends the request. Both carry an empty
        // result, so what changes afterwards is the client's own doing.
        m_server.Answer("play/explore/unlockMap", R"({"ret":{}})");
        m_server.Answer("play/autoExplore/check", R"({"ret":{}})");
        lobby = Enter();
        // An ASSERT in SetUp keeps the test body from running, so the tests use these pointers
        // without checking them again.
        ASSERT_NE(lobby, nullptr);
        handlers = lobby->Owner()->GetComponent<LobbyExploreRequests>();
        // Writes down the explore steps the panel hands on to, so that tests can compare them as
        // text, name first and then the arguments.
        steps = ExploreStepsRecorder::Install(lobby->Owner());
        panel = LobbyExploreRequests::MapSelectPanel();
        ASSERT_NE(panel, nullptr);
    }
    engine::GameObject* Part(std::string_view path) const { return panel->Part(path); }
    // True only if the part and all its parents are active. A path that does not exist counts as
    // not shown.
    bool Shown(std::string_view path) const {
        const engine::GameObject* part = Part(path);
        return part && part->ActiveInHierarchy();
    }
    std::string Text(std::string_view path) const {
        const engine::GameObject* part = Part(path);
        return part ? part->GetComponent<engine::UiLabel>()->Text() : "<none>";
    }
    // Unlike Text and Shown, this and Click expect the path to exist.
    engine::ColorF Color(std::string_view path) const { return Part(path)->GetComponent<engine::UiWidget>()->GetColor(); }
    std::string Sprite(const engine::GameObject* object) const {
        return object ? object->GetComponent<engine::UiSprite>()->SpriteName() : "<none>";
    }
    void Click(std::string_view path) const { Part(path)->GetComponent<engine::UiButton>()->Click(); }
    // Expected texts are looked up in the same language bundle as the panel's, so the tests do not
    // depend on the wording.
    static std::string L(std::string_view key, std::string_view a = {}, std::string_view b = {}) {
        return LanguageManager::GetInst().GetText(key, a, b);
    }
    // Waits until no request is running, then gives the last one as path and body, for example
    // explore/unlockMap {"mapId":3}. After the wait the reply has been dealt with, so callers can
    // check its effects next.
    std::string Last() {
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto all = m_server.Requests();
        return all.empty() ? "" : all.back().path + " " + all.back().body;
    }
    // The text of the feedback dialog with the given background, or an empty string while that
    // dialog is not up. Asking for the right background also checks which kind of dialog was
    // opened.
    static std::string Dialog(std::string_view back) {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(back) : nullptr;
        const auto* label = dialog && dialog->ActiveSelf() ? dialog->FindChild("Label") : nullptr;
        return label ? label->GetComponent<engine::UiLabel>()->Text() : "";
    }
    // One entry per slot, in order: the sprite of the star, or an empty string for a slot whose
    // star is switched off.
    std::vector<std::string> StarSprites(const engine::GameObject* parent) const {
        std::vector<std::string> out;
        for (const engine::GameObject* slot : parent->Children()) {
            const engine::GameObject* star = slot->FindChild("Sprite");
            out.push_back(star->ActiveSelf() ? Sprite(star) : "");
        }
        return out;
    }

    LobbyScene_Controller* lobby = nullptr;
    LobbyExploreRequests* handlers = nullptr;
    ExploreStepsRecorder* steps = nullptr;
    Panel* panel = nullptr;
};

}  // namespace

TEST_F(MapSelectPanelTest, OpensOnTheStoredChoiceAndStoresSelectionsOutsideTheTutorial) {
    struct Case {
        const char* name;
        int stored;  // 0: none
        bool tutorial;
        std::int32_t opened;
    };
    // The tutorial has a stored choice of 2 and still opens on map 1, so the stored value is
    // passed over there.
    const Case cases[] = {{"no choice yet", 0, false, 1}, {"a stored choice", 2, false, 2}, {"the tutorial", 2, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has stored map 3, so the key is removed to give each case its own
        // starting point.
        engine::Settings::DeleteKey("LastSelectMapId");
        if (c.stored) engine::Settings::SetInt("LastSelectMapId", c.stored);
        if (c.tutorial) TutorialManager::Instance()->SetEnable(true);
        handlers->OpenMapSelectPanel();
        EXPECT_TRUE(handlers->IsMapSelectPanelOpen());
        EXPECT_EQ(MapManager::GetInst().GetNowSelectMap()->m_iId, c.opened);
        // The level is taken from the map data, so the expected name follows the server's sample.
        EXPECT_EQ(Text("Name"), L("MAP_" + std::to_string(c.opened)) + " (Lv." +
                                    std::to_string(MapManager::GetInst().GetMapData(c.opened)->m_iLevel) + ")");
        // A choice made on the panel is kept for the next time, but not during the tutorial.
        panel->MapIcon(3)->GetComponent<engine::UiToggle>()->SetValue(true);
        EXPECT_EQ(MapManager::GetInst().GetNowSelectMap()->m_iId, 3);
        // Outside the tutorial the new choice 3 is stored; in the tutorial the key still holds the
        // 2 it had before.
        EXPECT_EQ(engine::Settings::GetInt("LastSelectMapId", 0), c.tutorial ? c.stored : 3);
        // Switched off before the next case, because the tutorial flag would otherwise outlive
        // this one.
        if (c.tutorial) TutorialManager::Instance()->SetEnable(false);
        handlers->CloseMapSelectPanel();
        EXPECT_FALSE(handlers->IsMapSelectPanelOpen());
    }
}

TEST_F(MapSelectPanelTest, TheChosenMapShowsItsConditionsOrWhatItOffers) {
    handlers->OpenMapSelectPanel();
    // Map 1, open: its jobs and its materials, grade by grade.
    panel->SelectMap(1);
    EXPECT_TRUE(Shown("Start"));
    EXPECT_FALSE(Shown("Unlock"));
    const engine::GameObject* jobs = Part("Start/JobGrid");
    // Checked with ASSERT because the children are indexed right after.
    ASSERT_EQ(jobs->ChildCount(), 5u);
    EXPECT_EQ(Sprite(jobs->Children()[0]->FindChild("Icon")), "lobby_icon_facilities_4");
    EXPECT_EQ(jobs->Children()[0]->FindChild("Label")->GetComponent<engine::UiLabel>()->Text(), L("JOB_4"));
    const engine::GameObject* materials = Part("Start/MaterialGrid");
    ASSERT_EQ(materials->ChildCount(), 2u);
    EXPECT_EQ(Sprite(materials->Children()[0]), "lobby_content_profilebox");
    // The box sprite follows the material's grade: the plain box comes first, the rare one second.
    EXPECT_EQ(Sprite(materials->Children()[1]), "lobby_content_profilebox_rare");
    EXPECT_EQ(Sprite(materials->Children()[1]->FindChild("Img")), "item_circuit");
    EXPECT_FLOAT_EQ(engine::Transform::Of(materials->Children()[0])->LocalScale().x, 0.4f);

    // Map 3, the next map: its missions condition unmet, the button grey, no pulse.
    PlayerManager::GetInst().m_iMissionClearCnt = 0;
    panel->SelectMap(3);
    EXPECT_FALSE(Shown("Start"));
    EXPECT_TRUE(Shown("Unlock/UnlockBtn"));
    EXPECT_FALSE(Shown("Unlock/Lock"));
    EXPECT_FALSE(Shown("Start/MaterialGrid"));
    // One row for each unlock condition. They are listed whether met or not; the check marks tell
    // the difference further down.
    EXPECT_EQ(Part("Unlock/Grid")->ChildCount(), 2u);
    EXPECT_EQ(Text("Unlock/UnlockBtn/Gold"), "3000");
    // Grey is a tint on the button's picture. The button itself stays shown, and the unlock test
    // below clicks it in this state.
    EXPECT_EQ(Color("Unlock/UnlockBtn/Img"), (engine::ColorF{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_FALSE(panel->MapIcon(3)->GetComponent<LobbyScene_MapSelectContent>()->IsPulsing());
    // Conditions met: white, and the icon pulses while the gold covers the price.
    PlayerManager::GetInst().m_iMissionClearCnt = 3;
    panel->SelectMap(3);
    // Refreshes the icons along with the chosen map's part; the pulse is looked at after this.
    panel->UpdatePanel();
    EXPECT_EQ(Color("Unlock/UnlockBtn/Img"), (engine::ColorF{1, 1, 1, 1}));
    EXPECT_TRUE(panel->MapIcon(3)->GetComponent<LobbyScene_MapSelectContent>()->IsPulsing());
    // Both conditions count as met now, the missions and the other one, so each row has its check
    // mark.
    for (const engine::GameObject* row : Part("Unlock/Grid")->Children()) EXPECT_TRUE(row->FindChild("Check")->ActiveSelf());

    // With map 2 locked again, map 3 is not next: only the lock shows.
    MapManager::GetInst().GetMapData(2)->m_isLock = true;
    // The lock was changed in the model behind the panel's back, so the panel is told to show it.
    panel->UpdatePanel();
    EXPECT_TRUE(Shown("Unlock/Lock"));
    EXPECT_FALSE(Shown("Unlock/UnlockBtn"));
    EXPECT_FALSE(Shown("Unlock/Grid"));
}

TEST_F(MapSelectPanelTest, TheUnlockSendsForTheNextMapOrOffersTheShop) {
    PlayerManager& player = PlayerManager::GetInst();
    player.m_iMissionClearCnt = 0;
    handlers->OpenMapSelectPanel();
    panel->SelectMap(3);
    // A count is compared because a refused click leaves no new request behind, and entering the
    // lobby has already sent some.
    const std::size_t before = m_server.RequestCount();
    Click("Unlock/UnlockBtn");  // conditions unmet: nothing
    EXPECT_EQ(m_server.RequestCount(), before);
    player.m_iMissionClearCnt = 3;
    // One gold short of the price of 3000, so the conditions hold and only the gold stops the
    // unlock.
    player.SetGold(2999);
    Click("Unlock/UnlockBtn");
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), L("LACK_GOLD_GO_MARKET"));
    EXPECT_FALSE(WebServer::Instance()->GetIsRequesting()) << "the client takes no gold itself";
    player.SetGold(3000);
    // Exactly the price is enough.
    Click("Unlock/UnlockBtn");
    EXPECT_EQ(Last(), R"(explore/unlockMap {"mapId":3})");
    // The reply holds no map data and no request follows it, so the client has opened the map
    // itself once the answer came.
    EXPECT_FALSE(MapManager::GetInst().GetMapData(3)->m_isLock);
    EXPECT_TRUE(handlers->IsMapSelectPanelOpen()) << "reopened";
    EXPECT_TRUE(Shown("Start"));
}

TEST_F(MapSelectPanelTest, TheExploreTypePanelShowsTheChallengeAndTheBoss) {
    handlers->OpenMapSelectPanel();
    MapManager& maps = MapManager::GetInst();
    struct Case {
        std::int32_t map;
        std::int32_t best;
        bool yellow;
        // The height of the ready button: it sits at -315 for a plain map and moves down to -440
        // when the boss's picture is shown.
        float readyY;
        bool boss;
    };
    // Map 1: goal 180 s; map 2 (boss, cleared): goal 240 s.
    const Case cases[] = {{1, 180, true, -315, false}, {1, 181, false, -315, false}, {2, 200, true, -440, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + " best " + std::to_string(c.best));
        // Set before the map is chosen, so that the panel is built with this record.
        maps.GetMapData(c.map)->m_iNowChallengeRecord = c.best;
        panel->SelectMap(c.map);
        Click("Start/StartBtn");
        ASSERT_TRUE(Shown("ExploreTypeSelect"));
        EXPECT_EQ(Text("ExploreTypeSelect/BestRecord"), SubUtill::GetTimeBySecond(static_cast<float>(c.best)));
        EXPECT_EQ(Color("ExploreTypeSelect/BestRecord") == (engine::ColorF{1, 1, 0, 1}), c.yellow);
        EXPECT_FLOAT_EQ(engine::Transform::Of(Part("ExploreTypeSelect/ExploreReadyBtn"))->LocalPosition().y, c.readyY);
        EXPECT_EQ(Shown("ExploreTypeSelect/BossImg"), c.boss);
        // Map 2 is both a boss map and cleared, so the clear mark goes with the boss here; map 1
        // has neither.
        EXPECT_EQ(Shown("ExploreTypeSelect/IsClear"), c.boss);
        EXPECT_TRUE(Shown("ExploreTypeSelect/ChallengeReadyBtn"));
        EXPECT_EQ(Part("ExploreTypeSelect/StarGrid")->ChildCount(), 2u);
        // Back to the map panel, so that the next case can choose another map and press start
        // again.
        panel->BackKey();
        EXPECT_FALSE(Shown("ExploreTypeSelect"));
        EXPECT_TRUE(handlers->IsMapSelectPanelOpen()) << "the back key closes the sub-panel first";
    }
    // Map 3 (boss, not cleared): the challenge is locked with the boss's condition.
    maps.GetMapData(3)->m_isLock = false;
    // The map was opened in the model first, because a locked map shows the unlock part in place
    // of the start button.
    panel->SelectMap(3);
    Click("Start/StartBtn");
    EXPECT_TRUE(Shown("ExploreTypeSelect/Lock"));
    EXPECT_FALSE(Shown("ExploreTypeSelect/ChallengeReadyBtn"));
    // The condition names the map, so the map's own text is looked up first and put into the
    // sentence.
    EXPECT_EQ(Text("ExploreTypeSelect/Lock/Label"), L("CHALLENGE_BOSS_CONDITION", L("MAP_3")));
    EXPECT_EQ(Text("ExploreTypeSelect/BestRecord"), L("NOT_EXIST_RECORD"));
    // The ready button goes on to the citizen list.
    Click("ExploreTypeSelect/ExploreReadyBtn");
    EXPECT_FALSE(handlers->IsMapSelectPanelOpen());
    EXPECT_TRUE(lobby->m_pCitizenListPanel->ActiveSelf());
}

TEST_F(MapSelectPanelTest, ThemeRowsOfferTheirExpeditionsAndChallengeStars) {
    handlers->OpenMapSelectPanel();
    // These rows are used to the end of the test although the panel is closed and opened in
    // between, so they have to stay the same objects.
    const engine::GameObject* ruins = Part("MapList/Thema_1");
    const engine::GameObject* sewers = Part("MapList/Thema_2");
    ASSERT_NE(ruins, nullptr);
    ASSERT_NE(sewers, nullptr);
    EXPECT_EQ(Part("MapList")->ChildCount(), 2u) << "the tower's theme has no map of the main line";
    EXPECT_EQ(Sprite(ruins), "mapselect_t1_bg");
    // The button's sprite tells the state of the theme: yellow for theme 1, whose expedition can
    // be used, red for theme 2, which is not cleared.
    EXPECT_EQ(Sprite(ruins->FindChild("AutoExploreBtn")), "lobby_btn_autoyellow");
    EXPECT_EQ(Sprite(sewers->FindChild("AutoExploreBtn")), "lobby_btn_autored");
    EXPECT_EQ(ruins->FindChild("AutoExploreBtn/Label")->GetComponent<engine::UiLabel>()->Text(), L("AUTO_EXPLORE_TRACE"));
    // The theme's running expedition is looked up (type 1); a theme not cleared is refused.
    ruins->FindChild("AutoExploreBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_EQ(Last(), R"(autoExplore/check {"autoExploreDatas":[{"characterSrl":107,"themaId":1}],"type":1})");
    EXPECT_FALSE(handlers->IsMapSelectPanelOpen());
    // The step carries the theme and the type, both 1. It is recorded after the answer to the
    // check has come in, for which Last has waited.
    EXPECT_EQ(steps->Took(), (std::vector<std::string>{"OpenAutoExploreInfoPanel 1 1"}));
    // The button has closed the panel, so it is opened again before the next row is pressed.
    handlers->OpenMapSelectPanel();
    sewers->FindChild("AutoExploreBtn")->GetComponent<engine::UiButton>()->Click();
    // The refusal names what is missing: map 3 has to be cleared for theme 2.
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkBack), L("AUTO_EXPLORE_CONDITION_NOT", L("MAP_3"), L("MAP_THEMA_NAME_2")));
    // A cleared theme without an expedition opens the citizen picker.
    MapManager::GetInst().GetMapThemaData(1)->m_iAECharacterSrl = 0;
    ruins->FindChild("AutoExploreBtn")->GetComponent<engine::UiButton>()->Click();
    // Only the new step is in the list, so Took hands out the steps since it was last asked.
    EXPECT_EQ(steps->Took(), (std::vector<std::string>{"OpenAutoExploreCitizenListPanel 1"}));

    // Theme 1's challenge stars: maps 1 and 2 of 3 records each (8 / 2 = 4 slots), 3 + 1 half stars.
    handlers->OpenMapSelectPanel();
    ruins->FindChild("ChallengeRewardBtn")->GetComponent<engine::UiButton>()->Click();
    ASSERT_TRUE(Shown("ChallengeReward"));
    EXPECT_EQ(Text("ChallengeReward/Title"), L("MAP_THEMA_NAME_1"));
    const engine::GameObject* stars = Part("ChallengeReward/Stars");
    // 3 + 1 = 4 half stars make two full ones, and the other two of the four slots stay empty.
    EXPECT_EQ(StarSprites(stars), (std::vector<std::string>{"challenge_star_full", "challenge_star_full", "", ""}));
    EXPECT_FLOAT_EQ(engine::Transform::Of(stars->Children()[3])->LocalPosition().x, 90);
    // The map icons' own stars: map 1 earned 3 half stars of 2 slots.
    EXPECT_EQ(StarSprites(panel->MapIcon(1)->FindChild("StarGrid")), (std::vector<std::string>{"challenge_star_full", "challenge_star_half"}));
    // Goes through the lobby's handler, the way the back key arrives. The first press takes away
    // the reward panel, the second the map panel.
    handlers->MapSelectPanelBackKey();
    EXPECT_FALSE(Shown("ChallengeReward"));
    EXPECT_TRUE(handlers->IsMapSelectPanelOpen());
    handlers->MapSelectPanelBackKey();
    EXPECT_FALSE(handlers->IsMapSelectPanelOpen()) << "then the whole panel";
}

// A first explorer (outside the tutorial, "ExploreStart" 0, "GuideStep" 1) is pointed at the start
// of an open map, once.
TEST_F(MapSelectPanelTest, AFirstExplorerGetsTheGuideCursorOnTheStartOfAnOpenMap) {
    // Counts the lobby's guide entries that point at the panel's guide position and checks that
    // each has its cursor object there. A cursor left without an entry, or an entry without a
    // cursor, fails the test.
    const auto cursors = [&] {
        engine::GameObject* at = Part("Event/GuidePos");
        std::size_t n = 0;
        for (const auto& focus : lobby->m_lGuideTransList) n += focus.m_pTrans.Get() == engine::Transform::Of(at) ? 1 : 0;
        EXPECT_EQ(at->ChildCount(), n);
        return n;
    };
    // The order matters: the cases without a cursor come first, as the cursor of the fifth stays.
    // The sixth chooses another open map and still expects 1, where a second cursor would make 2.
    struct Case {
        const char* name;
        int exploreStart, guideStep;
        bool tutorial;
        std::int32_t map;
        std::size_t cursors;
    } cases[] = {
        {"explored before", 1, 1, false, 1, 0},   {"a later guide step", 0, 2, false, 1, 0},
        {"the tutorial", 0, 1, true, 1, 0},       {"a locked map", 0, 1, false, 3, 0},
        {"a first explorer", 0, 1, false, 1, 1}, {"chosen again: still one", 0, 1, false, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::SetInt("ExploreStart", c.exploreStart);
        engine::Settings::SetInt("GuideStep", c.guideStep);
        TutorialManager::Instance()->SetEnable(c.tutorial);
        // Stored as the last choice so that the panel opens on the case's map at once. Opening on
        // an open map first would set the cursor before the locked map of the fourth case is
        // chosen.
        engine::Settings::SetInt("LastSelectMapId", c.map);
        handlers->OpenMapSelectPanel();
        panel->SelectMap(c.map);
        // The flag is needed only while the panel opens and the map is chosen; it must not reach
        // the next case.
        TutorialManager::Instance()->SetEnable(false);
        EXPECT_EQ(cursors(), c.cursors);
        handlers->CloseMapSelectPanel();
    }
    // The last case has left one cursor, so there is a first child to look at. It lies one step
    // above its anchor.
    const engine::GameObject* cursor = Part("Event/GuidePos")->Children().front();
    EXPECT_EQ(cursor->GetComponent<engine::UiWidget>()->Depth(),
              Part("Event/GuidePos")->GetComponent<engine::UiWidget>()->Depth() + 1);
}

// A frame after each choice a map list longer than its view centres the chosen map's theme row
// (here one shown a row at a time); a list shown whole stays put.
TEST_F(MapSelectPanelTest, TheListCentresTheChosenMapsRowAFrameLater) {
    // Marks the player as having explored before, which keeps the guide cursor out of this test.
    engine::Settings::SetInt("ExploreStart", 1);
    handlers->OpenMapSelectPanel();
    engine::GameObject* list = Part("MapList");
    auto* clip = list->GetComponent<engine::UiPanel>();
    auto* scroll = list->GetComponent<engine::UiScrollView>();
    ASSERT_TRUE(clip && scroll);
    // The sample's two rows are shown whole: the list stays at its top.
    const float top = engine::Transform::Of(list)->LocalPosition().y;
    panel->SelectMap(3);
    // 90 frames of 1/60 are one and a half seconds, enough for the delayed start and the movement
    // to be over.
    for (int i = 0; i < 90; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(engine::Transform::Of(list)->LocalPosition().y, top);
    // A view 200 high no longer holds both rows, so the list has to scroll to centre one.
    clip->SetClipSize({960, 200});
    clip->SetClipCenter({0, 0});
    // In the list's own units.
    const auto offCentre = [&](std::string_view row) {
        // The row's position is turned into the list's space, where the view's centre is given
        // too. Both move together with the list, so the difference is how far the row is from the
        // middle.
        const float at = engine::Transform::ToLocal(list, engine::Transform::Of(Part(row))->Position()).y;
        return std::abs(at - scroll->ViewBounds().Center().y);
    };
    // Goes down, up and down again, so both directions are tried and the second trip to map 3
    // starts from a centred row 1.
    for (const auto& [map, row] : {std::pair{3, "MapList/Thema_2"}, std::pair{1, "MapList/Thema_1"}, std::pair{3, "MapList/Thema_2"}}) {
        SCOPED_TRACE(map);
        panel->SelectMap(map);
        // Only for map 3, which lies outside the middle each time it is chosen. Row 1 is the top
        // one and may already be near the centre.
        if (map == 3) {
            EXPECT_GT(offCentre(row), 100) << "not at once";
        }
        for (int i = 0; i < 90; ++i) engine::FrameLoop::Tick(1.0f / 60);
        // Two units leave room for the end of the movement and for rounding.
        EXPECT_LT(offCentre(row), 2);
    }
}

// The panel as the player sees it: no bare text key among its labels, every text asked of the
// bundle found, and the frame written for a look (map_select_panel.png in the build folder).
TEST_F(MapSelectPanelTest, EveryShownTextIsInTheBundle) {
    // Keys missed while the lobby was built do not count; from here on the list belongs to this
    // panel.
    LanguageManager::GetInst().ClearMissingKeys();
    handlers->OpenMapSelectPanel();
    // An open map and a locked one together bring up both lower parts, the jobs and materials as
    // well as the conditions and price.
    for (const std::int32_t map : {1, 3}) {
        panel->SelectMap(map);
        // The click goes to the button component directly, so the type panel opens for map 3 too,
        // although its start part is hidden.
        Click("Start/StartBtn");
        panel->CloseExploreTypeSelectPanel();
    }
    panel->SelectMap(1);
    // Half a second of frames lets the panel settle before the picture is taken.
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_TRUE(LanguageManager::GetInst().MissingKeys().empty())
        << "missing: " << (LanguageManager::GetInst().MissingKeys().empty() ? "" : LanguageManager::GetInst().MissingKeys()[0]);
    // The fixture's renderer must be the headless one, as the cast does not check it.
    auto& renderer = static_cast<engine::HeadlessRenderer&>(*m_renderer);
    renderer.BeginFrame(true);
    engine::UiRoot::DrawAll(renderer);
    renderer.EndFrame();
    // Checks that the picture could be written. What it shows is left to the eye.
    EXPECT_TRUE(renderer.SaveFramePng(std::string(DH_BUILD_DIR) + "/map_select_panel.png"));
}
