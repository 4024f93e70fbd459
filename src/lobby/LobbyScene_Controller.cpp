/*
 * Builds the lobby scene and runs its start: floor stack, background, citizens' figures, elevator,
 * menu counters and panels. RegisterScene hands Build to the scene manager; Build makes the
 * layouts and then the driver, whose Awake finds the parts by path and whose Start fills them.
 * Start goes from floors to figures to elevator, because figures live in floor views. The stack
 * code keeps a running y position and a list of placed heights, and the camera limits are derived
 * from those heights. Later refreshes look views up by floor id or display floor, and figures by
 * citizen id.
 */
#include "lobby/WorkshopSteps.h"
#include "lobby/LobbyScene_Controller.h"

#include <algorithm>
#include <numeric>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/SceneParts.h"
#include "data/SubUtill.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ObjectPools.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyAdRewards.h"
#include "lobby/LobbyBattleField.h"
#include "lobby/LobbyCitizenInfo.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyScene_Alarm.h"
#include "lobby/LobbyScene_ProtectUI.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/LobbyScene_RoomSlotContent.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/CollectionEventManager.h"
#include "model/LocalPushManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"
#include "model/StorageManager.h"
#include "model/TapJoyManager.h"
#include "model/TutorialManager.h"
#include "shell/SoundManager.h"

namespace {

using ViewPoint = SceneTransManager::ViewPoint;

constexpr engine::ColorF kGoldCapColor{0.93f, 0, 0, 1};
constexpr engine::ColorF kGoldColor{0.93f, 0.93f, 0.93f, 1};
constexpr float kGoodsCountTime = 1;
constexpr float kBackDepth = 1;  // background pieces sit behind the floors
constexpr std::int32_t kWorkshopFloorId = 1;
constexpr std::int32_t kCreateGoldGuideFloorId = 4;  // the floor the gold guide points at
constexpr std::int32_t kReviewDelay = 86400;

// True only for ePlayerView. Start treats the other view points alike: battle music, and none of
// the alarms, guides and tutorial steps of StartOwnView.
bool InOwnView() { return SceneTransManager::GetInst().GetLobbyViewPoint() == ViewPoint::ePlayerView; }

// Also false when there is no tutorial manager, so callers need no null test of their own.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable();
}

// Accepts null so that the results of Part and of weak references can be passed straight in; a
// part that is not there is skipped.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Searches again on each call and stays silent when the part is missing, unlike the lookup in
// BindScene, which logs it.
engine::GameObject* Part(const engine::WeakRef<engine::Transform>& root, std::string_view path) {
    const engine::Transform* transform = root.Get();
    return transform ? transform->Owner()->FindChild(path) : nullptr;
}

engine::UiLabel* LabelOf(engine::GameObject* object) { return object ? object->GetComponent<engine::UiLabel>() : nullptr; }

// The room template's name of a floor, or empty when its room row is missing.
std::string RoomTemplateName(const RoomManager::RoomFloorData& floor) {
    const RoomManager::RoomsData* room = RoomManager::GetInst().GetRoomData(floor.m_iShelterRoomId);
    if (!room) {
        engine::Log::Warning("floor " + std::to_string(floor.m_iId) + ": no room row " + std::to_string(floor.m_iShelterRoomId));
        return {};
    }
    // Type 2 with kind 1 gives "Shelter_Room_2_1". The name must match a room template, otherwise
    // AddRoomView logs it and places nothing.
    return "Shelter_Room_" + std::to_string(room->m_iType) + "_" + std::to_string(room->m_iTypeKind);
}

// A floor without a room row would count as a plain one, but AddRoomView gives up on such a floor
// earlier, because its template name is empty.
float FloorHeight(const RoomManager::RoomFloorData& floor) {
    const RoomManager::RoomsData* room = RoomManager::GetInst().GetRoomData(floor.m_iShelterRoomId);
    return room && room->m_iType == RoomManager::kTypeGate ? LobbyScene_Controller::kGateRoomHeight
                                                            : LobbyScene_Controller::kRoomHeight;
}

// The first floor view under rooms whose floor record has that value in that field.
LobbyScene_Room* FirstRoom(const engine::GameObject* rooms, std::int32_t RoomManager::RoomFloorData::*field, std::int32_t value) {
    if (!rooms) return nullptr;
    for (const engine::GameObject* child : rooms->Children()) {
        // A view marked for destruction can still be among the children; skipping it keeps callers
        // from getting a floor that is about to go.
        if (child->IsDestroyPending()) continue;
        auto* room = child->GetComponent<LobbyScene_Room>();
        // The field is a pointer to member, which lets one search serve both the record id and the
        // display floor.
        if (room && room->m_pFloorData && (*room->m_pFloorData).*field == value) return room;
    }
    return nullptr;
}

