// LobbyScene_PvPControl: the end of a raid (banner, result panel, the way home) and the replay of
// a mailed raid report.
#include <string>

#include "battle/LobbyScene_BattleResultPanel.h"
#include "battle/LobbyScene_PvPControl.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "explore/PlayScene_ItemContent.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/AnalyticsManager.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "model/SceneTransManager.h"
#include "model/SocialManager.h"

using namespace sheetwidgets;
using TovikJson::JsonRead;

namespace {

using ViewPoint = SceneTransManager::ViewPoint;

// Lowest win total at which a raid's end reports the achievement; 49 wins report nothing.
constexpr std::int32_t kAchievementWins = 50;

ViewPoint View() { return SceneTransManager::GetInst().GetLobbyViewPoint(); }

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

}  // namespace

// Runs in two stages: the banner shows at once, while freeing the units and choosing between
// result panel and home wait kResultDelay in a tween sequence.
void LobbyScene_PvPControl::PvPBattleEndComplete(bool isWin) {
    m_isReporting = false;
    AnalyticsManager::GetInst().RetentionPvPStart(isWin);
    // The test is >=, so the report goes out again at every raid end past 50 wins, always with the
    // same 100.
    if (PlayerManager::GetInst().m_iPvPWin >= kAchievementWins) SocialManager::GetInst().ReportProgress("Achievement_6", 100);
    LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find();
    if (banner) banner->ShowPvPResult(isWin);
    // A sequence still pending from an earlier call is killed first; otherwise its callback would
    // run too and pick a way out a second time. The callback holds a bare this, hence the link to
    // Owner().
    m_pResultSequence.Kill();
    m_pResultSequence = engine::Tweens::Sequence();
    m_pResultSequence.SetLink(Owner());
    m_pResultSequence.AppendInterval(kResultDelay);
    m_pResultSequence.AppendCallback([this] {
        // Looked up again instead of capturing the banner pointer, which may no longer be valid
        // after the delay.
        if (LobbyScene_BattleResultPanel* shown = LobbyScene_BattleResultPanel::Find()) shown->Hide();
        // Must come before either way out, because it still needs the raid's view and the carried
        // units.
        InitializeBattleUnit();
        PvPManager::GetInst().m_pMachedData.reset();
        // Decided by the manager's m_isWin, not by the isWin argument. The defender's view passes
        // too, so a replayed raid that was won opens the panel with its "stolen" captions; a lost
        // one goes straight home.
        if (PvPManager::GetInst().m_isWin && View() != ViewPoint::ePlayerView)
            OpenPvPResultPanel();
        else
            GoHome();
    });
}

// Takes the carried units out of battle. Only in the attacker's view are they the player's own
// raiders, and only then do they join the explore wait list.
void LobbyScene_PvPControl::InitializeBattleUnit() {
    const bool attacker = View() == ViewPoint::eAttackerView;
    PlayerManager& player = PlayerManager::GetInst();
    PvPManager& pvp = PvPManager::GetInst();
    if (const SceneTransManager::CharacterList* carried = SceneTransManager::GetInst().GetBattleUnitList()) {
        for (const auto& own : *carried) {
            if (!own) continue;
            own->m_isBattleEnb = false;
            // A replay runs in the defender's view with raiders built from the report; queueing
            // those would add strangers to the player's wait list.
            if (!attacker) continue;
            own->m_iExploreWaitType = 2;
            player.m_lExploreWaitList.push_back(own);
        }
    }
    // Cleared after the loop, since PvPReplayByPostMsg hands this very list's address to
    // GoToLobbyScene as the units to carry.
    pvp.m_lBattleUnitList.clear();
}

