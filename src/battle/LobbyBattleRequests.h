#pragma once
// The lobby's requests of the battle modes: PvP search, raid start and end (with its report), the
// weekly ranks, the invasion start, the endless tower's ranks and best clearer, and the start and
// end of monster defence. Each fills its body, keys in this order, and queues it as a play request
// with the loading panel; the answers go to LobbyBattleAnswers (this component, on the lobby's
// "SceneController", added by BattleModule) and PvPControlAnswers.
//
// The panels the answers open are reached through seams: the PvP panels through PvPControlPanels on
// "PvPController" (LobbyScene_PvPControl), the tower's panel and the
// panel of the tower floor's best clearer through the lobby's panel hub (InfinityShelter,
// InfinityClearUser: placeholders until a part owns them).
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/LobbyBattleAnswers.h"
#include "citizens/LobbyInvasionStart.h"
#include "engine/core/Component.h"
#include "platform/JsonMap.h"

class LobbyBattleRequests : public engine::Cloneable<LobbyBattleRequests>, public LobbyBattleAnswers, public LobbyInvasionStart {
public:
    static constexpr std::string_view kInvasionScene = "InvasionScene";
    // The refusal of "infinityExplore/getHighFloorPlayer" when nobody has cleared the floor.
    static constexpr std::int32_t kNoClearUser = 2;

    // "pvp/match" {"ad": the search is paid with an ad (PvPManager isAdPVP)}.
    static void PvPMatching();
    // "pvp/battleStart" {"characterSrls": the lobby's chosen citizens, in the order chosen}.
    static void PvPBattleStart();
    // "pvp/battleEnd": the raid report (RaidReport).
    static void PvPBattleEnd();
    // The raid report: {"isWin": the attacker's result, "gateHp": the defender's gate at the end
    // (a gate brought down to 0 counts, and is kept, as 1), "characterPerSrl": {serial: {"hp",
    // "rp"}} per raider in line-up order, "report": {"randomSeed", "isWin": the defender's result,
    // "striker": the raiders as saved at the start, "strikerName": the player's nickname,
    // "enemy": the defender as kept at the start}}.
    static platform::JsonMap RaidReport();
    // "pvp/getWeeklyRank" {}.
    static void GetPvPRank();
    // "occupation/captureStart" {"id"}.
    static void InvasionStart(std::int32_t id);
    // The occupation details' start (LobbyInvasionStart): InvasionStart.
    void SendInvasionStart(std::int32_t id) override { InvasionStart(id); }
    // "infinityExplore/getInfinityRank" {}.
    static void GetInfinityShelterInfo();
    // "infinityExplore/getHighFloorPlayer" {"isAD" 0 or 1, "mapId", "shownCharacter" as given}.
    static void GetInfinityShelterClearCharacterInfo(std::int32_t mapID, const std::vector<std::int32_t>& shownCharacter,
                                                     std::int32_t isAd);
    // The same from a floor row: "isAD" 0 and "shownCharacter" null.
    static void GetInfinityShelterClearCharacterInfo(std::int32_t mapID);
    // "monsterDefence/start" {"stageId": the player's monster-defence stage, "ad"}.
    static void MonsterDefenceStart(bool isAd);
    // "monsterDefence/exit" {"isWin"}.
    static void MonsterDefenceExit(bool isWin);

    // ---- LobbyBattleAnswers ----
    // Nothing without a cleared player in the tower state; with "isAD" 1 the rewarded ad of the
    // tower search first (its end shows the panel), else the panel at once.
    void GetInfinityShelterClearCharacterInfoSuccess(const Body& request) override;
    // Type 2: "INFINITY_CLEARUSER_NONE"; else the raw error text.
    void GetInfinityShelterClearCharacterInfoFail(std::int32_t failType) override;
    void GetInfinityShelterInfoSuccess() override;
    void GetInfinityShelterInfoFail(std::int32_t failType) override;
    // The defence ends; with rewards parsed, the labels, the alarms' checks and the reveal.
    void MonsterDefenceExitSuccess() override;
    void MonsterDefenceExitFail(std::int32_t failType) override;
    void MonsterDefenceStartSuccess() override;
    void MonsterDefenceStartFail(std::int32_t failType) override;
    // Logs the area's start and loads the invasion scene.
    void InvasionStartComplete(const Body& request) override;
    void InvasionStartFail(std::int32_t failType) override;
    // The PvP panel, or after a season's end its reward panel in its place.
    void GetPvPRankComplete() override;
    void GetPvPRankFail(std::int32_t failType) override;
};
