// The lobby driver's gold production: the production button, the collection's sweep over the work
// rooms, and the coin bursts that fly to the gold counter.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiWidget.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/BonusEventManager.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/SoundManager.h"
#include "shell/UI_OkCancel.h"

namespace {

// Sends the production request once its wait is over, shows the result by moving the camera from
// gold room to gold room, and flies coins to the gold counter. StartSweep fills a list of rooms
// and locks the controls; SweepStep then shows the front room, takes it off the list and calls the
// next step until the list is empty, which unlocks the controls again. Both coin bursts build on
// NewCoin and FlyCoin. The production burst counts its landings and redraws the goods after the
// last one, while GettingGoldEffect redraws after a fixed time.
constexpr std::string_view kCreateGoldSweep = "CreateGoldSweep";
constexpr int kCoinDepth = 20;
constexpr float kCoinScatterMin = 0.15f, kCoinScatterMax = 0.3f;
constexpr float kCoinWaitMin = 0.1f, kCoinWaitMax = 0.3f;

void PlayCoin() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("dh_snd_coin");
}

// The up vector turned clockwise on the screen by that many degrees (0 up, 90 right).
engine::Vector2 TurnedUp(float degrees) {
    // Sine feeds x and cosine feeds y, the reverse of the usual order, so that 0 degrees gives (0,
    // 1) and 90 gives (1, 0).
    const double radians = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

// A dead reference yields the world origin, so callers that need a real target have to check the
// object themselves.
engine::Vector3 WorldOf(const engine::WeakRef<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? engine::Transform::Of(o)->Position() : engine::Vector3{};
}

}  // namespace

// ---- The production button ----

std::int64_t LobbyScene_Controller::CreateGoldRemainTime() const {
    // Time of the last production plus the wait for the current count, minus the server's time:
    // 1000 + 300 at server time 1200 leaves 100, and at 1301 it gives -1.
    const PlayerManager& player = PlayerManager::GetInst();
    return static_cast<std::int64_t>(player.m_iLastCreateTime) +
           RoomManager::GetInst().GetCreateGoldTime(player.m_iCreateGoldCount) - SubUtill::GetServerTime();
}

void LobbyScene_Controller::CreateGold() {
    // The remaining time must be below zero; at exactly 0 the press is still ignored.
    if (!RoomManager::GetInst().isCreateRoomCheck() || CreateGoldRemainTime() >= 0) return;
    // The count is read before the request goes out, so 0 means this is the first production. The
    // flag waits until the last coin of a burst has landed in CreateGoldEffect.
    if (PlayerManager::GetInst().m_iCreateGoldCount == 0) m_isReviewShow = true;
    LobbyScene_WebRequest::CreateGold();
}

// The flag changes even when the blocker panel is gone, so code that reads it does not depend on
// the panel.
void LobbyScene_Controller::SetControllLock(bool locked) {
    m_isControllLock = locked;
    if (engine::GameObject* blocker = uiControllLockPanel.Get()) blocker->SetActive(locked);
}

// ---- Sweeps ----

