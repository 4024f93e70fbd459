// The run scene's start: stages built from the selected map with entries opposite the previous
// exits, the set-up task's order at the end of the first frame, the ad-box and boss rolls, the
// prepare buffs, the pause by the back key, a map naming missing data, and the first stage on
// screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Camera.h"
#include "explore/MapLayers.h"
#include "explore/PlaySceneFixture.h"
#include "explore/PlayScene_WebRequest.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/LiveMissions.h"
#include "model/TutorialManager.h"
#include "shell/AutoFade.h"
#include "shell/UI_Ok.h"

namespace {

// The run scene is loaded for real while a recording population notes what it is asked to place,
// on which stage and whether that stage was shown. The tests change the selected map, seed,
// tutorial or prepared buffs first, because loading reads them, and then enter the run. One tick
// builds the stages and the next carries out the set-up. Later tests act on the finished run and
// follow its panels, its timed tasks and the exit report sent to the test server. A new load
// replaces the controller, so its pointer is fetched again after each one.
class PlaySceneTest : public PlaySceneFixture {};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(PlaySceneTest, EachStageEntersOppositeThePreviousExitAndNeverLeavesByItsEntry) {
    // Two stage ids are repeated over five places, so the stages must be told apart by their place
    // in the run, not by id.
    Map().m_aStageData = {11, 12, 11, 12, 11};
    std::set<MapCreator::Direction> firstEntries;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // The edges are drawn while the scene is built, so the seed has to be set before the load.
        engine::Random::Seed(seed);
        PlayScene_Controller* run = Run();
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->m_dStageMap.size(), 5u);
        firstEntries.insert(Entry(*run, 1));
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " stage " + std::to_string(n));
            // Stages are numbered from 1, the map's list from 0.
            EXPECT_EQ(run->m_dStageMap.at(n).m_iId, Map().m_aStageData[n - 1]);
            EXPECT_NE(Exit(*run, n), Entry(*run, n));
            EXPECT_NE(Exit(*run, n), MapCreator::Direction::None);
            if (n > 1) {
                // An exit on the right, for example, means that the next stage is entered on the
                // left.
                EXPECT_EQ(Entry(*run, n), MapCreator::Opposite(Exit(*run, n - 1)));
            }
        }
        EXPECT_EQ(run->GetNowStageNum(), 1);
        EXPECT_EQ(run->GetNowStage(), &run->m_dStageMap.at(1));
    }
    EXPECT_EQ(firstEntries.size(), 4u);  // every edge can open a run
}

TEST_F(PlaySceneTest, DuringTheTutorialNoStageHasAnExitAndLaterStagesEnterOnTheLeft) {
    // Switched on before the load, since the edges are settled when the stages are built.
    TutorialManager::Instance()->SetEnable(true);
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(Exit(*run, n), MapCreator::Direction::None);
    // Stage 1 has no exit whose opposite could be taken, so Left stands in for it.
    EXPECT_EQ(Entry(*run, 2), MapCreator::Direction::Left);
    EXPECT_TRUE(run->m_pTutorialPanel->ActiveSelf());
    EXPECT_EQ(TutorialManager::Instance()->GetNowStep(), TutorialManager::kFirstStep);
}