// The layouts are made before the controller object because the driver's BindScene finds them by
// the names given here. Renaming "UI Root", the basic panel or "LobbyWorld" on one side only
// breaks those lookups, which then just log a warning. A layout that cannot be instantiated is
// skipped and the build goes on.
void Build() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    UI_FeedbackPanel* feedback = UI_FeedbackPanel::Create(root);
    if (engine::GameObject* basic = engine::UiTemplates::Instantiate(LobbyScene_Controller::kUiLayout, root)) {
        basic->SetName(LobbyScene_Controller::kBasicPanel);
    }
    if (engine::GameObject* world = engine::UiTemplates::Instantiate(LobbyScene_Controller::kWorldLayout)) {
        world->SetName("LobbyWorld");
    }
    engine::GameObject* controller = engine::GameObject::Create(SceneController::kObjectName);
    auto* request = controller->AddComponent<LobbyScene_WebRequest>();
    auto* driver = controller->AddComponent<LobbyScene_Controller>();
    driver->SetFeedBackPanel(feedback);
    driver->m_pLobbyWebRequest = request;
    controller->AddComponent<LobbyScene_Alarm>();
    // The path runs through the name given to the basic panel above, so this search has to follow
    // that renaming. Without such an object the component is left off.
    if (engine::GameObject* badge = engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/" +
                                                             std::string(LobbyScene_ProtectUI::kObjectPath)))
        badge->AddComponent<LobbyScene_ProtectUI>();
    SceneParts::Build(LobbyScene_Controller::kSceneName);
}

}  // namespace

// The component types are registered ahead of the scene, so that templates naming them can be
// instantiated once Build runs.
void LobbyScene_Controller::RegisterScene() {
    LobbyScene_Room::RegisterTemplateType();
    LobbyScene_CharacterUnit::RegisterTemplateType();
    LobbyScene_RoomSlotContent::RegisterTemplateType();
    engine::SceneManager::Register(kSceneName, &Build);
}

// ---- Scene references ----

void LobbyScene_Controller::BindScene() {
    engine::GameObject* basic = engine::GameObject::Find("UI Root/" + std::string(kBasicPanel));
    engine::GameObject* world = engine::GameObject::Find("LobbyWorld");
    if (!basic) engine::Log::Warning("the lobby has no \"" + std::string(kBasicPanel) + "\"");
    if (!world) engine::Log::Warning("the lobby has no world");
    // Warns only when the root exists. A missing panel or world has already been reported once
    // above, and without this test each path in the table would add a line of its own.
    const auto find = [](engine::GameObject* root, std::string_view path) -> engine::GameObject* {
        engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        if (root && !part) engine::Log::Warning("the lobby has no \"" + std::string(path) + "\"");
        return part;
    };
    const auto label = [&](std::string_view path) { return LabelOf(find(basic, path)); };
    m_pBasicPanel = basic ? engine::Transform::Of(basic) : nullptr;

    // Pairs a reference field with its path under the basic panel; a new panel needs one more row
    // in the table below. A path that is not found leaves its field empty, so code using these
    // fields has to test them.
    struct Named {
        Object* field;
        std::string_view path;
    };
    const Named panels[] = {
        {&m_pRoomPanel, "RoomPanel"},
        {&m_pMissionPanel, "MissionPanel"},
        {&m_pDailyRewardPanel, "DailyRewardPanel"},
        {&m_pMapSelectPanel, "MapSelectPanel"},
        {&m_pCitizenListPanel, "CitizenListPanel"},
        {&m_pMutationListPanel, "MutationListPanel"},
        {&m_pCitizenInfoPanel, "CitizenInfoPanel"},
        {&m_pUnLockRoomPanel, "UnLockRoomPanel"},
        {&m_pItemListPanel, "ItemListPanel"},
        {&m_pExploreReturnPanel, "ExploreReturnPanel"},
        {&m_pDecomposeItemListPanel, "DecomposeItemListPanel"},
        {&m_pEquipItemListPanel, "EquipItemListPanel"},
        {&m_pItemRecipeListPanel, "ItemRecipeListPanel"},
        {&m_pStorageListPanel, "StorageListPanel"},
        {&m_pBoxRewardInfoPanel, "BoxRewardInfoPanel"},
        {&m_pCollectionPanel, "CollectionPanel"},
        {&m_pSettingPanel, "SettingPanel"},
        {&m_pProductItemResultPanel, "ProductItemResultPanel"},
        {&m_pItemRecipeGetPanel, "ItemRecipeGetPanel"},
        {&m_pPromoCodeInputPanel, "PromoCodeInputPanel"},
        {&m_pCreditsPanel, "CreditsPanel"},
        {&m_pGuideListPanel, "GuideListPanel"},
        {&m_pGuidePanel, "GuidePanel"},
        {&m_pLanguagePanel, "LanguagePanel"},
        {&m_pOccupationSelectPanel, "OccupationSelectPanel"},
        {&m_pOccupationInfoPanel, "OccupationInfoPanel"},
        {&m_pOccupationCitizenListPanel, "OccupationCitizenListPanel"},
        {&m_pOccupationRewardBack, "OccupationRewardBack"},
        {&m_pTotalRankPanel, "TotalRankPanel"},
        {&m_pMappingRegistPanel, "MappingRegistPanel"},
        {&m_pMappingLoginPanel, "MappingLoginPanel"},
        {&m_pBanishPointPanel, "BanishPointPanel"},
        {&m_pAutoExplorePanel, "AutoExplorePanel"},
        {&m_pAutoExploreListPanel, "AutoExploreListPanel"},
        {&m_pAutoExploreCitizenListPanel, "AutoExploreCitizenListPanel"},
        {&m_pNationSelectPanel, "NationSelectPanel"},
        {&m_pWorkshopPanel, "WorkshopPanel"},
        {&itemExplainPanel, "ItemExplainPanel"},
        {&challengeCitizenListPanel, "ChallengeCitizenListPanel"},
        {&challengeItemConditionPanel, "ChallengeItemConditionPanel"},
        {&collectionEventPanel, "CollectionEventPanel"},
        {&collectionRewardPanel, "CollectionRewardPanel"},
        {&characterExplainPanel, "CharacterExplainPanel"},
        {&customizeCharacterPanel, "CustomizeCharacterPanel"},
        {&infinityShelterPanel, "InfinityShelterPanel"},
        {&rewardCheckPanel, "RewardCheckPanel"},
        {&infinityPvPPanel, "InfinityPvPPanel"},
        {&infinityClearUserPanel, "InfinityClearUserPanel"},
        {&monsterDefencePanel, "MonsterDefencePanel"},
        {&battleResultPanel, "BattleResultPanel"},
        {&pvpPanel, "PvPPanel"},
        {&pvpRewardPanel, "PvPRewardPanel"},
        {&m_pRewardBackPanel, "RewardBackPanel"},
        {&m_pMarketBackPanel, "MarketBackPanel"},
        {&marketPlaceholder, "MarketPlaceholder"},
        {&m_pTutorialPanel, "TutorialPanel"},
        {&uiControllLockPanel, "UIControllLockPanel"},
        {&m_pBlackBG, "BlackBG"},
        {&m_pTopMenu, "TopMenu"},
        {&m_pBelowMenus, "BelowMenus"},
        {&m_pCreateBtn, "CreateBtn"},
        {&m_pStorageBtn, "TopMenu/StorageBtn"},
        {&go_collectionEventButton, "TopMenu/CollectionEventButton"},
        {&go_SpecialProduct, "TopMenu/SpecialProduct"},
        {&monsterDefenceGiveUpButton, "MonsterDefenceGiveUpButton"},
        {&m_pGoldIcon, "TopMenu/Gold/Icon"},
        {&m_pGoldCount, "GoldCount"},
        {&textMesh, "TextMesh"},
        {&m_pDecomposeItemListTable, "DecomposeItemListPanel/Table"},
        {&m_pItemRecipeListTable, "ItemRecipeListPanel/Table"},
    };
    for (const Named& named : panels) *named.field = find(basic, named.path);
    m_pGoldLabel = label("TopMenu/Gold/Label");
    m_pRubyLabel = label("TopMenu/Ruby/Label");
    m_pCitizenCountLabel = label("TopMenu/CitizenCount/Label");
    tx_SpecialProductTime = label("TopMenu/SpecialProduct/Time");

    // The component is added only if the layout has not brought one, which avoids two of them on
    // the same panel.
    if (engine::GameObject* roomPanel = m_pRoomPanel.Get(); roomPanel && !roomPanel->GetComponent<LobbyScene_RoomPanel>())
        roomPanel->AddComponent<LobbyScene_RoomPanel>();
    // Taken at binding, before Start runs, as the menu's y at that time.
    if (engine::GameObject* menu = m_pBelowMenus.Get()) m_fBelowMenusInY = engine::Transform::Of(menu)->LocalPosition().y;
    m_pRooms = find(world, "Rooms");
    m_pBackGround = find(world, "BackGround");
    ResourcesManager& resources = ResourcesManager::GetInst();
    m_pShelterBack1 = engine::UiTemplates::Load(kShelterBack1);
    m_pShelterBack2 = engine::UiTemplates::Load(kShelterBack2);
    m_pCharacterUnitRes = resources.GetCharacterResources("LobbyCharacterUnit");
    m_pLobbyRandomAdBox = resources.GetEtcResources("LobbyRandomAdBox");
}

