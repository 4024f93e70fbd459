// The lobby driver's panel hub: the slide-in, the Open and Close pairs of the lobby panels (the
// room panel, the recipe and break-down lists, the promotion code and the credits here; the
// panels of higher folders through their LobbyHubPanel parts), and the menu buttons.
#include <algorithm>
#include <optional>
#include <string>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyHubRequests.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_UnlockFloorPanel.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/LobbySceneSteps.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"
#include "model/StorageManager.h"
#include "model/TutorialManager.h"
#include "platform/Services.h"
#include "shell/SoundManager.h"

namespace {

using Id = LobbyHubPanel::Id;

// Opens and closes the lobby's panels and wires the menu buttons to them. A panel id leads to a
// scene object through HubObject and to the part that runs it through HubOwner; where no part
// claims the id, a placeholder card is shown instead. The generic pairs OpenHubPanel and
// CloseHubPanel pass control to that part, while the recipe, break-down, promotion code and
// credits panels are switched directly here. They share one dimmer, m_pBlackBG, and the slide-in
// must be started before a panel is made active. BindButtons has to run before HideUnbuiltButtons,
// which relies on the list of buttons it records.
constexpr int kMarketGold = 4, kMarketRuby = 3, kMarketSpecial = -1, kMarketNone = 0;
constexpr int kAutoExploreFromMap = 4, kAutoExploreFromList = 5;
constexpr int kCitizenListAllShow = 2, kCitizenListPvP = 8;
constexpr int kOccupationCitizenNormal = 0;
constexpr int kInventoryNormalType = 2;
constexpr int kInventoryDecompose = 4;  // LobbyScene_ItemListContent's state
constexpr int kBanishMenu = 4;

// No tutorial manager counts as no running tutorial. A true result also proves that Existing() is
// not null, which OpenMapSelectPanel relies on.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlaySound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// The handler is looked up by the name of the request. The callers test the result, so a button
// whose request has no handler does nothing.
LobbyHubRequests* Requests(std::string_view api) { return Seam::Find<LobbyHubRequests>(api); }

// The automatic expeditions running, in theme order.
std::vector<MapManager::AutoExploreInfo> RunningExpeditions() {
    // A theme counts as running when its m_iAECharacterSrl is not 0; each entry pairs that value
    // with the theme's id.
    std::vector<MapManager::AutoExploreInfo> list;
    for (const auto& theme : MapManager::GetInst().m_lThemaDataList) {
        if (theme && theme->m_iAECharacterSrl != 0) list.push_back({theme->m_iAECharacterSrl, theme->m_iId});
    }
    return list;
}

// The promotion panel's code field "PromoCode", at whatever depth its layout puts it.
engine::UiInput* PromoCodeField(const engine::GameObject* panel) {
    if (!panel) return nullptr;
    // The panel may hold other input fields, so the name decides, and the first match wins.
    for (engine::UiInput* input : panel->GetComponentsInChildren<engine::UiInput>(true))
        if (input->Owner()->Name() == "PromoCode") return input;
    return nullptr;
}

// Takes the name of a constant that holds a map id, not the id itself. A map that is not found
// counts as not cleared.
bool MapCleared(std::string_view constant) {
    const auto map = MapManager::GetInst().GetMapData(GlobalManager::GetInst().GetConstValue_Int(constant));
    return map && map->m_isClear;
}

}  // namespace

// ---- Slide-in and the generic pairs ----

void LobbyScene_Controller::OpenPanelAnimation(engine::GameObject* panel, bool isBlackBG) {
    // The dimmer comes on before the checks, so it is shown even when the panel is null or already
    // open.
    if (isBlackBG) SetShown(m_pBlackBG.Get(), true);
    // An open panel stays where it is instead of sliding in again. For the same reason callers
    // must start the slide before they activate the panel; the other way round it would never
    // move.
    if (!panel || panel->ActiveSelf()) return;
    engine::Transform* transform = engine::Transform::Of(panel);
    // Only the position is handled here: the panel is still inactive and the caller, or the
    // panel's owner, has to show it.
    transform->SetLocalPosition({0, kSlideFromY, 0});
    engine::Tweens::MoveLocalY(transform, kSlideToY, kSlideTime).SetEase(engine::Ease::OutQuad).SetLink(panel);
}

