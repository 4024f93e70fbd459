// The way from stage to stage in a run of three stages: forward and back (where the explorer, the
// bot and the camera land, the maps shown, the clock, the compass, the best distances kept once a
// stage is passed, the ends of the run), the field of sight, the stage clear's sequence (the
// camera to the door and back, the door opened, the label and effect, play going on), and a real
// explorer walking through an open door and back through the entry tile.
#include <gtest/gtest.h>

#include "engine/render/Light2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiLabel.h"
#include "explore/EndTileObj.h"
#include "explore/JoyStick.h"
#include "explore/PassTileObj.h"
#include "explore/PopulatedRunFixture.h"

namespace {

using Stage = PlayScene_Controller::Stage;

// Drives a three-stage run through NextMap, PrevMap and MoveCameraEndTile, and reads back the
// state they leave. The first fixture calls these directly and advances frames with Seconds(), so
// timings can be checked against the tweens. The second takes a seeded run and moves the explorer
// by the joystick in physics steps, so that door and entry tiles trigger the changes themselves.
// In both, the current stage, the start flag and m_vStartPos are shared state that each change
// rewrites, so the order of moves within a test matters.
class StageChangeTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        // Set before Run(), which builds its stages from this list: three entries give the three
        // stages asserted below.
        Map().m_aStageData = {11, 12, 11};
        run = Run();
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->GetStageCount(), 3);
        bot = engine::GameObject::Create("Bot");
        run->m_pBot = bot;
        run->SetDirectionCompass();
    }
    static engine::Vector3 At(const engine::GameObject* object) {
        return engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position();
    }
    engine::Vector3 Explorer() const { return At(run->m_pChar->Owner()); }
    engine::Vector2 Entry(int n) const {
        float x = 0, y = 0;
        run->m_dStageMap.at(n).GetStartPos(x, y);
        return {x, y};
    }
    engine::Vector2 Exit(int n) const {
        float x = 0, y = 0;
        run->m_dStageMap.at(n).GetEndPos(x, y);
        return {x, y};
    }
    float Sight() const { return run->m_pSight->GetComponent<engine::Light2D>()->Radius(); }
    static void Seconds(float s) {
        // Ticks of 0.05 s, so 0.3 s is six ticks. The small margin keeps a sum that falls just
        // short of s through float rounding from adding one tick more.
        for (float t = 0; t < s - 1e-4f; t += 0.05f) engine::FrameLoop::Tick(0.05f);
    }

    PlayScene_Controller* run = nullptr;
    engine::GameObject* bot = nullptr;
};

