/*
 * Builds the JSON bodies of the battle-mode requests from the arguments and from the state held by
 * the player, PvP, scene and lobby objects, then passes them to one helper that queues them. The
 * senders are static and keep nothing, so shared state is read at the moment of the call and has
 * to be up to date by then. The raid report does more than read: it can also write the gate's HP
 * back.
 */
#include "battle/LobbyBattleRequests.h"

#include <string>

#include "data/SceneController.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "model/SceneTransManager.h"
#include "platform/JsonList.h"
#include "shell/WebServer.h"

namespace {

void Send(std::string api, platform::JsonMap body) {
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, WebServer::Type::Play);
}

platform::JsonList IntList(const std::vector<std::int32_t>& values) {
    platform::JsonList list;
    for (const std::int32_t value : values) list.Add(value);
    return list;
}

}  // namespace

void LobbyBattleRequests::PvPMatching() {
    platform::JsonMap body;
    body.Set("ad", PvPManager::GetInst().isAdPVP);
    Send("pvp/match", body);
}

void LobbyBattleRequests::PvPBattleStart() {
    platform::JsonList srls;
    // Without a lobby driver the request still goes out, with an empty list. Empty slots are
    // skipped, so slots holding 7, nothing and 9 send [7, 9].
    if (const auto* lobby = SceneController::Find<LobbyScene_Controller>())
        for (const auto& own : lobby->m_pSelectCharacterList)
            if (own) srls.Add(own->m_iId);
    platform::JsonMap body;
    body.Set("characterSrls", srls);
    Send("pvp/battleStart", body);
}

platform::JsonMap LobbyBattleRequests::RaidReport() {
    PvPManager& pvp = PvPManager::GetInst();
    SceneTransManager& scenes = SceneTransManager::GetInst();
    // Has to run before the gate is read for the body, so that the stored value and the reported
    // one agree: 0 or -5 becomes 1 in both, 40 stays 40.
    if (scenes.GetGateHp() <= 0) scenes.SetGateHp(1);
    platform::JsonMap raiders;
    for (const auto& own : pvp.m_lBattleUnitList) {
        if (!own) continue;
        platform::JsonMap state;
        state.Set("hp", own->m_iHp);
        state.Set("rp", own->m_iRp);
        // The id becomes text because JSON object keys are strings: raider 15 with 80 HP and 20 RP
        // gives "15": {"hp": 80, "rp": 20}.
        raiders.Set(std::to_string(own->m_iId), state);
    }
    platform::JsonMap report;
    report.Set("randomSeed", pvp.GetSeed());
    // The nested report is told from the defender's side, so a won raid sends false here and true
    // in the outer body.
    report.Set("isWin", !pvp.m_isWin);
    report.Set("striker", pvp.m_pMyStrikers);
    report.Set("strikerName", PlayerManager::GetInst().GetNickName());
    report.Set("enemy", pvp.m_pEnemyData);
    platform::JsonMap body;
    body.Set("isWin", pvp.m_isWin);
    body.Set("gateHp", scenes.GetGateHp());
    body.Set("characterPerSrl", raiders);
    body.Set("report", report);
    return body;
}

void LobbyBattleRequests::PvPBattleEnd() { Send("pvp/battleEnd", RaidReport()); }

void LobbyBattleRequests::GetPvPRank() { Send("pvp/getWeeklyRank", {}); }

void LobbyBattleRequests::InvasionStart(std::int32_t id) {
    platform::JsonMap body;
    body.Set("id", id);
    Send("occupation/captureStart", body);
}

void LobbyBattleRequests::GetInfinityShelterInfo() { Send("infinityExplore/getInfinityRank", {}); }

void LobbyBattleRequests::GetInfinityShelterClearCharacterInfo(std::int32_t mapID,
                                                               const std::vector<std::int32_t>& shownCharacter,
                                                               std::int32_t isAd) {
    platform::JsonMap body;
    // Folds every nonzero value to 1, because the success handler compares with exactly 1 before
    // it plays the ad; a 3 sent as it is would open the panel directly.
    body.Set("isAD", isAd ? 1 : 0);
    body.Set("mapId", mapID);
    body.Set("shownCharacter", IntList(shownCharacter));
    Send("infinityExplore/getHighFloorPlayer", body);
}

void LobbyBattleRequests::GetInfinityShelterClearCharacterInfo(std::int32_t mapID) {
    platform::JsonMap body;
    body.Set("isAD", 0);
    body.Set("mapId", mapID);
    // The key is present with a null value, which differs from the empty list that the other
    // overload sends for an empty vector.
    body.Set("shownCharacter", nullptr);
    Send("infinityExplore/getHighFloorPlayer", body);
}

void LobbyBattleRequests::MonsterDefenceStart(bool isAd) {
    platform::JsonMap body;
    body.Set("stageId", PlayerManager::GetInst().m_MonsterDefenceStage);
    body.Set("ad", isAd);
    Send("monsterDefence/start", body);
}

void LobbyBattleRequests::MonsterDefenceExit(bool isWin) {
    platform::JsonMap body;
    body.Set("isWin", isWin);
    Send("monsterDefence/exit", body);
}