const LobbyScene_Controller::Object& LobbyScene_Controller::HubObject(HubPanel panel) const {
    switch (panel) {
        case Id::Mission: return m_pMissionPanel;
        case Id::DailyReward: return m_pDailyRewardPanel;
        case Id::MapSelect: return m_pMapSelectPanel;
        case Id::CitizenList: return m_pCitizenListPanel;
        case Id::MutationList: return m_pMutationListPanel;
        case Id::CitizenInfo: return m_pCitizenInfoPanel;
        case Id::UnLockRoom: return m_pUnLockRoomPanel;
        case Id::ItemList: return m_pItemListPanel;
        case Id::ExploreReturn: return m_pExploreReturnPanel;
        case Id::EquipItemList: return m_pEquipItemListPanel;
        case Id::StorageList: return m_pStorageListPanel;
        case Id::BoxRewardInfo: return m_pBoxRewardInfoPanel;
        case Id::Collection: return m_pCollectionPanel;
        case Id::Setting: return m_pSettingPanel;
        case Id::ProductItemResult: return m_pProductItemResultPanel;
        case Id::ItemRecipeGet: return m_pItemRecipeGetPanel;
        case Id::GuideList: return m_pGuideListPanel;
        case Id::Guide: return m_pGuidePanel;
        case Id::Language: return m_pLanguagePanel;
        case Id::OccupationSelect: return m_pOccupationSelectPanel;
        case Id::OccupationInfo: return m_pOccupationInfoPanel;
        case Id::OccupationCitizenList: return m_pOccupationCitizenListPanel;
        case Id::TotalRank: return m_pTotalRankPanel;
        case Id::MappingRegist: return m_pMappingRegistPanel;
        case Id::MappingLogin: return m_pMappingLoginPanel;
        case Id::BanishPoint: return m_pBanishPointPanel;
        case Id::AutoExplore: return m_pAutoExplorePanel;
        case Id::AutoExploreList: return m_pAutoExploreListPanel;
        case Id::AutoExploreCitizenList: return m_pAutoExploreCitizenListPanel;
        case Id::NationSelect: return m_pNationSelectPanel;
        case Id::ChallengeCitizenList: return challengeCitizenListPanel;
        case Id::Workshop: return m_pWorkshopPanel;
        // The market has no lasting panel of its own, so the placeholder object stands in while
        // m_pMarketPanel is empty. Opening and closing without an owner then work on the same
        // object.
        case Id::Market: return m_pMarketPanel.Get() ? m_pMarketPanel : marketPlaceholder;
        case Id::RewardResult: return m_pRewardResultPanel;
        case Id::ItemExplain: return itemExplainPanel;
        case Id::ChallengeItemCondition: return challengeItemConditionPanel;
        case Id::CustomizeCharacter: return customizeCharacterPanel;
        case Id::CharacterExplain: return characterExplainPanel;
        case Id::CollectionEvent: return collectionEventPanel;
        case Id::CollectionReward: return collectionRewardPanel;
        case Id::InfinityShelter: return infinityShelterPanel;
        case Id::RewardCheck: return rewardCheckPanel;
        case Id::InfinityPvP: return infinityPvPPanel;
        case Id::InfinityClearUser: return infinityClearUserPanel;
        case Id::MonsterDefence: return monsterDefencePanel;
        case Id::BattleResult: return battleResultPanel;
        case Id::PvP: return pvpPanel;
        case Id::PvPReward: return pvpRewardPanel;
        case Id::ItemRecipeList: return m_pItemRecipeListPanel;
        case Id::DecomposeItemList: return m_pDecomposeItemListPanel;
    }
    // Reached only by a value outside the cases above. The switch has no default, which lets a
    // compiler warn when a new id is not handled.
    return m_pMissionPanel;
}

// Asks the parts on the lobby's own object in component order; the first that claims the id gets
// it. Null is a normal answer and sends the callers to the placeholder.
LobbyHubPanel* LobbyScene_Controller::HubOwner(HubPanel panel) const {
    for (LobbyHubPanel* part : Owner()->GetComponents<LobbyHubPanel>()) {
        if (part->OwnsPanel(panel)) return part;
    }
    return nullptr;
}

// The active flag of the object is the only record of an open panel, so a missing object counts as
// closed.
bool LobbyScene_Controller::IsHubPanelOpen(HubPanel panel) const {
    const engine::GameObject* object = HubObject(panel).Get();
    return object && object->ActiveSelf();
}

void LobbyScene_Controller::ShowPlaceholder(HubPanel panel) {
    engine::Log::Info("lobby panel " + std::to_string(static_cast<int>(panel)) + ": a placeholder");
    engine::GameObject* object = HubObject(panel).Get();
    if (!object) return;
    // Its card, made once: the panel is not open yet, and OK closes it.
    if (!object->FindChild(kPlaceholderName)) {
        if (engine::GameObject* card = engine::UiTemplates::Instantiate(kPlaceholderLayout, object)) {
            card->SetName(kPlaceholderName);
            // The button is optional: a card without a CloseBtn is still shown, only without a way
            // to close it from the card.
            if (auto* ok = card->FindChild("CloseBtn") ? card->FindChild("CloseBtn")->GetComponent<engine::UiButton>() : nullptr) {
                // The click handler is stored in the button, so it holds the lobby weakly and does
                // nothing once the lobby is gone.
                engine::WeakRef<LobbyScene_Controller> self(this);
                ok->SetOnClick([self, panel] {
                    if (LobbyScene_Controller* lobby = self.Get()) lobby->CloseHubPanel(panel);
                });
            }
        }
    }
    SetShown(object, true);
}