TEST_F(StageChangeTest, ForwardAndBackLandOnTheEntryOrTheExitAndPassedStagesKeepTheirBestDistance) {
    // The passage is hung under stage 1's own object node, so that leaving stage 1 is what has to
    // reset it.
    engine::GameObject* objects = run->m_dStageMap.at(1).m_pMap->FindChild("Object");
    ASSERT_NE(objects, nullptr);
    auto* passage = engine::GameObject::Create("Passage", objects)->AddComponent<PassTileObj>();
    enum Go { Next, Prev };
    struct Step {
        const char* name;
        Go go;
        float away;  // the explorer's distance from the entry when it goes
        // From here on the fields are what is expected after the step: the current stage, whether
        // the explorer lands on its entry or its exit, and the best distance of stages 1, 2 and 3.
        int stage;
        bool atEntry;
        float best1, best2, best3;
    } steps[] = {
        {"1 to 2: the distance at the exit, not the farthest", Next, 5, 2, true, 5, 20, 0},
        {"2 back to 1: lands on its exit", Prev, 7, 1, false, 5, 20, 0},
        {"1 to 2 again: stage 1 keeps its best", Next, 10, 2, true, 5, 20, 0},
        {"2 to 3", Next, 10, 3, true, 5, 10, 0},
        {"the last stage goes nowhere", Next, 4, 3, true, 5, 10, 0},
        {"3 back to 2", Prev, 4, 2, false, 5, 10, 0},
        {"2 back to 1", Prev, 4, 1, false, 5, 10, 0},
        {"the first stage goes nowhere back", Prev, 4, 1, false, 5, 10, 0},
    };
    // Presets larger than the distances at which the stages are passed. Going forward replaces 9
    // by 5 in stage 1 and later 20 by 10 in stage 2. Going back from stage 2 at distance 7 leaves
    // its 20, and passing stage 1 a second time at 10 leaves its 5.
    run->m_dStageMap.at(1).m_fBestDistance = 9;
    run->m_dStageMap.at(2).m_fBestDistance = 20;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Refilled whenever a step starts on stage 1, so the zero checked after leaving can't be
        // left over from an earlier step.
        if (run->GetNowStageNum() == 1) passage->m_iIncomeCount = 2;
        const engine::Vector2 from = run->m_vStartPos;
        const int was = run->GetNowStageNum();
        // 0.6 and 0.8 make a unit direction, so the explorer stands exactly `away` from the entry:
        // 5 gives an offset of (3, 4), whose length is 5.
        engine::Transform::Of(run->m_pChar->Owner())->SetPosition({from.x + s.away * 0.6f, from.y + s.away * 0.8f, 0});
        // Started before every step, so a stopped clock afterwards can only come from the stage
        // change, and a refused change must leave it going.
        run->SetStart(true);
        if (s.go == Next) {
            run->NextMap();
        } else {
            run->PrevMap();
        }
        // Taken from the table, not from the run, so a change that wrongly happens or fails to
        // happen is caught by the checks below.
        const bool moved = s.stage != was;
        EXPECT_EQ(run->GetNowStageNum(), s.stage);
        EXPECT_EQ(run->GetNowStage(), &run->m_dStageMap.at(s.stage));
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(run->m_dStageMap.at(n).m_pMap->ActiveSelf(), n == s.stage) << "stage " << n;
        EXPECT_EQ(run->m_dStageMap.at(1).m_fBestDistance, s.best1);
        EXPECT_EQ(run->m_dStageMap.at(2).m_fBestDistance, s.best2);
        EXPECT_EQ(run->m_dStageMap.at(3).m_fBestDistance, s.best3);
        EXPECT_EQ(run->IsStart(), !moved) << "the clock stops until the explorer steps off the tile";
        // At either end of the run the explorer stays where it was put, so the landing checks
        // don't apply.
        if (!moved) continue;
        if (was == 1) {
            EXPECT_EQ(passage->m_iIncomeCount, 0) << "the stage left forgets who stood in its passages";
        }
        // Only going forward has to mark the stage left as passed; after a step back nothing is
        // asked of the mark.
        EXPECT_TRUE(run->m_dStageMap.at(was).m_isCheck || s.go == Prev);
        const engine::Vector2 land = s.atEntry ? Entry(s.stage) : Exit(s.stage);
        const engine::Vector3 explorer = Explorer();
        EXPECT_NEAR(explorer.x, land.x, 1e-4);
        EXPECT_NEAR(explorer.y, land.y, 1e-4);
        // Depth follows height at a tenth of y: landing at y = 20 gives z = 2.
        EXPECT_NEAR(explorer.z, land.y * 0.1f, 1e-4);
        EXPECT_EQ(At(bot), explorer);
        const engine::Vector3 camera = At(run->m_pMainCamera.Get());
        EXPECT_EQ(camera, explorer + run->m_pFollowCamera->m_vOffset);
        // This holds even when the explorer lands on the exit, and it is why the next step can
        // measure `away` from m_vStartPos.
        EXPECT_EQ(run->m_vStartPos, Entry(s.stage)) << "the compass points to the stage's own entry";
        EXPECT_NE(run->m_pStageNum->GetComponent<engine::UiLabel>()->Text().find("[" + std::to_string(s.stage) + " - 3]"),
                  std::string::npos);
    }
    EXPECT_FALSE(run->m_dStageMap.at(3).m_isCheck) << "never left forward";
}

