// Scene changes behind the fader: half a second to black on scaled time, the load, half a second
// back; loads asked for during a change are lost; and the lobby's carried state, which
// GoToLobbyScene stores even when its load is lost.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiRoot.h"
#include "model/SceneTransManager.h"
#include "shell/AutoFade.h"
#include "support/GameReset.h"

using ViewPoint = SceneTransManager::ViewPoint;

namespace {

// Scenes are stood in for by builders that only write down their names, so the list shows which
// loads took place, how often and in what order.
class SceneChangeTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fader and the carried state are reached through static accessors and would pass from
        // one test to the next, so the game is reset both before and after each test.
        ResetGame();
        for (const char* name : {"LoginScene", "LobbyScene", "PlayScene"})
            engine::SceneManager::Register(name, [this, name] { built.push_back(name); });
    }
    void TearDown() override {
        // One test halves the time scale. Left that way, later fades would take twice as many
        // frames as the tests count.
        engine::Time::SetTimeScale(1);
        EngineFixture::TearDown();
        ResetGame();
    }
    static float Alpha() { return AutoFade::Instance()->Alpha(); }

    std::vector<std::string> built;
};

}  // namespace

TEST_F(SceneChangeTest, TheScreenGoesBlackOnScaledTimeTheSceneLoadsAndTheScreenComesBack) {
    engine::Time::SetTimeScale(0.5f);
    AutoFade::LoadLevel("PlayScene");
    EXPECT_TRUE(AutoFade::Fading());
    for (int frame = 0; frame < 20; ++frame) {
        // A frame of 0.1 s at half scale gives 0.05 s, so ten frames make up one half-second fade.
        Frames(1, 0.1f);  // 0.05 s of scaled time: a tenth of each fade
        // Frame 9 gives 1.0, fully black, and is also the frame of the load. Frame 10 gives 0.9
        // and frame 19 gives 0, where the change ends.
        const float expected = frame < 10 ? 0.1f * (frame + 1) : 1 - 0.1f * (frame - 9);
        EXPECT_NEAR(Alpha(), expected, 1e-4) << "frame " << frame;
        EXPECT_EQ(built.size(), frame < 9 ? 0u : 1u) << "loaded in the frame it went black; frame " << frame;
        EXPECT_EQ(AutoFade::Fading(), frame < 19);
    }
    EXPECT_EQ(built, std::vector<std::string>{"PlayScene"});
}

TEST_F(SceneChangeTest, TheOverlayCoversTheWholeFrameInBlackAtItsAlpha) {
    engine::HeadlessRenderer renderer(108, 192);
    const auto drawnAt = [&](int x, int y) {
        renderer.BeginFrame(true);
        renderer.Clear({200, 200, 200, 255});
        engine::UiRoot::DrawAll(renderer);
        renderer.EndFrame();
        // A pixel that can't be read becomes an odd colour that matches none of the expectations,
        // so it fails the test.
        return renderer.FramePixel(x, y).value_or(engine::Color{1, 2, 3, 4});
    };
    AutoFade::LoadLevel("PlayScene");
    // Five frames are 0.25 s, half of the fade, so the grey of 200 is darkened to about 100.
    Frames(5, 0.05f);  // half way
    EXPECT_NEAR(drawnAt(0, 0).r, 100, 2);
    Frames(5, 0.05f);
    // The far corner of the 108 by 192 frame is read, which shows that the overlay reaches the
    // edges.
    EXPECT_EQ(drawnAt(107, 191), (engine::Color{0, 0, 0, 255}));
    Frames(10, 0.05f);
    EXPECT_EQ(drawnAt(50, 50), (engine::Color{200, 200, 200, 255})) << "nothing drawn once clear";
}

