/*
 * Runs one figure in the lobby: its icons and face, its starting place, and its walks between
 * rooms, slots and the elevator. Init binds the citizen and has to come before SetStartState,
 * which places the figure and chooses its first goal. Later goals enter through SetNextPos and
 * pass through NextMove and MoveStart to a walk on the same floor or a call for the elevator,
 * after which InElevator and OutElevator continue the trip. m_eCharacterMoveState decides whether
 * a goal starts at once or waits in m_pRemainPos. Walks share m_pMoveSequence, so starting one
 * ends the one before.
 */
#include "lobby/LobbyScene_CharacterUnit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/GlobalManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Elevator.h"
#include "lobby/LobbyScene_Room.h"
#include "model/PvPManager.h"
#include "model/SceneTransManager.h"
#include "shell/SoundManager.h"

namespace {

using MoveState = LobbyScene_CharacterUnit::CharacterMoveState;
using Destination = LobbyScene_CharacterUnit::Destination;

// Indexed by a slot row's m_iAnimationtype minus 1: type 1 plays "cure" and type 9 plays
// "work_pen". The order is therefore tied to the room data, and a new name belongs at the end.
constexpr std::array<const char*, 9> kSlotAnimations = {"cure",     "work",      "recovery",         "work_bag", "work_milk",
                                                         "work_mine", "work_steamengine", "work_iron", "work_pen"};
constexpr std::array<const char*, 5> kIdleAnimations = {"idel_cat", "idel_cleaning", "idle_bug", "idle_groove", "idle_stretching"};
// Paired by index with kAttackAnimations: StartRaid draws one number for both, so "a1" sounds with
// "attack_bat". The two arrays must keep the same length and order.
constexpr std::array<const char*, 3> kAttackSounds = {"a1", "a2", "a3"};
constexpr std::array<const char*, 3> kAttackAnimations = {"attack_bat", "attack_pipewrench", "attack_powersaw"};
constexpr std::string_view kFirstExploreReturn = "FirstExploreReturn";

void Show(const engine::WeakRef<engine::GameObject>& icon, bool shown) {
    if (engine::GameObject* o = icon.Get()) o->SetActive(shown);
}
bool Shown(const engine::WeakRef<engine::GameObject>& icon) {
    const engine::GameObject* o = icon.Get();
    return o && o->ActiveSelf();
}
void PlaceIcon(const engine::WeakRef<engine::GameObject>& icon, float x, float y) {
    if (engine::GameObject* o = icon.Get()) engine::Transform::Of(o)->SetLocalPosition({x, y, 0});
}
// Seconds for a straight move, whatever its direction: from 2 to -1 at speed 1.5 is 3 / 1.5 = 2. A
// speed of zero or less gives 0, which avoids the division and makes the move immediate.
float Duration(float distance, float speed) { return speed > 0 ? std::fabs(distance) / speed : 0; }

// The citizen's slot number on a floor, or none.
const std::int32_t* SlotOf(const RoomManager::RoomFloorData& floor, std::int32_t srl) {
    // The result points into the floor's own list, so use it before that list changes.
    for (const auto& [slot, citizen] : floor.m_dWorkSlotList) {
        if (citizen && citizen->m_iId == srl) return &slot;
    }
    return nullptr;
}
// Null means either that the room has no slot rows or that none of them carries this number;
// callers treat both alike.
const RoomManager::RoomSlotData* SlotRow(const RoomManager::RoomFloorData& floor, std::int32_t slot) {
    const auto* rows = RoomManager::GetInst().GetRoomSlotData(floor.m_iShelterRoomId);
    if (!rows) return nullptr;
    for (const auto& row : *rows) {
        if (row.m_iSlot == slot) return &row;
    }
    return nullptr;
}
bool IsGate(const LobbyScene_Room* room) { return room && room->RoomType() == RoomManager::kTypeGate; }

}  // namespace

void LobbyScene_CharacterUnit::RegisterTemplateType() {
    engine::UiTemplates::Register("LobbyScene_CharacterUnit", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        // A template field that is absent keeps the speed the class starts with.
        auto* unit = object.AddComponent<LobbyScene_CharacterUnit>();
        unit->m_fMoveXBaseSpeed = f.Float("moveXSpeed", unit->m_fMoveXBaseSpeed);
        unit->m_fMoveYBaseSpeed = f.Float("moveYSpeed", unit->m_fMoveYBaseSpeed);
    });
}

// Only the two base speeds are taken over from this class. Goal, citizen, icons and sequences
// start fresh, so a clone never drives or kills the walk of the figure it was copied from; Awake
// then finds the clone's own children.
LobbyScene_CharacterUnit::LobbyScene_CharacterUnit(const LobbyScene_CharacterUnit& other)
    : Cloneable(other), m_fMoveXBaseSpeed(other.m_fMoveXBaseSpeed), m_fMoveYBaseSpeed(other.m_fMoveYBaseSpeed) {}

// Looks up the parts by child name. A part that isn't there leaves its reference empty, and the
// icon and skeleton helpers skip empty references.
void LobbyScene_CharacterUnit::Awake() {
    engine::GameObject* o = Owner();
    const auto skeleton = [&](std::string_view name) -> engine::Skeleton* {
        engine::GameObject* child = o->FindChild(name);
        return child ? child->GetComponent<engine::Skeleton>() : nullptr;
    };
    m_pPeopleSkeletonAnim = skeleton("PeopleSkeleton");
    m_pMutationSkeletonAnim = skeleton("MutationSkeleton");
    m_pSkeletonAnim = m_pPeopleSkeletonAnim;
    m_pCureCompleteIcon = o->FindChild("CureCompleteIcon");
    m_pRandomEventIcon = o->FindChild("RandomEventIcon");
    m_pHpLackIcon = o->FindChild("HpLackIcon");
    m_pDesireIcon = o->FindChild("DesireIcon");
    m_pLevelUpIcon = o->FindChild("LevelUpIcon");
    if (engine::GameObject* label = o->FindChild("TextMesh")) m_pTextMesh = label->GetComponent<engine::TextMesh>();
    m_fMoveXNowSpeed = m_fMoveXBaseSpeed;
    m_fMoveYNowSpeed = m_fMoveYBaseSpeed;
}