// Null when the holder, its named child or the component is absent; opening and closing then go on
// to the generic owner or the placeholder.
LobbyScene_UnlockFloorPanel* LobbyScene_Controller::UnlockFloorPanel() const {
    const engine::GameObject* holder = m_pUnLockRoomPanel.Get();
    const engine::GameObject* panel = holder ? holder->FindChild(LobbyScene_UnlockFloorPanel::kObjectName) : nullptr;
    return panel ? panel->GetComponent<LobbyScene_UnlockFloorPanel>() : nullptr;
}

void LobbyScene_Controller::OpenHubPanel(HubPanel panel, const HubArgs& args) {
    // Must come before the owner opens the panel, since the slide is skipped for a panel that is
    // already active.
    OpenPanelAnimation(HubObject(panel).Get(), true);
    // The floor unlock panel is the lobby's own.
    if (LobbyScene_UnlockFloorPanel* unlock = panel == HubPanel::UnLockRoom ? UnlockFloorPanel() : nullptr)
        return unlock->OpenPanel();
    // From here on the owner is in charge of showing the panel; this method activates nothing
    // itself.
    if (LobbyHubPanel* owner = HubOwner(panel))
        owner->OpenPanel(panel, args);
    else
        ShowPlaceholder(panel);
}

// Same as OpenHubPanel but without the slide-in and without the special case for the floor unlock
// panel.
void LobbyScene_Controller::ShowHubPanel(HubPanel panel, const HubArgs& args) {
    SetShown(m_pBlackBG.Get(), true);
    if (LobbyHubPanel* owner = HubOwner(panel))
        owner->OpenPanel(panel, args);
    else
        ShowPlaceholder(panel);
}

// Redraws through the owner only. It neither shows the panel nor touches the dimmer, and an id
// without an owner just leaves a log line.
void LobbyScene_Controller::RefreshHubPanel(HubPanel panel, const HubArgs& args) {
    if (LobbyHubPanel* owner = HubOwner(panel)) return owner->Refresh(panel, args);
    engine::Log::Info("lobby panel " + std::to_string(static_cast<int>(panel)) + ": a placeholder, nothing to redraw");
}

// Asks in the same order as OpenHubPanel, so a panel is closed by whoever opened it.
void LobbyScene_Controller::CloseHubPanel(HubPanel panel) {
    if (LobbyScene_UnlockFloorPanel* unlock = panel == HubPanel::UnLockRoom ? UnlockFloorPanel() : nullptr)
        return unlock->ClosePanel();
    if (LobbyHubPanel* owner = HubOwner(panel)) return owner->ClosePanel(panel);
    // Only panels without an owner get here. An owner's ClosePanel replaces these two lines,
    // including the switching off of the dimmer.
    SetShown(HubObject(panel).Get(), false);
    SetShown(m_pBlackBG.Get(), false);
}

// ---- The room panel and the lobby's own lists ----

LobbyScene_RoomPanel* LobbyScene_Controller::RoomPanel() const {
    const engine::GameObject* object = m_pRoomPanel.Get();
    return object ? object->GetComponent<LobbyScene_RoomPanel>() : nullptr;
}

void LobbyScene_Controller::OpenRoomPanel(int state) {
    LobbyScene_RoomPanel* panel = RoomPanel();
    // Checked before the slide-in, because OpenPanelAnimation would turn on the dimmer even with
    // no panel to show over it.
    if (!panel) return engine::Log::Warning("the lobby has no room panel");
    OpenPanelAnimation(m_pRoomPanel.Get(), true);
    panel->OpenPanel(static_cast<LobbyScene_RoomPanel::PanelState>(state));
}

void LobbyScene_Controller::CloseRoomPanel() {
    if (LobbyScene_RoomPanel* panel = RoomPanel()) panel->ClosePanel();
}