TEST_F(StageChangeTest, TheSightOpensToThreeOnAStageWithMonstersAndToSixOnAClearedOne) {
    // A start below both targets, so the opening toward 3 can be seen halfway.
    run->m_pSight->GetComponent<engine::Light2D>()->SetRadius(1.5f);
    run->NextMap();
    Seconds(0.75f);
    EXPECT_GT(Sight(), 1.5f);
    EXPECT_LT(Sight(), 3);
    // 1.55 s after the change, by which time the tween must have ended.
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(Sight(), 3);
    // Stage 1 is marked while stage 2 is being played; the sight's target is chosen on entering,
    // so going back is what shows it.
    run->m_dStageMap.at(1).m_isClear = true;
    run->PrevMap();
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Sight(), 6);
    run->NextMap();
    Seconds(0.3f);
    // The sight is still on its way down from 6 here. The later change must take over and settle
    // at 3 without the earlier tween pulling against it.
    run->NextMap();  // a second change before the first tween ended
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Sight(), 3);
}

TEST_F(StageChangeTest, TheClearShowsTheDoorOpensItThenPlayGoesOnUnderTheClearLabel) {
    Stage& stage = *run->GetNowStage();
    EndTileObj* door = stage.Generator()->m_pEndTile->GetComponent<EndTileObj>();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(run->IsNowStageLock());
    const float unlock = door->UnlockDuration();
    ASSERT_GT(unlock, 0);
    // The camera aims at the door's first child, not at the door object's own position.
    const engine::Vector3 figure = At(door->Owner()->Children().front());
    const engine::Vector3 home = Explorer() + run->m_pFollowCamera->m_vOffset;
    engine::GameObject* label = run->m_pStageClearLabel.Get();
    engine::GameObject* effect = run->m_pStageClearEffect.Get();
    ASSERT_TRUE(label && effect);

    // As a monster's death leaves it.
    stage.m_isClear = true;
    run->SetStart(true);
    run->SetJoyStickShown(false);
    run->SetUpdate(false);
    // The clock is started above, yet this value has to be unchanged at the end because the stage
    // counts as cleared.
    const float timer = run->m_fGameTimer;
    run->MoveCameraEndTile();
    Seconds(1.1f);
    engine::Vector3 camera = At(run->m_pMainCamera.Get());
    EXPECT_NEAR(camera.x, figure.x, 1e-3);
    EXPECT_NEAR(camera.y, figure.y, 1e-3);
    EXPECT_FALSE(run->IsNowStageLock()) << "the door opens once the camera is there";
    EXPECT_EQ(door->m_pSkeletonAnim->Animation(0), EndTileObj::kUnlockAnimation);
    EXPECT_FALSE(run->GetUpdate());
    EXPECT_FALSE(label->ActiveSelf());
    // Roughly unlock + 2.4 s since the start: the way out, the unlock animation, a pause and most
    // of the way back. The next 0.25 s must bring the camera home and release play, so the end is
    // pinned between these two moments.
    Seconds(unlock + 0.5f + 0.8f);
    EXPECT_FALSE(run->GetUpdate()) << "still on the way back";
    Seconds(0.25f);
    camera = At(run->m_pMainCamera.Get());
    EXPECT_NEAR(camera.x, home.x, 1e-3);
    EXPECT_NEAR(camera.y, home.y, 1e-3);
    EXPECT_TRUE(run->GetUpdate());
    EXPECT_TRUE(run->m_pJoyStick->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(run->m_fGameTimer, timer) << "a cleared stage's time stands";
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->GetComponent<engine::Skeleton>()->Animation(0), "animation");

    // The label grows in, and by now has to stand at its full size.
    Seconds(0.6f);
    EXPECT_NEAR(engine::Transform::Of(label)->LocalScale().x, 1, 1e-3);
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Sight(), 6);
    // About 2.65 s after play was released, the label and effect are gone and their sequence has
    // ended by itself.
    Seconds(1.0f);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(run->m_pClearLabelSeq.IsActive());
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Sight(), 6) << "held at 6 on the cleared stage";
    EXPECT_FALSE(run->m_pClearBlackBackOutSeq.IsActive());

    // A stage whose door is gone: play goes on at once under the label instead of staying held.
    run->m_dStageMap.at(2).m_pMapGenerator->m_pEndTile = nullptr;
    run->NextMap();
    run->SetUpdate(false);
    run->MoveCameraEndTile();
    EXPECT_TRUE(run->GetUpdate());
    EXPECT_TRUE(label->ActiveSelf());
}