TEST_F(PlaySceneTest, TheSetUpFillsEachStageShownThenPlacesTheExplorerOnTheFirst) {
    // Rates of 100 make both rolls certain. With two stages the ad box can only fall on the
    // second.
    Map().m_iAdBoxRate = 100;
    Map().m_iBossRate = 100;
    Map().m_iBossId = 13;
    engine::SceneManager::LoadScene(PlayScene_Controller::kSceneName);
    // Ticked by hand instead of through Run, to look between building and set-up.
    engine::FrameLoop::Tick(0.001f);
    PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(RecordingPopulation::calls.empty());
    engine::FrameLoop::Tick(0.001f);
    // An entry would end in "hidden" or "beside stage" if its stage were not the one shown. The ad
    // box comes between buff boxes and monsters, the boss after the citizens of the last stage,
    // and the explorer after all stages are filled.
    EXPECT_EQ(RecordingPopulation::calls,
              (Calls{"buff 11", "item box 11", "buff box 11", "monster 11", "citizen 11",  //
                     "buff 12", "item box 12", "buff box 12", "ad box 12", "monster 12", "citizen 12", "boss 13 12",
                     "explorer 11"}));
    EXPECT_TRUE(run->m_dStageMap.at(1).m_pMap->ActiveSelf());
    EXPECT_FALSE(run->m_dStageMap.at(2).m_pMap->ActiveSelf());
    // The recorder places no boxes in this test, so the total comes from the stage data and not
    // from placed objects.
    EXPECT_EQ(run->m_iBoxTotalCnt, 4);  // two item boxes on each sample stage
    // Set-up ends without starting play; that waits for SetStart.
    EXPECT_FALSE(run->IsStart());
    // The camera follows the explorer from where it stands.
    const engine::Vector3 camera = engine::Transform::Of(run->m_pFollowCamera->Owner())->Position();
    const engine::Vector3 explorer = engine::Transform::Of(run->m_pChar->Owner())->Position();
    EXPECT_NEAR(camera.x, explorer.x, 1e-4);
    EXPECT_NEAR(camera.y, explorer.y, 1e-4);
    EXPECT_TRUE(run->m_pMissionList->ActiveSelf());
}

// Maps of one, two and three stages: each stage filled while no other is shown, and only the first
// shown once the explorer stands on it.
TEST_F(PlaySceneTest, EachStageIsFilledWhileItAloneIsShownAndTheFirstStaysShown) {
    // The map {12, 11} shows that stages follow the list's order, not their ids.
    const std::vector<std::vector<std::int32_t>> maps = {{11}, {12, 11}, {11, 12, 11}};
    for (const auto& stages : maps) {
        Map().m_aStageData = stages;
        // Without ad box and boss, the expected list is the same five kinds for every stage.
        Map().m_iAdBoxRate = 0;
        Map().m_iBossRate = 0;
        // The record is static and keeps growing over several loads in one test.
        RecordingPopulation::calls.clear();
        PlayScene_Controller* run = Run();
        ASSERT_NE(run, nullptr);
        Calls expected;
        for (const std::int32_t id : stages) {
            for (const char* what : {"buff ", "item box ", "buff box ", "monster ", "citizen "}) expected.push_back(what + std::to_string(id));
        }
        expected.push_back("explorer " + std::to_string(stages.front()));
        EXPECT_EQ(RecordingPopulation::calls, expected) << stages.size() << " stages";
        ASSERT_EQ(run->m_dStageMap.size(), stages.size());
        // Filling shows the stages in turn, so the later ones must be hidden again and the first
        // brought back.
        for (const auto& [n, stage] : run->m_dStageMap) EXPECT_EQ(stage.m_pMap->ActiveSelf(), n == 1) << n;
    }
}

TEST_F(PlaySceneTest, AdBoxAndBossRollsFollowTheRatesOnAFixedSeed) {
    struct Case {
        std::vector<std::int32_t> stages;
        int adBoxRate, bossRate;
        bool boss;
    };
    const Case cases[] = {
        {{11, 12, 11}, 100, 0, false},
        {{11, 12, 11}, 0, 100, true},
        {{11}, 100, 100, true},  // one stage: never an ad box
    };
    for (const Case& c : cases) {
        // Two seeds, so that the limits do not hold by one lucky draw.
        for (std::uint32_t seed : {3u, 9u}) {
            SCOPED_TRACE(std::to_string(c.stages.size()) + " stages, seed " + std::to_string(seed));
            Map().m_aStageData = c.stages;
            Map().m_iAdBoxRate = c.adBoxRate;
            Map().m_iBossRate = c.bossRate;
            engine::Random::Seed(seed);
            RecordingPopulation::calls.clear();
            PlayScene_Controller* run = Run();
            ASSERT_NE(run, nullptr);
            const int count = static_cast<int>(c.stages.size());
            if (c.adBoxRate == 100 && count > 1) {
                // The first stage is left out of the draw: with three stages the box is on 2 or 3.
                EXPECT_GE(run->AdBoxStage(), 2);
                EXPECT_LE(run->AdBoxStage(), count);
            } else {
                // 0 stands for no ad box, as stage numbers begin at 1.
                EXPECT_EQ(run->AdBoxStage(), 0);
            }
            int adBoxes = 0, bosses = 0;
            for (const std::string& call : RecordingPopulation::calls) {
                // The stage drawn is not enough; the placing must really have been asked for, and
                // once.
                adBoxes += call.starts_with("ad box") ? 1 : 0;
                bosses += call.starts_with("boss") ? 1 : 0;
            }
            EXPECT_EQ(adBoxes, run->AdBoxStage() != 0 ? 1 : 0);
            EXPECT_EQ(bosses, c.boss ? 1 : 0);
            // The same seed draws the same stage again.
            const int chosen = run->AdBoxStage();
            // Reseeded before the load, so that the building repeats the same draws before the
            // roll is reached.
            engine::Random::Seed(seed);
            EXPECT_EQ(Run()->AdBoxStage(), chosen);
        }
    }
}

