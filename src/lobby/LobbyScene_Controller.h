#pragma once
// The driver of the lobby scene ("LobbyScene"), on its "SceneController" beside the lobby's
// request component: the shared state of the lobby (selection, locks, the floor views and the
// figures) and what builds the shelter when the scene starts.
//
// The scene (RegisterScene): "UI Root" with the dialog host and the menus and panels of the layout
// "ui/LobbyScene" (its root renamed "BasicPanel"), and the world of "ui/LobbyWorld" (the camera,
// "Rooms", "BackGround", "PvPController"). The driver takes its scene references by name from
// those when it wakes; a part that is missing is a warning and what uses it does nothing. Panels
// that are not built yet are empty, hidden objects of their names, which the hub shows as its
// placeholders (ShowPlaceholder).
//
// Floor stack: one LobbyScene_Room per open floor plus the next floor to unlock, from floor 1 at
// local y 2.3 downwards, a gate floor 3.8 high and every other 2.28, with a background piece
// under each ("lobby_back_0", the last "lobby_back_1"). The camera's bottom limit sums the real
// heights: 4.84 - the stack's height, but not above 0 (every floor 2.28 high gives
// (views - 3) x -2.28 - 2 from three views on).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTemplate.h"
#include "platform/JsonMap.h"
#include "engine/core/Vector3.h"
#include "lobby/LobbyAnswerHost.h"
#include "lobby/LobbyGoldEffects.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Elevator.h"
#include "lobby/LobbyScene_Room.h"
#include "lobby/LobbySelection.h"
#include "model/InventoryManager.h"
#include "model/MarketManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/AdManager.h"
#include "shell/SceneDialogDriver.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_ImgOkCanel.h"
#include "shell/WebServer.h"

class LobbyScene_RoomPanel;
class LobbyScene_UnlockFloorPanel;
class LobbyScene_WebRequest;

