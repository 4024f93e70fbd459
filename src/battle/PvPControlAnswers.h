#pragma once
// What the lobby's PvP controller (LobbyScene_PvPControl, on the object "PvPController") does with
// the answers of the raid's requests. BattleModule calls it only while the lobby's request
// component is on "SceneController"; otherwise nothing is called.
#include <cstdint>
#include <string_view>

class PvPControlAnswers {
public:
    static constexpr std::string_view kObjectName = "PvPController";

    virtual ~PvPControlAnswers() = default;
    virtual void PvPMatchingComplete() = 0;  // "pvp/match"
    virtual void PvPMatchingFail(std::int32_t failType) = 0;
    virtual void PvPAttackComplete() = 0;               // "pvp/battleStart"
    virtual void PvPBattleEndComplete(bool isWin) = 0;  // "pvp/battleEnd"
};
