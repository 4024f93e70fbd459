#pragma once
// The citizen sheet: one citizen (the lobby driver's m_pSelectCharacter) in full, drawn from the
// managers each time it opens, in one of nine states that say where it was opened from, which
// buttons and boxes show and which panel its close returns to. Its layout is "ui/CitizenInfoPanel"
// (made under the lobby's "CitizenInfoPanel" object, which is what shows and hides); parts are
// found by child name and a missing part is skipped. The actions (lock, RP cure, wish clearing,
// rename, banish, cure complete, looks, slots, guides, expedition start) are in
// LobbyScene_CitizenInfoPanelActions.cpp, the level-up by gold in
// LobbyScene_CitizenInfoPanelLevelUp.cpp. The sheet keeps no game state but its panel state: every
// change goes through a request whose answer reopens it in that state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Task.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "shell/UI_BanishOkCancel.h"

class LobbyScene_Controller;
class LobbyScene_PrepareBuffContent;

class LobbyScene_CitizenInfoPanel : public engine::Cloneable<LobbyScene_CitizenInfoPanel> {
public:
    using Citizen = CharacterManager::CharacterOwn;

    enum class PanelState {
        ListSelect = 0,
        DirectSelect = 1,
        ExploreSelect = 2,
        ChangeCitizen = 3,
        InvasionSelect = 4,
        AutoExpore = 5,
        ChallengeExplore = 6,
        InfinityTower = 7,
        Workshop = 8,
    };

    static constexpr std::string_view kTemplate = "ui/CitizenInfoPanel";
    static constexpr std::string_view kCureEffect = "CureEffect";
    // The rename input's label may be at most this wide (layout units).
    static constexpr float kNameWidth = 256;
    // LobbyScene_CitizenListPanel::PanelState values the close opens.
    static constexpr int kListExploreStart = 0, kListAllShow = 2, kListInComeWait = 3, kListInfinityTower = 9,
                         kListWorkshop = 10;
    // The guide list's state CitizenInfo, the guide panel's state CitizenInfo and the sheet's guide.
    static constexpr int kGuideListCitizenInfo = 1, kGuideCitizenInfo = 0;
    static constexpr std::int64_t kGuideId = 10;
    // The equipment list's state for a slot's item type (2 suit, 3 mask, 4 bot): Suit 0, Mask 1, Bot 2.
    static constexpr int EquipListStateOf(std::int32_t itemType) { return itemType - 2; }

    // Registers the layout type "LobbyScene_CitizenInfoPanel".
    static void RegisterLayout();

    // ---- Rules the sheet draws and acts by ----
    // Where ClosePanel goes from a state: the panel, and the state it opens the citizen list in.
    enum class ReturnTo { Nothing, CitizenList, OccupationRoster, AutoExploreCitizenList, ChallengeCitizenList };
    struct CloseTarget {
        ReturnTo panel = ReturnTo::Nothing;
        int listState = -1;  // the citizen list's state; -1 for the other panels
        bool operator==(const CloseTarget&) const = default;
    };
    static CloseTarget CloseTargetOf(PanelState state);
    // Which of the main card's buttons a state shows (before the citizen's own conditions).
    struct Buttons {
        bool kick = false, rename = false, customize = false, levelUpCheck = false, rpCure = true;
        bool operator==(const Buttons&) const = default;
    };
    static Buttons ButtonsOf(PanelState state);
    // The expedition's cost for a citizen of that HP and RP on a theme: turns = ceil((hp + rp) /
    // damage value), fuel and gold = turns times the theme's. A damage value of 0 or less costs
    // nothing (and such a theme cannot be chosen, see CanChooseTheme).
    struct ExpeditionCost {
        std::int64_t turns = 0, fuel = 0, gold = 0;
        bool operator==(const ExpeditionCost&) const = default;
    };
    static ExpeditionCost ExpeditionCostOf(std::int32_t hp, std::int32_t rp, const MapManager::ThemaData& theme);
    static bool CanChooseTheme(const MapManager::ThemaData& theme) { return theme.m_iAEDamageValue > 0; }
    // (maximum RP - RP) x the RP-cure gold of the citizen's level row; 0 at or above the maximum.
    static std::int64_t RpCurePrice(const Citizen& citizen);
    // The banish check: the message that stops it ("CITIZEN_MINIMUM", "LOCK_CHARACTER"), or none
    // and the banish dialog's state.
    struct BanishRule {
        std::string message;  // empty: the dialog opens
        UI_BanishOkCancel::State state = UI_BanishOkCancel::State::CitizenKick;
        bool operator==(const BanishRule&) const = default;
    };
    static BanishRule BanishRuleOf(PanelState state, std::int32_t citizensInside, bool locked);
    // The face's mood suffix: "_angry" with a pending wish, else "_happy" above sad, else "_sad".
    static std::string_view MoodSuffix(bool wish, std::int32_t rate, std::int32_t sad);
    // Drops the value's last characters (whole UTF-8 characters) while width(value) > limit.
    static std::string TrimToWidth(std::string value, const std::function<float(std::string_view)>& width, float limit);
    // The level-up box's success rate in per cent after that many failures.
    static std::int64_t SuccessRate(std::int32_t failCount);
    // A label's colour for an amount held against a cost: white when it covers it, else red.
    static engine::ColorF CostColor(std::int64_t held, std::int64_t cost);