// The callbacks of both sequences use this figure, so they have to end with it.
void LobbyScene_CharacterUnit::OnDestroy() {
    m_pMoveSequence.Kill();
    m_pAnimationSequence.Kill();
}

// ---- Binding and looks ----

void LobbyScene_CharacterUnit::Init(std::shared_ptr<CharacterManager::CharacterOwn> citizen, LobbyScene_Controller* controller) {
    // Init can bind the same figure again; the audio source is added the first time and then
    // reused.
    if (!m_pAudioSources) m_pAudioSources = Owner()->AddComponent<engine::AudioSource>();
    m_pNextPos = NextPos{};
    m_pCharacterOwn = std::move(citizen);
    m_pLobbyController = controller;
    if (!m_pCharacterOwn || !m_pCharacterOwn->m_pData) {
        engine::Log::Warning("a lobby figure without a citizen");
        return;
    }
    const bool mutant = IsMutant();
    if (engine::Skeleton* people = m_pPeopleSkeletonAnim.Get()) people->Owner()->SetActive(!mutant);
    if (engine::Skeleton* mutation = m_pMutationSkeletonAnim.Get()) mutation->Owner()->SetActive(mutant);
    // From here on, animation, face and mirroring go to this one skeleton, so it must be chosen
    // before the costumes are put on and before UpdateState sets the face.
    m_pSkeletonAnim = mutant ? m_pMutationSkeletonAnim : m_pPeopleSkeletonAnim;
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) {
        const CharacterManager& characters = CharacterManager::GetInst();
        characters.SetBaseCostume(*skeleton, *m_pCharacterOwn->m_pData);
        characters.SetEquipItemCostume(*skeleton, *m_pCharacterOwn->m_pData, m_pCharacterOwn->m_lEquipItem);
    }
    UpdateState();
    m_pCharacterOwn->m_iPlusHp = 0;
}

bool LobbyScene_CharacterUnit::IsMutant() const {
    return m_pCharacterOwn && m_pCharacterOwn->m_pData && m_pCharacterOwn->m_pData->m_iGrade == CharacterManager::kGradeMutant;
}

// Redraws icons and face from the citizen's present values. Icons change only in the player's own
// view, while the face is set in every view. A mutant takes the short way out: one icon and a
// happy face.
void LobbyScene_CharacterUnit::UpdateState() {
    if (!m_pCharacterOwn || !m_pCharacterOwn->m_pData) return;
    const CharacterManager::CharacterOwn& citizen = *m_pCharacterOwn;
    const CharacterManager& characters = CharacterManager::GetInst();
    const bool own = SceneTransManager::GetInst().GetLobbyViewPoint() == SceneTransManager::ViewPoint::ePlayerView;
    if (IsMutant()) {
        if (own) Show(m_pCureCompleteIcon, characters.GetIsCureComplete(citizen) || characters.GetIsCure(citizen));
        SetFace("happy");
        return;
    }
    if (own) {
        if (characters.GetNowHp(citizen) < characters.GetMaxHp(citizen)) {
            Show(m_pHpLackIcon, true);
        } else {
            // At full HP this icon has a second use: it is shown for a citizen whose slot is in a
            // living room. Hiding it first leaves it off for any other room and for a citizen
            // without a slot.
            Show(m_pCureCompleteIcon, false);
            const RoomManager& rooms = RoomManager::GetInst();
            if (const auto floor = rooms.GetIsCharacterFloorData(citizen.m_iId)) {
                const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
                if (room && room->m_iType == RoomManager::kTypeLiving) Show(m_pCureCompleteIcon, true);
            }
            Show(m_pHpLackIcon, false);
        }
        // Reads back what the branch above has just set. If the figure has no such icon this is
        // false, and the desire icon takes the single place.
        const bool hpLack = Shown(m_pHpLackIcon);
        if (citizen.m_iDesireId != 0) {
            Show(m_pDesireIcon, true);
            // Two icons stand side by side at -0.4 and -0.2; one alone goes midway, at -0.3.
            if (hpLack) {
                PlaceIcon(m_pHpLackIcon, -0.4f, 0.8f);
                PlaceIcon(m_pDesireIcon, -0.2f, 0.77f);
            } else {
                PlaceIcon(m_pDesireIcon, -0.3f, 0.77f);
            }
        } else {
            Show(m_pDesireIcon, false);
            if (hpLack) PlaceIcon(m_pHpLackIcon, -0.3f, 0.8f);
        }
        // While a random event is pending the level-up icon is left as it is. Otherwise it needs a
        // level row, a level below the maximum and enough experience: with m_iNextExp at 100, 99
        // hides it and 100 shows it.
        if (!m_isRandomEvent) {
            const std::int32_t exp = citizen.GetExp();
            const auto* level = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(exp));
            Show(m_pLevelUpIcon, !characters.IsMaxLevel(exp) && level && characters.GetNowExp(citizen) >= level->m_iNextExp);
        }
    }
    // An open desire outranks happiness. The comparison is strict, so a rate equal to
    // SAD_HAPPINESS already gives the sad face.
    if (citizen.m_iDesireId != 0) SetFace("angry");
    else if (characters.GetNowHappinessRate(citizen) > GlobalManager::GetInst().GetConstValue_Int("SAD_HAPPINESS")) SetFace("happy");
    else SetFace("sad");
}

