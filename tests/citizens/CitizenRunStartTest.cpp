// The run's start from the citizen sheet: the explore box's cells (counts, video offer, locks of a
// challenge or tower run), the "explore/start" body of each play type with the chosen prepare
// buffs, the challenge's item rule, the tower's video rule, and after the answer the used cells
// counting down and the run loading 1 s later (at once with none used). A picture of the box is
// written to citizen_explore_box.png in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "citizens/CitizenSheetFixture.h"
#include "citizens/LobbyScene_PrepareBuffContent.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "model/BuffManager.h"
#include "model/MapManager.h"
#include "shell/AutoFade.h"

namespace {

class CitizenRunStartTest : public CitizenSheetFixture {
protected:
    LobbyScene_PrepareBuffContent* Cell(std::int32_t id) const {
        for (LobbyScene_PrepareBuffContent* cell : sheet->PrepareBuffCells())
            if (cell->Id() == id) return cell;
        return nullptr;
    }
    std::size_t Sends() const { return m_server.Requests().size(); }
    void Ticks(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) engine::FrameLoop::Tick(0.1f);
    }
};

// Owned at login: prepare buff 1 twice and 4 once. Map 1 wants suit 201 and mask 301 and no bot;
// map 2 suit 202, mask 302 and bot 401 and locks buffs 4 and 5 on its challenge and tower runs.
TEST_F(CitizenRunStartTest, TheBoxShowsCountsLocksAndTheVideoOffer) {
    MapManager::GetInst().SetNowSelectMap(2);
    Open(101, State::ExploreSelect);
    ASSERT_EQ(sheet->PrepareBuffCells().size(), BuffManager::GetInst().m_lPrepareBuffDataList.size());
    EXPECT_TRUE(Shown("ExploreBack/StartBtn"));
    EXPECT_FALSE(Shown("ExploreBack/InfinityStartBtn"));
    EXPECT_EQ(TextOf("ExploreBack/PrepareBuffExplain/Name"), Text("PREPARE_BUFF_NAME_1"));
    EXPECT_EQ(TextOf("ExploreBack/Grid/PrepareBuffContent(Clone)/Count"), "X 2");
    EXPECT_FALSE(Cell(4)->IsLocked()) << "free on a normal run";
    EXPECT_TRUE(Cell(2)->Owner()->FindChild("Ad")->ActiveSelf());
    engine::FrameLoop::Tick(0.016f);
    m_renderer->BeginFrame(true);
    engine::Camera::DrawWorld(*m_renderer);
    engine::UiRoot::DrawAll(*m_renderer);
    m_renderer->EndFrame();
    EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/citizen_explore_box.png"));
    Cell(2)->Select();
    EXPECT_FALSE(Cell(2)->IsSelected());
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Text("PREPARE_BUFF_AD", Text("PREPARE_BUFF_NAME_2")));
    EXPECT_EQ(TextOf("ExploreBack/PrepareBuffExplain/Explain"), Text("PREPARE_BUFF_EXPLAIN_2"));
    CloseDialogs();
    Cell(1)->Select();
    EXPECT_TRUE(Cell(1)->IsSelected());
    Cell(1)->Select();
    EXPECT_FALSE(Cell(1)->IsSelected());

    for (const State state : {State::ChallengeExplore, State::InfinityTower}) {
        Open(106, state);
        EXPECT_TRUE(Cell(4)->IsLocked());
        EXPECT_TRUE(Cell(5)->IsLocked());
        EXPECT_FALSE(Cell(1)->IsLocked());
        Cell(4)->Select();
        EXPECT_FALSE(Cell(4)->IsSelected()) << "a locked cell ignores the tap";
    }
    // The tower's button: tries against the daily maximum of 5.
    EXPECT_TRUE(Shown("ExploreBack/InfinityStartBtn"));
    EXPECT_FALSE(Shown("ExploreBack/StartBtn"));
    EXPECT_EQ(TextOf("ExploreBack/InfinityStartBtn/ExploreCount"), "1 / 5");
    EXPECT_FALSE(Shown("ExploreBack/InfinityStartBtn/Img_Ad"));
    EXPECT_EQ(Sheet::TowerStartOf(5, 5), (Sheet::TowerStart{true, ""}));
    EXPECT_EQ(Sheet::TowerStartOf(4, 5), (Sheet::TowerStart{false, "4 / 5"}));

}