TEST_F(SceneChangeTest, LoadsAskedForDuringAChangeAreLostAndAnUnknownSceneStartsNone) {
    AutoFade::LoadLevel("LobbyScene");
    AutoFade::LoadLevel("LobbyScene");  // a double tap in the same frame
    AutoFade::LoadLevel("PlayScene");
    // Ten frames lead to the load and four more into the fade back, so the next request falls in
    // the second half of the change.
    Frames(14, 0.05f);  // loaded, fading in
    AutoFade::LoadLevel("PlayScene");
    // With these, 24 frames have passed, more than the 20 a change takes. A load that had been put
    // off would have started by now.
    Frames(10, 0.05f);
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_EQ(built, std::vector<std::string>{"LobbyScene"}) << "the lost loads stay lost after the change";

    AutoFade::LoadLevel("NoSuchScene");
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
    // A refused scene must not block the fader: the next valid load still runs and is done after
    // ten frames.
    AutoFade::LoadLevel("LoginScene");
    Frames(10, 0.05f);
    EXPECT_EQ(built.back(), "LoginScene");
}

TEST_F(SceneChangeTest, GoToLobbySceneCarriesTheLobbysStateByReferenceEvenWhenItsLoadIsLost) {
    SceneTransManager& trans = SceneTransManager::GetInst();
    EXPECT_EQ(trans.GetLobbyViewPoint(), ViewPoint::ePlayerView);
    EXPECT_TRUE(trans.GetRoomFloorDataList().empty());

    SceneTransManager::FloorList ownFloors{std::make_shared<RoomManager::RoomFloorData>()};
    SceneTransManager::CharacterList ownCitizens(2);
    trans.GoToLobbyScene(ViewPoint::ePlayerView, ownFloors, ownCitizens, nullptr, 120);
    // The list had two entries when it was handed over, and the third is seen without another
    // call. The caller's lists must therefore outlive any use of the carried state.
    ownCitizens.emplace_back();  // a citizen rescued later shows in the carried list
    EXPECT_EQ(trans.GetCharacterOwnList().size(), 3u);
    EXPECT_EQ(trans.GetRoomFloorDataList()[0], ownFloors[0]);
    EXPECT_EQ(trans.GetBattleUnitList(), nullptr);

    // A raid started while the change runs: its load is lost, its state is kept.
    SceneTransManager::FloorList targetFloors(4);
    SceneTransManager::CharacterList targetCitizens(1), raiders(3);
    // No frame has passed since the first call, so its change is still running. The new view,
    // lists and gate value are stored all the same, and the one load that happens shows the later
    // state.
    trans.GoToLobbyScene(ViewPoint::eAttackerView, targetFloors, targetCitizens, &raiders, 300);
    Frames(20, 0.05f);
    EXPECT_EQ(built, std::vector<std::string>{"LobbyScene"});
    EXPECT_EQ(trans.GetLobbyViewPoint(), ViewPoint::eAttackerView);
    EXPECT_EQ(trans.GetRoomFloorDataList().size(), 4u);
    EXPECT_EQ(trans.GetCharacterOwnList().size(), 1u);
    EXPECT_EQ(trans.GetBattleUnitList(), &raiders);
    EXPECT_EQ(trans.GetGateHp(), 300);

    // A language change reloads the lobby directly: the view stays.
    AutoFade::LoadLevel("LobbyScene");
    Frames(20, 0.05f);
    EXPECT_EQ(built.size(), 2u);
    EXPECT_EQ(trans.GetLobbyViewPoint(), ViewPoint::eAttackerView);
}

TEST_F(SceneChangeTest, TheGateHpOffsetStopsAtZeroAndTellsWhenItGotThere) {
    // The result tells whether the value is now zero, not whether it changed: 0 + 0 gives true.
    // The last two cases are past the range of int, where the sum must stop at INT_MAX or at zero
    // instead of wrapping round.
    const struct {
        int hp, change, after;
        bool zero;
    } cases[] = {{10, -15, 0, true}, {10, -10, 0, true}, {10, 5, 15, false}, {0, 0, 0, true},
                 {INT_MAX, 1, INT_MAX, false}, {INT_MIN + 1, -5, 0, true}};
    SceneTransManager& trans = SceneTransManager::GetInst();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " + " + std::to_string(c.change));
        trans.SetGateHp(c.hp);
        EXPECT_EQ(trans.OffsetGateHp(c.change), c.zero);
        EXPECT_EQ(trans.GetGateHp(), c.after);
    }
}