// References are bound before the buttons and before Start, which relies on the panels, the room
// parent and the templates being there and does not bind them again.
void LobbyScene_Controller::Awake() {
    SceneDialogDriver::Awake();
    BindScene();
    BindButtons();
}

// ---- Start-up ----

void LobbyScene_Controller::Start() {
    SceneDialogDriver::Start();
    PlayerManager& player = PlayerManager::GetInst();
    // Read once, so that the music, the menus and the own-view steps below all follow the same
    // view point.
    const bool own = InOwnView();

    SetShown(uiControllLockPanel.Get(), false);
    // A one-shot request: the flag is cleared as soon as the placement is shown, so the next entry
    // into the lobby shows nothing until it is set again.
    if (player.m_isShowIgaworksPopup) {
        TapJoyManager::Instance()->ShowPlacement(TapJoyManager::PlacementType::Lobby);
        player.m_isShowIgaworksPopup = false;
    }
    if (engine::GameObject* belowMenus = m_pBelowMenus.Get()) SetShown(belowMenus->FindChild("MenuGrid/TotalRankBtn"), true);
    m_fSecondTimer = 1;
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(own ? "dh_main" : "battle", SoundManager::kMusicSource, true);

    m_lCharacterUnitList.clear();
    m_lCreateRoomList.clear();
    m_lLevelUpRoomList.clear();
    m_pSelectCharacterList.clear();
    m_lFocusTransList.clear();
    m_lGuideTransList.clear();
    m_isAutoExploreReturnEndCheck = true;

    // The displayed amounts are made equal to the real ones first. SetGoodsUI then takes its equal
    // branch and prints them at once instead of counting up.
    m_iLobbyGold = player.GetGold();
    m_iLobbyRuby = player.GetRuby();
    SetGoodsUI();
    SetCitizenCount();

    // What the previous scene left.
    engine::ObjectPools::Clear();
    ResourcesManager::GetInst().ClearResourcesMap();
    engine::Resources::UnloadUnused();

    m_isRoomScrollLock = false;
    // The order matters: figures are placed in floor views, so RoomsInit comes before
    // CharactersInit. RoomsInit also destroys whatever hangs under the room parent, so running it
    // afterwards would take the figures with it.
    RoomsInit();
    CharactersInit();
    CharacterSlotCheck();
    ElevatorInit();
    CreateTimeCheck();
    if (LobbyHubPanel* banish = HubOwner(HubPanel::BanishPoint)) banish->Refresh(HubPanel::BanishPoint, {.id = player.GetBanishPoint()});

    LocalPushManager& push = *LocalPushManager::Instance();
    LanguageManager& texts = LanguageManager::GetInst();
    using Notice = LocalPushManager::NotificationType;
    // The delays are in seconds: 86400 is one day, 259200 is three days and 604800 is seven days.
    push.SetNotification(Notice::OneDay, "Duskhollow", texts.GetText("PUSH_ONE_DAY"), 86400);
    push.SetNotification(Notice::ThreeDay, "Duskhollow", texts.GetText("PUSH_THREE_DAY"), 259200);
    push.SetNotification(Notice::Week, "Duskhollow", texts.GetText("PUSH_WEEK"), 604800);

    SetActiveUI(true);
    SetActiveMonsterDefenceGiveUp(false);
    // A raid is recognised by its object being in the scene. BattleCreation runs only now, when
    // floors, figures and elevator have been set up and the menus have been given their default
    // state.
    if (const engine::GameObject* field = engine::GameObject::Find(LobbyBattleField::kObjectName);
        LobbyBattleField* raid = field ? field->GetComponent<LobbyBattleField>() : nullptr) {
        raid->BattleCreation();
    } else if (!own) {
        SetActiveUI(false);  // what the raid controller does first
    }

    // Repeated although SetGoodsUI has already run it above: that pass came before RoomsInit, so
    // it could not mark the views placed since.
    FloorUnlockStateCheck();
    StorageCountUpdate();
    if (own) StartOwnView();
    CheckReviewReminder();
    SetActiveCollectionEventButton(CollectionEventManager::GetInst().RemainEventCount());
    if (engine::GameObject* topMenu = m_pTopMenu.Get()) SetShown(topMenu->FindChild("UserSrl"), false);
    if (LobbyAlarmSteps* steps = Seam::Find<LobbyAlarmSteps>("CheckSpecialProduct")) steps->CheckSpecialProduct();
    HideUnbuiltButtons();
}