// Clearing the flag lets the next UpdateState touch the level-up icon again; that icon doesn't
// change here.
void LobbyScene_CharacterUnit::ClearRandomEvent() {
    if (!m_isRandomEvent) return;
    m_isRandomEvent = false;
    Show(m_pRandomEventIcon, false);
}

// Takes the icon itself as the record of readiness, so the answer is as fresh as the last
// UpdateState, and it is false for a figure that is walking.
bool LobbyScene_CharacterUnit::IsReadyToLevelUp() const {
    return m_eCharacterMoveState == CharacterMoveState::SlotEntry && Shown(m_pLevelUpIcon);
}

void LobbyScene_CharacterUnit::RefreshHPBar() {
    engine::GameObject* bar = Owner()->FindChild("HPBar");
    if (!bar || !m_pCharacterOwn) return;
    bar->SetActive(true);
    const CharacterManager& characters = CharacterManager::GetInst();
    // Fills by position among the bar's children, first RP and then HP, so their order in the
    // template matters. 30 of 120 fills 0.25, and a maximum of 0 shows an empty bar instead of
    // dividing by it.
    const auto fill = [&](std::size_t child, std::int32_t value, std::int32_t max) {
        if (child >= bar->ChildCount()) return;
        auto* sprite = bar->Children()[child]->GetComponent<engine::SpriteRenderer>();
        if (sprite) sprite->SetFillAmount(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0);
    };
    fill(0, m_pCharacterOwn->m_iRp, characters.GetMaxRp(*m_pCharacterOwn));
    fill(1, m_pCharacterOwn->m_iHp, characters.GetMaxHp(*m_pCharacterOwn));
}

// Needs a bound citizen with data; UpdateState checks both before it gets here.
void LobbyScene_CharacterUnit::SetFace(std::string_view face) {
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get())
        CharacterManager::GetInst().SetFaceCostume(*skeleton, *m_pCharacterOwn->m_pData, face);
}

void LobbyScene_CharacterUnit::SetAnimation(std::string_view name, bool loop) {
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetAnimation(0, name, loop);
}

void LobbyScene_CharacterUnit::SetMirrored(bool mirrored) {
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetFlipX(mirrored);
}

void LobbyScene_CharacterUnit::SetCharacterDirection(float x) {
    // Mirrored means facing towards larger x. At 1 and heading for 3, 1 - 3 = -2 mirrors the
    // figure; heading for 0 gives 1 and does not. A target at the same x mirrors it too.
    SetMirrored(engine::Transform::Of(Owner())->LocalPosition().x - x <= 0);
}

// ---- Places ----

std::int32_t LobbyScene_CharacterUnit::GateFloor() {
    // Takes the first gate room in the list and gives 0 when there is none, so callers still have
    // to check that RoomOf finds a view.
    const RoomManager& rooms = RoomManager::GetInst();
    for (const auto& floor : SceneTransManager::GetInst().GetRoomFloorDataList()) {
        const RoomManager::RoomsData* room = floor ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (room && room->m_iType == RoomManager::kTypeGate) return floor->m_iNowFloor;
    }
    return 0;
}

LobbyScene_Room* LobbyScene_CharacterUnit::RoomOf(std::int32_t nowFloor) const {
    LobbyScene_Controller* lobby = m_pLobbyController.Get();
    return lobby ? lobby->GetRoomByNowFloor(nowFloor) : nullptr;
}

engine::Vector2 LobbyScene_CharacterUnit::StopOf(const LobbyScene_Room* room) {
    const engine::Skeleton* door = room ? room->m_pElevatorDoorAnim.Get() : nullptr;
    if (!door) return {0, 0};
    // Figures are children of their room and move in local coordinates, so the door's world
    // position is converted into the room's space. Without a room or a door the stop is the room's
    // origin.
    const engine::Vector3 world = engine::Transform::Of(door->Owner())->Position();
    const engine::Vector3 local = engine::Transform::Of(room->Owner())->InverseTransformPoint(world);
    return {local.x, local.y};
}

void LobbyScene_CharacterUnit::PlaceIn(LobbyScene_Room* room, float x, float y, float z) {
    // The parent is set first because the position that follows is local to it. A null room keeps
    // the present parent.
    if (room) Owner()->SetParent(room->Owner());
    engine::Transform::Of(Owner())->SetLocalPosition({x, y, z});
}

// ---- Start ----

