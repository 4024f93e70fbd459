// The ending scene: the credits fade in on one shared alpha over 4 s, then its OK clears the
// all-clear flag and goes back to the lobby once, however often it is pressed.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiWidget.h"
#include "shell/AutoFade.h"
#include "shell/DialogFixture.h"
#include "shell/EndingScene_Controller.h"

namespace {

class EndingSceneTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        EndingScene_Controller::RegisterScene();
        engine::SceneManager::Register("LobbyScene", [this] { ++lobbies; });
    }
    static engine::GameObject* Part(std::string_view path) {
        return engine::GameObject::Find("UI Root/EndingPanel(Clone)/" + std::string(path));
    }
    static bool Shown(std::string_view path) { return Part(path)->ActiveSelf(); }
    static float AlphaOf(std::string_view path) { return Part(path)->GetComponent<engine::UiWidget>()->Alpha(); }

    int lobbies = 0;
};

}  // namespace

TEST_F(EndingSceneTest, TheCreditsFadeInThenOkReturnsToTheLobbyOnce) {
    PlayerManager::GetInst().m_isAllClear = true;
    engine::SceneManager::LoadScene(EndingScene_Controller::kSceneName);
    constexpr float dt = 0.05f;
    Frames(1, dt);  // built
    Frames(1, dt);  // the driver starts and the credits run: 0.05 s
    ASSERT_NE(Part("Grid"), nullptr);
    const auto lines = Part("Grid")->Children();
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(Shown("CloseBtn"));
    EXPECT_TRUE(Shown("Comment"));
    EXPECT_NEAR(AlphaOf("Comment"), 0.05f, 1e-4);
    EXPECT_FALSE(Shown("Label"));
    for (const engine::GameObject* line : lines) EXPECT_FALSE(line->ActiveSelf());

    Frames(9, dt);  // 0.5 s
    EXPECT_NEAR(AlphaOf("Comment"), 0.5f, 1e-4);
    EXPECT_FALSE(Shown("Label"));
    Frames(11, dt);  // 1.05 s: the comment is in, the credits show at alpha 0 for the pause
    EXPECT_FLOAT_EQ(AlphaOf("Comment"), 1);
    EXPECT_TRUE(Shown("Label"));
    EXPECT_FLOAT_EQ(AlphaOf("Label"), 0);
    Frames(30, dt);  // 2.55 s: their fade half way, all together
    EXPECT_NEAR(AlphaOf("Label"), 0.55f, 1e-4);
    for (const engine::GameObject* line : lines) {
        EXPECT_TRUE(line->ActiveSelf());
        EXPECT_NEAR(line->GetComponent<engine::UiWidget>()->Alpha(), 0.55f, 1e-4);
    }
    Frames(28, dt);  // 3.95 s
    EXPECT_FLOAT_EQ(AlphaOf("Label"), 1);
    EXPECT_FALSE(Shown("CloseBtn"));
    Frames(2, dt);  // 4.05 s
    ASSERT_TRUE(Shown("CloseBtn"));

    auto* ok = Part("CloseBtn")->GetComponent<engine::UiButton>();
    ok->Click();
    ok->Click();
    EXPECT_FALSE(PlayerManager::GetInst().m_isAllClear);
    Frames(40, dt);
    EXPECT_EQ(lobbies, 1);
    EXPECT_FALSE(AutoFade::Fading());
}