TEST_F(PlaySceneTest, PrepareBuffsGiveBuffsKeysAndTheRadarAndARowlessBuffIsSkipped) {
    std::vector<BuffManager::buffData>& rows = BuffManager::GetInst().m_lBuffDataList;
    // Removes the row while its id stays selected below.
    std::erase_if(rows, [](const BuffManager::buffData& row) { return row.m_iId == 2; });
    // Id 4 is chosen twice and 2 has no row. Buffs 1 and 3 reach the explorer in the order chosen;
    // 4, 5 and 9 add none to it.
    BuffManager::GetInst().m_lSelectPrepareBuffIds = {4, 1, 2, 4, 9, 5, 3};
    // Warnings from entering the lobby must not count below.
    m_warnings.clear();
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    // The cast holds because the recording population made this explorer; with withExplorer off
    // there would be none.
    const auto* explorer = static_cast<const RecordingPopulation::Explorer*>(run->m_pChar.Get());
    EXPECT_EQ(explorer->buffs, (Calls{"1 0", "3 0"}));
    EXPECT_EQ(run->m_iMasterKeyCount, 2);
    EXPECT_TRUE(run->IsMasterKey());
    EXPECT_TRUE(run->m_pMasterKey->ActiveSelf());
    EXPECT_TRUE(run->m_isRemainMonsterGuide);
    // Counted exactly: one warning, and the choices after the missing one are still handled.
    EXPECT_EQ(std::count(m_warnings.begin(), m_warnings.end(), "prepare buff 2 has no buff row: skipped"), 1);
    EXPECT_EQ(BuffManager::GetInst().m_lSelectPrepareBuffIds.size(), 7u);  // left as the lobby chose
}

