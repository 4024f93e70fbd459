#pragma once
// The lobby's PvP control, the component on the lobby's world object "PvPController" (added by
// BattleModule): the raids' panels, the raid itself and its end.
//
// - PvP panel (layout kPvPPanel): the shield, the season's time, its top five, the player's rank,
//   battle points and record, the reward bracket the player is in and the next better one, the
//   search with its price (an ad past MAX_SEARCH). The target panel (kTargetPanel) shows the
//   opponent a search found; its attack opens the citizen list in its PvP state, whose "SendPvP"
//   sends "pvp/battleStart"; the answer draws the raid's seed and reloads the lobby in the
//   attacker's view. Season rewards: the reward panel (kRewardPanel) of an ended season's rank and
//   the list of every bracket (kRewardListPanel).
// - The raid (LobbyScene_PvPControlRaid.cpp), in the attacker's or the defender's view: the
//   names bar, a figure per raider, and each frame the raid's rules (PvPRaid) on the frame time.
// - Its end (LobbyScene_PvPControlResult.cpp): the banner (LobbyScene_BattleResultPanel) with the
//   battle-point change, 3.5 s later the result panel (kResultPanel) or the way home, and the
//   replay of a mailed raid report in the defender's view.
//
// The panels are made under the lobby's "BasicPanel" when the scene is built (Build), the PvP and
// the reward panel in the hub's holders "PvPPanel" and "PvPRewardPanel".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/PvPControlAnswers.h"
#include "battle/PvPRaid.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"
#include "items/LobbyPvPReplay.h"
#include "lobby/LobbyBattleField.h"
#include "lobby/PvPControlPanels.h"
#include "model/RewardManager.h"

class LobbyScene_CharacterUnit;
class LobbyScene_Controller;

