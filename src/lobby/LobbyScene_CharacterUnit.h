#pragma once
// A citizen's figure in the shelter: one per citizen at home (and, in the own view, per citizen
// waiting at the gate), made from the lobby's figure template by the lobby's driver, which finds
// it by the citizen's serial. It draws its citizen with the citizen or mutant skeleton, shows the
// head icons of what the citizen needs, and walks by itself: strolls and idles on its floor,
// changes floors by the elevator, works in its slot, queues at the gate after a run, walks out
// when it leaves and, in a raid, runs at the gate.
//
// It has no per-frame code: every move, wait and animation change is a tween sequence, and the
// next step runs in the callback that ends the previous one (at the physics step for a raid
// attacker). All positions are local to the floor view (LobbyScene_Room) it is a child of.
//
// The template (layout "Obj/Character/LobbyCharacterUnit") places it as
//     {"type": "LobbyScene_CharacterUnit", "moveXSpeed": 0.5, "moveYSpeed": 1.0}
// beside a box collider that meets nothing ("mask": 0: figures are found by the tap, never touch),
// with children "PeopleSkeleton" and "MutationSkeleton" (skeletons), the head icons
// "CureCompleteIcon", "RandomEventIcon", "HpLackIcon", "DesireIcon", "LevelUpIcon", the label
// "TextMesh" and "HPBar" (its children 0 and 1 carry the RP and HP sprites, filled).
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/Skeleton.h"
#include "model/CharacterManager.h"
#include "model/RoomManager.h"

class LobbyScene_Controller;
class LobbyScene_Room;

class LobbyScene_CharacterUnit : public engine::Cloneable<LobbyScene_CharacterUnit> {
public:
    enum class CharacterMoveState {
        Normal = 0,            // strolling, idling, walking on its floor, queued at the gate, raiding
        SlotEntry = 1,         // working in its slot, or holding a gate slot
        SlotMove = 2,          // stepping out of a slot, or bound for one
        ElevatorGateWait = 3,  // holding a gate slot, waiting for the cab
        ElevatorNormalWait = 4,  // at its floor's elevator stop, waiting for the cab
        ElevatorMove = 5,      // walking into or out of the cab
        ElevatorEntry = 6,     // inside the cab
    };

    // A destination: what for, the display floor, and the local position in that floor's view.
    struct NextPos {
        enum class DestinationType { FreeMove = 0, BanishMove = 1, ExploreReturn = 2, NormalSlotEntry = 3, GateSlotEntry = 4 };
        DestinationType m_eMoveState = DestinationType::FreeMove;
        std::int32_t m_iFloor = 0;
        engine::Vector2 m_vPos{0, 0};
    };
    using Destination = NextPos::DestinationType;

    static constexpr float kBaseZPos = -3;
    static constexpr float kQueueSpacing = 0.634f;  // between places in the gate queue
    static constexpr float kOutsideX = -4;          // where figures leave and come in
    static constexpr float kStrollHalfWidth = 2.8f;
    static constexpr float kDoorYOffset = -0.4f;    // the cab's inside below the stop
    static constexpr float kDoorZ = -0.5f;
    static constexpr float kGateSlotZ = -1.5f;
    static constexpr int kFastFactor = 3;

    // Lets layouts name "LobbyScene_CharacterUnit" (fields "moveXSpeed", "moveYSpeed").
    static void RegisterTemplateType();

    // Binds the figure to its citizen and the driver, picks and dresses the skeleton.
    void Init(std::shared_ptr<CharacterManager::CharacterOwn> citizen, LobbyScene_Controller* controller);
    // Places a new figure (raid attacker, gate queue, just back from a run, free, or in its slot)
    // and starts it; once, right after Init.
    void SetStartState();
    // The head icons and the face.
    void UpdateState();
    // The random-event flag cleared and its icon hidden, when set.
    void ClearRandomEvent();
    // Standing in its slot with the level-up icon shown.
    bool IsReadyToLevelUp() const;
    // Shows "HPBar": RP and HP over their maximums.
    void RefreshHPBar();

    // A new destination: taken at once in states Normal and SlotEntry (the running move ends),
    // otherwise held pending, replacing any pending one.
    void SetNextPos(const NextPos& pos);
    void SetRemainPos(const NextPos& pos) { m_pRemainPos = std::make_unique<NextPos>(pos); }
    // The pending destination becomes current and the figure goes there.
    void SetRemainNextMove();
    const NextPos& GetNextPos() const { return m_pNextPos; }
    const NextPos* GetRemainPos() const { return m_pRemainPos.get(); }
    CharacterMoveState GetUnitState() const { return m_eCharacterMoveState; }
    void SetUnitState(CharacterMoveState state) { m_eCharacterMoveState = state; }
    // Walks out of the shelter (by the gate floor's walking line) and is destroyed there.
    void OutShelter();
    // Plays an animation once on a track, then goes back to its slot's work animation.
    void StartShotAnimation(int index, std::string_view name);
    // The cab takes the figure in / sets it down; delay is the door's opening time.
    void InElevator(float delay);
    void OutElevator(float delay);
    // Sets the slot state and, for the citizen's slot on that floor, its work animation.
    void SetSlotAnimation(const RoomManager::RoomFloorData& floorData);