TEST_F(PlaySceneTest, TheBackKeyPausesOnlyOncePlayIsLive) {
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    // The event is only fed in here; the tick is what lets the game react to it.
    const auto back = [] {
        engine::Input::Feed({{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(1.0f / 60);
    };
    // Play has not started, so the key must leave the time scale alone.
    back();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    run->SetStart(true);
    back();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(run->m_pMissionList->ActiveSelf());
    // The pause reuses the mission list from the start of the run, with its resume button in place
    // of the start button.
    EXPECT_TRUE(run->m_pMissionList->FindChild("ResumeBtn")->ActiveSelf());
    EXPECT_FALSE(run->m_pMissionList->FindChild("StartBtn")->ActiveSelf());
    // Time is stopped at this point, so the handling of the key must not depend on scaled time
    // passing.
    back();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(run->m_pMissionList->ActiveSelf());
}

TEST_F(PlaySceneTest, AMapNamingMissingDataShowsTheFaultAndGoesHomeThroughTheRunReport) {
    struct Case {
        const char* name;
        std::int32_t theme;
        std::vector<std::int32_t> stages;
    };
    // Stage 11 is valid in the second case, yet the run must end up with no stages at all rather
    // than half a map.
    for (const Case& c : {Case{"no theme", 77, {11, 12}}, Case{"no stage", 1, {11, 999}}}) {
        SCOPED_TRACE(c.name);
        // Theme and stages are both written in each pass; otherwise theme 77 would remain for the
        // second case and hide what it tests.
        Map().m_iThemaId = c.theme;
        Map().m_aStageData = c.stages;
        PlayScene_Controller* run = Run();
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->m_dStageMap.empty());
        EXPECT_EQ(run->GetNowStage(), nullptr);
        UI_FeedbackPanel* host = run->FeedBackPanel();
        ASSERT_TRUE(host->IsOpen(UI_FeedbackPanel::kOkBack));
        const auto* label = host->Owner()->FindChild("OkBack/Label")->GetComponent<engine::UiLabel>();
        EXPECT_EQ(label->Text(), "지도 1의 데이터가 없어 탐사를 시작할 수 없습니다.");
        WebServer* web = WebServer::Instance();
        // Nothing is sent until the player has confirmed the message.
        EXPECT_EQ(web->NowRequestData(), nullptr);
        host->m_pOkPanel->OkBtn();
        engine::FrameLoop::Tick(0.001f);
        // Even a run that never began is reported, so that the server can close it.
        ASSERT_NE(web->NowRequestData(), nullptr);
        EXPECT_EQ(web->NowRequestData()->m_strApi, "explore/exit");
        const std::string body = WebServer::BodyText(web->NowRequestData()->m_dData);
        EXPECT_TRUE(body.starts_with(R"({"characterSrl":)")) << body;
        // Checked in pieces, because the citizen's own values stand between them.
        EXPECT_NE(body.find(R"("isWatchableAd":false,"playType":1)"), std::string::npos) << body;
        // The request must finish first, or the next pass would find it still under way.
        ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
    }
}

TEST_F(PlaySceneTest, TheRunReportsAnswerTakesThePlayerHomeOrOffersTheReportAgain) {
    // The missing theme is the shortest way to a panel whose button sends the exit report.
    Map().m_iThemaId = 77;
    m_server.AnswerError("play/explore/exit", 3);
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    UI_FeedbackPanel* host = run->FeedBackPanel();
    host->m_pOkPanel->OkBtn();
    WebServer* web = WebServer::Instance();
    // Waits for both: the refused request is gone and the panel is open again, so a second press
    // is possible.
    ASSERT_TRUE(FramesUntil([&] { return web->NowRequestData() == nullptr && host->IsOpen(UI_FeedbackPanel::kOkBack); }));
    EXPECT_FALSE(AutoFade::Fading());  // refused: the run stays

    // The server's answer is replaced between the presses, so the same button now succeeds.
    m_server.Answer("play/explore/exit", R"({"ret": {}})");
    host->m_pOkPanel->OkBtn();
    ASSERT_TRUE(FramesUntil([] { return AutoFade::Fading(); }));
    EXPECT_EQ(AutoFade::Instance()->m_LevelName, "LobbyScene");
}

TEST_F(PlaySceneTest, ADroppedRunEndsTheGame) {
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    // The completion is called directly with true; no request or server answer is involved.
    run->Owner()->GetComponent<PlayScene_WebRequest>()->ExploreExitComplete(true);
    UI_FeedbackPanel* host = run->FeedBackPanel();
    ASSERT_TRUE(host->IsOpen(UI_FeedbackPanel::kOkBack));
    // The state decides what the button does: here it ends the game, so no fade to the lobby may
    // begin.
    EXPECT_EQ(host->m_pOkPanel->m_pState, UI_Ok::State::GameExit);
    EXPECT_EQ(host->Owner()->FindChild("OkBack/Label")->GetComponent<engine::UiLabel>()->Text(),
              "이 탐사는 더 이상 유효하지 않습니다. 게임을 종료합니다.");
    EXPECT_FALSE(AutoFade::Fading());
}

TEST_F(PlaySceneTest, StagesAreGeneratedWithWallsAndTheEntryGapWhereThePreviousExitWas) {
    engine::Random::Seed(5);
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->m_dStageMap.size(), 2u);
    using D = MapCreator::Direction;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        const PlayScene_Controller::Stage& stage = run->m_dStageMap.at(n);
        const MapCreator* m = stage.Generator();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->m_iMapWidthSellSzie, 48);
        ASSERT_EQ(m->m_iMapHeightSellSize, 36);
        const engine::Tilemap& ground = *m->Map()->Layer(0);
        // The ground layer has a margin of cells around the map. Shifting by it allows coordinates
        // just outside, such as -1, which is where the walls are.
        const auto solid = [&](int x, int y) { return ground.IsSolid(x + MapLayers::kMargin, y + MapLayers::kMargin); };
        // The two cells beside the edge point of a side, on its wall line.
        const auto gap = [&](D side) {
            // The edge point lies between two cells. At x = 24, for example, the pair is 23 and 24
            // on the top or bottom; on the left and right the pair runs along y.
            const engine::Vector2 at = m->EdgePoint(side);
            const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
            return side == D::Top || side == D::Bottom ? std::array{std::pair{x - 1, y}, std::pair{x, y}}
                                                       : std::array{std::pair{x, y - 1}, std::pair{x, y}};
        };
        const D entry = m->m_ePrevEdgePos, exit = m->m_eNextEdgePos;
        if (n > 1) {
            EXPECT_EQ(entry, MapCreator::Opposite(run->m_dStageMap.at(n - 1).Generator()->m_eNextEdgePos));
        }
        for (const D side : {D::Top, D::Bottom, D::Left, D::Right}) {
            // All four sides are checked: open where the entry or exit is, closed elsewhere, so a
            // gap on a wrong side fails as well.
            for (const auto& [x, y] : gap(side)) EXPECT_EQ(solid(x, y), side != entry && side != exit) << static_cast<int>(side);
        }
        EXPECT_TRUE(solid(-1, 0));  // a wall cell away from any gap
        // Columns run from 0 to 47, so 48 is the wall just past the last one.
        EXPECT_TRUE(solid(48, 35));
        // The entry tile is the generator's, its trigger centred on the run's start point.
        engine::GameObject* tile = m->m_pStartTile.Get();
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(tile->GetComponent<StartTileObj>(), nullptr);
        const auto* box = tile->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsTrigger());
        float x = 0, y = 0;
        stage.GetStartPos(x, y);
        // The trigger is offset from the tile's origin, so the offset is added before comparing
        // with the start point.
        const engine::Vector3 centre = engine::Transform::Of(tile)->Position() + engine::Vector3{box->Offset().x, box->Offset().y, 0};
        EXPECT_NEAR(centre.x, x, 1e-4);
        EXPECT_NEAR(centre.y, y, 1e-4);
        ASSERT_TRUE(m->m_pEndTile);
        stage.GetEndPos(x, y);
        const engine::Vector3 door = engine::Transform::Of(m->m_pEndTile.Get())->Position();
        // Distance along x plus y. The door stands on a cell, so it may be off by one unit, with a
        // little for rounding.
        EXPECT_LT(std::abs(door.x - x) + std::abs(door.y - y), 1.01f) << "the exit door stands at the end point";
    }
}