TEST_F(CitizenRunStartTest, EachPlayTypeSendsItsBody) {
    m_server.Answer("play/explore/start", R"({"err":{"type":1}})");  // the sheet stays; nothing loads
    struct Case {
        const char* name;
        std::int32_t map, srl;
        State state;
        std::vector<std::int32_t> pick;
        int tries;
        std::string sent;  // empty: nothing is sent
    };
    const std::vector<Case> cases = {
        {"normal, none chosen", 1, 101, State::ExploreSelect, {}, 0,
         R"(explore/start {"characterSrl":101,"mapId":1,"prepareBuffIds":[],"playType":1,"ad":false})"},
        {"normal, two chosen in grid order", 2, 101, State::ExploreSelect, {4, 1}, 0,
         R"(explore/start {"characterSrl":101,"mapId":2,"prepareBuffIds":[1,4],"playType":1,"ad":false})"},
        {"challenge, the three items worn", 2, 106, State::ChallengeExplore, {1}, 0,
         R"(explore/start {"characterSrl":106,"mapId":2,"prepareBuffIds":[1],"playType":2,"ad":false})"},
        {"challenge, the mask at another exp", 2, 102, State::ChallengeExplore, {}, 0, ""},
        {"challenge, no bot worn", 1, 101, State::ChallengeExplore, {}, 0, ""},
        {"tower, tries left", 1, 101, State::InfinityTower, {1}, 1,
         R"(explore/start {"characterSrl":101,"mapId":1,"prepareBuffIds":[1],"playType":3,"ad":false})"},
        {"tower, tries used up: a video first", 1, 101, State::InfinityTower, {}, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapManager::GetInst().SetNowSelectMap(c.map);
        PlayerManager::GetInst().m_InfinityTryCnt = c.tries;
        Open(c.srl, c.state);
        for (const std::int32_t id : c.pick) Cell(id)->Select();
        const std::size_t before = Sends();
        Click(c.state == State::InfinityTower ? "ExploreBack/InfinityStartBtn" : "ExploreBack/StartBtn");
        const std::string sent = Sent();
        if (c.sent.empty()) {
            EXPECT_TRUE(Sends() == before || m_server.Requests().back().path != "explore/start") << sent;
        } else {
            EXPECT_EQ(sent, c.sent);
            EXPECT_EQ(MapManager::GetInst().selectPlayType, static_cast<std::int32_t>(c.state == State::ExploreSelect ? 1 : c.state == State::ChallengeExplore ? 2 : 3));
        }
        std::vector<std::int32_t> sorted = c.pick;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(BuffManager::GetInst().m_lSelectPrepareBuffIds, sorted) << "written also when nothing is sent";
        CloseDialogs();
    }
    // The challenge's item rule by serial: an empty slot never matches.
    MapManager::MapData map;
    map.m_iChallengeSuit = 202, map.m_iChallengeMask = 302, map.m_iChallengeBot = 401;
    EXPECT_EQ(Sheet::ChallengeMatches(*Citizen(106), map), 3);
    EXPECT_EQ(Sheet::ChallengeMatches(*Citizen(102), map), 2) << "mask 301 at exp 1 is serial 10301";
    map.m_iChallengeSuit = 201, map.m_iChallengeBot = 0;
    EXPECT_EQ(Sheet::ChallengeMatches(*Citizen(101), map), 1) << "suit 201 matches, mask 301 is not 302, no bot is not bot 0";
}

TEST_F(CitizenRunStartTest, TheUsedBuffsCountDownAndTheRunLoadsASecondLater) {
    m_server.Answer("play/explore/start",
                    R"({"ret":{"character":{"hp":100,"exp":150,"isExplore":true,"lastExploreMapId":1}},)"
                    R"("global":{"onUser":{"prepareBuffCntPerId":{"1":1}}}})");
    MapManager::GetInst().SetNowSelectMap(1);
    Open(101, State::ExploreSelect);
    Cell(1)->Select();
    Cell(4)->Select();
    Click("ExploreBack/StartBtn");
    ASSERT_EQ(Sent(), R"(explore/start {"characterSrl":101,"mapId":1,"prepareBuffIds":[1,4],"playType":1,"ad":false})");
    // The answer's counts replace the owned ones; the cells show them with their rising "-1".
    EXPECT_EQ(TextOf("ExploreBack/Grid/PrepareBuffContent(Clone)/Count"), "X 1");
    EXPECT_EQ(Cell(4)->Owner()->FindChild("Count")->GetComponent<engine::UiLabel>()->Text(), "X 0");
    EXPECT_TRUE(Cell(4)->Owner()->FindChild("Minus")->ActiveSelf());
    EXPECT_FALSE(AutoFade::Fading());
    Ticks(0.8f);
    EXPECT_FALSE(AutoFade::Fading()) << "the second's wait";
    Ticks(0.4f);
    ASSERT_TRUE(AutoFade::Fading());
    EXPECT_EQ(AutoFade::Existing()->m_LevelName, "PlayScene");
}

TEST_F(CitizenRunStartTest, WithNoBuffUsedTheRunLoadsAtOnce) {
    m_server.Answer("play/explore/start", R"({"ret":{"character":{"hp":100,"exp":150,"isExplore":true,"lastExploreMapId":1}}})");
    MapManager::GetInst().SetNowSelectMap(1);
    Open(101, State::ExploreSelect);
    Click("ExploreBack/StartBtn");
    ASSERT_FALSE(Sent().empty());
    ASSERT_TRUE(AutoFade::Fading());
    EXPECT_EQ(AutoFade::Existing()->m_LevelName, "PlayScene");
}

}  // namespace