class LobbyScene_Controller : public engine::Cloneable<LobbyScene_Controller, SceneDialogDriver>,
                              public LobbySelection,
                              public LobbyAnswerHost,
                              public LobbyGoldEffects,
                              public UI_ImgOkCanel::LobbyHost,
                              public WebServer::LobbyHost,
                              public RoomManager::SceneHost,
                              public InventoryManager::SceneHost,
                              public AdManager::SceneHost {
public:
    using Room = LobbyScene_Room;
    using Object = engine::WeakRef<engine::GameObject>;

    static constexpr std::string_view kSceneName = "LobbyScene";
    static constexpr std::string_view kUiLayout = "ui/LobbyScene";
    static constexpr std::string_view kWorldLayout = "ui/LobbyWorld";
    static constexpr std::string_view kBasicPanel = "BasicPanel";
    static constexpr std::string_view kShelterBack1 = "ShelterRoom/lobby_back_0";
    static constexpr std::string_view kShelterBack2 = "ShelterRoom/lobby_back_1";
    static constexpr std::string_view kBottomPieceName = "lobby_back_1(Clone)";
    static constexpr std::string_view kCharacterUnit = "Obj/Character/LobbyCharacterUnit";
    static constexpr std::string_view kRandomAdBox = "Obj/Etc/LobbyRandomAdBox";

    static constexpr float kFirstRoomY = 2.3f;
    static constexpr float kRoomHeight = 2.28f;
    static constexpr float kGateRoomHeight = 3.8f;
    static constexpr float kBottomMargin = 2.0f;  // below the lowest floors the camera shows
    static constexpr int kFloorsInView = 3;

    // A transform that pulses, and a guide cursor on show.
    struct FocusObj {
        engine::WeakRef<engine::Transform> m_pTrans;
        engine::Sequence m_pSeq;
    };
    struct GuideFocus {
        engine::WeakRef<engine::Transform> m_pTrans;
        Object m_pCursorObj;
    };

    // Registers the scene's builder and the layout types of the floor view and the figure.
    static void RegisterScene();

    // After the login's; the back key: the message, the confirmation, the picture message and
    // confirmation, the banish confirmation, then the starter package.
    LobbyScene_Controller()
        : Cloneable(SceneDialogHost::Scene::Lobby,
                    DialogOrder{1,
                                {Dialog::Ok, Dialog::OkCancel, Dialog::ImgOk, Dialog::ImgOkCancel,
                                 Dialog::BanishOkCancel, Dialog::StarterPackage}}) {}

    // ---- Labels and refreshes that answer handlers call ----
    // The gold and ruby labels to the player's values (at once when unchanged, else counted over
    // 1 s); the gold label red from the constant "LIMITED_GOLD" on; then FloorUnlockStateCheck.
    void SetGoodsUI();
    // Citizens (grade 2) at home " / " the shelter's capacity.
    void SetCitizenCount();
    // After a floor unlock: the view of the next floor to unlock, below the last.
    void AddNextRoom();
    // Every floor view's unlock mark, set again on the floors that can be unlocked now.
    void FloorUnlockStateCheck() override;
    // The mailbox button: shown with the server's mail count, hidden at 0.
    void StorageCountUpdate() override;
    void SetActiveUI(bool active);
    void SetActiveMonsterDefenceGiveUp(bool active);
    // "on" or "off" looping on the "workshop" of the view of floor record 1.
    void SetActiveWorkShop(bool active);
    // Hidden while the tutorial runs or at 0, else shown with the count.
    void SetActiveCollectionEventButton(std::int32_t remain);
    void SetRoomScrollLock(bool locked) { m_isRoomScrollLock = locked; }
    // A new figure for the citizen, appended to m_lCharacterUnitList in its start state.
    void AddCharacterUnit(const std::shared_ptr<CharacterManager::CharacterOwn>& citizen);

    // ---- Finders (null when nothing matches) ----
    Room* GetRoomById(std::int32_t id) const;
    Room* GetRoomByNowFloor(std::int32_t nowFloor) override;
    LobbyScene_CharacterUnit* GetCharacterUnitByCharOwn(const CharacterManager::CharacterOwn& citizen) const;
    // The serials of the figures in their slots whose level-up icon shows, in figure order.
    std::vector<std::int32_t> GetLevelUpCharacters() const;
    float GetCameraTopY() const { return m_fScrollTopY; }
    float GetCameraBottomY() const { return m_fScrollBottomY; }

    // ---- LobbySelection ----
    std::shared_ptr<CharacterManager::CharacterOwn> SelectCharacter() const override { return m_pSelectCharacter; }
    std::shared_ptr<ItemManager::Item> SelectItem() const override { return m_pSelectItem; }

    // ---- AdManager::SceneHost: the rewards registered with LobbyAdRewards ----
    void GrantAdReward(AdManager::State state, const AdManager::Data& data) override;

    // ---- LobbyAnswerHost, InventoryManager::SceneHost ----
    // Keeps the serials of the answer's "characters" for the level-up sweep (the manager's parser
    // writes their values; LobbyScene_ControllerLevelUp.cpp).
    void ParseUpdateExpAll(const TovikJson::JsonObjectCollection& data, const platform::JsonMap& request) override;
    void RefershCollectionEventPanel() override;
    void SetGradeUpSuccessResult(bool success) override;

    // ---- UI_ImgOkCanel::LobbyHost ----
    bool IsPanelOpen(Panel panel) const override;
    void HidePanel(Panel panel) override;
    void ClosePanel(Panel panel) override;
    void SelectRoomByFloor(int floor) override { m_pSelectRoom = GetRoomByNowFloor(floor); }
    void OpenCitizenInfoPanel(int state) override;
    void OpenRoomPanel(int state) override;
    void OpenItemListPanel(bool isFirstOpen, InventoryType type, InventoryState state) override;
    void OpenMutationListPanel(bool isFirstOpen, int state) override;
    void OpenCitizenListPanel(bool isFirstOpen, int state) override;

    // ---- Frame loop and one-second tick (LobbyScene_ControllerFrame.cpp) ----
    // Each frame: the back key (the open dialogs first, then the panel chain of OnBackKey), the
    // touch (InputUpdateAndoird), then m_fSecondTimer gathers the frame time and from 1 s on runs
    // SecondUpdate and starts again from 0 (the excess is dropped).
    // The tick: CharacterSlotCheck, CreateTimeCheck, AutoExploreReturnEndCheck, the special offer's
    // countdown and, outside the tutorial, the wishes.
    void SecondUpdate();
    // Each figure refreshed; a citizen working in its slot has its experience (gold rooms:
    // (elapsed / "EXP_UP_BY_SECOND") x ("EXP_UP_VALUE" + the room's bonus for its job)) or HP
    // (rest rooms: elapsed / "HP_ONE_CURE_BY_SECOND") gathered so far written.
    void CharacterSlotCheck();
    // The production button: "RemainTime" with the countdown (or "CREATE_ROOM_NOT_EXIST" without a
    // gold room), or from below 0 s left "Create" with the gold to collect.
    void CreateTimeCheck();
    // Each theme whose expedition citizen's return has ended asks for the end ("autoExplore/end");
    // none again until its answer sets m_isAutoExploreReturnEndCheck.
    void AutoExploreReturnEndCheck();
    // The production button's tap (and the production alarm's, LobbyScene_ControllerGold.cpp):
    // with a work room and the countdown run out, "shelterFloor/procProduction"; the first
    // collection ever makes the review prompt due after its coins.
    void CreateGold();

    // ---- Touch, camera and guide cursors (LobbyScene_ControllerTouch.cpp) ----
    static constexpr float kTapDistance = 0.05f;  // viewport units a tap may move
    static constexpr float kDragUnits = -10;      // camera units per screen height dragged
    static constexpr float kFlingScale = 0.2f;
    static constexpr float kFlingDecay = 0.95f;
    static constexpr float kFlingStop = 0.01f;
    // The first touch (not under m_isControllLock): began, moved, ended; then a running fling.
    void InputUpdateAndoird();
    // The same for a mouse: the pointer's press, hold and release.
    void InputUpdateTemp();
    // Screen points in canvas pixels.
    void TouchScrollBegan(engine::Vector2 screen);
    void TouchScrollMoved(engine::Vector2 screen);
    void TouchScrollEnded(engine::Vector2 screen);
    void TouchScrollTranslating();
    // Taps on a floor view and on a figure (own view only).
    void SelectRoom(Room& room);
    void SelectCharacter(LobbyScene_CharacterUnit& figure);
    void SelectAdBox();
    // The camera's local y tweened there in 0.25 s (a handle to nothing without a camera).
    engine::Tween SetCameraPosY(float y);
    // A pulsing guide cursor on the target (an interface widget with isNgui), once per target.
    void GuideFocusOn(engine::Transform* target, bool isNgui);
    void GuideFocusOff(engine::Transform* target);
    // The floor view's guide cursor (on it, or on its "guidePos").
    void GuideFocusOffRoom(Room& room);
    // An endless pulse of the target's scale to endScale, once per target; off sets the scale.
    void TransFormFocusOn(engine::Transform* target, float endScale);
    void TransFormFocusOff(engine::Transform* target, float scale);
    // The mailbox button pulsing (to 0.9) or still (at 1).
    void StorageNewUpdate(bool on);
    // The bottom menu slides 237 up from its place in the layout (out) or back (in) in 0.2 s.
    void MenuShowToggle();
    // Flips "TopMenu/CitizenTouchAble", then CitizenTouchAbleUpdate.
    void CitizenTouchAbleBtn();
    // With "TopMenu/CitizenTouchAble" 1 idle figures are half transparent and untappable.
    void CitizenTouchAbleUpdate();

    // ---- Panel hub (LobbyScene_ControllerHub.cpp) ----
    using HubPanel = LobbyHubPanel::Id;
    using HubArgs = LobbyHubPanel::Args;
    static constexpr float kSlideFromY = -750;
    static constexpr float kSlideToY = -50;
    static constexpr float kSlideTime = 0.2f;
    // The card a placeholder shows under its panel object: the panel is not open yet, OK closes it.
    static constexpr std::string_view kPlaceholderLayout = "ui/HubPlaceholder";
    static constexpr std::string_view kPlaceholderName = "Placeholder";
    // Shows the dimmer when asked; a panel not yet shown is put at y -750 and slides to -50.
    void OpenPanelAnimation(engine::GameObject* panel, bool isBlackBG);
    // The pairs of the panels built in higher folders: the slide-in with the dimmer, then the
    // owning part's OpenPanel (a placeholder without one); the close through the owner (or the
    // placeholder and the dimmer hidden).
    void OpenHubPanel(HubPanel panel, const HubArgs& args = {});
    void CloseHubPanel(HubPanel panel);
    // The panels that come up through their own Show, without the slide-in: the dimmer, then the
    // owner's OpenPanel (a placeholder without one).
    void ShowHubPanel(HubPanel panel, const HubArgs& args = {});
    // What a panel shows, redrawn by its owner (Refresh); a placeholder has nothing to redraw.
    void RefreshHubPanel(HubPanel panel, const HubArgs& args = {});
    bool IsHubPanelOpen(HubPanel panel) const;
    // The part that owns the panel, or null.
    // The floor unlock panel under its holder, or null.
    LobbyScene_UnlockFloorPanel* UnlockFloorPanel() const;
    LobbyHubPanel* HubOwner(HubPanel panel) const;
    const Object& HubObject(HubPanel panel) const;
    LobbyScene_RoomPanel* RoomPanel() const;
    void CloseRoomPanel();
    void CloseMutationListPanel();
    void CloseCitizenListPanel();
    void CloseCitizenInfoPanel();
    void CloseUnLockRoomPanel();
    // The inventory button: the inventory on every kind, browsing, returning nowhere.
    void OpenInventoryPanel();
    void OpenItemRecipeList(bool isProduct);
    void CloseItemRecipeListPanel();
    void OpenDecomposeItemList(bool isFirst, bool isTopUp);
    void CloseDecomposeItemListPanel();
    void OpenProductItemResultPanel(std::int32_t itemId);
    void OpenMapSelectPanel();
    void OpenAutoExploreListPanel();
    void OpenStorageListPanel();
    void OpenGuideListPanel(int state);
    // The guide page of that guide id, in a LobbyScene_GuidePanel state.
    void OpenGuidePanel(int guideId, int state);
    void OpenBoxRewardInfoPanel(int state);
    void OpenExploreFindListPanel(bool isTopUp, int type, int state);
    // The loot panel again after an answer: type Normal, the state it was opened in, not scrolled.
    void ReopenExploreFindListPanel();
    void OpenWorkshopPanel();
    void OpenMarketPanel(int panelTap, int panelState);
    void CloseMarketPanel();
    void OpenPromoCodeInputPanel();
    void ClosePromoCodeInputPanel();
    void OpenCreditsPanel();
    void CloseCreditsPanel();
    void OccupationRewardClose();
    // The citizen sheet's look button: the look customisation on its random tab, returning to the
    // sheet in that state.
    void OnClick_CharacterCustomizePopup(int sheetState);
    // Menu buttons.
    void GoldPlus();
    void RubyPlus();
    void OnClick_SpecialProduct();
    void OpenMapSelectBtn();
    // The mission button: the mission panel on its missions.
    void OpenMissionBtn();
    // The settings button: the settings panel.
    void OpenSettingBtn();
    void AutoExploreListBtn();
    void OpenOccupationPanelBtn();
    void OpenOccupationCitizenListPanelBtn();
    void GetStorage();
    void CitizenAllShowBtn();
    void TutorialSkip();
    void ShowAchievement();
    void ShowLeaderboard();
    void OnClick_InfinityTower();
    void OnClick_MonsterDefenceGiveUp();
    // The monster-defence and collection-event buttons: their panels, through their own Show.
    void OnClick_MonsterDefence();
    void OnClick_OpenCollection();
    void OnClick_CollectionReward();
    // The collection book, slid in with the black back.
    void OpenColletionPanel();
    // The menu's banish point button: the banish point panel in its state Menu.
    void OpenMenuBanishPointPanel();
    void PromoCodeOk();
#ifdef DH_TEST_HOOKS
    // The test button: the ad mediation's debugger.
    void OnClick_TEST();
#endif

    // ---- Popup queue, random ad box, random events, free bed and special offer
    //      (LobbyScene_ControllerPopups.cpp) ----
    static constexpr float kAdBoxY = 4.4f;
    static constexpr float kAdBoxZ = -10;
    static constexpr float kAdBoxHalfWidth = 2.3f;
    static constexpr float kAdBoxFloorY = -2.2f;
    static constexpr float kAdBoxFallTime = 5;
    // The queue, own view and outside the tutorial: each step taken counts m_iLobbySceneStep up;
    // 0 the ad-box roll after a run, 1 the clear reward, 2 the ad box's request, 3 the occupation
    // reward, 4 the store purchases not credited, 5 the daily reward; a step that shows something
    // stops the queue until its closing resumes it.
    void LobbySceneStepCheck();
    // Whether a random ad box is due: the waiting time "RANDOM_AD_GACHA_NEXT_TIME" (minutes) has
    // passed and a draw from 0 to 100 is below "RANDOM_AD_GACHA_RATE".
    void LobbyRandomAdBoxCheck();
    // The ad box falls into the first gate floor from the top; the queue goes on at once.
    void MakeLobbyRandomAdBox();
    // Working citizens below their next level may get a random event by their luck row's rate.
    void RandomEventCheck();
    // The guide cursor on the first living floor when it has a free bed for the first hurt citizen.
    void CitizenHpCheck();
    // The first active timed offer (product type 4) still in its window and below its limit.
    void CheckSpecialProduct();
    // Its countdown, each second.
    void SpecialProductCheck();
    // The floor view (top down) of the first floor of that room type, or null.
    Room* GetRoomByType(std::int32_t roomType) const;

    // ---- Ranking view (LobbyScene_ControllerRank.cpp) ----
    static constexpr int kTopRankCount = 25;
    static constexpr std::size_t kPeerNameLength = 24;  // characters of a peer's name shown
    // The ranking button: by the account's channel the ranking, a sign-in or a link question.
    void MenuLeaderBoardRankBtn();
    // The top scores of "Leaderboard_<board>" (signed in only), then CheckTotalRank.
    void ShowLeaderBoardRank(int board);
    // Rows without a nickname get their names from the service's profiles; then the panel opens.
    void CheckTotalRank(int board);
    void OpenTotalRankPanel(int board);
    // The nickname and nation code of a score's metadata (Base64 of {"name": Base64, "nationCode"});
    // broken metadata gives an empty name. The name is cut to kPeerNameLength characters and its
    // markup escaped.
    static PlayerManager::TopRankData ReadScore(int rank, const std::string& userId, std::int64_t value,
                                                const std::string& metadata);
    // A peer's name as the ranking shows it: cut and with markup escaped.
    static std::string PeerName(std::string_view name);

    // ---- Wishes (LobbyScene_ControllerDesire.cpp) ----
    static constexpr int kMaxDesireHandOuts = 10;
    // For each full "DESIRE_INTERVAL" since the last hand-out (at most 10), wishes for a few
    // citizens, their marks shown; all of them reported in one "character/desireSets".
    void DesireTimeCheck();
    // "character/desireSets" {"idPerSrl": {"<serial>": desire id}} without the loading panel.
    static void WebRequestCreateDesire(const platform::JsonMap& idPerSrl);

    // ---- Gate floor hooks (LobbyScene_ControllerGate.cpp) ----
    // The first gate floor (room type 4) redrawn: defenders, shield and HP bar.
    void UpdateGateRoom();
    // The random ad box and the citizen figures directly on the gate floor's view shown or hidden.
    void SetActiveGateObject(bool isActive);

    // ---- Gold production (LobbyScene_ControllerGold.cpp) ----
    // The sweeps over the rooms (gold production, level-ups): per room the camera's move, then what
    // the room shows, then a pause; the controls stay locked until the last room.
    static constexpr float kSweepMove = 0.25f;
    static constexpr float kSweepPause = 0.2f;
    static constexpr int kRoomCoinPower = 100;
    static constexpr int kEventCoinPower = 50;
    static constexpr float kCoinFlight = 0.7f;  // from the burst to the gold counter
    static constexpr float kRoomGoldLabelTime = 2;
    static constexpr float kGettingGoldRefresh = 1.2f;  // GettingGoldEffect's label refresh
    static constexpr std::string_view kCoinName = "GoldCoin";
    static constexpr std::string_view kRoomGoldLabelName = "RoomGold";
    // Seconds left until the production is ready: ready below 0.
    std::int64_t CreateGoldRemainTime() const;
    // The controls locked (the blocker shown) or free again.
    void SetControllLock(bool locked);
    // The collection: every unlocked work room, top floor first, one ShelterCreateGold step each.
    void ShelterCreateGoldRoomCheck();
    // The next room of m_lCreateRoomList: its workers in their slots jump, its gold rises over it
    // ("+ " and the gold) and its coins fly to the counter; the controls free once none is left.
    void ShelterCreateGold();
    // iconCnt coins from the UI point to the gold counter, each scattered by power (UI units);
    // when this burst's last coin lands the review prompt (once, when due) and SetGoodsUI.
    void CreateGoldEffect(std::int32_t iconCnt, engine::Vector2 destiniPos, int power);
    // ---- LobbyGoldEffects ----
    void GettingGoldEffect(engine::Vector3 position, float startAngle, float endAngle, float startDistance,
                           float endDistance, std::int32_t count) override;
    void RandomCreateGold(LobbyScene_CharacterUnit& figure) override;
    // Where the main camera shows a world point, as a point of the UI's world (the point as it is
    // without a camera).
    static engine::Vector2 WorldToUiPoint(engine::Vector3 world);

    // ---- Work-room level-up sweep (LobbyScene_ControllerLevelUp.cpp) ----
    // Every unlocked work room with a citizen of li_LevepUpCharData at work, top floor first.
    void ShelterLevelUpRoomCheck();
    // "dh_snd_peopleUp", then the next room of m_lLevelUpRoomList: CharacterOneLevelUp for each
    // of its workers in the list; the controls free once none is left.
    void ShelterAllCharacterLevelUp();
    // The figure's icons, a jump in its slot, "Lv." and the level rising over it, the production
    // button redrawn; a serial without a figure is logged.
    void CharacterOneLevelUp(std::int32_t srl);

    // ---- Citizen moves between slots, shelter and gate (LobbyScene_ControllerMoves.cpp) ----
    // They give the figures of the selected citizen (m_pSelectCharacter) or of the serials their
    // next destination after a confirmed answer; a citizen without a figure is skipped.
    // Into the selected slot (m_pSelectSlot of m_pSelectRoom): GateSlotEntry in a gate, else
    // NormalSlotEntry at the slot row's position.
    void CitizenSlotEntryMove();
    // Out of its slot to a wandering x (-2.8 to 2.8): mostly on its floor, always off the gate's.
    void CitizenSlotExitMove();
    // A mutant out of the cure room leaves the view at once.
    void MutationSlotDelete();
    // The gate queue steps forward, then each banished citizen walks out with a sad face.
    void CitizenExitShelterMove(const std::vector<std::int32_t>& srls);
    // The gate queue steps forward, then the citizen taken in walks to the rest floor.
    void ExploreReturnMove();
    // The place in the gate queue at index i: the gate's elevator stop less 0.634 per place.
    engine::Vector2 ExploreWaitPos(std::size_t index);

    // ---- Scene references (see the layouts) ----
    // The lobby panels.
    Object m_pRoomPanel, m_pMissionPanel, m_pDailyRewardPanel, m_pMapSelectPanel, m_pCitizenListPanel,
        m_pMutationListPanel, m_pCitizenInfoPanel, m_pUnLockRoomPanel, m_pItemListPanel, m_pExploreReturnPanel,
        m_pDecomposeItemListPanel, m_pEquipItemListPanel, m_pItemRecipeListPanel, m_pStorageListPanel,
        m_pBoxRewardInfoPanel, m_pCollectionPanel, m_pSettingPanel, m_pProductItemResultPanel, m_pItemRecipeGetPanel,
        m_pPromoCodeInputPanel, m_pCreditsPanel, m_pGuideListPanel, m_pGuidePanel, m_pLanguagePanel,
        m_pOccupationSelectPanel, m_pOccupationInfoPanel, m_pOccupationCitizenListPanel, m_pOccupationRewardBack,
        m_pTotalRankPanel, m_pMappingRegistPanel, m_pMappingLoginPanel, m_pBanishPointPanel, m_pAutoExplorePanel,
        m_pAutoExploreListPanel, m_pAutoExploreCitizenListPanel, m_pNationSelectPanel, m_pWorkshopPanel;
    // The later panels, by their objects until their components exist.
    Object itemExplainPanel, challengeCitizenListPanel, challengeItemConditionPanel, collectionEventPanel,
        collectionRewardPanel, characterExplainPanel, customizeCharacterPanel, infinityShelterPanel, rewardCheckPanel,
        infinityPvPPanel, infinityClearUserPanel, monsterDefencePanel, battleResultPanel, pvpPanel, pvpRewardPanel;
    // The reward reveal and the shop exist only while open; their parents. The shop's placeholder
    // stands in for it while no part owns the shop.
    Object m_pRewardResultPanel, m_pMarketPanel, marketPlaceholder;
    Object m_pRewardBackPanel, m_pMarketBackPanel;
    Object m_pTutorialPanel, uiControllLockPanel, m_pBlackBG;
    engine::WeakRef<engine::Transform> m_pBasicPanel;
    Object m_pTopMenu, m_pBelowMenus;
    engine::WeakRef<engine::UiLabel> m_pGoldLabel, m_pRubyLabel, m_pCitizenCountLabel;
    Object m_pCreateBtn, m_pStorageBtn, go_collectionEventButton, go_SpecialProduct;
    engine::WeakRef<engine::UiLabel> tx_SpecialProductTime;
    Object monsterDefenceGiveUpButton;
    Object m_pGoldIcon, m_pGoldCount, textMesh;
    Object m_pDecomposeItemListTable, m_pItemRecipeListTable;
    Object m_pRooms, m_pBackGround;
    std::shared_ptr<const engine::UiTemplate> m_pShelterBack1, m_pShelterBack2, m_pCharacterUnitRes, m_pLobbyRandomAdBox;
    engine::WeakRef<LobbyScene_WebRequest> m_pLobbyWebRequest;
    engine::WeakRef<LobbyScene_Elevator> m_pLobbyElevator;

    // ---- Selection ----
    engine::WeakRef<Room> m_pSelectRoom;
    std::shared_ptr<CharacterManager::CharacterOwn> m_pSelectCharacter;
    const RoomManager::RoomSlotData* m_pSelectSlot = nullptr;
    std::shared_ptr<ItemManager::Item> m_pSelectItem;
    std::vector<std::shared_ptr<CharacterManager::CharacterOwn>> m_pSelectCharacterList;

    // ---- Locks and view state ----
    bool m_isRoomScrollLock = false;
    bool m_isControllLock = false;
    float m_fScrollTopY = 0;
    float m_fScrollBottomY = 0;
    float m_fNowRoomYPos = 0;
    bool m_bBelowMenusOpen = false;
    float m_fBelowMenusInY = 0;  // the bottom menu's local y when in: its place in the layout
    bool m_isScroll = false;
    bool m_isScrollTranslating = false;
    engine::Vector3 m_vScrollDelta{0, 0, 0};
    engine::Vector3 m_vOldPos{0, 0, 0};
    float m_fInputDownTime = 0, m_fInputMoveTime = 0, m_fInputUpTime = 0;
    engine::Vector3 m_vInputDownPos{0, 0, 0}, m_vInputMovePos{0, 0, 0}, m_vInputUpPos{0, 0, 0};

    // ---- Lists, counters and timers ----
    std::vector<engine::WeakRef<LobbyScene_CharacterUnit>> m_lCharacterUnitList;
    std::vector<engine::WeakRef<Room>> m_lCreateRoomList, m_lLevelUpRoomList;
    std::vector<std::int32_t> li_LevepUpCharData;  // serials of the latest level-up-all answer
    std::vector<FocusObj> m_lFocusTransList;
    std::vector<GuideFocus> m_lGuideTransList;
    float m_fSecondTimer = 0;
    std::int32_t m_iLobbyGold = 0;
    std::int32_t m_iLobbyRuby = 0;
    std::int32_t m_iCreateGoldIconCnt = 0;
    std::int32_t m_iExploreWaitCharacterCnt = 0;
    std::int32_t m_iExploreWaitStartCnt = 0;
    std::int32_t m_iLobbySceneStep = 0;
    bool m_isAutoExploreReturnEndCheck = false;
    bool m_isReviewShow = false;
    Object m_pLobbyRandomAdBoxObj;
    std::int32_t specialProductData = 0;  // the id of the sale on the special-offer button; 0 none

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // The buttons whose panel is not built hidden again, whatever showed them this frame.
    void LateUpdate() override;
    void OnBackKey() override;

private:
    // Scene references by name from the layouts.
    void BindScene();
    // The start-up's steps in the own view.
    void StartOwnView();
    // The review reminder a day after a cancelled review prompt, once.
    void CheckReviewReminder();
    // Builds the floor stack; start-up only.
    void RoomsInit();
    // Creates the citizen figures; start-up only.
    void CharactersInit();
    // The elevator on this object, made when missing; start-up only.
    void ElevatorInit();
    // A floor view of that record at m_fNowRoomYPos under m_pRooms (null when its room row or
    // template is missing), and the height it takes.
    Room* AddRoomView(const std::shared_ptr<RoomManager::RoomFloorData>& floor, float* height);
    void AddBackPiece(const std::shared_ptr<const engine::UiTemplate>& piece, float y);
    // m_fScrollTopY and m_fScrollBottomY from the views' heights.
    void UpdateCameraLimits();
    // The number of the last unlocked floor of the sorted carried floors; 0 when none is.
    static std::int32_t LastOpenCarriedFloor();
    // The panel object of a LobbyHost panel.
    const Object& PanelObject(Panel panel) const;
    void SetLabel(const engine::WeakRef<engine::UiLabel>& label, std::int32_t value);

    // Binds the lobby's buttons to their handlers.
    void BindButtons();
    // Hides the buttons of the menus that would open a panel no part owns (the hub's placeholder):
    // a button that cannot open anything yet is not shown at all.
    void HideUnbuiltButtons();
    // The touch in viewport units.
    static engine::Vector3 ToViewport(engine::Vector2 screen);
    // The hub's placeholder of a panel no part owns.
    void ShowPlaceholder(HubPanel panel);
    // The occupation's panels open once the map "INVASION_UNLOCK_MAP_ID" is unlocked.
    void OpenOccupationGated(HubPanel panel, int state);

    std::vector<float> m_lRoomHeights;  // of the views under m_pRooms, top down
    // The menus' buttons that open a hub panel, with it; those of them whose panel no part owns.
    std::vector<std::pair<Object, HubPanel>> m_lPanelButtons;
    std::vector<Object> m_lUnbuiltButtons;

    // A sweep's step over the first room of the list (rooms gone are dropped): false when none is
    // left. show runs when the camera has reached it, next after the pause. The step's sequence
    // carries the sweep's id; a sweep started again ends the running one first.
    bool SweepStep(std::vector<engine::WeakRef<Room>>& rooms, void (LobbyScene_Controller::*show)(Room&),
                   void (LobbyScene_Controller::*next)(), std::string_view id);
    // A sweep's start: the running one of that id ended, the controls locked, the list filled with
    // the open work rooms that visits accepts, top floor first.
    void StartSweep(std::vector<engine::WeakRef<Room>>& rooms, std::string_view id,
                    const std::function<bool(const RoomManager::RoomFloorData&)>& visits);
    // The coin's flight: scattered by that offset (a random 0.15 to 0.3 s), a random wait of 0.1
    // to 0.3 s, then flight; landed runs as it lands, then it goes.
    void FlyCoin(engine::GameObject* coin, engine::Vector2 scatter, engine::Tween flight, std::function<void()> landed);
    void CreateGoldRoom(Room& room);
    void LevelUpRoom(Room& room);
    // A coin under the feedback panel at that local position; null without a template or panel.
    engine::GameObject* NewCoin(engine::Vector3 local);
    // The gate queue's citizens who must walk up take their places.
    void ExploreWaitQueueStep();
};