TEST_F(PlaySceneTest, TheFirstStageOfTheSampleMapIsOnScreen) {
    // Set before the load, because the population reads it during set-up.
    RecordingPopulation::withExplorer = false;
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Tick(1.0f / 60);
    const PlayScene_Controller::Stage& first = run->m_dStageMap.at(1);
    EXPECT_TRUE(first.m_pMap->ActiveInHierarchy());
    EXPECT_EQ(first.Generator()->m_iMapWidthSellSzie, 48);
    ASSERT_TRUE(first.Generator()->m_pStartTile);
    // Without an explorer the camera looks at the entry.
    float x = 0, y = 0;
    first.GetStartPos(x, y);
    const engine::Vector3 camera = engine::Camera::Main()->Position();
    EXPECT_NEAR(camera.x, x, 1e-4);
    EXPECT_NEAR(camera.y, y, 1e-4);

    m_renderer->BeginFrame(true);
    engine::Camera::DrawWorld(*m_renderer);
    engine::UiRoot::DrawAll(*m_renderer);
    m_renderer->EndFrame();
    // Checks that the frame could be saved; the picture itself is not compared.
    EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/play_first_stage.png"));
    // The stage alone, its entry gap and tile in the middle.
    m_renderer->BeginFrame(true);
    // No UI is drawn this time, so nothing covers the stage.
    engine::Camera::DrawWorld(*m_renderer);
    m_renderer->EndFrame();
    EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/play_first_stage_world.png"));
}

