// The entry tile (the clock, the way back, the way out of the map, the tower's shutting tile), the
// passage tile's see-through count, the follow camera's smoothing and the stage's edge points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SceneController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/MapCreator.h"
#include "explore/FollowCam.h"
#include "explore/PassTileObj.h"
#include "explore/StartTileObj.h"
#include "model/MapManager.h"
#include "support/GameReset.h"

namespace {

// The run's side of the entry tile, writing down what it is asked.
class RecordingRun : public engine::Cloneable<RecordingRun>, public StartTileObj::Host {
public:
    bool IsStart() const override { return start; }
    // Changes the state as well as logging the call, so a tile that stops the clock sees it
    // stopped on its next question. Tests that need it running again set the field directly, which
    // adds nothing to the log.
    void SetStart(bool s) override {
        start = s;
        calls.push_back(s ? "start" : "stop");
    }
    bool GetClear() const override { return clear; }
    int GetNowStageNum() const override { return stage; }
    void SetNavigatorShown(bool shown) override { calls.push_back(shown ? "navigator on" : "navigator off"); }
    void CalmNowStage() override { calls.push_back("calm"); }
    void PrevMap() override { calls.push_back("prev map"); }
    void WalkOutOfMap() override { calls.push_back("walk out"); }
    // The seconds are cut to a whole number for the log, so 2.0 and 2.9 would both read
    // "invincible 2".
    void StartInvincible(float s) override { calls.push_back("invincible " + std::to_string(static_cast<int>(s))); }
    void TurnMonsterBack(engine::Collider2D& body) override { calls.push_back("turn back " + body.Owner()->Name()); }

    bool start = false;
    bool clear = false;
    int stage = 1;
    std::vector<std::string> calls;
};

class StageTilesTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGame();
        // The host sits on an object with the scene controller's name and is created before the
        // tile. No test hands it over, so the tile has to find it by itself.
        run = engine::GameObject::Create(SceneController::kObjectName)->AddComponent<RecordingRun>();
        engine::GameObject* object = engine::GameObject::Create("StartTile");
        object->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        // The skeleton child is in place before StartTileObj is added, but it has no data, so the
        // tests can check only the calls and the collider, not a playing animation.
        engine::GameObject::Create("Anim", object)->AddComponent<engine::Skeleton>();
        tile = object->AddComponent<StartTileObj>();
        explorer = &Body("Explorer", "Character");
    }
    void TearDown() override { ResetGame(); }

    // Makes a body with a collider and a tag. The tag decides how the tile answers: "Character"
    // works the clock, "Monster" is turned back and "Untagged" is ignored.
    static engine::Collider2D& Body(const std::string& name, const std::string& tag) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag(tag);
        return *object->AddComponent<engine::BoxCollider2D>();
    }

    RecordingRun* run = nullptr;
    StartTileObj* tile = nullptr;
    engine::Collider2D* explorer = nullptr;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(StageTilesTest, LeavingTheEntryStartsTheClockAndComingBackGoesToThePreviousStageOrOut) {
    tile->OnTriggerEnter2D(*explorer);  // arriving: the clock is off
    EXPECT_TRUE(run->calls.empty());
    tile->OnTriggerExit2D(*explorer);
    EXPECT_EQ(run->calls, (Calls{"invincible 2", "start", "navigator on"}));

    run->calls.clear();
    // The clock is still running from the exit above, which is what makes this entry count as
    // coming back. Any stage after the first leads to the previous one.
    run->stage = 2;
    tile->OnTriggerEnter2D(*explorer);
    EXPECT_EQ(run->calls, (Calls{"stop", "navigator off", "calm", "prev map"}));

    run->calls.clear();
    run->start = true;
    run->stage = 1;
    tile->OnTriggerEnter2D(*explorer);
    // The whole sequence is compared, order included. On stage 1 the way out stops the clock a
    // second time, hence the two "stop" entries.
    EXPECT_EQ(run->calls, (Calls{"stop", "navigator off", "calm", "stop", "walk out"}));

    // Leaving with the clock running only shows the navigator; other bodies do nothing.
    run->calls.clear();
    run->start = true;
    tile->OnTriggerExit2D(*explorer);
    EXPECT_EQ(run->calls, (Calls{"navigator on"}));
    run->calls.clear();
    tile->OnTriggerEnter2D(Body("Wall", "Untagged"));
    tile->OnTriggerEnter2D(Body("Rat", "Monster"));
    EXPECT_EQ(run->calls, (Calls{"turn back Rat"}));
    // On an ordinary run the entry stays a trigger after all these visits, in contrast to the
    // tower test below.
    EXPECT_TRUE(tile->m_pCollider->IsTrigger());
}

TEST_F(StageTilesTest, OnATowerFloorBeforeTheFirstClearTheEntryShutsBehindTheExplorer) {
    MapManager::GetInst().selectPlayType = 3;
    tile->OnTriggerExit2D(*explorer);
    // Compared with an ordinary run, the tower start grants no invincible time and does not show
    // the navigator.
    EXPECT_EQ(run->calls, (Calls{"start"}));
    EXPECT_FALSE(tile->m_pCollider->IsTrigger());
    EXPECT_EQ(tile->m_pSkeletonAnim->Animation(0), "");  // no skeleton data: the name is refused
    run->calls.clear();
    run->start = true;
    // The handler is called directly, so the already solid collider does not matter. Even with the
    // clock running, a return does nothing until the floor has been cleared.
    tile->OnTriggerEnter2D(*explorer);
    EXPECT_TRUE(run->calls.empty());

    run->clear = true;  // after the first clear it acts as on other runs
    tile->OnTriggerEnter2D(*explorer);
    EXPECT_EQ(run->calls, (Calls{"stop", "navigator off", "calm", "stop", "walk out"}));
}

