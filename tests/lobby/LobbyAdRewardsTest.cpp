// What a watched ad grants in the entered lobby: each kind's request as the server receives it,
// nothing for kinds the lobby does not grant, and a reward that throws leaves the lobby running.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/json/JsonTextParser.h"
#include "lobby/LobbyAdRewards.h"
#include "lobby/LobbySceneFixture.h"
#include "model/MapManager.h"

namespace {

using State = AdManager::State;

class LobbyAdRewardsTest : public LobbySceneFixture {
protected:
    static AdManager::Data Parse(const char* text) {
        if (!*text) return nullptr;
        return std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    }
    // The request the reward sent, as "path body", or "" when none went out.
    std::string Granted(LobbyScene_Controller& lobby, State state, const char* data) {
        m_server.ClearRequests();
        lobby.GrantAdReward(state, Parse(data));
        WebServer* web = WebServer::Instance();
        if (!web->GetIsRequesting()) return "";
        EXPECT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "?" : requests.back().path + " " + requests.back().body;
    }
};

}  // namespace

TEST_F(LobbyAdRewardsTest, EachKindSendsItsRewardRequest) {
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    struct Case {
        State state;
        const char* data;
        std::string expected;
    };
    const Case cases[] = {
        {State::VideoRandom, "", R"(lobby/rewardAd {"adType":1})"},
        {State::VideoPrepare, R"({"id":4})", R"(lobby/rewardAdPick {"id":4})"},
        {State::VideoPrepare, "", ""},  // no buff id: nothing is asked
        {State::EventItem, R"({"id":90001,"eventSrl":41})", R"(lobby/rewardAdCollection {"eventItem":90001})"},
        {State::MonsterDefenceSearch, "",
         "monsterDefence/start {\"stageId\":" + std::to_string(PlayerManager::GetInst().m_MonsterDefenceStage) +
             ",\"ad\":true}"},
        // Kinds of the run or of no reward grant nothing here.
        {State::AdRevival, "", ""},
        {State::AdBox, "", ""},
        {State::Test, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Granted(*lobby, c.state, c.data), c.expected) << "state " << static_cast<int>(c.state);
}

TEST_F(LobbyAdRewardsTest, TheTowerAdStartsATowerRunWithTheAdFlag) {
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    PlayerManager& player = PlayerManager::GetInst();
    ASSERT_FALSE(player.m_lCharacterList.empty());
    lobby->m_pSelectCharacter = player.m_lCharacterList.front();
    MapManager::GetInst().SetNowSelectMap(1001);
    const std::string sent = Granted(*lobby, State::InfinityShelter, "");
    EXPECT_EQ(sent.rfind("explore/start ", 0), 0u) << sent;
    EXPECT_NE(sent.find(R"("playType":3)"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("ad":true)"), std::string::npos) << sent;
}

TEST_F(LobbyAdRewardsTest, AThrowingRewardIsReportedAndTheNextOneStillRuns) {
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    int runs = 0;
    LobbyAdRewards::Register(State::Match, [&](const AdManager::Data&) {
        ++runs;
        throw std::runtime_error("broken reward");
    });
    EXPECT_TRUE(LobbyAdRewards::Grant(State::Match, nullptr));
    EXPECT_TRUE(LobbyAdRewards::Grant(State::Match, nullptr));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(LobbyAdRewards::Grant(State::Test, nullptr));
}