TEST_F(PlaySceneTest, AFirstRunPointsAtEveryBoxAndCitizenOfEveryStage) {
    RecordingPopulation::withBoxes = true;
    // A layer other than the default 0, or a pointer that ignored its target's layer would pass
    // unnoticed.
    RecordingPopulation::boxLayer = 5;
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    // Without experience the citizen counts as being on a first run.
    citizen->m_iExp = 0;
    // Asked for after the experience is changed, since the maximum is worked out from the citizen.
    citizen->m_iHp = CharacterManager::GetInst().GetMaxHp(*citizen);
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->m_isFirstExplore);
    ASSERT_EQ(run->m_lGuideCursor.size(), 4u);  // a box and a citizen on each of two stages
    for (const auto& cursor : run->m_lGuideCursor) {
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->Name(), "SpriteCursor(Clone)");
        // Relative to the target: 0.8 above it and moved along z.
        EXPECT_EQ(engine::Transform::Of(cursor.Get())->LocalPosition(), (engine::Vector3{0, 0.8f, -0.7f}));
        EXPECT_EQ(cursor->Layer(), 5) << "on its target's layer";
        // Layers are not inherited from a parent, so the child has to be set too.
        EXPECT_EQ(cursor->Child(0)->Layer(), 5);
    }
    for (int i = 0; i < 15; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_GT(engine::Transform::Of(run->m_lGuideCursor[0].Get())->LocalPosition().y, 0.8f);  // bobbing

    // Once the first run has ended, or for a citizen with experience, no pointers.
    engine::Settings::SetInt("FirstExplore", 1);
    // The citizen still has no experience, so the setting alone must stop the pointers here.
    EXPECT_TRUE(Run()->m_lGuideCursor.empty());
}

TEST_F(PlaySceneTest, TheHpWarningBlinksElevenTimesTheLastForThreeSeconds) {
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    run->StartTask(run->HpWarning());
    // The flag is up before any frame has passed.
    EXPECT_TRUE(run->m_isHpWarning);
    // The light may already be on here; the loop sees changes only and would miss that first
    // blink.
    int lit = run->m_pHpWarning->ActiveSelf() ? 1 : 0;
    bool was = lit == 1;
    float litFor = 0, longest = 0;
    // Ends with the warning itself; 8 s is a limit in case it never does.
    for (int i = 0; i < 60 * 8 && run->m_isHpWarning; ++i) {
        engine::FrameLoop::Tick(1.0f / 60);
        const bool now = run->m_pHpWarning->ActiveSelf();
        // Counts a change from dark to lit, so a long blink is one.
        lit += now && !was ? 1 : 0;
        // Restarts in the dark, which makes the longest stretch that of a single blink.
        litFor = now ? litFor + 1.0f / 60 : 0;
        longest = std::max(longest, litFor);
        was = now;
    }
    EXPECT_EQ(lit, 11);
    // The allowance is three frames of 1/60 s.
    EXPECT_NEAR(longest, 3, 0.05);
    EXPECT_FALSE(run->m_isHpWarning);
    EXPECT_FALSE(run->m_pHpWarning->ActiveSelf());
}

