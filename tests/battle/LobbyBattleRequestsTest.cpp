// The lobby's battle requests over the stand-in server: each body exactly as sent, the raid report
// (its gate brought down to 0 reported and kept as 1) among them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/LobbyBattleRequests.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "model/SceneTransManager.h"
#include "platform/JsonReader.h"
#include "support/RequestFixture.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// Fills the battle singletons with known values, sends each lobby request through the fixture's
// Send, and compares the body that comes back as one exact string, so key order and number format
// count as much as the values. The raid helpers serve the report test only; the other test sets
// just the two fields its bodies draw on. State lives in singletons, so a case that needs a fresh
// raid has to drop the old one first.
class LobbyBattleRequestsTest : public requesttest::RequestFixture {
protected:
    // Appends to the manager's unit list without clearing it. The order of the calls becomes the
    // key order of "characterPerSrl", which is why the srls are deliberately not ascending.
    static std::shared_ptr<Own> Raider(std::int32_t srl, std::int32_t hp, std::int32_t rp) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        own->m_iHp = hp;
        own->m_iRp = rp;
        PvPManager::GetInst().m_lBattleUnitList.push_back(own);
        return own;
    }
    // A raid of three raiders, chosen in the order 30, 4, 12, against a kept defender.
    static void Raid(bool gateFell, int gateHp) {
        PvPManager& pvp = PvPManager::GetInst();
        pvp.SetSeed(777);
        pvp.m_isWin = gateFell;
        Raider(30, 50, 7);
        Raider(4, 0, 0);
        Raider(12, 91, 15);
        pvp.m_pMyStrikers = platform::JsonReader::Read(R"([{"srl":30},{"srl":4},{"srl":12}])")->AsList();
        pvp.m_pEnemyData = platform::JsonReader::Read(R"({"characters":[],"shelterFloors":[],"gateHp":400})")->AsMap();
        PlayerManager::GetInst().m_strNickName = "Nova";
        // The gate's HP is held by SceneTransManager, not PvPManager, so destroying the latter
        // does not stand in for setting it here.
        SceneTransManager::GetInst().SetGateHp(gateHp);
    }
};

}  // namespace

TEST_F(LobbyBattleRequestsTest, TheRaidReportCarriesBothSidesResultsTheGateAndTheRaidersInLineUpOrder) {
    const std::string raiders = R"("characterPerSrl":{"30":{"hp":50,"rp":7},"4":{"hp":0,"rp":0},"12":{"hp":91,"rp":15}})";
    // Left open after "isWin": so that each case can add its own value. The report's flag is the
    // opposite of the outer one: a raid won by the player reads true outside and false inside.
    const std::string report = R"("report":{"randomSeed":777,"isWin":)";
    const std::string rest = R"(,"striker":[{"srl":30},{"srl":4},{"srl":12}],"strikerName":"Nova",)"
                             R"("enemy":{"characters":[],"shelterFloors":[],"gateHp":400}}})";
    struct Case {
        const char* what;
        bool gateFell;
        int gateHp;
        std::string body;
        int keptGate;
    };
    const Case cases[] = {
        {"the gate brought down", true, 0, R"({"isWin":true,"gateHp":1,)" + raiders + "," + report + "false" + rest, 1},
        {"the gate standing", false, 230, R"({"isWin":false,"gateHp":230,)" + raiders + "," + report + "true" + rest, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Raid only appends raiders, so without a new manager the second case would start from the
        // first one's three; its body expects three again, not six.
        PvPManager::Destroy();
        Raid(c.gateFell, c.gateHp);
        EXPECT_EQ(Send("pvp/battleEnd", R"({"ret":{}})", [] { LobbyBattleRequests::PvPBattleEnd(); }), c.body);
        // Read after the send, since the request itself changes the stored value: 0 goes in, 1 is
        // sent and 1 stays, while 230 passes through unchanged.
        EXPECT_EQ(SceneTransManager::GetInst().GetGateHp(), c.keptGate);
    }
}

TEST_F(LobbyBattleRequestsTest, EachRequestSendsItsBodyInKeyOrder) {
    // These two reach the bodies through the singletons, not through arguments: the first as "ad"
    // in the match request, the second as "stageId" 6 in the defence's start.
    PvPManager::GetInst().isAdPVP = true;
    PlayerManager::GetInst().m_MonsterDefenceStage = 6;
    struct Case {
        const char* path;
        std::function<void()> send;
        const char* body;
    };
    // No units are added here, so the battle start sends an empty array. A character list left out
    // is sent as null instead, and a given one keeps its order, 9 before 2.
    const Case cases[] = {
        {"pvp/match", [] { LobbyBattleRequests::PvPMatching(); }, R"({"ad":true})"},
        {"pvp/battleStart", [] { LobbyBattleRequests::PvPBattleStart(); }, R"({"characterSrls":[]})"},
        {"pvp/getWeeklyRank", [] { LobbyBattleRequests::GetPvPRank(); }, "{}"},
        {"occupation/captureStart", [] { LobbyBattleRequests::InvasionStart(2); }, R"({"id":2})"},
        {"infinityExplore/getInfinityRank", [] { LobbyBattleRequests::GetInfinityShelterInfo(); }, "{}"},
        {"infinityExplore/getHighFloorPlayer",
         [] { LobbyBattleRequests::GetInfinityShelterClearCharacterInfo(3004, {9, 2}, 5); },
         R"({"isAD":1,"mapId":3004,"shownCharacter":[9,2]})"},
        {"infinityExplore/getHighFloorPlayer", [] { LobbyBattleRequests::GetInfinityShelterClearCharacterInfo(1001); },
         R"({"isAD":0,"mapId":1001,"shownCharacter":null})"},
        {"monsterDefence/start", [] { LobbyBattleRequests::MonsterDefenceStart(false); }, R"({"stageId":6,"ad":false})"},
        {"monsterDefence/exit", [] { LobbyBattleRequests::MonsterDefenceExit(true); }, R"({"isWin":true})"},
    };
    for (const Case& c : cases) EXPECT_EQ(Send(c.path, R"({"ret":{}})", c.send), c.body) << c.path;
}
