// The lobby's popup queue, the random ad box, the random events on working citizens, the free-bed
// guide and the special offer.
#include <string>

#include "data/GlobalManager.h"
#include "data/SubUtill.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Tweens.h"
#include "engine/core/Wait.h"
#include "engine/io/Settings.h"
#include "engine/skeleton/Skeleton.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "shell/InAppManager.h"
#include "model/InvasionManager.h"
#include "model/MarketManager.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"
#include "model/TutorialManager.h"

namespace {

constexpr int kBoxRewardOccupationClear = 1;
constexpr std::int32_t kProductTypeSpecial = 4;

bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable();
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The ad box's landing: "drop" once, then "idle" looping.
engine::Task Landing(engine::WeakRef<engine::Skeleton> skeleton) {
    engine::Skeleton* anim = skeleton.Get();
    if (!anim) co_return;
    anim->SetAnimation(0, "drop", false);
    co_await engine::Wait::Seconds(anim->AnimationDuration("drop"));
    if (engine::Skeleton* idle = skeleton.Get()) idle->SetAnimation(0, "idle", true);
}

}  // namespace

// ---- Popup queue ----

void LobbyScene_Controller::LobbySceneStepCheck() {
    // Runs the popup steps in order. A break moves straight on to the next step; a return stops
    // the queue until the next call, which resumes behind the step that stopped it. With the clear
    // flag set, the first call opens the reward panel at step 1 and leaves the counter at 2, so
    // the next call starts with the ad box.
    PlayerManager& player = PlayerManager::GetInst();
    while (SceneTransManager::GetInst().GetLobbyViewPoint() == SceneTransManager::ViewPoint::ePlayerView &&
           !TutorialRuns()) {
        // The counter moves on before the step runs, so a step that returns is not repeated by the
        // next call.
        const std::int32_t step = m_iLobbySceneStep++;
        switch (step) {
            case 0:
                // This roll sets the flag that step 2 reads, so it has to come earlier in the
                // order.
                if (player.m_isEndExplore) LobbyRandomAdBoxCheck();
                break;
            case 1:
                if (!player.m_isClear) break;
                // Cleared before the panel opens, so that the same result is not shown again;
                // steps 2 and 3 treat their flags the same way.
                player.m_isClear = false;
                OpenHubPanel(HubPanel::RewardCheck);
                return;
            case 2:
                if (!player.m_isLobbyRandomAdBox) break;
                player.m_isLobbyRandomAdBox = false;
                LobbyScene_WebRequest::LobbyRandomAdReNew();
                return;
            case 3: {
                InvasionManager& invasion = InvasionManager::GetInst();
                if (!invasion.m_isInvasionGetReward) break;
                invasion.m_isInvasionGetReward = false;
                OpenBoxRewardInfoPanel(kBoxRewardOccupationClear);
                return;
            }
            case 4: {
                const InAppManager* store = InAppManager::Instance();
                if (!store || store->m_lBuyProductData.empty()) break;
                LobbyScene_WebRequest::RemainInAppProductGet();
                return;
            }
            case 5:
                // The last step ends the call with or without a reward; later calls fall to the
                // default case.
                if (player.m_isGetDailyReward) OpenHubPanel(HubPanel::DailyReward, {.flag = false});
                return;
            default: return;
        }
    }
}

// Decides whether a box is offered. The flag is lowered first, so both an early call and a failed
// roll leave it false.
void LobbyScene_Controller::LobbyRandomAdBoxCheck() {
    PlayerManager& player = PlayerManager::GetInst();
    player.m_isLobbyRandomAdBox = false;
    const GlobalManager& globals = GlobalManager::GetInst();
    // The constant is in minutes and the timestamps in seconds; the sum is made in 64 bits so it
    // cannot overflow. A last box at 1000 with a wait of 30 is due at 2800: 2799 returns, 2800
    // goes on to the roll.
    const std::int64_t due = static_cast<std::int64_t>(player.m_iLastLobbyRandomAdBoxTs) +
                             static_cast<std::int64_t>(globals.GetConstValue_Int("RANDOM_AD_GACHA_NEXT_TIME")) * 60;
    if (SubUtill::GetServerTime() < due) return;
    // The rate is a percentage: at 25, a roll of 24.9 grants the box and 25.0 does not.
    if (engine::Random::Range(0.0f, 100.0f) < static_cast<float>(globals.GetConstValue_Int("RANDOM_AD_GACHA_RATE")))
        player.m_isLobbyRandomAdBox = true;
}

