// The services folder's seams as the game's modules bind them in the lobby: the account panels, the
// mission steps and the answer groups of the side panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/LobbySceneFixture.h"
#include "services/AccountAnswers.h"
#include "services/AccountPanels.h"
#include "services/LobbyMissionSteps.h"
#include "services/MissionAnswers.h"
#include "services/SidePanelAnswers.h"
#include "support/SeamBindings.h"

namespace {

class ServicesSeamsTest : public LobbySceneFixture {};

}  // namespace

TEST_F(ServicesSeamsTest, TheLobbyHasEveryServicesSeamBound) {
    ASSERT_NE(Enter(), nullptr);
    const std::vector<SeamCheck> seams = {
        OnDriver<AccountPanels>(),   OnDriver<AccountAnswers>(),   OnDriver<LobbyMissionSteps>(),
        OnDriver<MissionAnswers>(),  OnDriver<SidePanelAnswers>(),
    };
    EXPECT_EQ(UnboundSeams(seams), std::vector<std::string>{});
}