bool LobbyScene_Controller::SweepStep(std::vector<engine::WeakRef<Room>>& rooms, void (LobbyScene_Controller::*show)(Room&),
                                      void (LobbyScene_Controller::*next)(), std::string_view id) {
    // A room can be destroyed between two steps. Dropping dead references first guarantees that
    // front() below is a live room.
    std::erase_if(rooms, [](const engine::WeakRef<Room>& room) { return !room.Get(); });
    // This is the normal end of a sweep, and also the way out when StartSweep found no room at
    // all; without the unlock here the controls would stay blocked.
    if (rooms.empty()) {
        SetControllLock(false);
        return false;
    }
    Room* room = rooms.front().Get();
    // The camera's parent space may differ from the floors' (the world layout raises "Rooms").
    float y = engine::Transform::Of(room->Owner())->LocalPosition().y;
    // With a camera, the floor's world position is turned into the space of the camera's parent.
    // For an unscaled parent raised to y 2, a floor at world y 12 gives 10.
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 world = engine::Transform::Of(room->Owner())->Position();
        const engine::GameObject* parent = camera->Owner()->Parent();
        y = engine::Transform::ToLocal(parent, world).y;
    }
    // The callbacks run after the camera move, when the room may already be gone, so they hold it
    // weakly and skip the show in that case.
    engine::WeakRef<Room> at(room);
    engine::Sequence seq = engine::Tweens::Sequence();
    if (const engine::Tween move = SetCameraPosY(y))
        seq.Append(move);
    else
        seq.AppendInterval(kSweepMove);  // no camera: the same time
    seq.AppendCallback([this, at, show] {
        if (Room* r = at.Get()) (this->*show)(*r);
    });
    // The pause comes after the show, so the room's effects get time on screen before the camera
    // leaves.
    seq.AppendInterval(kSweepPause);
    // The list is captured by reference, so it has to be a member that outlives the sequence, not
    // a local. The room is removed by identity before the next step runs; otherwise the same room
    // would be at the front again and the sweep would never end.
    seq.AppendCallback([this, &rooms, at, next] {
        std::erase_if(rooms, [&](const auto& r) { return r.Get() == at.Get(); });
        (this->*next)();
    });
    // The id lets StartSweep kill a step under way, and the link ties the sequence to the lobby
    // object, whose members the callbacks use.
    seq.SetId(id);
    seq.SetLink(Owner());
    return true;
}

// ---- The collection ----

void LobbyScene_Controller::StartSweep(std::vector<engine::WeakRef<Room>>& rooms, std::string_view id,
                                       const std::function<bool(const RoomManager::RoomFloorData&)>& visits) {
    // The old sweep must die before the list is cleared: its pending callback would otherwise
    // remove rooms from the new list and run a second chain beside the new one.
    engine::Tweens::KillById(id);
    SetControllLock(true);
    rooms.clear();
    const RoomManager& manager = RoomManager::GetInst();
    for (const auto& floor : manager.m_lRoomFloorData) {
        // Locked floors get a null row and drop out in the next line, so the filter is asked about
        // unlocked gold rooms only.
        const RoomManager::RoomsData* row = floor && !floor->m_isLock ? manager.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (!row || row->m_iType != RoomManager::kTypeGold || !visits(*floor)) continue;
        if (Room* room = GetRoomById(floor->m_iId)) rooms.emplace_back(room);
    }
    // Highest floor first: floors 2, 5 and 3 are visited as 5, 3, 2. Being stable, the sort keeps
    // rooms on the same floor in the order of the floor data.
    std::stable_sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) {
        return a->m_pFloorData->m_iNowFloor > b->m_pFloorData->m_iNowFloor;
    });
}

void LobbyScene_Controller::ShelterCreateGoldRoomCheck() {
    StartSweep(m_lCreateRoomList, kCreateGoldSweep, [](const RoomManager::RoomFloorData&) { return true; });
    ShelterCreateGold();
}

// Passes itself as the next step, so each finished room leads back here until the list is empty.
// ShelterCreateGoldRoomCheck has to fill the list first.
void LobbyScene_Controller::ShelterCreateGold() {
    SweepStep(m_lCreateRoomList, &LobbyScene_Controller::CreateGoldRoom, &LobbyScene_Controller::ShelterCreateGold,
              kCreateGoldSweep);
}