// Returns the first matching room among the children, or null. A returned room has floor data,
// which CitizenHpCheck relies on.
LobbyScene_Room* LobbyScene_Controller::GetRoomByType(std::int32_t roomType) const {
    const engine::GameObject* rooms = m_pRooms.Get();
    if (!rooms) return nullptr;
    for (const engine::GameObject* child : rooms->Children()) {
        // A room marked for destruction is still among the children and must not be handed out.
        if (child->IsDestroyPending()) continue;
        auto* room = child->GetComponent<LobbyScene_Room>();
        if (room && room->m_pFloorData && room->RoomType() == roomType) return room;
    }
    return nullptr;
}

// Creates the box and lets it fall to the gate's floor, where Landing takes over. Without a gate
// the box is still created, but with no parent and no fall.
void LobbyScene_Controller::MakeLobbyRandomAdBox() {
    if (const auto& box = m_pLobbyRandomAdBox) {
        Room* gate = GetRoomByType(RoomManager::kTypeGate);
        engine::GameObject* object = engine::GameObject::Instantiate(box->Root(), gate ? gate->Owner() : nullptr);
        m_pLobbyRandomAdBoxObj = object;
        if (gate) {
            engine::Transform* transform = engine::Transform::Of(object);
            transform->SetLocalPosition({engine::Random::Range(-kAdBoxHalfWidth, kAdBoxHalfWidth), kAdBoxY, kAdBoxZ});
            engine::WeakRef<engine::Skeleton> skeleton(object->GetComponentInChildren<engine::Skeleton>(true));
            if (engine::Skeleton* anim = skeleton.Get()) anim->SetAnimation(0, "fall", true);
            engine::WeakRef<engine::GameObject> self(object);
            engine::Tweens::MoveLocalY(transform, kAdBoxFloorY, kAdBoxFallTime)
                .SetEase(engine::Ease::Linear)
                .SetLink(object)
                .OnComplete([self, skeleton] {
                    // The callback runs after the fall, so it holds weak references and starts the
                    // landing only if the box still exists.
                    if (engine::GameObject* landed = self.Get()) landed->StartTask(Landing(skeleton));
                });
        } else {
            engine::Log::Warning("the lobby has no gate floor for the random ad box");
        }
    } else {
        engine::Log::Warning("the lobby has no random ad box template");
    }
    // Reached on each path, including a missing template or gate, so that the popup queue goes on
    // after the ad box step.
    LobbySceneStepCheck();
}

// ---- Random events and the free-bed guide ----

void LobbyScene_Controller::RandomEventCheck() {
    if (TutorialRuns()) return;
    PlayerManager& player = PlayerManager::GetInst();
    // The first call only raises this flag; events are rolled from the next call on.
    if (!player.m_isLobbySceneRandomEventCheck) {
        player.m_isLobbySceneRandomEventCheck = true;
        return;
    }
    const RoomManager& rooms = RoomManager::GetInst();
    const CharacterManager& characters = CharacterManager::GetInst();
    for (const auto& ref : m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* figure = ref.Get();
        if (!figure) continue;
        // Lowered before the tests, so a citizen that fails one of them does not keep an event
        // from an earlier call.
        figure->m_isRandomEvent = false;
        const auto& own = figure->m_pCharacterOwn;
        if (!own) continue;
        const auto floor = rooms.GetIsCharacterFloorData(own->m_iId);
        const RoomManager::RoomsData* room = floor ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (!room || room->m_iType != RoomManager::kTypeGold) continue;
        const auto* level = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(own->m_iExp));
        // A citizen whose experience already fills its current level gets no event.
        if (!level || characters.GetNowExp(*own) >= level->m_iNextExp) continue;
        const auto* luck = characters.GetLuckData(own->GetLuck());
        // The roll runs from 1 to 100 and the event needs a rate at least as high: a rate of 5
        // passes on 1 to 5, and a rate of 0 does not pass.
        if (!luck || luck->m_iRandomEventRate < engine::Random::Range(1, 101)) continue;
        figure->m_isRandomEvent = true;
        SetShown(figure->m_pRandomEventIcon.Get(), true);
    }
}