void LobbyScene_CharacterUnit::SetStartState() {
    // Chooses the start in a fixed order: raid attacker, citizen waiting at the gate, citizen
    // walking back in, stroller, and last the citizen in a slot. A slot outranks the wait type,
    // since both gate cases ask for a citizen without one.
    UpdateState();
    if (!m_pCharacterOwn || !m_pCharacterOwn->m_pData) return;
    CharacterManager::CharacterOwn& citizen = *m_pCharacterOwn;
    if (citizen.m_isBattleEnb) {
        StartRaid();
        return;
    }
    LobbyScene_Controller* lobby = m_pLobbyController.Get();
    const auto slotFloor = RoomManager::GetInst().GetIsCharacterFloorData(citizen.m_iId);
    const std::int32_t gate = GateFloor();
    LobbyScene_Room* gateRoom = RoomOf(gate);
    // This test comes first so that the two branches after it can use the gate room and the lobby
    // without checking. It doesn't return: the citizen falls through to the stroll below.
    if (!slotFloor && (citizen.m_iExploreWaitType == 1 || citizen.m_iExploreWaitType == 2) && (!gateRoom || !lobby))
        engine::Log::Warning("no gate floor for citizen " + std::to_string(citizen.m_iId) + " back from a run; it strolls");
    else if (!slotFloor && citizen.m_iExploreWaitType == 1) {
        m_eCharacterMoveState = MoveState::Normal;
        m_iNowFloor = gate;
        SetMirrored(true);
        const std::int32_t n = lobby->m_iExploreWaitCharacterCnt;
        SetAnimation("idle", true);
        const engine::Vector2 place = lobby->ExploreWaitPos(static_cast<std::size_t>(std::max(n, 0)));
        // Depth follows height: z is y plus a fixed base, so a figure standing lower in the room
        // gets a smaller z. The walks keep the same relation, except at the elevator door.
        PlaceIn(gateRoom, place.x, place.y, place.y + m_fBaseZPos);
        // The shared counter gives out places in the queue. A citizen that finds 2 takes place 2
        // and leaves 3 for the next one.
        lobby->m_iExploreWaitCharacterCnt = n + 1;
        m_pNextPos = NextPos{Destination::ExploreReturn, gate, place};
        return;
    } else if (!slotFloor && citizen.m_iExploreWaitType == 2) {
        m_eCharacterMoveState = MoveState::Normal;
        m_iNowFloor = gate;
        const float y = gateRoom->GetWalkYPos();
        // Turned into type 1 at once, so a later SetStartState puts this citizen straight into the
        // queue instead of walking it in again.
        citizen.m_iExploreWaitType = 1;
        const std::int32_t m = lobby->m_iExploreWaitStartCnt;
        // Citizens coming back together start in a row: the first at kOutsideX, the third two
        // spacings further out.
        PlaceIn(gateRoom, kOutsideX - kQueueSpacing * static_cast<float>(m), y, y + m_fBaseZPos);
        const std::int32_t n = lobby->m_iExploreWaitCharacterCnt;
        ++lobby->m_iExploreWaitCharacterCnt;
        ++lobby->m_iExploreWaitStartCnt;
        SetNextPos(NextPos{Destination::ExploreReturn, gate, lobby->ExploreWaitPos(static_cast<std::size_t>(std::max(n, 0)))});
        if (engine::Settings::GetInt(kFirstExploreReturn, 0) == 0) {
            // Stored before the show begins, so the camera ride isn't played again once this
            // setting exists.
            engine::Settings::SetInt(kFirstExploreReturn, 1);
            StartExploreReturnShow();
        }
        return;
    }
    if (!slotFloor) {
        m_iNowFloor = RoomManager::GetInst().GetRandomFloor();
        const float x = engine::Random::Range(-kStrollHalfWidth, kStrollHalfWidth);
        SetAnimation("walk", true);
        LobbyScene_Room* room = RoomOf(m_iNowFloor);
        if (!room) {
            engine::Log::Warning("no floor for citizen " + std::to_string(citizen.m_iId) + " to stroll on");
            return;
        }
        const float y = room->GetWalkYPos();
        PlaceIn(room, x, y, y + m_fBaseZPos);
        SetRandomNextMove();
        return;
    }
    m_iNowFloor = slotFloor->m_iNowFloor;
    const std::int32_t* slot = SlotOf(*slotFloor, citizen.m_iId);
    const RoomManager::RoomSlotData* row = slot ? SlotRow(*slotFloor, *slot) : nullptr;
    LobbyScene_Room* room = lobby ? lobby->GetRoomById(slotFloor->m_iId) : nullptr;
    m_pNextPos.m_iFloor = slotFloor->m_iNowFloor;
    // A figure in the gate's slot stands at the elevator door, not at a position from the slot
    // rows. MoveStart and MoveNowFloorElevator count on this when they let it wait there without
    // walking.
    if (IsGate(room)) {
        const engine::Vector2 stop = StopOf(room);
        PlaceIn(room, stop.x, stop.y + kDoorYOffset, kGateSlotZ);
        m_pNextPos = NextPos{Destination::GateSlotEntry, slotFloor->m_iNowFloor, stop};
    } else if (room && row && row->m_aPosition.size() >= 2) {
        const float px = row->m_aPosition[0];
        const float py = row->m_aPosition[1];
        PlaceIn(room, px, py, py + m_fBaseZPos);
        m_pNextPos = NextPos{Destination::NormalSlotEntry, slotFloor->m_iNowFloor, {px, py}};
    } else {
        engine::Log::Warning("no view or slot row for the slot of citizen " + std::to_string(citizen.m_iId));
    }
    // No walk starts for a citizen already in its slot; the goal above only records where it is.
    // This call sets the SlotEntry state, from which the next SetNextPos can start at once.
    SetSlotAnimation(*slotFloor);
}

