#pragma once
// The view of one shelter floor in the lobby: an instance of the floor resource
// "ShelterRoom/Shelter_Room_<type>_<kind>" that draws its floor record. It finds its parts by
// child name when it wakes: "RoomAnim" (the room's skeleton: a skin per level, "lv_up", "idel", the
// train's animations), "ElevatorDoor" (the door's skeleton), "NextOpen" and "Lock" (the markers of
// a locked floor), "Name" (a world text) and "Icon" (a world sprite), and on gate floors "gate1",
// "gate2", "gate3" (the variants by slot count, each with its skeleton) and "HPBar" (whose first
// child's sprite is filled by the gate's HP). Layouts place it as
//     {"type": "LobbyScene_Room", "walkY": -1.9}
// with "walkY" the local height of the floor's walking line.
//
// It keeps no state beyond references: every redraw reads the floor record and the tables afresh.
// A floor whose room or level row the tables lack keeps its look (a warning names it).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/Skeleton.h"
#include "model/RoomManager.h"

class LobbyScene_Room : public engine::Cloneable<LobbyScene_Room> {
public:
    static constexpr std::string_view kEventObject = "EventObject";  // "Obj/Etc/" resource of the badge

    // Lets layouts name "LobbyScene_Room" (field "walkY").
    static void RegisterTemplateType();

    // Stores the record; a gate runs UpdateGateState, a train TrainOutIdleAnim; then SetRoom.
    void Init(std::shared_ptr<RoomManager::RoomFloorData> floorData);
    // Skin of the level, the name and icon of a locked floor (not the cure room), the markers, and
    // the bonus-event badge of an unlocked work room (made once).
    void SetRoom();
    // The gate's variant by slot count, the slots' animations, the shield and the HP bar.
    void UpdateGateState();
    void UpdateTrainState() { TrainOutIdleAnim(); }
    // "shield" looping on track 10 with isShield in the own view; "idle" otherwise.
    void CheckActiveProtectAnim(bool isShield);
    // Shown with the carried gate HP over the full HP of the carried floors (the sum of their open
    // levels' HP) when not full, or in a raid view; hidden in the own view at full HP.
    void UpdateGateHpBar();
    // The level-up after an upgrade: the gate and the train redraw at once, other rooms play
    // "lv_up" on the room and the door and redraw when it has played.
    void UpgradeAnim();
    // After delay seconds: "idel" looping and SetRoom.
    void StartLevelUpAnim(float delay);
    void TrainUpAnim() { SetRoomAnimation("train_up", false); }
    void TrainOutAnim() { SetRoomAnimation("train_out", false); }
    void TrainInAnim() { SetRoomAnimation("train_in", false); }
    void TrainInIdleAnim() { SetRoomAnimation("in_idle", true); }
    void TrainOutIdleAnim() { SetRoomAnimation("out_idle", true); }
    // After delay seconds: TrainInIdleAnim.
    void StartTrainIdleAnim(float delay);
    void SetElevatorSkin(std::string_view name);
    float GetWalkYPos() const { return m_fWalkGroundYPos; }
    // True: the floor's scale pulses to 0.97 and back, 0.5 s each way, forever; false: every tween
    // on its transform ends and the scale is 1.
    void SetUnlockCondition(bool ok);

    // The room's type (RoomsData::m_iType), 0 without a record or room row.
    std::int32_t RoomType() const;

    float m_fWalkGroundYPos = 0;
    std::shared_ptr<RoomManager::RoomFloorData> m_pFloorData;
    engine::WeakRef<engine::Skeleton> m_pElevatorDoorAnim;
    engine::WeakRef<engine::Skeleton> m_pRoomAnim;
    engine::WeakRef<engine::GameObject> m_pNextOpen;
    engine::WeakRef<engine::GameObject> m_pLock;
    engine::WeakRef<engine::TextMesh> m_pName;
    engine::WeakRef<engine::TextMesh> m_pSign;  // the room's own sign: its name from the text store
    engine::WeakRef<engine::SpriteRenderer> m_pIcon;

protected:
    void Awake() override;

private:
    void SetRoomAnimation(std::string_view animation, bool loop);
    const RoomManager::RoomLevelData* NowLevel() const;

    engine::WeakRef<engine::GameObject> m_pEventObject;  // the badge, once made
    engine::TaskHandle m_cLevelUp;
    engine::TaskHandle m_cTrainIdle;
};
