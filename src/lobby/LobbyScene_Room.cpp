/*
 * Draws one shelter floor from its shared record and the room tables. Awake collects the child
 * parts, Init stores the record and sets the gate's or train's special look, and SetRoom redraws
 * what depends on the lock and the level. An upgrade enters through UpgradeAnim, which either
 * redraws at once or plays the level-up first and leaves the redraw to a delayed task. The parts
 * are weak references that are checked at use, so a layout may lack some of them.
 */
#include "lobby/LobbyScene_Room.h"

#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiTemplates.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"

namespace {

constexpr int kShieldTrack = 10;
constexpr int kGateTracks = 4;  // tracks 0 to 3 carry the slots' animations
constexpr std::int32_t kCureRoomId = 3;  // its locked floor shows neither name nor icon
constexpr float kPulseScale = 0.97f;
constexpr float kPulseTime = 0.5f;

template <class T>
T* PartOf(const engine::GameObject* owner, std::string_view name) {
    const engine::GameObject* part = owner->FindChild(name);
    return part ? part->GetComponent<T>() : nullptr;
}

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool InOwnView() {
    return SceneTransManager::GetInst().GetLobbyViewPoint() == SceneTransManager::ViewPoint::ePlayerView;
}

}  // namespace

void LobbyScene_Room::RegisterTemplateType() {
    engine::UiTemplates::Register("LobbyScene_Room", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        object.AddComponent<LobbyScene_Room>()->m_fWalkGroundYPos = f.Float("walkY", 0);
    });
}

void LobbyScene_Room::Awake() {
    engine::GameObject* owner = Owner();
    m_pRoomAnim = PartOf<engine::Skeleton>(owner, "RoomAnim");
    m_pElevatorDoorAnim = PartOf<engine::Skeleton>(owner, "ElevatorDoor");
    m_pNextOpen = owner->FindChild("NextOpen");
    m_pLock = owner->FindChild("Lock");
    m_pName = PartOf<engine::TextMesh>(owner, "Name");
    m_pSign = PartOf<engine::TextMesh>(owner, "Label");
    m_pIcon = PartOf<engine::SpriteRenderer>(owner, "Icon");
    // SetRoom makes a badge only while this reference is empty, so a waking view starts without
    // one.
    m_pEventObject = nullptr;
}

// A result of 0 covers both a missing record and an unknown room, so callers can compare it with
// the type constants without a null check of their own.
std::int32_t LobbyScene_Room::RoomType() const {
    const RoomManager::RoomsData* room = m_pFloorData ? RoomManager::GetInst().GetRoomData(m_pFloorData->m_iShelterRoomId) : nullptr;
    return room ? room->m_iType : 0;
}

// Returns null quietly before Init has stored a record, but logs a warning when a record exists
// and the tables have no row for its level.
const RoomManager::RoomLevelData* LobbyScene_Room::NowLevel() const {
    const RoomManager::RoomLevelData* level = m_pFloorData ? RoomManager::GetInst().GetRoomNowLevelData(*m_pFloorData) : nullptr;
    if (!level && m_pFloorData) {
        engine::Log::Warning("floor " + std::to_string(m_pFloorData->m_iId) + ": no level row for room " +
                             std::to_string(m_pFloorData->m_iShelterRoomId) + " at level " +
                             std::to_string(m_pFloorData->m_iLevel));
    }
    return level;
}

// The record must be stored first because RoomType and the updates below read it. With a null
// record the type is 0 and SetRoom returns at once, so nothing is redrawn.
void LobbyScene_Room::Init(std::shared_ptr<RoomManager::RoomFloorData> floorData) {
    m_pFloorData = std::move(floorData);
    const std::int32_t type = RoomType();
    if (type == RoomManager::kTypeGate) UpdateGateState();
    if (type == RoomManager::kTypeTrain) TrainOutIdleAnim();
    SetRoom();
}