class LobbyScene_PvPControl : public engine::Cloneable<LobbyScene_PvPControl>,
                              public PvPControlAnswers,
                              public PvPControlPanels,
                              public LobbyBattleField,
                              public LobbyPvPReplay,
                              private PvPRaid::Field {
public:
    static constexpr std::string_view kPvPPanel = "ui/PvPPanel";
    static constexpr std::string_view kTargetPanel = "ui/PvPTargetPanel";
    static constexpr std::string_view kResultPanel = "ui/PvPResultPanel";
    static constexpr std::string_view kRewardPanel = "ui/PvPRewardPanel";
    static constexpr std::string_view kRewardListPanel = "ui/PvPRewardListPanel";
    static constexpr std::string_view kRewardListContent = "ui/PvPRewardListContent";
    static constexpr std::string_view kInfoBar = "ui/PvPInfo";
    static constexpr std::string_view kPvPButton = "ui/PvPButton";  // on the lobby's "TopMenu"
    // The hub's holders of the PvP panel and of the reward panel (its PvP and PvPReward).
    static constexpr std::string_view kPvPHolder = "PvPPanel", kRewardHolder = "PvPRewardPanel";
    static constexpr float kSearchWait = 1;        // seconds before a search is sent
    static constexpr float kResultDelay = 3.5f;    // seconds the banner shows
    static constexpr int kMaxRaiders = 5;
    static constexpr int kCitizenListPvP = 8;      // LobbyScene_CitizenListPanel's state PvP
    static constexpr int kGuideListPvP = 5;        // the guide list's state PvP
    static constexpr std::int32_t kSeedMin = 100000, kSeedEnd = 999999;  // a live raid's seed, the end excluded

    // The scene part: the control on "PvPController" and its panels under the lobby's "BasicPanel".
    static void Build();
    // The control on the lobby's "PvPController", or null.
    static LobbyScene_PvPControl* Find();

    // ---- Rules of the panels ----
    // A search's price: the citizens at home (not mutants) x PVP_MATCHING_BASE_PRICE.
    static std::int32_t SearchPrice();
    // wins / (wins + losses) x 100 in single precision, truncated; 0 without a raid.
    static std::int32_t WinRate(std::int32_t wins, std::int32_t losses);
    // The backgrounds of the top five's rows: gold, silver, bronze for ranks 1 to 3, the others
    // (and the empty rows) alternating bg_1 and bg_2, switching after each row that used one.
    static std::vector<std::string> RankBackgrounds(const std::vector<std::int32_t>& ranks, std::size_t rows);
    // The player's bracket row and the next better one (indexes into the table), by rank: the first
    // row whose rank is not below it, and the row before; without such a row the last row is the
    // next one. Rank 0 is in the first bracket.
    struct Brackets {
        std::optional<std::size_t> now, next;
    };
    static Brackets BracketsOf(std::int32_t rank, const std::vector<RewardManager::PvPRankRewardData>& rows);
    // "RANK : 1" for a bracket of one rank, else "RANK : first ~ last".
    static std::string BracketCaption(std::size_t row, const std::vector<RewardManager::PvPRankRewardData>& rows);
    // The gate's picture by its level; none below level 1.
    static std::optional<std::string> GateThumbnail(std::int32_t gateLevel);

    // ---- PvP panel, search and target (LobbyScene_PvPControlPanel.cpp) ----
    void OpenPvPPanel() override;
    void ClosePvPPanel() override;
    void SearchingPvP();
    // The search sent after kSearchWait.
    void FoundPvPTargetUser();
    void PvPMatchingComplete() override;
    void PvPMatchingFail(std::int32_t failType) override;
    void MatchCallBack();
    void OpenPvPTargetPanel();
    void ClosePvPTargetPanel();
    void PvPTargetAttack();
    void OpenCitizenPvPList();
    void PvPGoToTarget();
    void PvPAttackComplete() override;
    void GuideBtn();
    bool CloseAllPanel() override;

    // ---- The raid (LobbyScene_PvPControlRaid.cpp) ----
    void BattleCreation() override;
    // One frame of the raid: the raiders that arrived take up their weapons, then the rules.
    void BattleTimeCheck();
    LobbyScene_CharacterUnit* FindEnemyTarget(std::int32_t iGateSlot) const;
    void FireFromGate(std::int32_t iSlot) override;
    bool ApplyDmg(LobbyScene_CharacterUnit* pTarget, std::int32_t iDmg);
    // The raid under way, or null.
    const PvPRaid* Raid() const { return m_pRaid.get(); }

    // ---- Raid end, results and replay (LobbyScene_PvPControlResult.cpp) ----
    void PvPBattleEndComplete(bool isWin) override;
    void InitializeBattleUnit();
    void OpenPvPResultPanel();
    void ClosePvPResultPanel();
    void OkPvPResultBtn();
    void PvPReplayByPostMsg(const platform::JsonMap& pData) override;

    // ---- Season and rank rewards (LobbyScene_PvPControlReward.cpp) ----
    void OpenPvPRewardPanel() override;
    void PvPRewardOkBtn();
    void ClosePvPRewardPanel();
    void OpenPvPRewardListPanel();
    void ClosePvPRewardListPanel();

    LobbyScene_PvPControl() = default;
    // A copy is a fresh control: no raid, no panels.
    LobbyScene_PvPControl(const LobbyScene_PvPControl& other) : Cloneable(other) {}

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    engine::WeakRef<engine::GameObject> m_pPvPPanel, m_pPvPTargetPanel, m_pPvPResultPanel, m_pPvPRewardPanel,
        m_pPvPRewardListPanel, m_pPvPInfo;
    std::vector<engine::WeakRef<LobbyScene_CharacterUnit>> m_lBattleUnitList;  // the raider figures still fighting
    float m_fSecondTimer = 0;
    bool m_bGameOver = false;

protected:
    void Start() override;
    void Update() override;

private:
    // The panels' buttons.
    void BindButtons();
    // The one-second clock of the open PvP panel.
    void PanelClock(float dt);
    void WriteShieldTime();
    void WriteRankTime();
    // The top five, the player's row and the brackets.
    void WriteRanks();
    void WriteBracket(std::string_view part, const std::optional<std::size_t>& row);
    // The search button of the PvP or the target panel; desc also writes the target's description.
    void WriteSearchButton(engine::GameObject* panel, bool desc);
    // A panel shown or hidden, with the hub's holder it is in.
    static void ShowPanel(const engine::WeakRef<engine::GameObject>& panel, bool shown);
    // The way home: the lobby in the player's own view.
    void GoHome();
    // ---- PvPRaid::Field ----
    void GateHit() override;
    void GateFell() override;
    void RaiderHurt(const CharacterManager::CharacterOwn& raider, bool dead) override;
    bool BannerShowing() const override;
    void RaidDecided(bool gateFell) override;
    LobbyScene_CharacterUnit* FigureOf(const CharacterManager::CharacterOwn& raider) const;

    std::unique_ptr<PvPRaid> m_pRaid;
    engine::TaskHandle m_cSearch;
    engine::Sequence m_pResultSequence;
    bool m_isReporting = false;  // a "pvp/battleEnd" is in flight
};