void LobbyScene_Controller::CloseMutationListPanel() { CloseHubPanel(Id::MutationList); }
void LobbyScene_Controller::CloseCitizenListPanel() { CloseHubPanel(Id::CitizenList); }
void LobbyScene_Controller::CloseCitizenInfoPanel() { CloseHubPanel(Id::CitizenInfo); }
void LobbyScene_Controller::CloseUnLockRoomPanel() { CloseHubPanel(Id::UnLockRoom); }
void LobbyScene_Controller::OpenProductItemResultPanel(std::int32_t itemId) {
    OpenHubPanel(Id::ProductItemResult, {.id = itemId});
}
void LobbyScene_Controller::OpenStorageListPanel() { OpenHubPanel(Id::StorageList); }
void LobbyScene_Controller::OpenGuideListPanel(int state) { OpenHubPanel(Id::GuideList, {.state = state}); }
void LobbyScene_Controller::OpenBoxRewardInfoPanel(int state) { OpenHubPanel(Id::BoxRewardInfo, {.state = state}); }
void LobbyScene_Controller::OpenExploreFindListPanel(bool isTopUp, int type, int state) {
    OpenHubPanel(Id::ExploreReturn, {.state = state, .flag = isTopUp, .type = type});
}
// Opens the loot panel again in the state its owner last reported. A negative state, or no owner,
// becomes 0.
void LobbyScene_Controller::ReopenExploreFindListPanel() {
    constexpr int kNormal = 2;  // the loot panel's Type
    const LobbyHubPanel* loot = HubOwner(Id::ExploreReturn);
    OpenExploreFindListPanel(false, kNormal, loot ? std::max(0, loot->PanelState(Id::ExploreReturn)) : 0);
}
void LobbyScene_Controller::OpenCitizenInfoPanel(int state) { OpenHubPanel(Id::CitizenInfo, {.state = state}); }
// Packs the typed arguments into the generic HubArgs as plain integers; the owner of the item list
// has to read them back in the same meaning.
void LobbyScene_Controller::OpenItemListPanel(bool isFirstOpen, InventoryType type, InventoryState state) {
    OpenHubPanel(Id::ItemList, {.state = static_cast<int>(state), .flag = isFirstOpen, .type = static_cast<int>(type)});
}
void LobbyScene_Controller::OpenInventoryPanel() { OpenItemListPanel(true, InventoryType::Normal, InventoryState::Normal); }
void LobbyScene_Controller::OpenMutationListPanel(bool isFirstOpen, int state) {
    OpenHubPanel(Id::MutationList, {.state = state, .flag = isFirstOpen});
}
void LobbyScene_Controller::OpenCitizenListPanel(bool isFirstOpen, int state) {
    OpenHubPanel(Id::CitizenList, {.state = state, .flag = isFirstOpen});
}

void LobbyScene_Controller::OpenMapSelectPanel() {
    OpenHubPanel(Id::MapSelect);
    // The step is advanced after the panel has been opened, so the next step starts with the map
    // selection already requested.
    if (TutorialRuns()) TutorialManager::Existing()->NextStep();
}

void LobbyScene_Controller::OpenAutoExploreListPanel() { OpenHubPanel(Id::AutoExploreList); }

void LobbyScene_Controller::OpenItemRecipeList(bool isProduct) {
    engine::GameObject* panel = m_pItemRecipeListPanel.Get();
    // The slide is set up while the panel is still inactive; the next line shows it.
    OpenPanelAnimation(panel, true);
    SetShown(panel, true);
    engine::Settings::SetInt("NewRecipe", 0);
    engine::GameObject* table = m_pItemRecipeListTable.Get();
    if (table) {
        // A copy of the child list, because DestroyImmediate takes rows out of the table while the
        // loop runs.
        const std::vector<engine::GameObject*> rows = table->Children();
        for (engine::GameObject* row : rows) engine::GameObject::DestroyImmediate(row);
    }
    int added = 0;
    // The rows are drawn by the part that owns the list. Without it the table stays empty, but the
    // panel still opens.
    LobbyHubPanel* rows = HubOwner(Id::ItemRecipeList);
    for (const auto& recipe : ItemManager::GetInst().m_lItemRecipeDataList) {
        if (!recipe || recipe->m_isLock) continue;
        // Counts unlocked recipes, not rows made, so the Empty mark depends on the data alone: two
        // unlocked recipes hide it even when no part can draw them.
        ++added;
        if (rows && table) rows->AddRow(Id::ItemRecipeList, table, {.flag = isProduct, .id = recipe->m_iId});
    }
    engine::GameObject* empty = panel ? panel->FindChild("Empty") : nullptr;
    SetShown(empty, added == 0);
    if (auto* label = empty && added == 0 ? empty->GetComponent<engine::UiLabel>() : nullptr) label->SetText(Text("RECIPE_EMPTY"));
    // Laid out after the last row is in, and only then scrolled to the start, as the scroll range
    // depends on the rows.
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* scroll = panel ? panel->GetComponentInChildren<engine::UiScrollView>() : nullptr) scroll->SetDragAmount(0, 0);
}

// Leads back to the room panel on its product state. The dimmer goes off here and comes on again
// in OpenRoomPanel if that panel exists.
void LobbyScene_Controller::CloseItemRecipeListPanel() {
    SetShown(m_pBlackBG.Get(), false);
    SetShown(m_pItemRecipeListPanel.Get(), false);
    OpenRoomPanel(static_cast<int>(LobbyScene_RoomPanel::PanelState::Product));
}