void LobbyScene_Controller::CreateGoldRoom(Room& room) {
    const std::shared_ptr<RoomManager::RoomFloorData>& floor = room.m_pFloorData;
    if (!floor) return;
    for (const auto& [slot, citizen] : floor->m_dWorkSlotList) {
        // Empty slots and citizens without a figure are passed over, and a figure jumps only in
        // the SlotEntry state, so one that is elsewhere keeps its animation.
        LobbyScene_CharacterUnit* figure = citizen ? GetCharacterUnitByCharOwn(*citizen) : nullptr;
        if (figure && figure->GetUnitState() == LobbyScene_CharacterUnit::CharacterMoveState::SlotEntry)
            figure->StartShotAnimation(0, "jump");
    }
    const engine::Vector2 at = WorldToUiPoint(engine::Transform::Of(room.Owner())->Position());
    // The event bonus is applied once here, and the same amount then decides the number of coins
    // and the text of the label.
    const std::int32_t gold = BonusEventManager::Instance()->CalcEventApplyValue(
        BonusEventType::PRODUCTION_COIN, RoomManager::GetInst().GetProductionAmount(*floor));
    CreateGoldEffect(RoomManager::GetGoldIconCnt(gold), at, kRoomCoinPower);

    // The coins are already flying at this point; without a usable template only the label is left
    // out.
    const engine::GameObject* source = m_pGoldCount.Get();
    if (!source || !source->GetComponent<engine::TextMesh>()) {
        engine::Log::Warning("the lobby has no room gold label template");
        return;
    }
    engine::GameObject* label = engine::GameObject::Instantiate(source, room.Owner());
    label->SetName(kRoomGoldLabelName);
    label->SetActive(true);
    engine::Transform* t = engine::Transform::Of(label);
    t->SetLocalPosition({0, 0, -5});
    t->SetLocalScale(5.0f);
    auto* text = label->GetComponent<engine::TextMesh>();
    text->SetText("+ " + std::to_string(gold));
    // The colour is read once and the tween changes alpha alone, from 1 to 0, whatever alpha the
    // template had.
    const engine::ColorF color = text->GetColor();
    engine::WeakRef<engine::TextMesh> ref(text);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::FromTo<float>(1.0f, 0.0f, kRoomGoldLabelTime,
                                              [ref, color](float alpha) {
                                                  if (engine::TextMesh* m = ref.Get()) m->SetColor({color.r, color.g, color.b, alpha});
                                              })
                    .SetEase(engine::Ease::OutQuad))
        .Join(engine::Tweens::MoveLocalY(t, 1, kRoomGoldLabelTime).SetEase(engine::Ease::OutQuad))
        .AppendCallback([ref] {
            if (engine::TextMesh* m = ref.Get()) engine::GameObject::Destroy(m->Owner());
        })
        .SetLink(label);
}

// ---- Coins ----

engine::Vector2 LobbyScene_Controller::WorldToUiPoint(engine::Vector3 world) {
    // Goes from world to viewport with the main camera, then from viewport to the UI's world
    // space. The result is not local to a panel; CreateGoldEffect does that conversion. Without a
    // camera, x and y pass through unchanged.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {world.x, world.y};
    const engine::Vector2 viewport = camera->WorldToViewport(world);
    const engine::Vector3 ui = engine::UiRoot::ViewportToWorld(viewport);
    return {ui.x, ui.y};
}

// Chains scatter, wait and flight. The caller builds the flight tween, so it chooses between world
// and local space; the random parts put 0.25 to 0.6 before it starts.
void LobbyScene_Controller::FlyCoin(engine::GameObject* coin, engine::Vector2 scatter, engine::Tween flight,
                                    std::function<void()> landed) {
    engine::Transform* t = engine::Transform::Of(coin);
    const engine::Vector3 from = t->LocalPosition();
    engine::WeakRef<engine::GameObject> ref(coin);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::MoveLocal(t, {from.x + scatter.x, from.y + scatter.y, from.z},
                                          engine::Random::Range(kCoinScatterMin, kCoinScatterMax))
                    .SetEase(engine::Ease::OutQuad))
        .AppendInterval(engine::Random::Range(kCoinWaitMin, kCoinWaitMax))
        .Append(flight.SetEase(engine::Ease::InQuad))
        .AppendCallback([ref, landed = std::move(landed)] {
            // The callback runs before the coin is destroyed, because the sequence carrying it is
            // linked to that coin.
            if (landed) landed();
            engine::GameObject::Destroy(ref.Get());
        })
        .SetLink(coin);
}

// Clones the counter's own icon under the feedback panel, so the position is local to that panel.
// Returns null when either of the two is gone.
engine::GameObject* LobbyScene_Controller::NewCoin(engine::Vector3 local) {
    const engine::GameObject* source = m_pGoldIcon.Get();
    UI_FeedbackPanel* panel = FeedBackPanel();
    if (!source || !panel) return nullptr;
    engine::GameObject* coin = engine::GameObject::Instantiate(source, panel->Owner());
    coin->SetName(kCoinName);
    coin->SetActive(true);
    engine::Transform* t = engine::Transform::Of(coin);
    t->SetLocalScale(1.0f);
    t->SetLocalPosition(local);
    if (auto* sprite = coin->GetComponent<engine::UiWidget>()) sprite->SetDepth(kCoinDepth);
    return coin;
}

