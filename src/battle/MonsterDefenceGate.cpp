/*
 * Plays a monster-defence run out in the lobby scene. StartRun builds the run with this component
 * as its Field; FixedUpdate steps it, and the run reads and moves the monsters through the Field
 * methods. Both sides name a monster by its index in li_CreateMonster, so entries must keep their
 * places while a run lasts. Objects may vanish between steps, which is why each lookup goes
 * through a weak reference and is tested.
 */
#include "battle/MonsterDefenceGate.h"

#include <algorithm>

#include "battle/LobbyScene_BattleResultPanel.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/ExplosionObj.h"
#include "explore/Monster.h"
#include "explore/ObjPoolManager.h"
#include "explore/ShowUpText.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "model/MonsterDefenceManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/SoundManager.h"

namespace {

constexpr float kBurstScale = 0.7f;

void PlayShot(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

}  // namespace

MonsterDefenceGate* MonsterDefenceGate::Find() { return SceneController::Find<MonsterDefenceGate>(); }

// An empty function brings the engine's own draws back for that kind.
void MonsterDefenceGate::SetDraws(IntDraw intDraw, FloatDraw floatDraw) {
    m_intDraw = std::move(intDraw);
    m_floatDraw = std::move(floatDraw);
}

LobbyScene_Room* MonsterDefenceGate::GateRoom() const {
    LobbyScene_Controller* lobby = Lobby();
    return lobby ? lobby->GetRoomById(kGateFloorId) : nullptr;
}

// Old monsters go first, so that the new run's indices start at 0 again. The stage row, the gate's
// floor record and its room must all be there; if one is missing, no run is created and the loss
// is reported at once.
void MonsterDefenceGate::StartRun() {
    RemoveMonsters();
    m_run.reset();
    const MonsterDefenceManager& defence = *MonsterDefenceManager::Instance();
    const std::int32_t id = PlayerManager::GetInst().m_MonsterDefenceStage;
    const auto stage = std::find_if(defence.li_Stage.begin(), defence.li_Stage.end(), [id](const auto& s) { return s.id == id; });
    const auto floor = RoomManager::GetInst().GetRoomFloorData(kGateFloorId);
    if (stage == defence.li_Stage.end() || !floor || !GateRoom()) {
        engine::Log::Error("monster defence: no stage " + std::to_string(id) + " or no gate floor; the stage is lost");
        Over(false);
        return;
    }
    m_stage = *stage;
    m_run.emplace(m_stage, defence.li_Monster, GlobalManager::GetInst().GetConstValue_Int("MONSTER_DEFENCE_SPAWN_DELAY"),
                  floor->m_dWorkSlotList, *this);
}

// Afterwards Run() is null and IsRunning() false, but the monster list stays filled until
// RemoveMonsters or the next StartRun.
void MonsterDefenceGate::StopRun() { m_run.reset(); }

// References whose monster is already gone are skipped. The run itself is not stopped here: for
// it, the cleared indices read as dead monsters at the spawn point.
void MonsterDefenceGate::RemoveMonsters() {
    for (const auto& ref : li_CreateMonster)
        if (Monster* monster = ref.Get()) engine::GameObject::Destroy(monster->Owner());
    li_CreateMonster.clear();
}

void MonsterDefenceGate::FixedUpdate() {
    if (IsRunning()) m_run->Step(engine::Time::FixedDeltaTime());
}

// Null covers both an index past the list and a monster destroyed since it spawned, so the Field
// methods need a single test.
Monster* MonsterDefenceGate::MonsterAt(std::size_t i) const { return i < li_CreateMonster.size() ? li_CreateMonster[i].Get() : nullptr; }

// Adds exactly one entry per call, even an empty one when the figure or the gate room is missing.
// Skipping it would shift later monsters: if the second of three had no figure, the third would
// land at index 1 instead of 2.
void MonsterDefenceGate::Spawn(const MonsterDefenceRun::Monster& row) {
    const auto resource = ResourcesManager::GetInst().GetMonsterResources(row.resName);
    LobbyScene_Room* gate = GateRoom();
    Monster* monster = nullptr;
    // The Monster component is checked on the resource before copying, so the copy's component can
    // be used below without another test.
    if (resource && gate && resource->Root()->GetComponent<Monster>()) {
        engine::GameObject* copy = engine::GameObject::Instantiate(resource->Root(), gate->Owner());
        // Local to the gate room, the same space in which X() reports the monster's position.
        engine::Transform::Of(copy)->SetLocalPosition({MonsterDefenceRun::kSpawnX, MonsterDefenceRun::kSpawnY, MonsterDefenceRun::kSpawnZ});
        monster = copy->GetComponent<Monster>();
        monster->SetMonsterDefenceSetting(row);
    } else {
        engine::Log::Warning("monster defence monster " + std::to_string(row.id) + " has no figure \"" + row.resName + "\"");
    }
    li_CreateMonster.emplace_back(monster);
}

// A monster without a figure counts as fallen where it stands.
float MonsterDefenceGate::X(std::size_t i) const {
    const Monster* monster = MonsterAt(i);
    return monster ? engine::Transform::Of(monster->Owner())->LocalPosition().x : MonsterDefenceRun::kSpawnX;
}

float MonsterDefenceGate::Hp(std::size_t i) const {
    const Monster* monster = MonsterAt(i);
    return monster ? monster->GetHp() : 0;
}

bool MonsterDefenceGate::Dead(std::size_t i) const {
    const Monster* monster = MonsterAt(i);
    return !monster || monster->GetUnitState() == UnitBase::UnitState::Dead;
}

void MonsterDefenceGate::Move(std::size_t i) {
    if (Monster* monster = MonsterAt(i)) monster->Move({1, 0});
}

void MonsterDefenceGate::Hurt(std::size_t i, std::int32_t damage) {
    if (Monster* monster = MonsterAt(i)) monster->SufferHp(damage);
}

// The shot is heard even if no door can be animated. The gate is found by its room's type, not by
// kGateFloorId, and the search ends at the first such floor whether or not it has a door.
void MonsterDefenceGate::FireFromGate(std::int32_t slot) {
    PlayShot("weapon-sound3");
    const RoomManager& rooms = RoomManager::GetInst();
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby) return;
    for (const auto& floor : rooms.m_lRoomFloorData) {
        const RoomManager::RoomsData* room = floor ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (!room || room->m_iType != RoomManager::kTypeGate) continue;
        LobbyScene_Room* gate = lobby->GetRoomByNowFloor(floor->m_iNowFloor);
        // The slot also picks the animation by name: slot 2 plays "fire_2", without looping.
        if (engine::Skeleton* door = gate ? gate->m_pElevatorDoorAnim.Get() : nullptr)
            door->SetAnimation(slot, "fire_" + std::to_string(slot), false);
        return;
    }
}

