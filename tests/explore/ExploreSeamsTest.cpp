// The exploration's seams as the game's modules bind them: in the lobby the steps the exploration
// answers ask of it, in the run its population, its stage maps, the HUD's drain hook and what the
// shell asks of the run; and the lobby's steps reached through the answers' real binding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Seam.h"
#include "explore/EndTileObj.h"
#include "explore/LobbyAutoExplorePanels.h"
#include "explore/LobbyExploreCitizens.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/LobbyExploreSteps.h"
#include "explore/PlaySceneAnswers.h"
#include "explore/PlaySceneFixture.h"
#include "explore/PlaySceneHost.h"
#include "lobby/LobbyScene_Alarm.h"
#include "lobby/RewardResultOpener.h"
#include "shell/AdManager.h"
#include "shell/InAppManager.h"
#include "shell/SceneDialogHost.h"
#include "support/SeamBindings.h"

namespace {

class ExploreSeamsTest : public PlaySceneFixture {};

}  // namespace

TEST_F(ExploreSeamsTest, TheLobbyAndTheRunHaveEveryExplorationSeamBound) {
    EXPECT_EQ(UnboundSeams({OnDriver<LobbyExploreSteps>(), OnDriver<LobbyAutoExplorePanels>(), OnDriver<LobbyExploreCitizens>()}),
              std::vector<std::string>{});

    RecordingPopulation::standIn = false;  // the explore module's own population
    PlayScene_Controller* run = Run();
    ASSERT_NE(run, nullptr);
    const std::vector<SeamCheck> seams = {
        OnDriver<PlayScene_Controller::Population>(),
        OnDriver<PlaySceneHost>(),
        OnDriver<PlaySceneAnswers>(),
        OnDriver<EndTileObj::Host>(),
        OnDriver<RewardResultOpener>(),
        OnDriver<SceneDialogHost>(),
        OnDriver<InAppManager::SceneHost>(),
        OnDriver<AdManager::SceneHost>(),
        {"m_fnPollutionDrainChanged", [run] { return static_cast<bool>(run->m_fnPollutionDrainChanged); }},
    };
    EXPECT_EQ(UnboundSeams(seams), std::vector<std::string>{});
    // The stage maps and what stands on them.
    EXPECT_EQ(run->m_dStageMap.size(), Map().m_aStageData.size());
    EXPECT_NE(run->GetExplorer(), nullptr);
    EXPECT_TRUE(RecordingPopulation::calls.empty());
    EXPECT_EQ(Seam::UnboundCount(), 0u) << testing::PrintToString(Seam::UnboundCalls());

    // A store purchase delivered during the run goes to the server in the run's form.
    m_server.ClearRequests();
    SceneController::Find<InAppManager::SceneHost>()->MarketBuy(2, "RECEIPT", 1);
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(lobby/buyMarketSale {"id":2,"inAppPaidObj":"RECEIPT","platformType":1})"});
}

TEST_F(ExploreSeamsTest, AReturnsAnswerChecksTheLobbysGateWaitAlarmThroughItsBinding) {
    LobbyScene_Alarm* alarms = SceneController::Find<LobbyScene_Alarm>();
    ASSERT_NE(alarms, nullptr);
    auto& citizens = PlayerManager::GetInst().m_lCharacterList;
    ASSERT_GE(citizens.size(), 2u);
    for (const auto& citizen : citizens) citizen->m_iExploreWaitType = 0;
    alarms->ExploreWaitCharacterCheck();
    ASSERT_FALSE(alarms->HasAlarm(LobbyExploreRequests::kExploreWaitAlarm));
    // One citizen comes in from the gate while another still waits there.
    citizens[1]->m_iExploreWaitType = 1;
    platform::JsonMap body;
    body.Set("srl", citizens[0]->m_iId);
    SceneController::Find<LobbyExploreRequests>()->ExploreReturnComplete(body);
    EXPECT_TRUE(alarms->HasAlarm(LobbyExploreRequests::kExploreWaitAlarm));
    EXPECT_EQ(Seam::UnboundCount(), 0u) << testing::PrintToString(Seam::UnboundCalls());
}
