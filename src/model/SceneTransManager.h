#pragma once
// What the lobby is entered with, carried across the scene load: the view point, whose floors and
// citizens it shows, the raiders of a raid or replay, and the gate's HP. A plain single instance,
// dropped by the login.
//
// The lists are held by reference, not copied: in the own-shelter view they are the live lists of
// RoomManager and PlayerManager, so what the lobby changes there (a citizen added or banished) is
// what the getters give. Callers pass lists that their managers own; those are dropped with this
// one at login.
//
// It sits with the world state because the model reads and changes it (the floor-upgrade answer
// and the raids change the carried gate HP). The scene change itself belongs to the shell's fader:
// the shell registers it as the scene loader (SetSceneLoader), so that nothing here includes the
// shell.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/SingleInstance.h"
#include "model/CharacterManager.h"
#include "model/RoomManager.h"

class SceneTransManager : public SingleInstance<SceneTransManager> {
public:
    enum class ViewPoint : std::int32_t { ePlayerView = 1, eAttackerView = 2, eDefenderView = 3 };
    using FloorList = std::vector<std::shared_ptr<RoomManager::RoomFloorData>>;
    using CharacterList = std::vector<std::shared_ptr<CharacterManager::CharacterOwn>>;
    using SceneLoader = void (*)(std::string_view scene);

    static constexpr std::string_view kLobbyScene = "LobbyScene";

    // How GoToLobbyScene loads the lobby (the shell's fader); registered at start.
    static void SetSceneLoader(SceneLoader loader);

    // Stores the five values, then has the lobby loaded. They are stored even when the load is
    // ignored because a scene change is running. battleUnits may be null (none). The lists
    // are taken by reference (a temporary cannot be passed).
    void GoToLobbyScene(ViewPoint view, FloorList& floors, CharacterList& characters, CharacterList* battleUnits,
                        int gateHp);

    // Empty lists before the first GoToLobbyScene.
    const FloorList& GetRoomFloorDataList() const;
    const CharacterList& GetCharacterOwnList() const;
    // Sorts the carried floor list in place by floor number (m_iNowFloor), ascending; the order of
    // floors with the same number is kept. Nothing before the first GoToLobbyScene.
    void SortRoomFloorDataList();
    // Null when the lobby was entered without raiders.
    const CharacterList* GetBattleUnitList() const { return m_lBattleUnitList; }
    int GetGateHp() const { return m_iGateHp; }
    ViewPoint GetLobbyViewPoint() const { return m_eLobbyViewPoint; }
    void SetGateHp(int gateHp) { m_iGateHp = gateHp; }
    // Gate HP becomes the greater of 0 and gate HP + change; true when it is 0 now.
    bool OffsetGateHp(int change);

private:
    friend class SingleInstance<SceneTransManager>;
    SceneTransManager() = default;

    FloorList* m_lRoomFloorData = nullptr;
    const CharacterList* m_lCharacterList = nullptr;
    const CharacterList* m_lBattleUnitList = nullptr;
    int m_iGateHp = 0;
    ViewPoint m_eLobbyViewPoint = ViewPoint::ePlayerView;
};