// Brings an attacker in and starts its attack. m_iBattleStep tells the stages apart: 1 while
// running in, 2 while attacking, and 3 once RaidRetreat has begun.
void LobbyScene_CharacterUnit::StartRaid() {
    m_eCharacterMoveState = MoveState::Normal;
    m_iNowFloor = GateFloor();
    m_iBattleStep = 1;
    Show(m_pHpLackIcon, false);
    Show(m_pRandomEventIcon, false);
    Show(m_pDesireIcon, false);
    Show(m_pCureCompleteIcon, false);
    RefreshHPBar();
    SetMirrored(true);
    LobbyScene_Room* gate = RoomOf(m_iNowFloor);
    if (!gate) {
        engine::Log::Warning("a raid attacker without a gate floor");
        return;
    }
    const float y = gate->GetWalkYPos();
    SetAnimation("run", true);
    // Attackers line up outside by index, 0.6 apart: index 0 at kOutsideX, index 3 another 1.8
    // further out.
    const float x = kOutsideX - 0.6f * static_cast<float>(m_pCharacterOwn->m_iBattleIndex);
    PlaceIn(gate, x, y, y + m_fBaseZPos);

    PvPManager& pvp = PvPManager::GetInst();
    const float centre = StopOf(gate).x;
    // A spread of up to 0.4 either side of the door keeps the attackers from all stopping on one
    // spot.
    const float target = centre + pvp.RandomRange(-0.4f, 0.4f);
    engine::Sequence seq = NewMoveSequence();
    seq.SetUpdate(engine::TweenUpdate::Fixed);
    seq.SetTarget(this);
    seq.Append(MoveX(target, 2 * m_fMoveXBaseSpeed));
    seq.AppendCallback([this, target, centre] {
        // The figure came in facing larger x. If it stopped beyond the door it is turned round, so
        // attackers on both sides face the door.
        if (target > centre) SetMirrored(false);
    });
    seq.Append(engine::Tweens::MoveLocalY(engine::Transform::Of(Owner()), y + 0.6f, Duration(0.6f, 2 * m_fMoveYBaseSpeed))
                   .SetEase(engine::Ease::Linear));
    seq.AppendCallback([this] {
        // One draw picks both sound and animation; the clamp keeps it a valid index for either
        // array.
        const auto i = static_cast<std::size_t>(std::clamp(PvPManager::GetInst().RandomRange(0, 2), 0, 2));
        m_strAttackSoundName = kAttackSounds[i];
        SoundManager* sound = SoundManager::Instance();
        if (sound && m_pAudioSources) sound->PlayAudioSource(*m_pAudioSources, m_strAttackSoundName, true);
        SetAnimation(kAttackAnimations[i], true);
        m_iBattleStep = 2;
    });
}

void LobbyScene_CharacterUnit::RaidRetreat() {
    m_iBattleStep = 3;
    // Ending the sequence matters when the retreat comes during the run in: its last callback
    // would otherwise start the attack and set the step back to 2.
    m_pMoveSequence.Kill();
    m_pAnimationSequence.Kill();
    SoundManager* sound = SoundManager::Instance();
    if (sound && m_pAudioSources) sound->StopAudioSource(*m_pAudioSources);
    SetAnimation("idle", true);
    const engine::Vector2 door = StopOf(RoomOf(m_iNowFloor));
    engine::Sequence seq = NewMoveSequence();
    seq.SetUpdate(engine::TweenUpdate::Fixed);
    seq.SetTarget(this);
    seq.AppendInterval(kRetreatPause);
    seq.AppendCallback([this, door] {
        SetAnimation("walk", true);
        SetCharacterDirection(door.x);
    });
    seq.Append(MoveX(door.x, m_fMoveXBaseSpeed));
    // Can be read before the walk starts, because that walk changes only x; the height is the same
    // when the climb to the door begins.
    const float y = engine::Transform::Of(Owner())->LocalPosition().y;
    seq.Append(MoveYZ(door.y + kDoorYOffset, kRetreatZ, Duration(door.y + kDoorYOffset - y, m_fMoveYBaseSpeed)));
}

void LobbyScene_CharacterUnit::RaidDeath() {
    m_pMoveSequence.Kill();
    m_pAnimationSequence.Kill();
    SoundManager* sound = SoundManager::Instance();
    if (sound && m_pAudioSources) sound->StopAudioSource(*m_pAudioSources);
    SetAnimation("dead", false);
    engine::Sequence seq = NewMoveSequence();
    seq.AppendInterval(kDeadShown);
    // The figure removes itself after the pause, so no caller has to clean it up.
    seq.AppendCallback([this] { engine::GameObject::Destroy(Owner()); });
}

void LobbyScene_CharacterUnit::StartExploreReturnShow() {
    LobbyScene_Controller* lobby = m_pLobbyController.Get();
    engine::Camera* camera = engine::Camera::Main();
    LobbyScene_Room* gate = RoomOf(GateFloor());
    // Nothing has been changed yet at this point, so leaving here needs no undoing. Below it the
    // panel is hidden and scrolling locked until the last callback.
    if (!lobby || !camera || !gate) return;
    if (engine::Transform* panel = lobby->m_pBasicPanel.Get()) panel->Owner()->SetActive(false);
    lobby->SetRoomScrollLock(true);
    engine::Transform* view = engine::Transform::Of(camera->Owner());
    const engine::Vector3 p0 = view->Position();
    const float z0 = camera->OrthographicSize();
    const engine::Vector3 gateAt = engine::Transform::Of(gate->Owner())->Position();
    // The show lasts 0.5 + 1.5 + 0.5 = 2.5 seconds, and the lobby may go away in that time. It
    // therefore holds weak references and copies of the camera's start values, and never uses the
    // figure.
    engine::WeakRef<engine::Camera> cameraRef = camera;
    engine::WeakRef<LobbyScene_Controller> lobbyRef = lobby;
    engine::Sequence show = engine::Tweens::Sequence();
    show.SetLink(camera->Owner());
    show.Append(engine::Tweens::Move(view, {gateAt.x - 1.3f, gateAt.y, p0.z}, 0.5f))
        .Join(engine::Tweens::OrthoSizeTo(camera, 4, 0.5f))
        .AppendInterval(1.5f)
        .Append(engine::Tweens::Move(view, p0, 0.5f))
        .Join(engine::Tweens::OrthoSizeTo(camera, z0, 0.5f))
        .AppendCallback([cameraRef, lobbyRef, p0, z0] {
            if (engine::Camera* cam = cameraRef.Get()) {
                engine::Transform::Of(cam->Owner())->SetPosition(p0);
                cam->SetOrthographicSize(z0);
            }
            if (LobbyScene_Controller* l = lobbyRef.Get()) {
                l->SetRoomScrollLock(false);
                if (engine::Transform* panel = l->m_pBasicPanel.Get()) panel->Owner()->SetActive(true);
            }
        });
}

