/*
 * Puts the PvP control and its panels into the lobby scene, wires their buttons and holds the
 * rules that turn player and season numbers into what the panels show. Build mounts the panels
 * first and binds last, because BindButtons reads the panel references Build has just stored.
 * After that Update drives both the panel clock and the raid on every frame. A missing lobby
 * object or layout is logged and leaves an empty reference, so the methods test their panels
 * before using them.
 */
#include "battle/LobbyScene_PvPControl.h"

#include <string>

#include "battle/LobbyBattleRequests.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"

using namespace sheetwidgets;

namespace {

// A null parent gives null without a warning, so callers can pass on a failed lookup; only a
// layout that fails under an existing parent is logged.
engine::GameObject* MountPanel(engine::GameObject* basic, std::string_view layout) {
    engine::GameObject* panel = basic ? engine::UiTemplates::Instantiate(layout, basic) : nullptr;
    if (basic && !panel) engine::Log::Warning("the layout " + std::string(layout) + " did not load");
    return panel;
}

// A panel the hub knows (its PvP and PvPReward): made in the hub's holder of that name, so that
// the hub sees it open and shut; under the basic panel when the lobby has no such holder.
engine::GameObject* MountHeld(engine::GameObject* basic, std::string_view holder, std::string_view layout) {
    engine::GameObject* held = basic ? basic->FindChild(holder) : nullptr;
    if (basic && !held) engine::Log::Warning("the lobby has no \"" + std::string(holder) + "\" for " + std::string(layout));
    // With the fallback the panel's parent is the basic panel itself, which ShowPanel recognises
    // by its name and leaves alone.
    return MountPanel(held ? held : basic, layout);
}

}  // namespace

void LobbyScene_PvPControl::Build() {
    engine::GameObject* object = engine::GameObject::Find(PvPControlAnswers::kObjectName);
    if (!object) return engine::Log::Warning("the lobby has no \"" + std::string(PvPControlAnswers::kObjectName) + "\"");
    // Each call adds another control without looking for an existing one, so a built scene needs
    // exactly one run.
    auto* control = object->AddComponent<LobbyScene_PvPControl>();
    // This may still be null here; Start and BattleCreation repeat the lookup when it is.
    control->m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    engine::GameObject* basic =
        engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel));
    control->m_pPvPPanel = MountHeld(basic, kPvPHolder, kPvPPanel);
    control->m_pPvPTargetPanel = MountPanel(basic, kTargetPanel);
    control->m_pPvPResultPanel = MountPanel(basic, kResultPanel);
    control->m_pPvPRewardPanel = MountHeld(basic, kRewardHolder, kRewardPanel);
    control->m_pPvPRewardListPanel = MountPanel(basic, kRewardListPanel);
    control->m_pPvPInfo = MountPanel(basic, kInfoBar);
    // The lobby's PvP button, among the top menu's battle buttons: the weekly ranks, then the panel.
    engine::GameObject* menu = basic ? basic->FindChild("TopMenu") : nullptr;
    if (basic && !menu) engine::Log::Warning("the lobby has no \"TopMenu\" for the PvP button");
    // A null menu makes MountPanel return null, which skips the wiring. The handler only sends the
    // rank request and does not open the panel itself.
    if (engine::GameObject* button = MountPanel(menu, kPvPButton)) {
        button->SetName("PvPBtn");
        PanelParts::OnClick(button, [] { LobbyBattleRequests::GetPvPRank(); });
    }
    control->BindButtons();
}

LobbyScene_PvPControl* LobbyScene_PvPControl::Find() {
    const engine::GameObject* object = engine::GameObject::Find(PvPControlAnswers::kObjectName);
    return object ? object->GetComponent<LobbyScene_PvPControl>() : nullptr;
}

// The handlers keep a raw pointer to this control, so it has to live as long as the panels can be
// clicked. Both search buttons lead to the same SearchingPvP, which lets the player search again
// from the target panel.
void LobbyScene_PvPControl::BindButtons() {
    OnClick(m_pPvPPanel.Get(), "CloseBtn", [this] { ClosePvPPanel(); });
    OnClick(m_pPvPPanel.Get(), "SearchBtn", [this] { SearchingPvP(); });
    OnClick(m_pPvPPanel.Get(), "GuideBtn", [this] { GuideBtn(); });
    OnClick(m_pPvPPanel.Get(), "RewardListBtn", [this] { OpenPvPRewardListPanel(); });
    OnClick(m_pPvPTargetPanel.Get(), "CloseBtn", [this] { ClosePvPTargetPanel(); });
    OnClick(m_pPvPTargetPanel.Get(), "SearchBtn", [this] { SearchingPvP(); });
    OnClick(m_pPvPTargetPanel.Get(), "AttackBtn", [this] { PvPTargetAttack(); });
    OnClick(m_pPvPResultPanel.Get(), "OkBtn", [this] { OkPvPResultBtn(); });
    OnClick(m_pPvPRewardPanel.Get(), "OkBtn", [this] { PvPRewardOkBtn(); });
    OnClick(m_pPvPRewardListPanel.Get(), "CloseBtn", [this] { ClosePvPRewardListPanel(); });
}

void LobbyScene_PvPControl::Start() {
    if (!m_pLobbyScene) m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
}

// The two steps use different clocks: the panels count DeltaTime, while BattleTimeCheck reads the
// unscaled frame time itself and returns at once when no raid is under way.
void LobbyScene_PvPControl::Update() {
    PanelClock(engine::Time::DeltaTime());
    BattleTimeCheck();
}