TEST_F(PlaySceneTest, TheDelayedPassageFreesTheExplorerAndOnTheLastStageEndsTheRun) {
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    UnitBase* explorer = run->m_pChar.Get();
    auto* body = explorer->Owner()->AddComponent<engine::CapsuleCollider2D>();
    // Collider off and speed 0 put the explorer in the state that the passage has to undo.
    body->SetEnabled(false);
    explorer->SetMoveSpeed(4);
    explorer->SetNowSpeed(0);
    // On the last stage there is no next one to show, so the passage must lead to the result.
    run->m_iNowStage = 2;  // the last of the sample map's two
    run->DelayNextMapStart(0.5f, engine::GameObject::Create("Door"));
    // 20 frames are 0.33 s, before the delay of 0.5 s is over; the next 20 bring it to 0.67 s.
    for (int i = 0; i < 20; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_EQ(explorer->GetNowSpeed(), 0);
    for (int i = 0; i < 20; ++i) engine::FrameLoop::Tick(1.0f / 60);
    // The speed comes back from the move speed of 4 set above.
    EXPECT_EQ(explorer->GetNowSpeed(), 4);
    EXPECT_TRUE(body->Enabled());
    ASSERT_TRUE(FramesUntil([&] { return run->m_pResultPanel->ActiveSelf(); })) << "out of the map alive";
    // Earlier requests are forgotten, so a report found below was sent by ResultOk.
    m_server.ClearRequests();
    run->ResultOk();
    const auto reported = [&] {
        for (const auto& request : m_server.Requests())
            if (request.path == "explore/exit") return true;
        return false;
    };
    EXPECT_TRUE(FramesUntil(reported));
    // The answer is awaited, so that no request is open when the fixture is taken down.
    ASSERT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
}

TEST_F(PlaySceneTest, TheRunCountsKillsOnceGoldIntoItsMissionAndKeysIntoTheIcon) {
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    // Other missions are removed first, so that the one added next is the only one to count.
    PlayerManager::GetInst().m_pMissionList.clear();
    const LiveMissions missions{MissionManager::MissionType::ExploreGetGold};
    run->KillMonster(2);
    run->KillMonster(3);
    run->KillMonster(2);
    // The second kill of 2 adds nothing, and the order of first kills is kept.
    EXPECT_EQ(run->m_lKillMonsterList, (std::vector<std::int32_t>{2, 3}));
    run->GetGold(30);
    run->GetGold(12);
    EXPECT_EQ(run->m_iGetGold, 42);
    // The mission receives amounts, not pickups: 30 + 12, not 2.
    EXPECT_EQ(missions[MissionManager::MissionType::ExploreGetGold], 42);
    EXPECT_FALSE(run->m_pMasterKey->ActiveSelf());
    run->AddMasterKey();
    EXPECT_TRUE(run->m_pMasterKey->ActiveSelf());
    // The last key is used up, so the icon goes out with it.
    run->MinusMasterKey();
    EXPECT_FALSE(run->IsMasterKey());
    EXPECT_FALSE(run->m_pMasterKey->ActiveSelf());
}

TEST_F(PlaySceneTest, TheRunReportCarriesTheRunsGainsAndOnlyWithHpLeftItsFindsAndKills) {
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    UnitBase* explorer = run->m_pChar.Get();
    // Room for the 40.5 HP of the first case.
    explorer->SetMaxHp(100);
    run->m_iGetExp = 7;
    run->m_iGetRuby = 2;
    run->m_iGetGold = 50;
    run->m_dGetItemList = {{101, 2}};
    run->m_lKillMonsterList = {3};
    struct Case {
        const char* name;
        float hp;
        int playType;
        bool mapCleared;
        std::string body;
    };
    const std::string head = R"({"characterSrl":)" + std::to_string(citizen->m_iId);
    const std::string rp = std::to_string(citizen->m_iRp);
    // HP is sent as a whole number: 40.5 becomes 40, but 0.4 becomes 1, so that a living explorer
    // is never reported as 0. At 0 the items and kills are left out, while experience, rubies and
    // gold stay. The cleared map played with type 3 sends no "isClear".
    const Case cases[] = {
        {"alive", 40.5f, 1, false,
         head + R"(,"hp":40,"rp":)" + rp +
             R"(,"exp":7,"isWatchableAd":false,"playType":1,"pickupRuby":2,"pickupGold":50,"isClear":false,"pickupItems":[{"itemId":101,"cnt":2}],"killMonsterIds":[3]})"},
        {"nearly dead counts as alive", 0.4f, 3, true,
         head + R"(,"hp":1,"rp":)" + rp +
             R"(,"exp":7,"isWatchableAd":false,"playType":3,"pickupRuby":2,"pickupGold":50,"pickupItems":[{"itemId":101,"cnt":2}],"killMonsterIds":[3]})"},
        {"dead", 0, 1, false,
         head + R"(,"hp":0,"rp":)" + rp +
             R"(,"exp":7,"isWatchableAd":false,"playType":1,"pickupRuby":2,"pickupGold":50,"isClear":false})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // HP, play type and cleared flag are set for each case, while the gains above stay the
        // same, so differences in the report come from these three.
        explorer->SetHp(c.hp);
        MapManager::GetInst().selectPlayType = c.playType;
        Map().m_isClear = c.mapCleared;
        WebServer* web = WebServer::Instance();
        PlayScene_WebRequest::ExploreExit(*run);
        ASSERT_NE(web->NowRequestData(), nullptr);
        EXPECT_EQ(web->NowRequestData()->m_strApi, "explore/exit");
        // Compared as one text, so the order of the fields counts too.
        EXPECT_EQ(WebServer::BodyText(web->NowRequestData()->m_dData), c.body);
        // The next case reads the current request, so this one has to be finished.
        ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
    }
}