// Start-up steps for the player's own shelter only. A running tutorial takes its next step and
// returns early, so the guide marks, the workshop state, the scene steps and the offer to play the
// tutorial belong to ordinary starts.
void LobbyScene_Controller::StartOwnView() {
    PlayerManager& player = PlayerManager::GetInst();
    player.ReportTotalScores();
    LobbyAlarmSteps* steps = Seam::Find<LobbyAlarmSteps>("the start-up's steps");
    // The steps object may be absent. Its calls are guarded here and again further down, so the
    // rest of the start-up runs without it.
    if (steps) {
        steps->RandomEventCheck();
        steps->CitizenHpCheck();
        steps->InitAlarms();
    }
    if (TutorialRuns()) {
        SetShown(Part(m_pBasicPanel, "TopMenu/CitizenTouchAbleBtn"), false);
        SetShown(Part(m_pBasicPanel, "TopMenu/InfinityTower"), false);
        SetShown(m_pTutorialPanel.Get(), true);
        TutorialManager::Instance()->NextStep();
        return;
    }
    SetShown(Part(m_pBasicPanel, "TopMenu/CitizenTouchAbleBtn"), true);
    SetShown(Part(m_pBasicPanel, "TopMenu/InfinityTower"), true);
    // The defaults make this true for untouched settings, where ExploreStart reads 0 and GuideStep
    // reads 1. The guide mark is then taken off the map button and put on the button
    // "MenuPopupBtn".
    if (engine::Settings::GetInt("ExploreStart", 0) == 0 && engine::Settings::GetInt("GuideStep", 1) == 1) {
        if (engine::GameObject* map = Part(m_pBasicPanel, "BelowMenus/MenuGrid/MapSelectBtn")) GuideFocusOff(engine::Transform::Of(map));
        if (engine::GameObject* menu = Part(m_pBasicPanel, "BelowMenus/MenuPopupBtn")) GuideFocusOn(engine::Transform::Of(menu), true);
    }
    const auto workshopMap = MapManager::GetInst().GetMapData(GlobalManager::GetInst().GetConstValue_Int("WORKSHOP_UNLOCK_CLEAR_MAP_ID"));
    // A missing map row counts as not cleared, so the workshop gets its "off" animation.
    SetActiveWorkShop(workshopMap && workshopMap->m_isClear);
    if (Room* floor1 = GetRoomByNowFloor(1)) {
        // The guide is touched only if the view has this child. FirstWorkShop reads 0 when unset,
        // so the mark is off until the setting becomes 1.
        if (engine::GameObject* pos = floor1->Owner()->FindChild("workshop/guidePos")) {
            if (engine::Settings::GetInt("FirstWorkShop", 0) == 1)
                GuideFocusOn(engine::Transform::Of(pos), false);
            else
                GuideFocusOff(engine::Transform::Of(pos));
        }
    }
    CitizenTouchAbleUpdate();
    SetShown(m_pTutorialPanel.Get(), false);
    // Goes back to 0 before the check below, so each entry into the own view starts from step 0.
    m_iLobbySceneStep = 0;
    if (steps) steps->LobbySceneStepCheck();
    if (!player.m_isClearTutorial) {
        OpenOkCancelPanel(LanguageManager::GetInst().GetText("TUTORIAL_FIRST"), UI_OkCancel::State::StartTutorial, true, nullptr);
    }
}