    // ---- Panel ----
    void OpenPanel(PanelState state);
    PanelState GetPanelState() const { return m_ePanelState; }
    bool IsShown() const;
    void ClosePanel();
    void OnlyClosePanel();
    void OpenHappinessInfo();
    void CloseHappinessInfo();
    // The back key while shown: the happiness breakdown, else the rename box, else the level-up
    // box, else the sheet; false when hidden.
    bool BackKey();
    // The one-second refresh: the HP bar and label and the experience bar.
    void SecondUpdate();

    // Section painters.
    void CharacterThumbnailSet(engine::GameObject* img, const Citizen& citizen);
    void CharacterInfoSet(const Citizen& citizen);
    void CharacterAbilitySet(const Citizen& citizen);
    void CharacterItemSet(const Citizen& citizen);
    void CharacterStateSet(const Citizen& citizen);
    void CharacterDesireSet(const Citizen& citizen);
    void CharacterSkillSet(const Citizen& citizen);
    void CharacterCureCompleteSet();
    void CharacterAutoExploreSet(const Citizen& citizen);
    // The run's explore box: its prepare-buff cells, their locks, the explanation and the start
    // buttons (LobbyScene_CitizenInfoPanelRunStart.cpp).
    void CharacterExploreSet();

    // ---- Actions ----
    void LockBtn();
    void RpCureBtn();
    void DesireClearBtn();
    void OpenChangeName();
    void CloseChangeName();
    void ChangeNameBtn();
    void OnNameInputed();
    void KickBtn();
    void CitizenCureCompleteBtn();
    void OnClick_CureStation();
    void OnClick_Customize();
    void OpenCharacterInfoSuit() { OpenSlot(2); }
    void OpenCharacterInfoMask() { OpenSlot(3); }
    void OpenCharacterInfoBot() { OpenSlot(4); }
    void GuideBtn();
    void DirectGuideBtn();
    void AutoExploreStart();
    // Sends "autoExplore/start" {"characterSrl", "themaId", "type"} with its analytics event; a
    // stand-in for the lobby catalogue's builder until it has one.
    static void SendAutoExploreStart(std::int32_t srl, std::int32_t themaId, std::int32_t type);
    static constexpr std::int32_t kAutoExploreFromMapSelect = 1, kAutoExploreFromList = 2;
    // LobbyScene_AutoExploreCitizenListPanel::PanelState AutoExploreAlram (opened from the expedition list).
    static constexpr int kPickerFromList = 0;
    // The start's "type" by who opened the expedition citizen picker: 2 from the expedition list,
    // else 1 (the map selection).
    static std::int32_t AutoExploreStartType(const LobbyScene_Controller& lobby);

    // ---- Level-up by gold ----
    void LevelUpBtnCheck();
    void OpenLevelUp();
    void UpdateLevelUpInfoCount(bool isResult);
    void LevelUpBtn();
    void LevelUpResultOkBtn();
    void CloseLevelUpBtn();
    void CloseLevelUp();
    bool IsLevelUpShown() const;

    // ---- Run start (LobbyScene_CitizenInfoPanelRunStart.cpp) ----
    static constexpr std::string_view kPlayScene = "PlayScene";
    // How many of the citizen's worn suit, mask and bot are the map's challenge items: a slot
    // matches when its item's whole serial equals the map's value; an empty slot never does.
    static int ChallengeMatches(const Citizen& citizen, const MapManager::MapData& map);
    // The tower start button: from tries >= max on the video marker, else the count "tries / max".
    struct TowerStart {
        bool ad = false;
        std::string count;  // empty with the video marker
        bool operator==(const TowerStart&) const = default;
    };
    static TowerStart TowerStartOf(std::int32_t tries, std::int32_t max);
    // Both start buttons: the chosen cells' ids into BuffManager, then "explore/start" by state.
    void GameStartBtn();
    // After the start's answer: the used cells count down, then the run loads (1 s later when any
    // were used, else at once).
    void MinusPrepareBuff();
    // Waits 1 s, then loads the run scene.
    engine::Task StartPlayScene();
    // The explanation box points at the cell and shows its name and text.
    void PrepareBuffExplain(const LobbyScene_PrepareBuffContent& cell);
    // The cells under the grid, in child order.
    std::vector<LobbyScene_PrepareBuffContent*> PrepareBuffCells() const;
    engine::WeakRef<engine::GameObject> m_pPrepareBuffGrid, m_pPrepareBuffContent;

    float m_fSecondTimer = 0;
    PanelState m_ePanelState = PanelState::ListSelect;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    engine::WeakRef<engine::GameObject> m_pBackGroundBack, m_pDesireBack, m_pExploreBack, m_pCureCompleteBack,
        m_pSkillBack, m_pAutoExploreBack, m_pHappinessInfoBack, m_pChangeNameBack, m_pLevelUpBack;
    engine::Sequence m_pLevelEffectSeq, m_pRpBtnSeq;

protected:
    void Awake() override;
    void Update() override;

private:
    // The lobby's selected citizen, or null.
    std::shared_ptr<Citizen> Current() const;
    // The object that shows and hides the sheet (the lobby's "CitizenInfoPanel", else this one's).
    engine::GameObject* Shown() const;
    void Bind();
    void BindButtons();
    void HpExpSet(const Citizen& citizen);
    void RpPulse(bool on);
    void OpenSlot(std::int32_t itemType);
    // The black backdrop and the sheet hidden.
    void HideSheet();
    void ShowCureEffect(engine::GameObject* under);
    void BindRunStart();
    void StartButtonsSet();

    bool m_isBound = false;
};
