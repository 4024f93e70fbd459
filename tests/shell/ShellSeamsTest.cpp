// The shell's seams in the login scene as the game's modules bind them: what the confirmations,
// billing, the offer wall and the login answers ask of the login scene. (Those of the lobby and the
// run are checked with those scenes: tests/lobby/LobbySeamsTest.cpp, tests/explore/ExploreSeamsTest.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TapJoyManager.h"
#include "shell/InAppManager.h"
#include "shell/LoginSceneAnswers.h"
#include "shell/SceneDialogHost.h"
#include "shell/UI_OkCancel.h"
#include "stubserver/LocalPlay.h"
#include "support/ColdStartFixture.h"
#include "support/SeamBindings.h"

namespace {

class ShellSeamsTest : public ColdStartFixture {
protected:
    bool InstallAnswers() override { return static_cast<bool>(stubserver::LocalPlay::Install(m_server, kAnswers)); }
};

}  // namespace

TEST_F(ShellSeamsTest, TheLoginSceneHasEveryShellSeamBound) {
    Launch();
    engine::FrameLoop::Tick(0.02f);
    const std::vector<SeamCheck> seams = {
        OnDriver<SceneDialogHost>(),          OnDriver<UI_OkCancel::LoginHost>(), OnDriver<InAppManager::SceneHost>(),
        OnDriver<TapJoyManager::SceneHost>(), OnDriver<LoginSceneAnswers>(),
    };
    EXPECT_EQ(UnboundSeams(seams), std::vector<std::string>{});
}