void LobbyScene_Controller::OpenDecomposeItemList(bool isFirst, bool isTopUp) {
    // The item list makes way for this panel; CloseDecomposeItemListPanel brings it back.
    SetShown(m_pItemListPanel.Get(), false);
    engine::GameObject* panel = m_pDecomposeItemListPanel.Get();
    OpenPanelAnimation(panel, true);
    SetShown(panel, true);
    const auto& items = InventoryManager::GetInst().m_lDecomposeItemList;
    // Only a first opening decides on the Empty mark; a later redraw leaves it as it is.
    if (isFirst) SetShown(panel ? panel->FindChild("Empty") : nullptr, items.empty());
    engine::GameObject* table = m_pDecomposeItemListTable.Get();
    if (table) {
        // Copied for the same reason as in OpenItemRecipeList: destroying a row changes the child
        // list.
        const std::vector<engine::GameObject*> rows = table->Children();
        for (engine::GameObject* row : rows) engine::GameObject::DestroyImmediate(row);
    }
    if (LobbyHubPanel* rows = HubOwner(Id::DecomposeItemList); rows && table) {
        for (const auto& item : items)
            if (item) rows->AddRow(Id::DecomposeItemList, table, {.state = kInventoryDecompose, .id = item->m_iSrl});
    }
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    // With isTopUp false the list keeps its scroll position, so a redraw does not throw the player
    // back to the top.
    if (auto* scroll = isTopUp && panel ? panel->GetComponentInChildren<engine::UiScrollView>() : nullptr) scroll->ResetPosition();
}

void LobbyScene_Controller::CloseDecomposeItemListPanel() {
    SetShown(m_pBlackBG.Get(), false);
    SetShown(m_pDecomposeItemListPanel.Get(), false);
    // The flag is written to the table data before the inventory opens again, so anything that
    // reads it during that opening sees the new value.
    for (const auto& item : InventoryManager::GetInst().m_lDecomposeItemList) {
        if (item && item->tableData) item->tableData->m_isCollect = true;
    }
    const LobbyHubPanel* inventory = HubOwner(Id::ItemList);
    // Restores the state the inventory's owner reports; a negative value or no owner gives 0. The
    // list is then opened with isFirstOpen false, as a return rather than a fresh opening.
    const int state = inventory ? std::max(0, inventory->PanelState(Id::ItemList)) : 0;
    OpenItemListPanel(false, static_cast<InventoryType>(kInventoryNormalType), static_cast<InventoryState>(state));
}

// ---- Openers with conditions of their own ----

void LobbyScene_Controller::OpenWorkshopPanel() {
    // Outside the player's view, or while a tutorial runs, the press is ignored without a message;
    // the uncleared map below does get one.
    if (SceneTransManager::GetInst().GetLobbyViewPoint() != SceneTransManager::ViewPoint::ePlayerView || TutorialRuns()) return;
    if (!MapCleared("WORKSHOP_UNLOCK_CLEAR_MAP_ID")) {
        OpenOkPanel(Text("WORKSHOP_UNLOCK_CONDI"), UI_Ok::State::Normal, false);
        return;
    }
    // A value of 1 asks for the guide once. It is set to 0 before anything opens, so the next
    // press goes on to the workshop itself.
    if (engine::Settings::GetInt("FirstWorkShop", 0) == 1) {
        engine::Settings::SetInt("FirstWorkShop", 0);
        // The focus is optional: without floor 1 or its guidePos child the guide still opens.
        if (Room* floor1 = GetRoomByNowFloor(1)) {
            if (engine::GameObject* pos = floor1->Owner()->FindChild("workshop/guidePos")) GuideFocusOff(engine::Transform::Of(pos));
        }
        // The workshop's guide instead of the workshop (its state 1).
        if (LobbyHubPanel* owner = HubOwner(Id::Workshop)) owner->OpenPanel(Id::Workshop, {.state = 1});
        return;
    }
    // Passing false keeps the dimmer off, unlike most of the other openers here.
    OpenPanelAnimation(m_pWorkshopPanel.Get(), false);
    if (LobbyHubPanel* owner = HubOwner(Id::Workshop))
        owner->OpenPanel(Id::Workshop, {.flag = true});
    else
        ShowPlaceholder(Id::Workshop);
}

void LobbyScene_Controller::OpenMarketPanel(int panelTap, int panelState) {
    // A fresh shop under m_pMarketBackPanel each time, made by its owner, over a backdrop of its own
    // (not the dimmer).
    const HubArgs args{.state = panelTap, .type = panelState};
    // No slide-in is started here, since the owner builds the shop itself.
    if (LobbyHubPanel* owner = HubOwner(Id::Market)) return owner->OpenPanel(Id::Market, args);
    ShowPlaceholder(Id::Market);
}

void LobbyScene_Controller::CloseMarketPanel() { CloseHubPanel(Id::Market); }

