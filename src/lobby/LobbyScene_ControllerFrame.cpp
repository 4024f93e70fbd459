// The lobby driver's frame: the back key's panel chain, the touch and the one-second tick.
#include <string>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbyBattleField.h"
#include "lobby/LobbyHubRequests.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbySceneSteps.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/RewardResultOpener.h"
#include "model/BonusEventManager.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/MonsterDefenceManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "shell/UI_OkCancel.h"

namespace {

// No tutorial manager counts as no tutorial running.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

// An expired reference counts as inactive, so callers need no null check of their own.
bool Active(const engine::WeakRef<engine::GameObject>& object) { return object.Get() && object->ActiveSelf(); }

engine::GameObject* Child(engine::GameObject* object, std::string_view path) {
    return object ? object->FindChild(path) : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a colour the label keeps the one it has; an absent object or label is ignored.
void SetText(engine::GameObject* object, const std::string& text, const engine::ColorF* color = nullptr) {
    auto* label = object ? object->GetComponent<engine::UiLabel>() : nullptr;
    if (!label) return;
    label->SetText(text);
    if (color) label->SetColor(*color);
}

}  // namespace

void LobbyScene_Controller::Update() {
    SceneDialogDriver::Update();  // the open dialogs first, then OnBackKey
    InputUpdateAndoird();
    m_fSecondTimer += engine::Time::DeltaTime();
    if (m_fSecondTimer >= 1.0f) {
        SecondUpdate();
        // Reset to zero rather than reduced by one second, so a frame of 3.4 seconds gives one
        // tick, not three. Tick work must therefore measure time by the server clock and not by
        // counting ticks.
        m_fSecondTimer = 0;
    }
}

void LobbyScene_Controller::SecondUpdate() {
    CharacterSlotCheck();
    CreateTimeCheck();
    AutoExploreReturnEndCheck();
    LobbyAlarmSteps* steps = Seam::Find<LobbyAlarmSteps>("the tick's steps");
    if (steps) steps->SpecialProductCheck();
    // Wishes are held back while a tutorial runs; the product check above is not.
    if (steps && !TutorialRuns()) steps->DesireTimeCheck();
}

// Works out what each citizen has gained in its room so far. The gain is recomputed from the
// slot's start time rather than added up, so late or skipped ticks lose nothing.
void LobbyScene_Controller::CharacterSlotCheck() {
    const RoomManager& rooms = RoomManager::GetInst();
    const GlobalManager& globals = GlobalManager::GetInst();
    for (const auto& ref : m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* figure = ref.Get();
        if (!figure) continue;
        // Runs for each living figure, before the checks that drop citizens without a running
        // slot.
        figure->UpdateState();
        const auto& citizen = figure->m_pCharacterOwn;
        if (!citizen || !citizen->m_isSlotStart) continue;
        const auto floor = rooms.GetIsCharacterFloorData(citizen->m_iId);
        const RoomManager::RoomsData* room = floor ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (!room) continue;
        const std::int64_t elapsed = static_cast<std::int64_t>(SubUtill::GetServerTime()) - citizen->m_iSlotStartTime;
        if (room->m_iType == RoomManager::kTypeGold) {
            const std::int64_t bySecond = globals.GetConstValue_Int("EXP_UP_BY_SECOND");
            std::int64_t per = globals.GetConstValue_Int("EXP_UP_VALUE");
            // A matching job raises the gain per period, not the total.
            if (citizen->m_pData && room->m_iRelationJobId == citizen->m_pData->m_iJobId) per += room->m_iPlusExp;
            // The division comes first so that only whole periods pay. With a period of 10
            // seconds, a base of 5 and a bonus of 2, 35 elapsed seconds give 3 * 7 = 21. The guard
            // avoids a division by zero and leaves the former value standing.
            if (bySecond > 0) citizen->m_iPlusExp = static_cast<std::int32_t>((elapsed / bySecond) * per);
        } else if (room->m_iType == RoomManager::kTypeLiving) {
            const std::int64_t bySecond = globals.GetConstValue_Int("HP_ONE_CURE_BY_SECOND");
            // One point per whole period: at 60 seconds each, 150 elapsed seconds give 2.
            if (bySecond > 0) citizen->m_iPlusHp = static_cast<std::int32_t>(elapsed / bySecond);
        }
    }
}

// Puts the button into one of two looks: a text in RemainTime, or the gold amount in Create. Each
// path sets both children, so nothing from the previous tick stays visible.
void LobbyScene_Controller::CreateTimeCheck() {
    engine::GameObject* button = m_pCreateBtn.Get();
    if (!button) return;
    engine::GameObject* remainTime = Child(button, "RemainTime");
    engine::GameObject* create = Child(button, "Create");
    const RoomManager& rooms = RoomManager::GetInst();
    const auto showRemain = [&](const std::string& text) {
        SetShown(remainTime, true);
        SetShown(create, false);
        SetText(Child(button, "RemainTime/Label"), text);
    };
    // Tested before the countdown, so this text wins even while time remains.
    if (!rooms.isCreateRoomCheck()) {
        showRemain(LanguageManager::GetInst().GetText("CREATE_ROOM_NOT_EXIST"));
        return;
    }
    const std::int64_t remain = CreateGoldRemainTime();
    // Zero still counts as waiting; only a negative remainder brings up the gold amount.
    if (remain >= 0) {
        showRemain(SubUtill::GetStringTimeBySecond(static_cast<std::int32_t>(remain)));
        return;
    }
    SetShown(remainTime, false);
    SetShown(create, true);
    std::int64_t sum = 0;
    for (const auto& floor : rooms.m_lRoomFloorData) {
        // Locked floors and floors without room data yield null and add nothing to the sum.
        const RoomManager::RoomsData* room = floor && !floor->m_isLock ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (room && room->m_iType == RoomManager::kTypeGold) sum += rooms.GetProductionAmount(*floor);
    }
    const auto event = BonusEventManager::Instance()->FindEventItem(BonusEventType::PRODUCTION_COIN);
    // The colour is set on each pass, so the label returns to white once the event is over.
    const engine::ColorF color = SubUtill::GetColor(event ? ColorPreset::Yellow : ColorPreset::White);
    SetText(Child(button, "Create/Gold"), LobbyScene_RoomPanel::GoldText(sum, event ? &event->value : nullptr), &color);
}

void LobbyScene_Controller::AutoExploreReturnEndCheck() {
    // The flag is read once per pass. Clearing it below stops later ticks from repeating the
    // request, while this pass still goes through the remaining themes.
    if (!m_isAutoExploreReturnEndCheck) return;
    const std::int64_t now = SubUtill::GetServerTime();
    for (const auto& theme : MapManager::GetInst().m_lThemaDataList) {
        if (!theme || theme->m_iAECharacterSrl == 0 || theme->m_iAECharacterState != 2) continue;
        // The completion second itself doesn't count yet; the return is asked for once the clock
        // has passed it.
        if (theme->m_iAERetrunCompleteTs >= now) continue;
        m_isAutoExploreReturnEndCheck = false;
        if (LobbyHubRequests* requests = Seam::Find<LobbyHubRequests>("AutoExploreReturnEnd"))
            requests->AutoExploreReturnEnd(theme->m_iAECharacterSrl, theme->m_iId);
    }
}

// ---- Back key: the dialogs took it when one was open; exactly one step of the chain below ----

void LobbyScene_Controller::OnBackKey() {
    using P = HubPanel;
    // The first open panel of the list takes the key: its own back step, or its close.
    const auto first = [this](std::initializer_list<P> panels) {
        // Order in the list is priority: one panel at most is handled per call, and true tells the
        // caller that the key is used up.
        for (const P panel : panels) {
            if (!IsHubPanelOpen(panel)) continue;
            if (LobbyHubPanel* owner = HubOwner(panel))
                owner->BackKey(panel);
            else
                CloseHubPanel(panel);
            return true;
        }
        return false;
    };
    // The order of the checks from here on decides which panel reacts when several are open, so a
    // new panel has to be placed before whatever it can cover.
    if (m_pMarketPanel.Get() || IsHubPanelOpen(P::Market)) return CloseMarketPanel();
    RewardResultOpener* reveal = SceneController::Find<RewardResultOpener>();
    if (m_pRewardResultPanel.Get() || (reveal && reveal->IsRewardResultOpen())) {
        // The key moves the reveal on instead of closing it. It is used up even when no opener is
        // found, so nothing beneath the reveal reacts.
        if (reveal) reveal->UpdateRewardResult();
        return;
    }
    if (first({P::MapSelect})) return;
    if (IsHubPanelOpen(P::OccupationSelect)) {
        // The reward view inside the panel goes first; the panel itself takes a second press.
        if (Active(m_pOccupationRewardBack)) return OccupationRewardClose();
        return CloseHubPanel(P::OccupationSelect);
    }
    if (first({P::ProductItemResult, P::ItemRecipeGet})) return;
    if (Active(m_pRoomPanel)) {
        LobbyScene_RoomPanel* panel = RoomPanel();
        // The gold info lies within the room panel, so it closes alone and the room stays open.
        if (panel && panel->IsProductGoldInfoOpen()) return panel->CloseProductGoldInfo();
        return CloseRoomPanel();
    }
    if (first({P::ChallengeItemCondition, P::CitizenList, P::MutationList, P::ItemExplain, P::CustomizeCharacter,
               P::CharacterExplain, P::UnLockRoom, P::CitizenInfo, P::Mission, P::DailyReward, P::ItemList,
               P::ExploreReturn}))
        return;
    if (Active(m_pDecomposeItemListPanel)) return CloseDecomposeItemListPanel();
    if (first({P::EquipItemList})) return;
    if (Active(m_pItemRecipeListPanel)) return CloseItemRecipeListPanel();
    if (const engine::GameObject* field = engine::GameObject::Find(LobbyBattleField::kObjectName)) {
        LobbyBattleField* raid = field->GetComponent<LobbyBattleField>();
        // The raid takes the key only if it reports true; otherwise the chain goes on.
        if (raid && raid->CloseAllPanel()) return;
    }
    if (first({P::PvP, P::PvPReward})) return;
    if (first({P::StorageList, P::Collection, P::BoxRewardInfo, P::Setting})) return;
    if (Active(m_pPromoCodeInputPanel)) return ClosePromoCodeInputPanel();
    if (Active(m_pCreditsPanel)) return CloseCreditsPanel();
    if (first({P::GuideList, P::Guide})) return;
    // Steps back to the selection instead of leaving both panels closed.
    if (IsHubPanelOpen(P::OccupationInfo)) {
        CloseHubPanel(P::OccupationInfo);
        return OpenHubPanel(P::OccupationSelect);
    }
    if (first({P::OccupationCitizenList, P::Language, P::MappingRegist, P::MappingLogin, P::TotalRank, P::BanishPoint,
               P::AutoExplore, P::AutoExploreList, P::AutoExploreCitizenList, P::ChallengeCitizenList,
               P::CollectionEvent, P::CollectionReward, P::InfinityClearUser, P::RewardCheck, P::InfinityPvP,
               P::InfinityShelter, P::Workshop, P::MonsterDefence}))
        return;
    if (IsHubPanelOpen(P::BattleResult)) return;  // its result is read to the end
    const MonsterDefenceManager* defence = MonsterDefenceManager::Existing();
    // During a running defence the key leads to the give-up step, and the return keeps the exit
    // question below from appearing.
    if (defence && defence->isPlaying) {
        Seam::Call<LobbySceneSteps>("OpenMonsterDefenceGiveUp", [](LobbySceneSteps& s) { s.OpenMonsterDefenceGiveUp(); });
        return;
    }
    // Reached only when nothing above took the key.
    OpenOkCancelPanel(LanguageManager::GetInst().GetText("EXIT"), UI_OkCancel::State::Exit, true, nullptr);
}