// ---- Destinations ----

void LobbyScene_CharacterUnit::SetNextPos(const NextPos& pos) {
    // A goal can break off a stroll or a stay in a slot. While the figure steps out of a slot or
    // uses the elevator, the goal is kept instead and picked up by TakeRemain, so the figure isn't
    // stopped halfway through a door.
    if (m_eCharacterMoveState == MoveState::Normal || m_eCharacterMoveState == MoveState::SlotEntry) {
        m_pMoveSequence.Kill();
        m_pNextPos = pos;
        NextMove();
    } else {
        SetRemainPos(pos);
    }
}

void LobbyScene_CharacterUnit::SetRemainNextMove() {
    if (!m_pRemainPos) return;
    m_pNextPos = *m_pRemainPos;
    // Emptied before the move starts, so a goal that arrives during the move isn't wiped out.
    m_pRemainPos.reset();
    NextMove();
}

// True means a new walk has already been started, and the caller must not start one of its own,
// which would kill it.
bool LobbyScene_CharacterUnit::TakeRemain() {
    if (!m_pRemainPos) return false;
    SetRemainNextMove();
    return true;
}

void LobbyScene_CharacterUnit::OutShelter() {
    LobbyScene_Room* gate = RoomOf(GateFloor());
    const float y = gate ? gate->GetWalkYPos() + 0.1f : 0;
    // Reaching a BanishMove goal destroys the figure, so this is its last walk.
    SetNextPos(NextPos{Destination::BanishMove, 1, {kOutsideX, y}});
}

void LobbyScene_CharacterUnit::NextMove() {
    // Speeds and the walk animation have to be set first, as MoveStart builds its moves from them.
    // A figure of any grade other than citizen keeps the goal but doesn't walk.
    SetMoveSpeed();
    if (m_pCharacterOwn && m_pCharacterOwn->m_pData && m_pCharacterOwn->m_pData->m_iGrade == CharacterManager::kGradeCitizen)
        MoveStart();
}

void LobbyScene_CharacterUnit::SetMoveSpeed() {
    // Strolling and leaving for good are done at base speed; any other goal is run to, kFastFactor
    // times as fast.
    const bool walk = m_pNextPos.m_eMoveState == Destination::FreeMove || m_pNextPos.m_eMoveState == Destination::BanishMove;
    const float factor = walk ? 1.0f : static_cast<float>(kFastFactor);
    m_fMoveXNowSpeed = m_fMoveXBaseSpeed * factor;
    m_fMoveYNowSpeed = m_fMoveYBaseSpeed * factor;
    m_strWalkState = walk ? "walk" : "run";
}

// ---- Moves ----

engine::Sequence LobbyScene_CharacterUnit::NewMoveSequence() {
    // The returned handle and m_pMoveSequence stand for the same sequence. MoveStart relies on
    // that: OutSlot appends to the member, and the callback added through the handle comes after
    // it.
    m_pMoveSequence.Kill();
    m_pMoveSequence = engine::Tweens::Sequence();
    m_pMoveSequence.SetLink(Owner());
    return m_pMoveSequence;
}

engine::Tween LobbyScene_CharacterUnit::MoveX(float to, float speed) {
    engine::Transform* t = engine::Transform::Of(Owner());
    // The duration is worked out from where the figure stands now, so build this move only once
    // the figure is at its starting x, as StartRaid does after PlaceIn.
    return engine::Tweens::MoveLocalX(t, to, Duration(to - t->LocalPosition().x, speed)).SetEase(engine::Ease::Linear);
}

engine::Tween LobbyScene_CharacterUnit::MoveYZ(float toY, float toZ, float duration) {
    engine::Transform* t = engine::Transform::Of(Owner());
    // Height and depth run as one pair, with v.x holding y and v.y holding z, so they arrive
    // together. x is read afresh at each step and left alone.
    return engine::Tweens::To<engine::Vector2>(
               [t] { return engine::Vector2{t->LocalPosition().y, t->LocalPosition().z}; },
               [t](engine::Vector2 v) {
                   engine::Vector3 p = t->LocalPosition();
                   t->SetLocalPosition({p.x, v.x, v.y});
               },
               engine::Vector2{toY, toZ}, duration)
        .SetEase(engine::Ease::Linear)
        .SetLink(Owner());
}

void LobbyScene_CharacterUnit::MoveStart() {
    LobbyScene_Room* from = RoomOf(m_iNowFloor);
    if (!from) {
        engine::Log::Warning("citizen " + std::to_string(m_pCharacterOwn->m_iId) + " has no floor view to walk from");
        return;
    }
    engine::Sequence seq = NewMoveSequence();
    SetAnimation(m_strWalkState, true);
    const bool sameFloor = m_pNextPos.m_iFloor == m_iNowFloor;
    // On another floor the first target is this floor's elevator stop, not the goal.
    const float heading = sameFloor ? m_pNextPos.m_vPos.x : StopOf(from).x;
    const bool fromGate = IsGate(from);
    if (m_eCharacterMoveState == MoveState::SlotEntry) {
        // Undoes the random tempo that SetSlotAnimation gave the slot animation, so the figure
        // walks at normal speed. A gate slot needs no step out, because the figure already stands
        // at the door.
        if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetTimeScale(1);
        if (!fromGate) OutSlot(from);
    }
    seq.AppendCallback([this, heading, sameFloor, fromGate] {
        SetCharacterDirection(heading);
        // Runs after the step out of the slot, if there was one. From a gate slot the figure calls
        // the elevator where it stands, and a goal in the gate slot always goes by elevator, even
        // from the gate's own floor. Other goals on the same floor are walked to directly.
        if (sameFloor && m_eCharacterMoveState == MoveState::SlotEntry && fromGate) ElevatorWait(true);
        else if (sameFloor && m_pNextPos.m_eMoveState != Destination::GateSlotEntry) MoveDestinationPos();
        else MoveNowFloorElevator();
    });
}