void LobbyScene_Room::SetRoom() {
    if (!m_pFloorData) return;
    const RoomManager::RoomFloorData& floor = *m_pFloorData;
    const std::int32_t type = RoomType();
    // Gate and train floors take no skin from their level row: the gate shows its level by
    // switching variants in UpdateGateState, and the train is driven by its animations.
    if (type != RoomManager::kTypeGate && type != RoomManager::kTypeTrain) {
        const RoomManager::RoomLevelData* level = NowLevel();
        if (level && m_pRoomAnim) m_pRoomAnim->SetSkin(level->m_strSkinName);
    }

    const std::string roomName = LanguageManager::GetInst().GetText("SHELTER_ROOM_NAME_" + std::to_string(floor.m_iShelterRoomId));
    if (engine::TextMesh* sign = m_pSign.Get()) sign->SetText(roomName);
    const bool named = floor.m_isLock && floor.m_iShelterRoomId != kCureRoomId;
    if (engine::TextMesh* name = m_pName.Get()) {
        name->Owner()->SetActive(named);
        if (named) name->SetText(roomName);
    }
    if (engine::SpriteRenderer* icon = m_pIcon.Get()) {
        icon->Owner()->SetActive(named);
        if (named) icon->SetSprite("lobby_icon_" + std::to_string(floor.m_iShelterRoomId));
    }

    // Just the floor directly above the highest open one gets the "NextOpen" marker. With floor 4
    // as the last open floor, locked floor 5 shows "NextOpen" and locked floor 6 shows "Lock". The
    // return keeps the badge off locked floors.
    if (floor.m_isLock) {
        const bool next = floor.m_iNowFloor == RoomManager::GetInst().GetLastOpenFloor() + 1;
        SetShown(m_pNextOpen, next);
        SetShown(m_pLock, !next);
        return;
    }
    SetShown(m_pNextOpen, false);
    SetShown(m_pLock, false);
    if (type == RoomManager::kTypeGold && !m_pEventObject) {
        if (const auto badge = ResourcesManager::GetInst().GetEtcResources(kEventObject)) {
            m_pEventObject = engine::GameObject::Instantiate(badge->Root(), Owner());
        } else {
            engine::Log::Warning("the bonus-event badge \"Obj/Etc/EventObject\" is missing");
        }
    }
}

// Hides all variants, shows the one for the level and points m_pElevatorDoorAnim at its skeleton.
// The animation calls after that, including CheckActiveProtectAnim, go through this reference, so
// the variant must be chosen before they run.
void LobbyScene_Room::UpdateGateState() {
    engine::GameObject* owner = Owner();
    static constexpr std::string_view kVariants[] = {"gate1", "gate2", "gate3"};
    for (std::string_view variant : kVariants) {
        if (engine::GameObject* gate = owner->FindChild(variant)) gate->SetActive(false);
    }
    const RoomManager::RoomLevelData* level = NowLevel();
    const std::size_t slots = level ? level->m_aSlot.size() : 0;
    if (slots > 0) {
        // Two slots give index 1, "gate2"; five slots are capped at 3 and give "gate3". The check
        // for at least one slot above keeps the index from wrapping below zero.
        const std::string_view variant = kVariants[std::min<std::size_t>(slots, 3) - 1];
        if (engine::GameObject* gate = owner->FindChild(variant)) {
            gate->SetActive(true);
            if (auto* anim = gate->GetComponent<engine::Skeleton>()) m_pElevatorDoorAnim = anim;
        } else {
            engine::Log::Warning("the gate floor has no \"" + std::string(variant) + "\"");
        }
    }
    if (engine::Skeleton* gate = m_pElevatorDoorAnim.Get()) {
        // The idle pass comes first so that slots whose citizen has left lose their "on"
        // animation; the loop below then overrides the occupied ones.
        for (int track = 0; track < kGateTracks; ++track) gate->SetAnimation(track, "idle", false);
        if (m_pFloorData) {
            for (const auto& [slot, citizen] : m_pFloorData->m_dWorkSlotList) {
                // The slot number is used as the track number, so a citizen in slot 2 plays
                // "idle_2_on" on track 2.
                if (citizen) gate->SetAnimation(slot, "idle_" + std::to_string(slot) + "_on", false);
            }
        }
    }
    CheckActiveProtectAnim(SubUtill::GetServerTime() < PlayerManager::GetInst().m_iProtectTime);
    UpdateGateHpBar();
}