TEST_F(StageTilesTest, APassageTileIsSeeThroughFromItsFirstVisitorToItsLast) {
    engine::GameObject* object = engine::GameObject::Create("PassTile");
    auto* sprite = engine::GameObject::Create("Sprite", object)->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* pass = object->AddComponent<PassTileObj>();
    // One frame lets the new component start before its handlers are called by hand.
    engine::FrameLoop::Tick(0.01f);
    pass->OnTriggerEnter2D(*explorer);
    // The count does not tell visitors apart: the same body entering twice makes 2. The first exit
    // leaves 1 and the tile stays at 0.7, and the second reaches 0 and restores 1.0. The unchanged
    // green shows that only the alpha is touched.
    pass->OnTriggerEnter2D(*explorer);
    EXPECT_EQ(sprite->GetColor().a, 0.7f);
    EXPECT_EQ(sprite->GetColor().g, 0.4f);
    pass->OnTriggerExit2D(*explorer);
    EXPECT_EQ(sprite->GetColor().a, 0.7f);
    pass->OnTriggerExit2D(*explorer);
    EXPECT_EQ(sprite->GetColor().a, 1.0f);
    EXPECT_EQ(pass->GetIncomeCount(), 0);
    // A stage change empties the count and leaves the alpha.
    pass->OnTriggerEnter2D(*explorer);
    pass->SetIncomeCount(0);
    EXPECT_EQ(sprite->GetColor().a, 0.7f);
    // An exit that arrives after the count was emptied must not take it to -1, or the next visitor
    // would only bring it back to 0. It still restores the alpha.
    pass->OnTriggerExit2D(*explorer);
    EXPECT_EQ(pass->GetIncomeCount(), 0);
    EXPECT_EQ(sprite->GetColor().a, 1.0f);
}

TEST_F(StageTilesTest, TheCameraJumpsToItsTargetThenClosesTheGapBySmoothingTimesTheStep) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    engine::Transform::Of(target)->SetPosition({2, 3, 0});
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<FollowCam>();
    cam->m_vOffset = {0, 0, -10};
    cam->m_pfSmoothing = 5;
    cam->CameraUpdate(0.02f);  // no target: nothing
    EXPECT_EQ(engine::Transform::Of(cam->Owner())->Position(), (engine::Vector3{0, 0, 0}));
    cam->SetTarget(engine::Transform::Of(target));
    // SetTarget moves the camera at once, without a CameraUpdate: (2, 3, 0) plus the offset gives
    // (2, 3, -10).
    EXPECT_EQ(engine::Transform::Of(cam->Owner())->Position(), (engine::Vector3{2, 3, -10}));

    engine::Transform::Of(target)->SetPosition({12, 3, 0});
    // The share of the gap closed is 5 x 0.02 = 0.1, and a tenth of the 10 units from 2 to 12 puts
    // the camera at 3.
    cam->CameraUpdate(0.02f);  // a tenth of the way
    EXPECT_NEAR(engine::Transform::Of(cam->Owner())->Position().x, 3, 1e-4);
    // Here the product is 100 x 0.02 = 2. Limited to 1, it lands the camera on 12; unlimited, it
    // would carry it from 3 to 21.
    cam->m_pfSmoothing = 100;  // factor x step above 1: the camera snaps
    cam->CameraUpdate(0.02f);
    EXPECT_NEAR(engine::Transform::Of(cam->Owner())->Position().x, 12, 1e-4);
}

TEST_F(StageTilesTest, EdgePointsLieHalfACellOutsideTheMiddleOfTheEdge) {
    engine::GameObject* map = engine::GameObject::Create("Map");
    map->AddComponent<engine::TilemapGroup>()->AddLayer("Tile0", 1, 1, {1, 1});
    auto* generator = map->AddComponent<MapCreator>();
    using D = MapCreator::Direction;
    struct Case {
        int w, h;
        D edge;
        engine::Vector2 at;
    };
    // The middle comes from whole-number division: a width of 7 gives 3 and a height of 9 gives 4.
    // The other coordinate lies half a cell beyond the edge, 12 + 0.5 on the right and -0.5 on the
    // left. No direction gives the origin.
    const Case cases[] = {
        {12, 9, D::Right, {12.5f, 4}},
        {7, 9, D::Bottom, {3, -0.5f}},
        {12, 9, D::Top, {6, 9.5f}},
        {12, 9, D::Left, {-0.5f, 4}},
        {12, 9, D::None, {0, 0}},
    };
    for (const Case& c : cases) {
        // The size is set by hand for each case while the tilemap stays 1 by 1, so the expected
        // points hold only if EdgePoint works from these two fields.
        generator->m_iMapWidthSellSzie = c.w;
        generator->m_iMapHeightSellSize = c.h;
        EXPECT_EQ(generator->EdgePoint(c.edge), c.at) << static_cast<int>(c.edge);
    }
    // The next stage enters on the edge opposite this exit; after no exit, on the left.
    EXPECT_EQ(MapCreator::Opposite(D::Top), D::Bottom);
    EXPECT_EQ(MapCreator::Opposite(D::Bottom), D::Top);
    EXPECT_EQ(MapCreator::Opposite(D::Left), D::Right);
    EXPECT_EQ(MapCreator::Opposite(D::Right), D::Left);
    EXPECT_EQ(MapCreator::Opposite(D::None), D::Left);
}