void LobbyScene_CharacterUnit::OutSlot(LobbyScene_Room* room) {
    // In this state SetNextPos stores new goals, so the step down to the walk line is always
    // finished.
    m_eCharacterMoveState = MoveState::SlotMove;
    const float walk = room->GetWalkYPos();
    const float y = engine::Transform::Of(Owner())->LocalPosition().y;
    m_pMoveSequence.Append(MoveYZ(walk, walk + m_fBaseZPos, Duration(walk - y, m_fMoveYNowSpeed)));
}

void LobbyScene_CharacterUnit::MoveNowFloorElevator() {
    engine::Sequence seq = NewMoveSequence();
    LobbyScene_Room* room = RoomOf(m_iNowFloor);
    if (m_eCharacterMoveState == MoveState::SlotEntry && IsGate(room)) {
        ElevatorWait(true);
        return;
    }
    seq.Append(MoveX(StopOf(room).x, m_fMoveXNowSpeed)).AppendCallback([this] { ElevatorWait(false); });
}

void LobbyScene_CharacterUnit::ElevatorWait(bool isGateSlot) {
    // The two wait states are how InElevator later knows whether the figure has to walk in or is
    // already in place.
    m_eCharacterMoveState = isGateSlot ? MoveState::ElevatorGateWait : MoveState::ElevatorNormalWait;
    SetAnimation("idle", true);
    LobbyScene_Controller* lobby = m_pLobbyController.Get();
    LobbyScene_Elevator* elevator = lobby ? lobby->m_pLobbyElevator.Get() : nullptr;
    if (elevator) elevator->ElevatorWaitBtnPush(this);
    else engine::Log::Warning("the lobby has no elevator to call");
}

void LobbyScene_CharacterUnit::InElevator(float delay) {
    // From the gate slot there is nothing to walk: the state changes and the gate room is told to
    // refresh.
    if (m_eCharacterMoveState == MoveState::ElevatorGateWait) {
        m_eCharacterMoveState = MoveState::ElevatorEntry;
        if (LobbyScene_Room* gate = RoomOf(GateFloor())) gate->UpdateGateState();
        return;
    }
    LobbyScene_Room* room = RoomOf(m_iNowFloor);
    if (!room) return;
    const float yIn = StopOf(room).y + kDoorYOffset;
    const float walk = room->GetWalkYPos();
    engine::Transform* t = engine::Transform::Of(Owner());
    engine::Sequence seq = NewMoveSequence();
    m_eCharacterMoveState = MoveState::ElevatorMove;
    // The first leg lasts the given delay and ends on the walk line, so for a figure already there
    // it is a plain wait. The second goes up to the door: from 0.2 to 0.8 at speed 1.2 takes half
    // a second.
    seq.Append(engine::Tweens::MoveLocalY(t, walk, delay).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { SetAnimation(m_strWalkState, true); })
        .Append(MoveYZ(yIn, yIn + m_fBaseZPos, Duration(yIn - walk, m_fMoveYNowSpeed)))
        .AppendCallback([this, t, yIn] {
            m_eCharacterMoveState = MoveState::ElevatorEntry;
            SetAnimation("idle", true);
            // Inside, the depth no longer follows the height: kDoorZ holds until OutElevator
            // restores the usual relation.
            t->SetLocalPosition({t->LocalPosition().x, yIn, kDoorZ});
        });
}

void LobbyScene_CharacterUnit::OutElevator(float delay) {
    // For the gate slot the trip ends here without a walk. The state is set before TakeRemain, so
    // a stored goal starts as a departure from that slot.
    if (m_pNextPos.m_eMoveState == Destination::GateSlotEntry) {
        m_eCharacterMoveState = MoveState::SlotEntry;
        if (LobbyScene_Room* gate = RoomOf(GateFloor())) gate->UpdateGateState();
        TakeRemain();
        return;
    }
    // m_iNowFloor must already be the floor arrived at, since the door and the walk line are both
    // taken from its room.
    LobbyScene_Room* room = RoomOf(m_iNowFloor);
    if (!room) return;
    const float yDoor = StopOf(room).y + kDoorYOffset;
    const float walk = room->GetWalkYPos();
    engine::Transform* t = engine::Transform::Of(Owner());
    engine::Sequence seq = NewMoveSequence();
    seq.Append(engine::Tweens::MoveLocalY(t, yDoor, delay).SetEase(engine::Ease::Linear))
        .AppendCallback([this, t, yDoor] {
            m_eCharacterMoveState = MoveState::ElevatorMove;
            SetAnimation(m_strWalkState, true);
            t->SetLocalPosition({t->LocalPosition().x, yDoor, yDoor + m_fBaseZPos});
        })
        .Append(MoveYZ(walk, walk + m_fBaseZPos, Duration(walk - yDoor, m_fMoveYNowSpeed)))
        .AppendCallback([this] {
            m_pMoveSequence.Kill();
            // A goal stored during the ride wins: the figure sets off for it from the door without
            // first going to the old one.
            if (!TakeRemain()) MoveDestinationPos();
        });
}