void LobbyScene_Room::CheckActiveProtectAnim(bool isShield) {
    engine::Skeleton* gate = m_pElevatorDoorAnim.Get();
    if (!gate) return;
    if (isShield && InOwnView()) {
        // The shield has a track of its own above the slot tracks, so switching it does not
        // replace a slot's animation.
        gate->SetAnimation(kShieldTrack, "shield", true);
    } else {
        gate->SetAnimation(kShieldTrack, "idle", false);
    }
}

void LobbyScene_Room::UpdateGateHpBar() {
    engine::GameObject* bar = Owner()->FindChild("HPBar");
    if (!bar) return;
    // The carried gate HP is the whole shelter's (every open floor adds its level's HP), so the
    // bar is measured against the full HP of the carried floors, not the gate floor's own share.
    const SceneTransManager& trans = SceneTransManager::GetInst();
    const float full = static_cast<float>(RoomManager::GetInst().GetGateHp(trans.GetRoomFloorDataList()));
    // A carried HP of 750 out of 1000 gives 0.75. A full HP of zero counts as a full bar, which
    // avoids the division and hides the bar in the own view.
    const float ratio = full > 0 ? static_cast<float>(trans.GetGateHp()) / full : 1.0f;
    if (ratio < 1 || !InOwnView()) {
        bar->SetActive(true);
        engine::SpriteRenderer* fill = bar->ChildCount() > 0 ? bar->Child(0)->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (fill) fill->SetFillAmount(ratio);
    } else {
        bar->SetActive(false);
    }
}

// Rooms without a skeleton have nothing to play and redraw immediately, like the gate and the
// train. The gate needs UpdateGateState as well, because a new level can change its slot count and
// so its variant.
void LobbyScene_Room::UpgradeAnim() {
    const std::int32_t type = RoomType();
    if (type == RoomManager::kTypeGate) {
        UpdateGateState();
        SetRoom();
        return;
    }
    if (type == RoomManager::kTypeTrain) {
        SetRoom();
        return;
    }
    engine::Skeleton* room = m_pRoomAnim.Get();
    if (!room) {
        SetRoom();
        return;
    }
    room->SetLoop(0, false);
    room->SetAnimation(0, "lv_up", false);
    // The door keeps whatever loop setting its track 0 already has, while the room's animation is
    // forced to play once.
    if (engine::Skeleton* door = m_pElevatorDoorAnim.Get()) door->SetAnimation(0, "lv_up", door->Loop(0));
    // The wait equals the length of the room's "lv_up", so the skin of the new level appears only
    // after the animation.
    StartLevelUpAnim(room->AnimationDuration("lv_up"));
}

void LobbyScene_Room::StartLevelUpAnim(float delay) {
    // Stopping the pending task first means a second upgrade restarts the wait instead of letting
    // the earlier task cut its animation short.
    engine::Tasks::Stop(m_cLevelUp);
    m_cLevelUp = engine::Tasks::After(Owner(), delay, [this] {
        // The spelling "idel" is the animation's name in the room skeleton; another spelling would
        // not match it.
        SetRoomAnimation("idel", true);
        SetRoom();
    });
}

void LobbyScene_Room::StartTrainIdleAnim(float delay) {
    engine::Tasks::Stop(m_cTrainIdle);
    m_cTrainIdle = engine::Tasks::After(Owner(), delay, [this] { TrainInIdleAnim(); });
}

void LobbyScene_Room::SetRoomAnimation(std::string_view animation, bool loop) {
    if (engine::Skeleton* room = m_pRoomAnim.Get()) room->SetAnimation(0, animation, loop);
}

void LobbyScene_Room::SetElevatorSkin(std::string_view name) {
    if (engine::Skeleton* door = m_pElevatorDoorAnim.Get()) door->SetSkin(name);
}

void LobbyScene_Room::SetUnlockCondition(bool ok) {
    engine::Transform* transform = engine::Transform::Of(Owner());
    if (ok) {
        engine::Tweens::ScaleTo(transform, kPulseScale, kPulseTime).SetLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    // The endless pulse has to end before the scale is reset, or its next step would overwrite the
    // 1.
    engine::Tweens::Kill(transform);
    transform->SetLocalScale(1);
}