// Despite its name, destiniPos is where the coins start; they end at the gold icon.
void LobbyScene_Controller::CreateGoldEffect(std::int32_t iconCnt, engine::Vector2 destiniPos, int power) {
    PlayCoin();
    m_iCreateGoldIconCnt = iconCnt;
    UI_FeedbackPanel* panel = FeedBackPanel();
    // These are the conditions under which NewCoin returns null, so the loop below can use its
    // coins unchecked.
    if (!panel || !m_pGoldIcon.Get()) {
        engine::Log::Warning("the lobby has no coin or feedback panel; the coins do not fly");
        return;
    }
    // The start is local to the panel because the coins are its children, while the counter stays
    // in world space because the flight uses Move, not MoveLocal.
    const engine::Vector3 start = engine::Transform::ToLocal(panel->Owner(), {destiniPos.x, destiniPos.y, 0});
    const engine::Vector3 counter = WorldOf(m_pGoldIcon);
    for (std::int32_t i = 0; i < iconCnt; ++i) {
        engine::GameObject* coin = NewCoin({start.x, start.y, 0});
        const engine::Vector2 dir = SubUtill::GetRandomMoveDir();
        // The power is the longest scatter distance: with 200, a coin lands 100 to 200 away from
        // the start.
        const float distance = engine::Random::Range(0.5f, 1.0f) * static_cast<float>(power);
        FlyCoin(coin, {dir.x * distance, dir.y * distance}, engine::Tweens::Move(engine::Transform::Of(coin), counter, kCoinFlight),
                [this] {
                    // Only the last landing goes on: with five coins the first four leave 4, 3, 2
                    // and 1 and return.
                    if (--m_iCreateGoldIconCnt != 0) return;
                    if (m_isReviewShow) {
                        m_isReviewShow = false;
                        OpenOkCancelPanel(LanguageManager::GetInst().GetText("REVIEW_ENJOY"), UI_OkCancel::State::Enjoy, true,
                                          nullptr);
                    }
                    SetGoodsUI();
                });
    }
}

void LobbyScene_Controller::GettingGoldEffect(engine::Vector3 position, float startAngle, float endAngle,
                                              float startDistance, float endDistance, std::int32_t count) {
    PlayCoin();
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    const float scale = root ? engine::Transform::Of(root)->LocalScale().x : 1;
    // Both ends are divided by the root's scale to get local units: at scale 0.5 an x of 1 becomes
    // 2. A missing root or a zero scale counts as 1, which avoids a division by zero.
    const float toLocal = scale != 0 ? 1 / scale : 1;
    const engine::Vector3 start{position.x * toLocal, position.y * toLocal, 0};
    const engine::Vector3 counter = WorldOf(m_pGoldIcon);
    const engine::Vector3 end{counter.x * toLocal, counter.y * toLocal, 0};
    for (std::int32_t i = 0; i < count; ++i) {
        const engine::Vector2 dir = TurnedUp(engine::Random::Range(startAngle, endAngle));
        const float distance = engine::Random::Range(startDistance, endDistance);
        engine::GameObject* coin = NewCoin(start);
        // The cause, a missing icon or panel, holds for the remaining coins too, so the loop
        // stops; the goods are still redrawn below.
        if (!coin) break;
        FlyCoin(coin, {dir.x * distance, dir.y * distance}, engine::Tweens::MoveLocal(engine::Transform::Of(coin), end, kCoinFlight),
                {});
    }
    // Runs on a timer of its own rather than on landings, so the counter is refreshed even when no
    // coin was made.
    engine::Tweens::Sequence().AppendInterval(kGettingGoldRefresh).AppendCallback([this] { SetGoodsUI(); }).SetLink(Owner());
}

void LobbyScene_Controller::RandomCreateGold(LobbyScene_CharacterUnit& figure) {
    CreateGoldEffect(RoomManager::GetGoldIconCnt(CharacterManager::GetInst().m_iRandomEventGold),
                     WorldToUiPoint(engine::Transform::Of(figure.Owner())->Position()), kEventCoinPower);
}