// Asks once per stored time. A value of 0 (unset) or below means nothing is due. With 1000 stored,
// a server time of 999 does nothing and 1000 opens the dialog.
void LobbyScene_Controller::CheckReviewReminder() {
    if (!PlayerManager::GetInst().m_isClearTutorial) return;
    const int due = engine::Settings::GetInt("ShowEnjoyPopupTime", 0);
    if (due <= 0 || SubUtill::GetServerTime() < due) return;
    // Written before the dialog opens. The value -1 fails the test above, so the question does not
    // return, whatever the player answers.
    engine::Settings::SetInt("ShowEnjoyPopupTime", -1);
    OpenOkCancelPanel(LanguageManager::GetInst().GetText("REVIEW_ENJOY"), UI_OkCancel::State::Enjoy, true, nullptr);
}

// ---- Floor stack ----

std::int32_t LobbyScene_Controller::LastOpenCarriedFloor() {
    SceneTransManager& trans = SceneTransManager::GetInst();
    // The loop keeps the last open floor it meets, so its result depends on this sort. With floors
    // 1, 2 and 3 open and 4 locked it returns 3; with none open it returns 0.
    trans.SortRoomFloorDataList();
    std::int32_t last = 0;
    for (const auto& floor : trans.GetRoomFloorDataList()) {
        if (floor && !floor->m_isLock) last = floor->m_iNowFloor;
    }
    return last;
}