void MonsterDefenceGate::ShotLands(std::size_t i) {
    PlayShot("p1");
    Monster* monster = MonsterAt(i);
    LobbyScene_Room* gate = GateRoom();
    // A burst is popped only when both the monster and the gate exist, so none is taken from the
    // pool without a place to show it.
    engine::GameObject* burst = monster && gate ? ObjPoolManager::GetInst().PopExplosion(kExplosion) : nullptr;
    if (!burst) return;
    // The x offset is drawn before the y offset, an order that scripted draws must follow.
    const float dx = m_floatDraw ? m_floatDraw(0, 0.5f) : engine::Random::Range(0.0f, 0.5f);
    const float dy = m_floatDraw ? m_floatDraw(0, 0.6f) : engine::Random::Range(0.0f, 0.6f);
    burst->SetParent(gate->Owner());
    engine::Transform* t = engine::Transform::Of(burst);
    t->SetLocalScale({kBurstScale, kBurstScale, 1});
    // The world position is copied after the burst has joined the gate, then read back in the
    // gate's space for the offsets. With the monster at local (2, 1, 0) and draws of 0.25 and 0.3,
    // the burst ends at (2.25, 1.3, -0.1).
    t->SetPosition(engine::Transform::Of(monster->Owner())->Position());
    const engine::Vector3 at = t->LocalPosition();
    t->SetLocalPosition({at.x + dx, at.y + dy, at.z - 0.1f});
    if (auto* explosion = burst->GetComponent<ExplosionObj>()) explosion->Init();
}

void MonsterDefenceGate::Missed(std::size_t i) {
    if (Monster* monster = MonsterAt(i))
        ShowUpStringEffect(engine::Transform::Of(monster->Owner()), {0, 1.2f}, {0.5f, 0.5f, 1}, LanguageManager::GetInst().GetText("BATTLE_MISS"),
                           engine::ColorF::White(), engine::ColorF::Black());
}

// Both sources get the same bounds, so a replacement draw should treat the upper one as the
// engine's does.
std::int32_t MonsterDefenceGate::HitRoll() { return m_intDraw ? m_intDraw(0, 100) : engine::Random::Range(0, 100); }

// Called through the Field, and also by StartRun when no run could be made, so m_run may be empty
// here.
void MonsterDefenceGate::Over(bool isWin) {
    if (LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find())
        banner->ShowMonsterDefenceResult(isWin);
    else
        engine::Log::Warning("the lobby has no battle result banner");
}

void MonsterDefenceGate::ShowUpStringEffect(engine::Transform* trans, engine::Vector2 localPos, engine::Vector3 localScale,
                                            const std::string& message, engine::ColorF textColor, engine::ColorF outlineColor) {
    ShowUpText::Show(trans, {localPos.x, localPos.y, 0}, localScale, message, textColor, outlineColor, nullptr, nullptr);
}