TEST_F(StageChangeTest, GoingOnTakesTheClearLabelAwayGoingBackLeavesIt) {
    // The order matters: the first round goes from stage 1 to 2, which gives the second round a
    // stage to go back to. Reversed, PrevMap would have nowhere to go from stage 1.
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward" : "back");
        run->GetNowStage()->m_isClear = true;
        // Called directly, without the camera's trip to the door, so the label is up at once and
        // 0.3 s later is still in mid-sequence.
        run->StageClearEffect();
        Seconds(0.3f);
        if (forward) {
            run->NextMap();
        } else {
            run->PrevMap();
        }
        EXPECT_EQ(run->m_pStageClearLabel->ActiveSelf(), !forward);
        EXPECT_EQ(run->m_pStageClearEffect->ActiveSelf(), !forward);
        EXPECT_EQ(run->m_pClearLabelSeq.IsActive(), !forward);
        // 2.8 s since the effect began, long enough for the label left up by going back to end on
        // its own; the next round then starts with none showing.
        Seconds(2.5f);
        EXPECT_FALSE(run->m_pStageClearLabel->ActiveSelf());
        EXPECT_FALSE(run->m_pStageClearEffect->ActiveSelf());
    }
}

// The driver's own run with its real explorer, doors and entry tiles.
class StageRenderTest : public PopulatedRunFixture {
protected:
    // The stage's middle in world space.
    static engine::Vector2 Middle(const Stage& stage) {
        const MapCreator* generator = stage.Generator();
        const engine::Vector2 cell = generator->CellSize();
        // Half the width and height in cells times the cell size, in the map's own space, then
        // taken through the map's transform: 10 cells of size 2 put the middle at 10 along that
        // axis.
        const engine::Vector3 at = engine::Transform::ToWorld(
            stage.m_pMap.Get(), {generator->m_iMapWidthSellSzie * cell.x / 2, generator->m_iMapHeightSellSize * cell.y / 2, 0});
        return {at.x, at.y};
    }
    // Physics steps with the stick toward a point until done() (at most n).
    template <class Done>
    static bool WalkToward(PlayScene_Controller* run, engine::Vector2 to, Done done, int n = 300) {
        // done() is asked before each step, so the walk ends on the step that fulfils it. After a
        // stage change the explorer stands elsewhere, and further steps would steer it toward a
        // point of the old stage.
        for (int i = 0; i < n && !done(); ++i) {
            const engine::Vector2 d = to - Pos(run->m_pChar.Get());
            const float length = d.Length();
            // The direction is worked out anew each step and has length 1; standing exactly on the
            // target gives no push instead of a division by zero.
            run->m_pJoyStick->Dir = length > 0 ? d / length : engine::Vector2{};
            Steps(1);
        }
        // The stick is let go, so the explorer isn't pushed on during steps run after the walk.
        run->m_pJoyStick->Dir = {};
        return done();
    }
};