// ---- Rules of the panels ----

std::int32_t LobbyScene_PvPControl::SearchPrice() {
    // Worked out anew on each call: 12 citizens at a base price of 10 cost 120. The button's text
    // and the gold check in SearchingPvP both come here, so they follow the same rule.
    return PlayerManager::GetInst().GetCitizenCount() * GlobalManager::GetInst().GetConstValue_Int("PVP_MATCHING_BASE_PRICE");
}

std::int32_t LobbyScene_PvPControl::WinRate(std::int32_t wins, std::int32_t losses) {
    // Summed in 64 bits, so two large 32-bit counts cannot overflow.
    const std::int64_t raids = std::int64_t{wins} + losses;
    if (raids <= 0) return 0;
    const float rate = static_cast<float>(wins) / static_cast<float>(raids) * 100.0f;
    // The cast drops the fraction: 2 wins and 1 loss give 66.67 and return 66.
    return static_cast<std::int32_t>(rate);
}

std::vector<std::string> LobbyScene_PvPControl::RankBackgrounds(const std::vector<std::int32_t>& ranks, std::size_t rows) {
    std::vector<std::string> backgrounds;
    // Flips only in the last branch, so medal rows do not disturb the alternation: ranks 1, 2, 3,
    // 4 over five rows give gold, silver, bronze, bg_1, bg_2.
    bool first = true;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::int32_t rank = i < ranks.size() ? ranks[i] : 0;
        if (rank == 1) backgrounds.emplace_back("lobby_2_rankinfo_bg_gold");
        else if (rank == 2) backgrounds.emplace_back("lobby_2_rankinfo_bg_silver");
        else if (rank == 3) backgrounds.emplace_back("lobby_2_rankinfo_bg_bronze");
        else {
            backgrounds.emplace_back(first ? "lobby_2_rankinfo_bg_1" : "lobby_2_rankinfo_bg_2");
            first = !first;
        }
    }
    return backgrounds;
}

// Needs the rows in ascending order of m_iRank, the last rank of each bracket. With rows ending at
// 1, 3 and 10, rank 2 gives now = 1 and next = 0, rank 1 gives now = 0 and no next, and rank 50
// gives no now and next = 2.
LobbyScene_PvPControl::Brackets LobbyScene_PvPControl::BracketsOf(std::int32_t rank,
                                                                   const std::vector<RewardManager::PvPRankRewardData>& rows) {
    Brackets brackets;
    if (rows.empty()) return brackets;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].m_iRank < rank) continue;
        brackets.now = i;
        if (i > 0) brackets.next = i - 1;
        return brackets;
    }
    brackets.next = rows.size() - 1;
    return brackets;
}

std::string LobbyScene_PvPControl::BracketCaption(std::size_t row, const std::vector<RewardManager::PvPRankRewardData>& rows) {
    const std::int32_t last = rows[row].m_iRank;
    // A bracket starts one past the end of the row before it: with rows ending at 1, 3 and 10, row
    // 1 reads "2 ~ 3" and row 0 just "1". The row must be a valid index.
    const std::int32_t first = row == 0 ? 1 : rows[row - 1].m_iRank + 1;
    std::string caption = LanguageManager::GetInst().GetText("RANK") + " : " + std::to_string(first);
    if (first != last) caption += " ~ " + std::to_string(last);
    return caption;
}

std::optional<std::string> LobbyScene_PvPControl::GateThumbnail(std::int32_t gateLevel) {
    // Tested from the highest level down, so the first match decides: 16 gives picture 3, 15 gives
    // picture 2.
    if (gateLevel >= 16) return "pvp_lv_thumbnail_3";
    if (gateLevel >= 6) return "pvp_lv_thumbnail_2";
    if (gateLevel >= 1) return "pvp_lv_thumbnail_1";
    return std::nullopt;
}

// ---- Back key and the way home ----

void LobbyScene_PvPControl::ShowPanel(const engine::WeakRef<engine::GameObject>& panel, bool shown) {
    engine::GameObject* object = panel.Get();
    if (!object) return;
    object->SetActive(shown);
    engine::GameObject* holder = object->Parent();
    // The name test matters for a panel that hangs directly under the basic panel, since switching
    // that parent would hide the whole basic panel.
    if (holder && (holder->Name() == kPvPHolder || holder->Name() == kRewardHolder)) holder->SetActive(shown);
}

bool LobbyScene_PvPControl::CloseAllPanel() {
    bool closed = false;
    for (const auto& panel : {m_pPvPTargetPanel, m_pPvPPanel}) {
        engine::GameObject* object = panel.Get();
        // A panel that is active itself but sits in a hidden holder does not count as open, so it
        // does not affect the return value.
        if (!object || !object->ActiveInHierarchy()) continue;
        ShowPanel(panel, false);
        closed = true;
    }
    if (closed)
        if (LobbyScene_Controller* lobby = m_pLobbyScene.Get())
            if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    // The result panel has its own way of closing, so it goes through ClosePvPResultPanel and not
    // through the loop above.
    if (m_pPvPResultPanel && m_pPvPResultPanel->ActiveSelf()) {
        ClosePvPResultPanel();
        closed = true;
    }
    return closed;
}

void LobbyScene_PvPControl::GoHome() {
    PlayerManager& player = PlayerManager::GetInst();
    // The null stands for the raiders: the player's own view has none, and the floors, citizens
    // and gate points are the player's own.
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView, RoomManager::GetInst().m_lRoomFloorData,
                                                player.m_lCharacterList, nullptr, player.m_iGateHP);
}