// Places a view at m_fNowRoomYPos and reports the floor's height, but does not move that position:
// the caller subtracts the height itself, because AddNextRoom still needs the old value. On
// failure the result is null, the height is 0, and nothing is placed or recorded.
LobbyScene_Room* LobbyScene_Controller::AddRoomView(const std::shared_ptr<RoomManager::RoomFloorData>& floor, float* height) {
    *height = 0;
    engine::GameObject* rooms = m_pRooms.Get();
    if (!rooms || !floor) return nullptr;
    const std::string name = RoomTemplateName(*floor);
    if (name.empty()) return nullptr;
    const auto resource = ResourcesManager::GetInst().GetShelterRoomResources(name);
    if (!resource) {
        engine::Log::Warning("floor " + std::to_string(floor->m_iId) + ": no room template \"" + name + "\"");
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Instantiate(resource->Root(), rooms);
    engine::Transform::Of(object)->SetLocalPosition({0, m_fNowRoomYPos, 0});
    auto* room = object->GetComponent<LobbyScene_Room>();
    if (!room) room = object->AddComponent<LobbyScene_Room>();
    room->Init(floor);
    *height = FloorHeight(*floor);
    // Recorded only for views that were really placed, so the sum in UpdateCameraLimits matches
    // the stack on screen.
    m_lRoomHeights.push_back(*height);
    return room;
}

// Callers pass the lower edge of a floor view as y. Without the parent or the template, that edge
// simply gets no piece.
void LobbyScene_Controller::AddBackPiece(const std::shared_ptr<const engine::UiTemplate>& piece, float y) {
    engine::GameObject* back = m_pBackGround.Get();
    if (!back || !piece) return;
    engine::GameObject* object = engine::GameObject::Instantiate(piece->Root(), back);
    engine::Transform::Of(object)->SetLocalPosition({0, y, kBackDepth});
}

void LobbyScene_Controller::RoomsInit() {
    RoomManager& rooms = RoomManager::GetInst();
    ResourcesManager& resources = ResourcesManager::GetInst();
    if (TutorialRuns()) {
        for (const auto& floor : rooms.m_lRoomFloorData) {
            const std::string name = floor ? RoomTemplateName(*floor) : std::string();
            if (!name.empty()) resources.GetShelterRoomResources(name);
        }
    }
    // Position and heights are reset together, since both describe the stack about to be rebuilt.
    // Heights left over from an earlier stack would let the camera scroll too far down.
    m_fNowRoomYPos = kFirstRoomY;
    m_lRoomHeights.clear();
    for (engine::GameObject* parent : {m_pRooms.Get(), m_pBackGround.Get()}) {
        if (!parent) continue;
        // A copy of the list, because DestroyImmediate takes children away from the parent while
        // the loop is running.
        const std::vector<engine::GameObject*> children = parent->Children();
        for (engine::GameObject* child : children) engine::GameObject::DestroyImmediate(child);
    }

    const std::int32_t last = LastOpenCarriedFloor();
    // One floor below the open ones is shown as well, if the player's floor data has it: with 3
    // open floors and a fourth in the data the count is 4, otherwise 3. Using the last floor's
    // number as a count relies on display floors running from 1 without gaps.
    const std::size_t count = static_cast<std::size_t>(last) + (rooms.GetRoomFloorDataByFloor(last + 1) ? 1 : 0);
    const auto& floors = SceneTransManager::GetInst().GetRoomFloorDataList();
    std::vector<float> bottoms;  // the lower edge of each placed view
    for (std::size_t i = 0; i < std::min(count, floors.size()); ++i) {
        float height = 0;
        // A floor that cannot be placed is skipped without moving the position, so the next one
        // closes up. If the first y were 0 and the heights 2 and 3, the views would stand at 0 and
        // -2, and the lower edges would be -2 and -5.
        if (!AddRoomView(floors[i], &height)) continue;
        m_fNowRoomYPos -= height;
        bottoms.push_back(m_fNowRoomYPos);
    }
    for (std::size_t i = 0; i < bottoms.size(); ++i) {
        // Which view is the lowest is known only after the loop, as floors may have been skipped.
        // Its edge gets m_pShelterBack2; the edges between floors get m_pShelterBack1.
        AddBackPiece(i + 1 == bottoms.size() ? m_pShelterBack2 : m_pShelterBack1, bottoms[i]);
    }
    UpdateCameraLimits();
    resources.GetShelterRoomMap().clear();
}

// Extends the stack by the floor after the last open one and leaves the existing views, with their
// figures, in place. The floor just opened must already be unlocked in the carried list; otherwise
// the locked floor on show would be placed a second time. If no further floor exists, only the
// camera limits are worked out again.
void LobbyScene_Controller::AddNextRoom() {
    const std::int32_t last = LastOpenCarriedFloor();
    RoomManager& rooms = RoomManager::GetInst();
    if (const auto next = rooms.GetRoomFloorDataByFloor(last + 1)) {
        float height = 0;
        if (AddRoomView(next, &height)) {
            if (engine::GameObject* back = m_pBackGround.Get()) {
                for (engine::GameObject* piece : back->Children()) {
                    // The bottom piece is known by its name and goes at once, since its edge is
                    // about to lie between two floors. The loop must end after the removal,
                    // because the list it walks has changed.
                    if (piece->Name() == kBottomPieceName && !piece->IsDestroyPending()) {
                        engine::GameObject::DestroyImmediate(piece);
                        break;
                    }
                }
            }
            // The position still holds the old lower edge here, which gets the in-between piece.
            // Only after the subtraction is it the new lower edge for the bottom piece, so these
            // three lines cannot be reordered.
            AddBackPiece(m_pShelterBack1, m_fNowRoomYPos);
            m_fNowRoomYPos -= height;
            AddBackPiece(m_pShelterBack2, m_fNowRoomYPos);
        }
    }
    UpdateCameraLimits();
    if (!TutorialRuns()) ResourcesManager::GetInst().GetShelterRoomMap().clear();
}

void LobbyScene_Controller::UpdateCameraLimits() {
    // The lowest camera stop sits as far above the stack's lower edge as it does for three plain
    // floors; the real heights are summed, so a gate floor's extra height can be scrolled to.
    const float stack = std::accumulate(m_lRoomHeights.begin(), m_lRoomHeights.end(), 0.0f);
    m_fScrollTopY = 0;
    // The minimum with 0 keeps the lowest stop from rising above the top one: a stack that fits in
    // view gives a positive value, hence 0 and nothing to scroll. Beyond that, each further plain
    // floor lowers the stop by kRoomHeight.
    m_fScrollBottomY = std::min(0.0f, kFloorsInView * kRoomHeight - kBottomMargin - stack);
}

// ---- Figures ----

void LobbyScene_Controller::CharactersInit() {
    m_lCharacterUnitList.clear();
    const MapManager& maps = MapManager::GetInst();
    for (const auto& citizen : SceneTransManager::GetInst().GetCharacterOwnList()) {
        // Citizens with a wait type or on an auto exploration get no figure from this list. Those
        // waiting to explore are added from their own list below, in the own view only.
        if (!citizen || citizen->m_iExploreWaitType != 0 || maps.IsAutoExploreCharacter(citizen->m_iId)) continue;
        AddCharacterUnit(citizen);
    }
    if (InOwnView()) {
        for (const auto& citizen : PlayerManager::GetInst().m_lExploreWaitList) {
            if (citizen) AddCharacterUnit(citizen);
        }
    }
    m_iExploreWaitStartCnt = 0;
}

// An elevator component already on the object is used again. The back pointer is set before Init,
// so that Init can already reach this driver.
void LobbyScene_Controller::ElevatorInit() {
    auto* elevator = Owner()->GetComponent<LobbyScene_Elevator>();
    if (!elevator) elevator = Owner()->AddComponent<LobbyScene_Elevator>();
    elevator->m_pLobbyScene = this;
    m_pLobbyElevator = elevator;
    elevator->Init();
}

// Makes one figure from the template and lets it place itself. Init has to come first because it
// binds the citizen that SetStartState works with. The figure joins the list only after both, so
// GetCharacterUnitByCharOwn does not find it while it is starting. Without a template the citizen
// is left without a figure.
void LobbyScene_Controller::AddCharacterUnit(const std::shared_ptr<CharacterManager::CharacterOwn>& citizen) {
    const auto resource = m_pCharacterUnitRes;
    if (!resource) {
        engine::Log::Warning("the lobby has no citizen figure template");
        return;
    }
    engine::GameObject* object = engine::GameObject::Instantiate(resource->Root(), nullptr);
    auto* unit = object->GetComponent<LobbyScene_CharacterUnit>();
    if (!unit) unit = object->AddComponent<LobbyScene_CharacterUnit>();
    unit->Init(citizen, this);
    unit->SetStartState();
    m_lCharacterUnitList.emplace_back(unit);
}

// ---- Labels and refreshes ----

void LobbyScene_Controller::SetLabel(const engine::WeakRef<engine::UiLabel>& label, std::int32_t value) {
    if (engine::UiLabel* l = label.Get()) l->SetText(std::to_string(value));
}

// The displayed amounts are separate fields that trail the real balance. If either differs, both
// count from the number on show to the balance: with 100 shown and 250 owned, the label runs from
// 100 to 250 within kGoodsCountTime.
void LobbyScene_Controller::SetGoodsUI() {
    const PlayerManager& player = PlayerManager::GetInst();
    if (player.GetGold() == m_iLobbyGold && player.GetRuby() == m_iLobbyRuby) {
        SetLabel(m_pGoldLabel, m_iLobbyGold);
        SetLabel(m_pRubyLabel, m_iLobbyRuby);
    } else {
        // Each count is tagged with the address of its field. A change during a count ends the
        // running tween through that tag, and the new one goes on from the number then on show, so
        // two tweens never write to the same field.
        engine::Tweens::Kill(&m_iLobbyGold);
        engine::Tweens::Kill(&m_iLobbyRuby);
        // The target is fixed when the count starts, but the getter is read again at the end, so
        // the label finishes on the balance of that moment. The callbacks keep pointers into this
        // driver, hence the link to its object.
        const auto count = [this](std::int32_t* field, engine::WeakRef<engine::UiLabel>* label, std::int32_t to,
                                  int (PlayerManager::*now)() const) {
            engine::Tweens::FromTo<int>(*field, to, kGoodsCountTime,
                                        [this, field, label](int value) {
                                            *field = value;
                                            SetLabel(*label, value);
                                        })
                .SetEase(engine::Ease::OutQuad)
                .SetTarget(field)
                .SetLink(Owner())
                .OnComplete([this, label, now] { SetLabel(*label, (PlayerManager::GetInst().*now)()); });
        };
        count(&m_iLobbyGold, &m_pGoldLabel, player.GetGold(), &PlayerManager::GetGold);
        count(&m_iLobbyRuby, &m_pRubyLabel, player.GetRuby(), &PlayerManager::GetRuby);
    }
    if (engine::UiLabel* gold = m_pGoldLabel.Get()) {
        // The colour follows the real balance, not the counting number, so it changes at once.
        // With a limit of 1000, a balance of 1000 already has the cap colour and 999 does not.
        gold->SetColor(player.GetGold() >= GlobalManager::GetInst().GetConstValue_Int("LIMITED_GOLD") ? kGoldCapColor : kGoldColor);
    }
    // Unlock marks depend on the gold owned, so a changed balance can switch them on or off.
    FloorUnlockStateCheck();
}

// Written as "12 / 20" for 12 citizens and room for 20. The label does not follow changes by
// itself, so this has to be called again when either number changes.
void LobbyScene_Controller::SetCitizenCount() {
    if (engine::UiLabel* label = m_pCitizenCountLabel.Get()) {
        label->SetText(std::to_string(PlayerManager::GetInst().GetCitizenCount()) + " / " +
                       std::to_string(RoomManager::GetInst().GetCitizenMaxCount()));
    }
}

void LobbyScene_Controller::FloorUnlockStateCheck() {
    RoomManager& rooms = RoomManager::GetInst();
    const int gold = PlayerManager::GetInst().GetGold();
    for (const auto& floor : rooms.m_lRoomFloorData) {
        Room* room = floor ? GetRoomById(floor->m_iId) : nullptr;
        if (!room) continue;
        // The mark is cleared first and set again only if the floor passes both tests, so a floor
        // that has become too expensive loses it. At a price of 500, 499 gold leaves it off and
        // 500 turns it on.
        room->SetUnlockCondition(false);
        if (!rooms.IsFloorUnlock(*floor) || gold < floor->m_iUnlockGold) continue;
        // The gold guide needs its floor to be affordable, no tutorial running, CreateGold still 0
        // and GuideStep at 5. An unset GuideStep reads 1, so untouched settings do not bring it
        // up.
        if (floor->m_iId == kCreateGoldGuideFloorId && !TutorialRuns() && engine::Settings::GetInt("CreateGold", 0) == 0 &&
            engine::Settings::GetInt("GuideStep", 1) == 5)
            GuideFocusOn(engine::Transform::Of(room->Owner()), false);
        room->SetUnlockCondition(true);
    }
}

// An empty storage hides the whole button and leaves its old number alone, as nobody sees it.
// StorageNewUpdate is told in both cases, so its mark can go as well.
void LobbyScene_Controller::StorageCountUpdate() {
    engine::GameObject* button = m_pStorageBtn.Get();
    if (!button) return;
    const std::int32_t count = StorageManager::GetInst().m_iNowStorageCount;
    button->SetActive(count != 0);
    if (count != 0) {
        if (engine::UiLabel* label = LabelOf(button->FindChild("Count"))) label->SetText(std::to_string(count));
    }
    StorageNewUpdate(count != 0);
}

void LobbyScene_Controller::SetActiveUI(bool active) {
    SetShown(Part(m_pBasicPanel, "TopMenu"), active);
    SetShown(Part(m_pBasicPanel, "BelowMenus"), active);
    // This entry follows the tutorial and not the argument: its own flag is set even while the
    // menu around it is being hidden.
    SetShown(Part(m_pBasicPanel, "TopMenu/MonsterDefence"), !TutorialRuns());
}

void LobbyScene_Controller::SetActiveMonsterDefenceGiveUp(bool active) { SetShown(monsterDefenceGiveUpButton.Get(), active); }

void LobbyScene_Controller::SetActiveWorkShop(bool active) {
    // The animation loops on track 0 of the floor's "workshop" child. Without the view, the child
    // or the skeleton nothing happens.
    Room* room = GetRoomById(kWorkshopFloorId);
    engine::GameObject* workshop = room ? room->Owner()->FindChild("workshop") : nullptr;
    if (auto* skeleton = workshop ? workshop->GetComponent<engine::Skeleton>() : nullptr) {
        skeleton->SetAnimation(0, active ? "on" : "off", true);
    }
}

void LobbyScene_Controller::SetActiveCollectionEventButton(std::int32_t remain) {
    engine::GameObject* button = go_collectionEventButton.Get();
    if (!button) return;
    // The button shows only outside the tutorial and with events remaining; the number is written
    // just when it is visible.
    const bool shown = !TutorialRuns() && remain != 0;
    button->SetActive(shown);
    if (shown) {
        if (engine::UiLabel* label = LabelOf(button->FindChild("CountBG/Count"))) label->SetText(std::to_string(remain));
    }
}

// ---- Finders ----

LobbyScene_Room* LobbyScene_Controller::GetRoomById(std::int32_t id) const {
    return FirstRoom(m_pRooms.Get(), &RoomManager::RoomFloorData::m_iId, id);
}

// Compares the display floor, while GetRoomById compares the record id. These are separate fields,
// so one number must not be passed for the other. Null when no view matches.
LobbyScene_Room* LobbyScene_Controller::GetRoomByNowFloor(std::int32_t nowFloor) {
    return FirstRoom(m_pRooms.Get(), &RoomManager::RoomFloorData::m_iNowFloor, nowFloor);
}

// Matches by citizen id and not by pointer, so another record object of the same citizen still
// finds the figure. References to destroyed figures yield null and are passed over.
LobbyScene_CharacterUnit* LobbyScene_Controller::GetCharacterUnitByCharOwn(const CharacterManager::CharacterOwn& citizen) const {
    for (const auto& ref : m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* unit = ref.Get();
        if (unit && unit->GetCharacterOwn() && unit->GetCharacterOwn()->m_iId == citizen.m_iId) return unit;
    }
    return nullptr;
}

std::vector<std::int32_t> LobbyScene_Controller::GetLevelUpCharacters() const {
    std::vector<std::int32_t> srls;
    for (const auto& figure : m_lCharacterUnitList) {
        // The reference is tested before the arrow is used, because a destroyed figure stays in
        // the list as an empty reference.
        if (figure.Get() && figure->m_pCharacterOwn && figure->IsReadyToLevelUp())
            srls.push_back(figure->m_pCharacterOwn->m_iId);
    }
    return srls;
}

// ---- Answer hosts: the panels they drive are built elsewhere ----

void LobbyScene_Controller::RefershCollectionEventPanel() {
    if (LobbyHubPanel* owner = HubOwner(HubPanel::CollectionEvent)) owner->Refresh(HubPanel::CollectionEvent, {});
}

void LobbyScene_Controller::GrantAdReward(AdManager::State state, const AdManager::Data& data) {
    LobbyAdRewards::Grant(state, data);
}

// Failure is passed on as well as success: the state tells the workshop panel what kind of refresh
// this is, and the flag carries the outcome.
void LobbyScene_Controller::SetGradeUpSuccessResult(bool success) {
    RefreshHubPanel(HubPanel::Workshop, {.state = workshopsteps::kGradeUpOutcome, .flag = success});
}

// ---- The panels the confirmations work on ----

const LobbyScene_Controller::Object& LobbyScene_Controller::PanelObject(Panel panel) const {
    // There is no default label, so a compiler can warn when a new Panel value has no case. The
    // return after the switch serves only values outside the enum.
    switch (panel) {
        case Panel::CitizenList: return m_pCitizenListPanel;
        case Panel::CitizenInfo: return m_pCitizenInfoPanel;
        case Panel::ExploreReturn: return m_pExploreReturnPanel;
        case Panel::Room: return m_pRoomPanel;
        case Panel::EquipItemList: return m_pEquipItemListPanel;
        case Panel::OccupationInfo: return m_pOccupationInfoPanel;
    }
    return m_pRoomPanel;
}

// A panel that was never found, or whose object is gone, counts as closed.
bool LobbyScene_Controller::IsPanelOpen(Panel panel) const {
    const engine::GameObject* object = PanelObject(panel).Get();
    return object && object->ActiveSelf();
}

// Hides the panel alone and leaves the dimmer as it is, unlike the list and loot cases of
// ClosePanel.
void LobbyScene_Controller::HidePanel(Panel panel) { SetShown(PanelObject(panel).Get(), false); }

// How a panel closes depends on which it is: some go through their own close path, others are just
// hidden together with the dimmer. Whether the panel is open is not checked here, so closing a
// hidden citizen list still takes the dimmer away.
void LobbyScene_Controller::ClosePanel(Panel panel) {
    switch (panel) {
        case Panel::Room: return CloseRoomPanel();
        case Panel::CitizenList:
            // The list's CloseOnlyPanel: hidden with the dimmer, nothing reopened.
            SetShown(m_pCitizenListPanel.Get(), false);
            return SetShown(m_pBlackBG.Get(), false);
        case Panel::CitizenInfo:
            // An answer closes the sheet without reopening the panel it came from.
            if (LobbyCitizenInfo* sheet = Seam::Find<LobbyCitizenInfo>("CloseOnlyCitizenInfo"))
                return sheet->CloseOnlyCitizenInfo();
            // Reached only when no citizen sheet was found; the hub's ordinary close then takes
            // over.
            return CloseHubPanel(HubPanel::CitizenInfo);
        case Panel::ExploreReturn:
            // The loot panel's CloseOnlyPanel: hidden with the dimmer, nothing reopened.
            SetShown(m_pExploreReturnPanel.Get(), false);
            return SetShown(m_pBlackBG.Get(), false);
        case Panel::EquipItemList: return CloseHubPanel(HubPanel::EquipItemList);
        case Panel::OccupationInfo: return CloseHubPanel(HubPanel::OccupationInfo);
    }
}