TEST_F(StageRenderTest, TheExplorerWalksThroughTheOpenDoorAndBackThroughTheEntryTile) {
    PlayScene_Controller* run = RunSeeded(7);
    ASSERT_NE(run, nullptr);
    run->m_pMissionList->SetActive(false);
    Character* explorer = run->GetExplorer();
    ASSERT_NE(explorer, nullptr);
    Steps(1);  // its start
    // Set after the explorer's first step, so that its start can't overwrite the value.
    explorer->SetMoveSpeed(300);
    // Off the entry tile: the clock goes.
    ASSERT_TRUE(WalkToward(run, Middle(*run->GetNowStage()), [&] { return run->IsStart(); }));
    // The stage cleared and its door open, the explorer put before it.
    for (const auto& monster : run->GetNowStage()->m_pMonsters) monster->SetActive(false);
    run->GetNowStage()->m_isClear = true;
    EndTileObj* door = run->GetNowStage()->Generator()->m_pEndTile->GetComponent<EndTileObj>();
    door->OpenDoor();
    float x = 0, y = 0;
    run->GetNowStage()->GetEndPos(x, y);
    const engine::Vector2 exit{x, y};
    // One unit from the exit toward the stage's middle: with the exit at (0, 10) and the middle at
    // (0, 4) this is (0, 9). The explorer then still has to walk into the door by itself.
    const engine::Vector2 inside = exit + (Middle(*run->GetNowStage()) - exit) / (Middle(*run->GetNowStage()) - exit).Length();
    MoveExplorer(run, inside);
    Steps(2);
    ASSERT_TRUE(WalkToward(run, exit, [&] { return run->GetNowStageNum() == 2; }));
    EXPECT_FALSE(run->IsStart());
    EXPECT_TRUE(run->GetNowStage()->m_pMap->ActiveSelf());
    EXPECT_FALSE(run->m_dStageMap.at(1).m_pMap->ActiveSelf());
    EXPECT_TRUE(run->m_dStageMap.at(1).m_isCheck);
    // Into stage 2: stepping off its entry tile starts the clock again.
    ASSERT_TRUE(WalkToward(run, Middle(*run->GetNowStage()), [&] { return run->IsStart(); }));
    // The clock must start close to the entry, within 3 units, not somewhere on the way to the
    // middle.
    EXPECT_LE(engine::Vector2::Distance(Pos(explorer), run->m_vStartPos), 3);
    // Back onto the entry tile: stage 1 again, at its open door; stepping off it restarts the clock.
    ASSERT_TRUE(WalkToward(run, run->m_vStartPos, [&] { return run->GetNowStageNum() == 1; }));
    EXPECT_FALSE(run->IsStart());
    // The landing spot is the exit of stage 1, whose door is still open, so the explorer comes
    // back standing right at a passable door.
    EXPECT_LE(engine::Vector2::Distance(Pos(explorer), exit), 0.01f);
    ASSERT_TRUE(WalkToward(run, Middle(*run->GetNowStage()), [&] { return run->IsStart(); }));
    // Walking off toward the middle must not have sent it through that open door again.
    EXPECT_EQ(run->GetNowStageNum(), 1);
}

// A stage cleared, its clear label over the play (<build>/run_stage_clear.png), then the next
// stage's entry (<build>/run_stage_change.png).

TEST_F(StageRenderTest, TheClearAndTheNextStageAreDrawn) {
    PlayScene_Controller* run = RunSeeded(7);
    ASSERT_NE(run, nullptr);
    run->m_pMissionList->SetActive(false);
    for (const auto& monster : run->GetNowStage()->m_pMonsters) monster->SetActive(false);
    run->GetNowStage()->m_isClear = true;
    run->SetUpdate(false);
    run->MoveCameraEndTile();
    // Stops as soon as play is released; the limit of 400 ticks, 20 s of game time, keeps a
    // sequence that never ends from hanging the test.
    for (int i = 0; i < 400 && !run->GetUpdate(); ++i) engine::FrameLoop::Tick(0.05f);
    ASSERT_TRUE(run->GetUpdate());
    // 12 ticks are 0.6 s, enough for the label to reach full size before the picture is taken.
    for (int i = 0; i < 12; ++i) engine::FrameLoop::Tick(0.05f);
    SaveScreen("run_stage_clear.png");
    run->NextMap();
    // 35 ticks are 1.75 s, past the opening of the sight, so the picture shows the new stage at
    // its settled radius.
    for (int i = 0; i < 35; ++i) engine::FrameLoop::Tick(0.05f);
    EXPECT_EQ(run->GetNowStageNum(), 2);
    SaveScreen("run_stage_change.png");
}

}  // namespace