void LobbyScene_CharacterUnit::MoveDestinationPos() {
    // From here SetNextPos may break off the walk again.
    m_eCharacterMoveState = MoveState::Normal;
    SetCharacterDirection(m_pNextPos.m_vPos.x);
    engine::Sequence seq = NewMoveSequence();
    seq.Append(MoveX(m_pNextPos.m_vPos.x, m_fMoveXNowSpeed));
    if (m_pNextPos.m_eMoveState == Destination::NormalSlotEntry) {
        LobbyScene_Room* room = RoomOf(m_pNextPos.m_iFloor);
        const float walk = room ? room->GetWalkYPos() : engine::Transform::Of(Owner())->LocalPosition().y;
        const float y = m_pNextPos.m_vPos.y;
        // A slot is entered in two legs: along the walk line to its x, then up or down to its
        // height. Without a room view the present height stands in for the walk line.
        seq.Append(MoveYZ(y, y + m_fBaseZPos, Duration(y - walk, m_fMoveYNowSpeed)));
        seq.AppendCallback([this] {
            LobbyScene_Room* arrived = RoomOf(m_pNextPos.m_iFloor);
            // Either way the state is SlotEntry before TakeRemain runs, so a stored goal begins
            // with a proper step out of the slot.
            if (arrived && arrived->m_pFloorData) SetSlotAnimation(*arrived->m_pFloorData);
            else m_eCharacterMoveState = MoveState::SlotEntry;
            TakeRemain();
        });
        return;
    }
    seq.AppendCallback([this] {
        switch (m_pNextPos.m_eMoveState) {
            case Destination::FreeMove:
                if (!TakeRemain()) {
                    // The upper bound is left out of the draw, so one arrival in three plays an
                    // idle animation and the others stroll on.
                    if (engine::Random::Range(0, 3) == 1) IdleAnimation();
                    else SetRandomNextMove();
                }
                break;
            case Destination::BanishMove:
                engine::GameObject::Destroy(Owner());
                // Leaves at once, so nothing below touches the figure after it has been given up
                // for destruction.
                return;
            case Destination::ExploreReturn:
                SetAnimation("idle", true);
                break;
            default:
                break;
        }
        if (m_pNextPos.m_eMoveState == Destination::NormalSlotEntry) m_eCharacterMoveState = MoveState::SlotMove;
    });
}

void LobbyScene_CharacterUnit::IdleAnimation() {
    engine::Sequence seq = NewMoveSequence();
    SetAnimation(kIdleAnimations[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kIdleAnimations.size())))], true);
    // The state stays Normal during the 5 to 10 seconds of idling, so a new goal can cut it short.
    seq.AppendInterval(engine::Random::Range(5.0f, 10.0f)).AppendCallback([this] { SetRandomNextMove(); });
}

void LobbyScene_CharacterUnit::SetRandomNextMove() {
    const float x = engine::Random::Range(-kStrollHalfWidth, kStrollHalfWidth);
    std::int32_t floor = m_iNowFloor;
    // Draws 1 to 100, so about one stroll in a hundred tries another floor. It stays on this one
    // when the elevator is missing or already waited for here, or when the drawn floor has no
    // view; the draw may also give the same floor again.
    if (engine::Random::Range(1, 101) == 1) {
        LobbyScene_Controller* lobby = m_pLobbyController.Get();
        const LobbyScene_Elevator* elevator = lobby ? lobby->m_pLobbyElevator.Get() : nullptr;
        if (!elevator || !elevator->IsWaitingOn(m_iNowFloor)) {
            const std::int32_t drawn = RoomManager::GetInst().GetRandomFloor();
            if (RoomOf(drawn)) floor = drawn;
        }
    }
    LobbyScene_Room* room = RoomOf(floor);
    if (!room) return;
    SetNextPos(NextPos{Destination::FreeMove, floor, {x, room->GetWalkYPos()}});
}

// ---- Slots and one-shot animations ----

void LobbyScene_CharacterUnit::SetSlotAnimation(const RoomManager::RoomFloorData& floorData) {
    // Set before the checks, so a figure whose slot row or skeleton can't be found still counts as
    // being in its slot.
    m_eCharacterMoveState = MoveState::SlotEntry;
    if (!m_pCharacterOwn) return;
    const std::int32_t* slot = SlotOf(floorData, m_pCharacterOwn->m_iId);
    const RoomManager::RoomSlotData* row = slot ? SlotRow(floorData, *slot) : nullptr;
    engine::Skeleton* skeleton = m_pSkeletonAnim.Get();
    if (!row || !skeleton) return;
    // A tempo between 0.9 and 1.1 keeps neighbours with the same animation from moving in step.
    skeleton->SetTimeScale(engine::Random::Range(0.9f, 1.1f));
    SetMirrored(row->m_iDirection == 1);
    const std::int32_t type = row->m_iAnimationtype;
    // Type 3 plays entry 2, "recovery". A type outside 1 to 9 leaves the present animation
    // running.
    if (type >= 1 && type <= static_cast<std::int32_t>(kSlotAnimations.size()))
        skeleton->SetAnimation(0, kSlotAnimations[static_cast<std::size_t>(type - 1)], true);
}

void LobbyScene_CharacterUnit::StartShotAnimation(int index, std::string_view name) {
    m_pAnimationSequence.Kill();
    engine::Skeleton* skeleton = m_pSkeletonAnim.Get();
    if (!skeleton) return;
    // Started as a loop, but the sequence below replaces it after one length. The name is used
    // only before this method returns, so the caller's string needn't outlive the call.
    skeleton->SetAnimation(index, name, true);
    m_pAnimationSequence = engine::Tweens::Sequence();
    m_pAnimationSequence.SetLink(Owner());
    m_pAnimationSequence.AppendInterval(skeleton->AnimationDuration(name)).AppendCallback([this] {
        // The slot is looked up when the animation ends, so a change made meanwhile is respected.
        // Floors where the citizen holds no slot leave the animation alone.
        for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData) {
            if (floor) SetSlotAnimation(*floor);
        }
    });
}