void LobbyScene_Controller::OpenPromoCodeInputPanel() {
    engine::GameObject* panel = m_pPromoCodeInputPanel.Get();
    OpenPanelAnimation(panel, true);
    SetShown(panel, true);
    // The field is emptied on each opening, so a code typed earlier does not come back.
    if (engine::UiInput* input = PromoCodeField(panel)) input->SetValue("");
}

void LobbyScene_Controller::ClosePromoCodeInputPanel() {
    SetShown(m_pBlackBG.Get(), false);
    SetShown(m_pPromoCodeInputPanel.Get(), false);
    // The promotion code is entered from the settings, so closing leads back there. The slide
    // turns the dimmer on again after it was switched off above.
    OpenHubPanel(Id::Setting);
}

void LobbyScene_Controller::PromoCodeOk() {
    const engine::UiInput* input = PromoCodeField(m_pPromoCodeInputPanel.Get());
    if (!input) return;
    const std::string code = input->Value();
    // The field may still hold its hint text as a value, so that text is treated like an empty
    // field and nothing is sent.
    if (code.empty() || code == Text("INPUT_PROMO_CODE")) return;
    if (LobbyHubRequests* requests = Requests("event/promoDhOpenWithTovik")) requests->PromoWithTovik(code);
}

void LobbyScene_Controller::OpenCreditsPanel() {
    OpenPanelAnimation(m_pCreditsPanel.Get(), true);
    SetShown(m_pCreditsPanel.Get(), true);
}

void LobbyScene_Controller::CloseCreditsPanel() {
    SetShown(m_pBlackBG.Get(), false);
    SetShown(m_pCreditsPanel.Get(), false);
    OpenHubPanel(Id::Setting);
}

// This panel is shown over a backdrop of the feedback panel, not over m_pBlackBG, so BlackBack is
// what has to be hidden with it.
void LobbyScene_Controller::OccupationRewardClose() {
    SetShown(m_pOccupationRewardBack.Get(), false);
    if (UI_FeedbackPanel* dialogs = FeedBackPanel()) SetShown(dialogs->Owner()->FindChild("BlackBack"), false);
}

void LobbyScene_Controller::OnClick_CharacterCustomizePopup(int sheetState) {
    OpenHubPanel(Id::CustomizeCharacter,
                 {.state = sheetState, .type = static_cast<int>(LobbyScene_WebRequest::CustomizeType::Random)});
}

// ---- Menu buttons ----

void LobbyScene_Controller::GoldPlus() {
    OpenMarketPanel(kMarketGold, kMarketNone);
    PlaySound("dh_button");
}

void LobbyScene_Controller::RubyPlus() {
    OpenMarketPanel(kMarketRuby, kMarketNone);
    PlaySound("dh_button");
}

void LobbyScene_Controller::OnClick_SpecialProduct() { OpenMarketPanel(kMarketSpecial, kMarketNone); }

void LobbyScene_Controller::OpenMapSelectBtn() {
    const auto running = RunningExpeditions();
    // With no expedition running there is nothing to update, so the map opens at once; a tutorial
    // also skips the request, since its next step follows from the opening.
    if (TutorialRuns() || running.empty()) return OpenMapSelectPanel();
    // Nothing opens here in this case. The last argument tells the handler that the press came
    // from the map button and not from the expedition list.
    if (LobbyHubRequests* requests = Requests("autoExplore/check")) requests->AutoExploreUpdate(running, kAutoExploreFromMap);
}

void LobbyScene_Controller::AutoExploreListBtn() {
    const auto running = RunningExpeditions();
    // Unlike the map button, this one does not look at the tutorial: only running expeditions send
    // it through the request.
    if (running.empty()) return OpenAutoExploreListPanel();
    if (LobbyHubRequests* requests = Requests("autoExplore/check")) requests->AutoExploreUpdate(running, kAutoExploreFromList);
}

void LobbyScene_Controller::OpenOccupationPanelBtn() { OpenOccupationGated(Id::OccupationSelect, 0); }

void LobbyScene_Controller::OpenOccupationCitizenListPanelBtn() {
    OpenOccupationGated(Id::OccupationCitizenList, kOccupationCitizenNormal);
}

void LobbyScene_Controller::OpenOccupationGated(HubPanel panel, int state) {
    const std::int32_t mapId = GlobalManager::GetInst().GetConstValue_Int("INVASION_UNLOCK_MAP_ID");
    const auto map = MapManager::GetInst().GetMapData(mapId);
    // It is enough that the map is unlocked; unlike for the workshop, it need not be cleared. A
    // map that is not found counts as locked.
    if (map && !map->m_isLock) return OpenHubPanel(panel, {.state = state});
    // The inner text is the map's name, put into the warning: for map id 12 the key is MAP_12.
    OpenOkPanel(Text("INVASION_UNLOCK_WARNING", Text("MAP_" + std::to_string(mapId))), UI_Ok::State::Normal, false);
}