    // ---- Raid (the raid controller calls these) ----
    static constexpr float kRetreatPause = 2;  // seconds from the gate's fall to the walk out
    static constexpr float kRetreatZ = -1.9f;  // the depth it walks out to, through the gate's door
    static constexpr float kDeadShown = 3;     // seconds a dead raider lies before it goes
    // The gate fell: step 3, the moves and the sound stop, "idle"; after kRetreatPause "walk" along
    // x to the gate door's x, then to the door's y - 0.4 while going to depth kRetreatZ, linear at
    // the base speeds, on the physics step.
    void RaidRetreat();
    // Dead: the moves and the sound stop, "dead" once on track 0; the figure goes kDeadShown later.
    void RaidDeath();

    // ---- Floating label (LobbyScene_CharacterUnitLabel.cpp) ----
    static constexpr float kLabelRise = 1.5f;  // seconds of the label's rise
    static constexpr float kLabelFade = 1.0f;  // seconds of its fade
    // The label "TextMesh" shows the text over the figure: yellow with a dark outline at (0, 1.1),
    // scale 1.2, rising to 1.5 in kLabelRise s, then fading out in kLabelFade s and hidden.
    void ShowRisingLabel(const std::string& text);

    const std::shared_ptr<CharacterManager::CharacterOwn>& GetCharacterOwn() const { return m_pCharacterOwn; }
    // The display floor of the first floor whose room is a gate, in the carried floors' order; 0 without.
    static std::int32_t GateFloor();
    // The elevator stop of a floor view: where its door stands in the view ((0, 0) without a door).
    static engine::Vector2 StopOf(const LobbyScene_Room* room);

    engine::WeakRef<engine::Skeleton> m_pSkeletonAnim;
    engine::WeakRef<engine::Skeleton> m_pPeopleSkeletonAnim;
    engine::WeakRef<engine::Skeleton> m_pMutationSkeletonAnim;
    engine::WeakRef<engine::GameObject> m_pCureCompleteIcon;
    engine::WeakRef<engine::GameObject> m_pRandomEventIcon;
    engine::WeakRef<engine::GameObject> m_pHpLackIcon;
    engine::WeakRef<engine::GameObject> m_pDesireIcon;
    engine::WeakRef<engine::GameObject> m_pLevelUpIcon;
    engine::WeakRef<engine::TextMesh> m_pTextMesh;  // the outlined floating label
    float m_fMoveXBaseSpeed = 0.5f;
    float m_fMoveYBaseSpeed = 1.0f;
    float m_fMoveXNowSpeed = 0.5f;
    float m_fMoveYNowSpeed = 1.0f;
    std::string m_strWalkState = "walk";
    engine::Sequence m_pMoveSequence;
    engine::Sequence m_pAnimationSequence;
    CharacterMoveState m_eCharacterMoveState = CharacterMoveState::Normal;
    NextPos m_pNextPos;
    std::unique_ptr<NextPos> m_pRemainPos;
    std::shared_ptr<CharacterManager::CharacterOwn> m_pCharacterOwn;
    std::int32_t m_iNowFloor = 0;
    float m_fBaseZPos = kBaseZPos;
    float m_fBattleTimer = 0;
    std::int32_t m_iBattleStep = 0;
    bool m_isRandomEvent = false;
    engine::WeakRef<engine::AudioSource> m_pAudioSources;
    std::string m_strAttackSoundName;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyController;

    LobbyScene_CharacterUnit() = default;
    // Copies the template's settings; a copy is bound afresh by Init.
    LobbyScene_CharacterUnit(const LobbyScene_CharacterUnit& other);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsMutant() const;
    LobbyScene_Room* RoomOf(std::int32_t nowFloor) const;
    void PlaceIn(LobbyScene_Room* room, float x, float y, float z);
    void SetAnimation(std::string_view name, bool loop);
    void SetFace(std::string_view face);
    void SetMirrored(bool mirrored);
    // Mirrored when the figure's x minus x is 0 or less (it faces right, towards x).
    void SetCharacterDirection(float x);
    engine::Sequence NewMoveSequence();
    engine::Tween MoveX(float to, float speed);
    // Local y and z together, linear.
    engine::Tween MoveYZ(float toY, float toZ, float duration);

    void NextMove();
    void SetMoveSpeed();
    void MoveStart();
    void OutSlot(LobbyScene_Room* room);
    void MoveNowFloorElevator();
    void ElevatorWait(bool isGateSlot);
    void MoveDestinationPos();
    void IdleAnimation();
    void SetRandomNextMove();
    // After the pending destination: true when one was taken up.
    bool TakeRemain();
    void StartRaid();
    void StartExploreReturnShow();
};