// Fills the panel from the manager's gold and stolen items; the attacker reads them as a reward,
// anyone else as a loss. Does nothing without the lobby or the panel.
void LobbyScene_PvPControl::OpenPvPResultPanel() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    engine::GameObject* panel = m_pPvPResultPanel.Get();
    if (!lobby || !panel) return;
    lobby->OpenPanelAnimation(panel, true);
    panel->SetActive(true);
    PvPManager& pvp = PvPManager::GetInst();
    const bool attacker = View() == ViewPoint::eAttackerView;
    Text(panel, "Title", Txt(attacker ? "PVP_WIN_REWARD" : "PVP_LOSE_STOLEN"));
    Text(panel, "Body", Txt(attacker ? "PVP_GOLD_REWARD" : "PVP_GOLD_STOLEN", std::to_string(pvp.m_isRewardGold)));
    // Counts distinct item ids, not pieces: 3 of one item and 1 of another give "2". The rows
    // below carry the piece counts.
    Text(panel, "Body2", Txt(attacker ? "PVP_ITEM_REWARD" : "PVP_ITEM_STOLEN", std::to_string(pvp.m_dStolenItemDic.size())));
    engine::GameObject* table = Part(panel, "Scroll View/Table");
    PanelParts::Clear(table);
    for (const auto& [itemId, count] : pvp.m_dStolenItemDic) {
        engine::GameObject* row = table ? engine::UiTemplates::Instantiate(PlayScene_ItemContent::kTemplate, table) : nullptr;
        auto* content = row ? row->GetComponent<PlayScene_ItemContent>() : nullptr;
        if (!content) {
            engine::Log::Warning("the raid result's item row did not load");
            // Every row uses the same template, so one failure ends the list rather than logging
            // for each item. A missing table also ends here, at the first item.
            break;
        }
        content->InitContent(itemId, count);
        engine::Transform::Of(row)->SetLocalScale({0.95f, 1, 1});
    }
    // Laid out once all rows exist, and the scroll view is reset only after that.
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* view = PartOf<engine::UiScrollView>(panel, "Scroll View")) view->ResetPosition();
    // Emptied last, as the caption and the rows above read it; the next raid's list must not start
    // with these items.
    pvp.m_dStolenItemDic.clear();
}

void LobbyScene_PvPControl::ClosePvPResultPanel() {
    if (engine::GameObject* panel = m_pPvPResultPanel.Get()) panel->SetActive(false);
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get())
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    // Closed in the raid's view, with its menus hidden: home, as its OK goes.
    if (View() != ViewPoint::ePlayerView) GoHome();
}

// Goes home whatever the view, whereas ClosePvPResultPanel does so only outside the player's own
// view.
void LobbyScene_PvPControl::OkPvPResultBtn() {
    if (engine::GameObject* panel = m_pPvPResultPanel.Get()) panel->SetActive(false);
    GoHome();
}

// Rebuilds a raid from its report in the manager and enters it in the defender's view. Each failed
// check returns before GoToLobbyScene, so the lobby stays on its present view.
void LobbyScene_PvPControl::PvPReplayByPostMsg(const platform::JsonMap& pData) {
    const std::optional<std::int32_t> seed = JsonRead::Int(pData, "randomSeed");
    const std::optional<platform::JsonList> striker = JsonRead::List(pData, "striker");
    const std::optional<std::string> strikerName = JsonRead::Text(pData, "strikerName");
    // Tests presence, not value: a seed of 0 or an empty raider list passes.
    if (!seed || !striker || !strikerName)
        return engine::Log::Error("the raid report lacks its seed, raiders or attacker; it is not replayed");
    PvPManager& pvp = PvPManager::GetInst();
    const TovikJson::JsonObjectCollection report(platform::JsonText(), pData);
    pvp.SetSeed(*seed);
    if (!pvp.ParsePvPAttackData(report)) return engine::Log::Error("the raid report's shelter does not read; it is not replayed");
    // The parser fills three lists, but only raiders is used afterwards; the other two are dropped
    // on return.
    PlayerManager::CharacterList raiders, exploring, waiting;
    const RoomManager::FloorList noFloors;
    CharacterManager::ParseCharacterData(*striker, raiders, exploring, waiting, noFloors);
    pvp.m_strStrikerName = *strikerName;
    if (!pvp.ParsePvPBattleEnd(report, false)) return engine::Log::Error("the raid report's result does not read; it is not replayed");
    for (std::size_t i = 0; i < raiders.size(); ++i) {
        raiders[i]->m_isBattleEnb = true;
        // The battle index is the raider's place in the report: three raiders get 0, 1 and 2.
        raiders[i]->m_iBattleIndex = static_cast<std::int32_t>(i);
    }
    // Moved into the manager before the call, so the pointer passed below is to a list that
    // outlives this function.
    pvp.m_lBattleUnitList = std::move(raiders);
    SceneTransManager::GetInst().GoToLobbyScene(ViewPoint::eDefenderView, pvp.m_lRoomFloorData, pvp.m_lCharacterList,
                                                &pvp.m_lBattleUnitList, pvp.m_iGateHp);
}