void LobbyScene_Controller::CitizenHpCheck() {
    // The guide runs only at GuideStep 3 with HpCure still 0. An unset GuideStep reads as 1, so it
    // returns here too.
    if (TutorialRuns() || engine::Settings::GetInt("HpCure", 0) != 0 || engine::Settings::GetInt("GuideStep", 1) != 3)
        return;
    const PlayerManager& player = PlayerManager::GetInst();
    const CharacterManager& characters = CharacterManager::GetInst();
    for (const auto& ref : m_lCharacterUnitList) {
        const LobbyScene_CharacterUnit* figure = ref.Get();
        const auto own = figure ? figure->m_pCharacterOwn : nullptr;
        if (!own || !own->m_pData || own->m_pData->m_iGrade != CharacterManager::kGradeCitizen) continue;
        if (CharacterManager::FindCharacter(player.m_lExploreWaitList, own->m_iId)) continue;
        if (characters.GetNowHp(*own) >= characters.GetMaxHp(*own)) continue;
        Room* living = GetRoomByType(RoomManager::kTypeLiving);
        const auto floor = living ? living->m_pFloorData : nullptr;
        const auto* level = floor ? RoomManager::GetInst().GetRoomLevelDataByLevel(floor->m_iShelterRoomId, floor->m_iLevel) : nullptr;
        // Compares the slot entries in use with the slots this room level offers: 3 of 4 moves the
        // focus to the room, 4 of 4 does not.
        if (level && floor->m_dWorkSlotList.size() < level->m_aSlot.size())
            GuideFocusOn(engine::Transform::Of(living->Owner()), false);
        // The first hurt citizen of the right grade that is not waiting at the gate settles the
        // check, even if no bed is free.
        return;
    }
}

// ---- Special offer ----

void LobbyScene_Controller::CheckSpecialProduct() {
    // During the tutorial only the button is hidden; the stored offer id stays as it was.
    if (TutorialRuns()) {
        SetShown(go_SpecialProduct.Get(), false);
        return;
    }
    const std::int64_t now = SubUtill::GetServerTime();
    const MarketManager::MarketSaleData* offer = nullptr;
    for (const auto& sale : MarketManager::GetInst().m_lMarketSaleDataList) {
        if (sale.m_iProductType != kProductTypeSpecial || !sale.m_isActive) continue;
        // The window is open while now is below first view plus length: first seen at 1000 with
        // length 600, the offer counts at 1599 and is passed over at 1600.
        if (now >= static_cast<std::int64_t>(sale.m_iFirstViewTs) + sale.m_iProductTypeValue1) continue;
        offer = &sale;
        break;
    }
    // A limit of 0 means no limit. The test comes after the search, so when the first open offer
    // is bought up, no later one takes its place.
    if (offer && offer->m_iProductTypeValue2 != 0 && offer->m_iNowBuyCnt >= offer->m_iProductTypeValue2) offer = nullptr;
    // Only the id is kept, not the pointer, so SpecialProductCheck looks the sale up again each
    // time; 0 stands for no offer.
    specialProductData = offer ? offer->m_iId : 0;
    SetShown(go_SpecialProduct.Get(), offer != nullptr);
}

void LobbyScene_Controller::SpecialProductCheck() {
    if (specialProductData == 0) return;
    const MarketManager::MarketSaleData* offer = MarketManager::GetInst().GetMarketSaleData(specialProductData);
    // A sale that can no longer be found counts as -1 seconds left and so takes the same path as
    // one that has run out.
    const std::int64_t remain =
        offer ? static_cast<std::int64_t>(offer->m_iFirstViewTs) + offer->m_iProductTypeValue1 - SubUtill::GetServerTime() : -1;
    if (remain <= 0) {
        CheckSpecialProduct();  // the window has run out: the button goes
        return;
    }
    if (engine::UiLabel* label = tx_SpecialProductTime.Get()) label->SetText(SubUtill::GetTimeBySecond(static_cast<float>(remain)));
}