void LobbyScene_Controller::GetStorage() {
    const StorageManager& storage = StorageManager::GetInst();
    if (storage.m_iNowStorageCount == 0) return;
    // Equal counts mean that nothing has changed, so the list opens without a request. With 3 old
    // and 3 now it opens at once; with 3 old and 5 now the request is sent instead.
    if (storage.m_iOldStorageCount == storage.m_iNowStorageCount) return OpenStorageListPanel();
    if (LobbyHubRequests* requests = Requests("post/gets")) requests->StorageGet();
}

void LobbyScene_Controller::CitizenAllShowBtn() {
    if (IsHubPanelOpen(Id::CitizenList)) {
        // While the list is open in its PvP state the press is ignored, so it cannot turn that
        // list into the plain one.
        if (LobbyHubPanel* owner = HubOwner(Id::CitizenList); owner && owner->PanelState(Id::CitizenList) == kCitizenListPvP)
            return;
    }
    OpenCitizenListPanel(true, kCitizenListAllShow);
}

void LobbyScene_Controller::TutorialSkip() {
    // A player who has already cleared the tutorial only ends the running one locally; otherwise
    // the clearing goes out as a request.
    if (PlayerManager::GetInst().m_isClearTutorial) {
        if (TutorialManager* tutorial = TutorialManager::Existing()) tutorial->SkipTutorial();
        return;
    }
    LobbyScene_WebRequest::ClearTutorial(true, true);
}

void LobbyScene_Controller::OpenMissionBtn() { OpenHubPanel(Id::Mission, {.flag = true}); }

void LobbyScene_Controller::OpenSettingBtn() { OpenHubPanel(Id::Setting); }

void LobbyScene_Controller::ShowAchievement() {
    platform::GameServices& games = platform::Services::Games();
    // Without a sign-in the press has no effect; no login is started from here.
    if (games.IsSignedIn()) games.ShowAchievementsUI();
}

void LobbyScene_Controller::ShowLeaderboard() {
    platform::GameServices& games = platform::Services::Games();
    if (games.IsSignedIn()) games.ShowLeaderboardUI();
}

void LobbyScene_Controller::OnClick_InfinityTower() {
    // Only sends the request. The panel that BindButtons ties to this button is not opened by this
    // method.
    if (LobbyHubRequests* requests = Requests("infinityExplore/getInfinityRank")) requests->GetInfinityShelterInfo();
}

// Uses ShowHubPanel, so the panel appears over the dimmer without sliding in.
void LobbyScene_Controller::OnClick_MonsterDefence() { ShowHubPanel(Id::MonsterDefence); }

void LobbyScene_Controller::OnClick_OpenCollection() { ShowHubPanel(Id::CollectionEvent); }

void LobbyScene_Controller::OnClick_CollectionReward() { ShowHubPanel(Id::CollectionReward); }

void LobbyScene_Controller::OpenColletionPanel() { OpenHubPanel(Id::Collection); }

void LobbyScene_Controller::OpenMenuBanishPointPanel() { OpenHubPanel(Id::BanishPoint, {.state = kBanishMenu}); }

void LobbyScene_Controller::OnClick_MonsterDefenceGiveUp() {
    // The step belongs to another layer and is reached by its name through the seam, which keeps
    // this code free of a direct call into it.
    Seam::Call<LobbySceneSteps>("OpenMonsterDefenceGiveUp", [](LobbySceneSteps& s) { s.OpenMonsterDefenceGiveUp(); });
}

#ifdef DH_TEST_HOOKS
void LobbyScene_Controller::OnClick_TEST() { platform::Services::Ads().ShowMediationDebugger(); }
#endif

// ---- The lobby's buttons ----

void LobbyScene_Controller::BindButtons() {
    engine::Transform* basic = m_pBasicPanel.Get();
    if (!basic) return;
    // Wires one button by its path under the basic panel. A path without a button is skipped
    // silently, so a layout may leave buttons out. The optional id names the panel the button
    // leads to.
    const auto bind = [this, basic](std::string_view path, void (LobbyScene_Controller::*handler)(),
                                    std::optional<HubPanel> opens = std::nullopt) {
        engine::GameObject* object = basic->Owner()->FindChild(path);
        auto* button = object ? object->GetComponent<engine::UiButton>() : nullptr;
        if (!button) return;
        engine::WeakRef<LobbyScene_Controller> self(this);
        button->SetOnClick([self, handler] {
            if (LobbyScene_Controller* lobby = self.Get()) (lobby->*handler)();
        });
        // Only buttons that were found and that name a panel are recorded. Gold, Ruby or CreateBtn
        // name none, so HideUnbuiltButtons never hides them.
        if (opens) m_lPanelButtons.emplace_back(Object(object), *opens);
    };
    bind("TopMenu/Gold", &LobbyScene_Controller::GoldPlus);
    bind("TopMenu/Ruby", &LobbyScene_Controller::RubyPlus);
    bind("TopMenu/SpecialProduct", &LobbyScene_Controller::OnClick_SpecialProduct, Id::Market);
    bind("TopMenu/StorageBtn", &LobbyScene_Controller::GetStorage, Id::StorageList);
    bind("TopMenu/CitizenTouchAbleBtn", &LobbyScene_Controller::CitizenTouchAbleBtn);
    bind("TopMenu/InfinityTower", &LobbyScene_Controller::OnClick_InfinityTower, Id::InfinityShelter);
    bind("TopMenu/OccupationBtn", &LobbyScene_Controller::OpenOccupationPanelBtn, Id::OccupationSelect);
    bind("TopMenu/OccupationCitizenBtn", &LobbyScene_Controller::OpenOccupationCitizenListPanelBtn, Id::OccupationCitizenList);
    bind("TopMenu/CitizenCount", &LobbyScene_Controller::CitizenAllShowBtn);
    bind("TopMenu/MonsterDefence", &LobbyScene_Controller::OnClick_MonsterDefence, Id::MonsterDefence);
    bind("TopMenu/CollectionEventButton", &LobbyScene_Controller::OnClick_OpenCollection, Id::CollectionEvent);
    bind("BelowMenus/MenuGrid/MapSelectBtn", &LobbyScene_Controller::OpenMapSelectBtn, Id::MapSelect);
    bind("BelowMenus/MenuGrid/TotalRankBtn", &LobbyScene_Controller::MenuLeaderBoardRankBtn, Id::TotalRank);
    bind("BelowMenus/MenuGrid/MissionBtn", &LobbyScene_Controller::OpenMissionBtn, Id::Mission);
    bind("BelowMenus/MenuGrid/SettingBtn", &LobbyScene_Controller::OpenSettingBtn, Id::Setting);
    bind("BelowMenus/MenuGrid/AutoExploreBtn", &LobbyScene_Controller::AutoExploreListBtn, Id::AutoExploreList);
    bind("BelowMenus/MenuGrid/InventoryBtn", &LobbyScene_Controller::OpenInventoryPanel, Id::ItemList);
    // Both panels are run by the lobby itself and have no owner to close them, so their close
    // buttons are wired here and not by a part.
    bind("DecomposeItemListPanel/CloseBtn", &LobbyScene_Controller::CloseDecomposeItemListPanel);
    bind("ItemRecipeListPanel/CloseBtn", &LobbyScene_Controller::CloseItemRecipeListPanel);
    bind("BelowMenus/MenuPopupBtn", &LobbyScene_Controller::MenuShowToggle);
    bind("BelowMenus/SubMenuGrid/BanishPointBtn", &LobbyScene_Controller::OpenMenuBanishPointPanel, Id::BanishPoint);
    bind("BelowMenus/SubMenuGrid/CollectionBtn", &LobbyScene_Controller::OpenColletionPanel, Id::Collection);
    bind("BelowMenus/SubMenuGrid/CollectionRewardBtn", &LobbyScene_Controller::OnClick_CollectionReward, Id::CollectionReward);
    bind("CreateBtn", &LobbyScene_Controller::CreateGold);
    bind("MonsterDefenceGiveUpButton", &LobbyScene_Controller::OnClick_MonsterDefenceGiveUp);
    engine::GameObject* test = basic->Owner()->FindChild("TestBtn");
#ifdef DH_TEST_HOOKS
    bind("TestBtn", &LobbyScene_Controller::OnClick_TEST);
#else
    if (test) engine::GameObject::DestroyImmediate(test);  // no test hooks in a player's build
#endif
    (void)test;
}

// Collects the recorded buttons whose panel no part claims. It has to run after BindButtons and
// after the parts are on the lobby's object, or buttons of working panels would be hidden. The
// list is rebuilt on each call, but a button hidden earlier is not shown again here.
void LobbyScene_Controller::HideUnbuiltButtons() {
    m_lUnbuiltButtons.clear();
    for (const auto& [button, panel] : m_lPanelButtons) {
        if (button.Get() && !HubOwner(panel)) m_lUnbuiltButtons.push_back(button);
    }
    // Applied at once, so the buttons do not stay visible until the next regular call.
    LateUpdate();
}

// Hides the buttons again on each call, because other code may switch a menu button back on. The
// active check avoids needless writes, and buttons destroyed since then are skipped.
void LobbyScene_Controller::LateUpdate() {
    for (const Object& button : m_lUnbuiltButtons) {
        if (engine::GameObject* object = button.Get(); object && object->ActiveSelf()) object->SetActive(false);
    }
}
