// LobbyScene_PvPControl: the PvP panel, the search and the target panel.
#include <string>

#include "battle/LobbyBattleRequests.h"
#include "battle/LobbyScene_PvPControl.h"
#include "battle/LobbyScene_PvPRewardContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "shell/AdManager.h"
#include "shell/SoundManager.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key, std::string_view arg1 = {}, std::string_view arg2 = {}, std::string_view arg3 = {}) {
    return LanguageManager::GetInst().GetText(key, arg1, arg2, arg3);
}

std::int32_t Constant(std::string_view name) { return GlobalManager::GetInst().GetConstValue_Int(name); }

// Switches just the object itself. Panels that sit in a hub holder need ShowPanel, which switches
// the holder as well.
void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The time text of the seconds left until end (server seconds).
std::string TimeLeft(std::int64_t end) {
    // The difference is taken on the server's clock: an end of 5000 at server time 4400 gives the
    // text for 600 seconds.
    return SubUtill::GetTimeBySecond(static_cast<float>(end - SubUtill::GetServerTime()));
}

}  // namespace

// ---- PvP panel ----

void LobbyScene_PvPControl::OpenPvPPanel() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    engine::GameObject* panel = m_pPvPPanel.Get();
    if (!lobby || !panel) return engine::Log::Warning("the lobby has no PvP panel");
    // While PvP is locked, the player gets a message naming the map that unlocks it, and no panel
    // opens.
    if (!PlayerManager::GetInst().m_isPvPMatch) {
        const std::string map = Txt("MAP_" + std::to_string(Constant("INVASION_UNLOCK_MAP_ID")));
        lobby->OpenOkPanel(Txt("PVP_UNLOCK_WARNING", map), UI_Ok::State::Normal);
        return;
    }
    lobby->OpenPanelAnimation(panel, true);
    // The holder has to be active too, or the panel stays invisible and PanelClock, which tests
    // the whole hierarchy, never refreshes it.
    ShowPanel(m_pPvPPanel, true);
    ClosePvPRewardListPanel();
    // Written at once so the panel does not show old values until the next one-second tick.
    WriteShieldTime();
    WriteRankTime();
    WriteRanks();
    Text(panel, "MatchingTimeDesc", Txt("PVP_MATCHING_DESC", GlobalManager::GetInst().GetConstValue("MATCHING_REFRESH_HOUR_TIME")));
    WriteSearchButton(panel, false);
}

void LobbyScene_PvPControl::ClosePvPPanel() {
    ShowPanel(m_pPvPPanel, false);
    // The black background belongs to the lobby and not to the panel, so hiding the panel leaves
    // it up unless it is switched off here.
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) SetShown(lobby->m_pBlackBG, false);
}

void LobbyScene_PvPControl::WriteShieldTime() {
    const std::int64_t end = PlayerManager::GetInst().m_iProtectTime;
    // An end equal to the server's time already counts as no shield.
    Text(m_pPvPPanel.Get(), "RemainShieldTime",
         end > SubUtill::GetServerTime() ? Txt("PVP_PROTECT_TIME") + " : " + TimeLeft(end) : Txt("PVP_PROTECT_NOTHING"));
}

void LobbyScene_PvPControl::WriteRankTime() {
    Text(m_pPvPPanel.Get(), "RemainRankTime", Txt("REMAIN_TIME") + " : " + TimeLeft(PvPManager::GetInst().m_iNowSeasonEndTs));
}

void LobbyScene_PvPControl::WriteRanks() {
    engine::GameObject* panel = m_pPvPPanel.Get();
    const PvPManager& pvp = PvPManager::GetInst();
    const PlayerManager& player = PlayerManager::GetInst();

    // The season's top five.
    engine::GameObject* grid = Part(panel, "Top5RankGrid");
    if (grid) {
        const auto& top = pvp.m_lNowSeasonTop5RankList;
        // An empty list hides the whole grid; a short one keeps it and blanks the spare rows
        // below.
        grid->SetActive(!top.empty());
        std::vector<std::int32_t> ranks;
        for (const auto& row : top) ranks.push_back(row.m_iRank);
        // The layout decides how many rows there are, and ranks beyond them are not shown.
        // RankBackgrounds returns one entry per row, which makes backs[i] valid for each i.
        const std::vector<engine::GameObject*> rows = grid->Children();
        const std::vector<std::string> backs = RankBackgrounds(ranks, rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool filled = i < top.size();
            for (const char* part : {"Rank", "Name", "BattlePoint", "Nation"}) Show(rows[i], part, filled);
            // Set before the skip, because empty rows need their alternating background too.
            Sprite(rows[i], "Sprite", backs[i]);
            if (!filled) continue;
            Text(rows[i], "Rank", std::to_string(top[i].m_iRank));
            Text(rows[i], "Name", top[i].m_strName);
            Text(rows[i], "BattlePoint", std::to_string(top[i].m_iBp));
            Sprite(rows[i], "Nation", std::to_string(top[i].m_iNationCode));
        }
    }

    // The brackets start as none.
    for (const char* part : {"NowReward", "NextReward"}) {
        // Reset before the early return and before WriteBracket, which writes nothing for an
        // absent bracket. Without this, the text and icons of an earlier opening would stay.
        Text(panel, std::string(part) + "/Rank", Txt("RANK") + " : " + Txt("NOTHING"));
        PanelParts::Clear(Part(panel, std::string(part) + "/Grid"));
    }

    Show(panel, "MyRankInfo", false);
    if (!pvp.m_pNowSeasonMyRank) return;
    const PvPManager::RankData& mine = *pvp.m_pNowSeasonMyRank;
    Show(panel, "MyRankInfo", true);
    // Rank 0 means the player has a record but no rank yet: the name and points are shown, the
    // rank as "-", and the refresh note appears.
    Show(panel, "MyRankInfo/RankRefresh", mine.m_iRank == 0);
    Text(panel, "MyRankInfo/Rank", mine.m_iRank == 0 ? "-" : std::to_string(mine.m_iRank));
    Text(panel, "MyRankInfo/Name", player.GetNickName());
    Text(panel, "MyRankInfo/BattlePoint", std::to_string(mine.m_iBp));
    Text(panel, "MyRankInfo/BestBattlePoint", Txt("TOP_PVP_BATTLE_POINT") + " : " + std::to_string(pvp.m_iMyBestBp));
    Sprite(panel, "MyRankInfo/Nation", std::to_string(player.m_iNationCode));
    Text(panel, "MyRankInfo/TotalScore",
         Txt("TOTAL_PVP_SCORE") + " : " + std::to_string(player.m_iPvPWin) + Txt("PVP_BATTLE_WIN") + " " +
             std::to_string(player.m_iPvPLose) + Txt("PVP_BATTLE_LOSE") + " (" + Txt("PVP_BATTLE_WIN_RATE") + " : " +
             std::to_string(WinRate(player.m_iPvPWin, player.m_iPvPLose)) + "%)");
    // The brackets are indexes into the reward table, which WriteBracket reads again, so the table
    // must not change between these calls.
    const Brackets brackets = BracketsOf(mine.m_iRank, RewardManager::GetInst().m_lPvPRankRewardDataList);
    WriteBracket("NowReward", brackets.now);
    WriteBracket("NextReward", brackets.next);
}

void LobbyScene_PvPControl::WriteBracket(std::string_view part, const std::optional<std::size_t>& row) {
    // Leaves the "nothing" text that WriteRanks put there.
    if (!row) return;
    const auto& rows = RewardManager::GetInst().m_lPvPRankRewardDataList;
    engine::GameObject* panel = m_pPvPPanel.Get();
    Text(panel, std::string(part) + "/Rank", BracketCaption(*row, rows));
    LobbyScene_PvPRewardContent::AddIcons(Part(panel, std::string(part) + "/Grid"), rows[*row].m_aRewards, 0.9f);
}

void LobbyScene_PvPControl::WriteSearchButton(engine::GameObject* panel, bool desc) {
    const std::int32_t count = PlayerManager::GetInst().m_pvpSearchCnt;
    const std::int32_t max = Constant("MAX_SEARCH");
    // With MAX_SEARCH at 10, counts 0 to 9 show the gold price and 10 shows the ad picture.
    // FoundPvPTargetUser makes the opposite test to choose the ad, so the two must change
    // together.
    const bool byGold = count < max;
    Show(panel, "SearchBtn/Img_Ad", !byGold);
    Show(panel, "SearchBtn/Gold", byGold);
    if (byGold) Text(panel, "SearchBtn/Gold", std::to_string(SearchPrice()));
    const std::string counts = std::to_string(count), limit = std::to_string(max);
    if (desc) {
        // The order of the arguments is what the language text relies on: limit, count, limit
        // while gold searches remain, then count, limit.
        Text(panel, "Label_Desc", byGold ? Txt("PVP_SEARCH_DESC", limit, counts, limit) : Txt("PVP_SEARCH_DESC_DONE", counts, limit));
        return;
    }
    // The square-bracket marks colour the count, as in "( 3 / 10 )"; they are part of the label's
    // text and must stay paired.
    Text(panel, "SearchBtn/Label", byGold ? Txt("SEARCH") + " [FFFF00]( " + counts + " / " + limit + " )[-]" : Txt("SEARCH"));
}

void LobbyScene_PvPControl::PanelClock(float dt) {
    m_fSecondTimer += dt;
    if (m_fSecondTimer < 1.0f) return;
    // Set to zero and not reduced by one, so a long frame gives one tick and its surplus is
    // dropped. The timer also runs while the panel is shut, so the first tick after opening can
    // come in less than a second.
    m_fSecondTimer = 0;
    const engine::GameObject* panel = m_pPvPPanel.Get();
    if (!panel || !panel->ActiveInHierarchy()) return;
    WriteShieldTime();
    // An ended season closes the panel, asks for the new ranks and returns before WriteRankTime
    // could be given a negative time.
    if (std::int64_t{PvPManager::GetInst().m_iNowSeasonEndTs} - SubUtill::GetServerTime() < 0) {
        ClosePvPPanel();
        LobbyBattleRequests::GetPvPRank();
        return;
    }
    WriteRankTime();
}

// ---- Search ----

void LobbyScene_PvPControl::SearchingPvP() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    if (PlayerManager::GetInst().GetGold() < SearchPrice()) {
        lobby->OpenOkPanel(Txt("LACK_GOLD"), UI_Ok::State::Normal);
        return;
    }
    // A second click during the wait is dropped, so one wait leads to one request. The handle
    // covers only the wait, not the request that follows it.
    if (engine::Tasks::IsRunning(m_cSearch)) return;
    lobby->OpenLoadingPanel(Txt("PVP_SEARCHING_USER"));
    m_cSearch = engine::Tasks::After(Owner(), kSearchWait, [this] { FoundPvPTargetUser(); });
}

void LobbyScene_PvPControl::FoundPvPTargetUser() {
    PvPManager& pvp = PvPManager::GetInst();
    // Cleared before the request because PvPMatchingComplete tells a found opponent from none by
    // whether this is set.
    pvp.m_pMachedData.reset();
    // Fixed before sending and read again when the answer comes, so a count that changes in
    // between does not alter how this search goes on.
    pvp.isAdPVP = PlayerManager::GetInst().m_pvpSearchCnt >= Constant("MAX_SEARCH");
    LobbyBattleRequests::PvPMatching();
}

void LobbyScene_PvPControl::PvPMatchingComplete() {
    PvPManager& pvp = PvPManager::GetInst();
    if (pvp.m_pMachedData) {
        if (pvp.isAdPVP) {
            // Returns without opening the target: in an ad search MatchCallBack is not called from
            // here.
            AdManager::Instance()->PlayAd(AdManager::State::Match);
            return;
        }
        MatchCallBack();
        return;
    }
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->OpenOkPanel(Txt("PVP_NO_TARGET_USER"), UI_Ok::State::Normal);
    // The search may have started on the target panel, so that is closed before the player is put
    // back on the PvP panel.
    ClosePvPTargetPanel();
    OpenPvPPanel();
}

void LobbyScene_PvPControl::PvPMatchingFail(std::int32_t failType) {
    // Closed before the error is raised, since a failed search never reaches MatchCallBack, which
    // closes it after a success.
    LobbyDialogs::CloseLoadingPanel();
    LobbyDialogs::RawError("pvp/match", failType);
}

void LobbyScene_PvPControl::MatchCallBack() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("att-sound2-11");
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (lobby) lobby->SetGoodsUI();
    // Uses ShowPanel and not ClosePvPPanel, so the lobby's black background is left as it is for
    // the target panel that opens next.
    ShowPanel(m_pPvPPanel, false);
    LobbyDialogs::CloseLoadingPanel();
    OpenPvPTargetPanel();
}

// ---- Target ----

void LobbyScene_PvPControl::OpenPvPTargetPanel() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    engine::GameObject* panel = m_pPvPTargetPanel.Get();
    const auto& target = PvPManager::GetInst().m_pMachedData;
    // Without a matched opponent there is nothing to show, so the panel stays shut.
    if (!lobby || !panel || !target) return;
    lobby->OpenPanelAnimation(panel, true);
    panel->SetActive(true);
    Text(panel, "Title", Txt("MY_SHELTER_NICKNAME", target->m_strName));
    Text(panel, "BattlePoint", std::to_string(target->m_iBP));
    // Below gate level 1 there is no picture name and the image keeps what it had.
    if (const std::optional<std::string> gate = GateThumbnail(target->m_iGateLevel)) Sprite(panel, "GateImg", *gate);
    Text(panel, "GateLevel", "Lv." + std::to_string(target->m_iGateLevel));
    // The part names and the fields differ: "DefenseCitizenCount" takes the gate's citizens, while
    // "GateCitizenCount" takes m_iCitizenCount.
    Text(panel, "DefenseCitizenCount", std::to_string(target->m_iGateCitizenCount));
    Text(panel, "GateCitizenCount/Value", ": " + std::to_string(target->m_iCitizenCount));
    Text(panel, "GateGold/Value", ": " + std::to_string(target->m_iGold));
    Text(panel, "GateRoomCount/Value", ": " + std::to_string(target->m_iRoomCount));
    WriteSearchButton(panel, true);
}

void LobbyScene_PvPControl::ClosePvPTargetPanel() {
    SetShown(m_pPvPTargetPanel, false);
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) SetShown(lobby->m_pBlackBG, false);
}

void LobbyScene_PvPControl::PvPTargetAttack() {
    // Only the panel closes; the matched opponent stays in PvPManager, where BattleCreation reads
    // the name for the bar.
    ClosePvPTargetPanel();
    OpenCitizenPvPList();
}

void LobbyScene_PvPControl::OpenCitizenPvPList() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    lobby->OpenCitizenListPanel(true, kCitizenListPvP);
    // The list's own button that confirms the pick.
    const engine::GameObject* holder = lobby->m_pCitizenListPanel.Get();
    // Bound after the list has been opened, and again at each opening, so the button leads to this
    // control.
    if (auto* list = holder ? holder->GetComponentInChildren<LobbyScene_CitizenListPanel>(true) : nullptr)
        PanelParts::OnClick(list->Owner()->FindChild("SendPvP"), [this] { PvPGoToTarget(); });
    else
        engine::Log::Warning("the lobby's citizen list has no PvP pick");
}

void LobbyScene_PvPControl::PvPGoToTarget() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    // An empty pick leaves the list open behind the message, so the player can still choose.
    if (lobby->m_pSelectCharacterList.empty()) {
        lobby->OpenOkPanel(Txt("PVP_BATTLE_NOT_SELECT_CHAR"), UI_Ok::State::Normal);
        return;
    }
    lobby->CloseCitizenListPanel();
    LobbyBattleRequests::PvPBattleStart();
}

void LobbyScene_PvPControl::PvPAttackComplete() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    PvPManager& pvp = PvPManager::GetInst();
    // The end is excluded, so seeds run from 100000 to 999998.
    pvp.SetSeed(engine::Random::Range(kSeedMin, kSeedEnd));
    PlayerManager::CharacterList raiders;
    for (const auto& own : lobby->m_pSelectCharacterList) {
        if (!own) continue;
        own->m_isBattleEnb = true;
        // Numbered by the raiders kept so far, so skipped entries leave no gaps: a pick of A,
        // null, B gives 0 and 1.
        own->m_iBattleIndex = static_cast<std::int32_t>(raiders.size());
        raiders.push_back(own);
        RoomManager::GetInst().RemoveCitizenFromRoom(*own);
    }
    // Moved into the manager before its address is passed on below; a pointer to the local list
    // would dangle once this method returns.
    pvp.m_lBattleUnitList = std::move(raiders);
    pvp.SaveStrikers();
    // The floors, citizens and gate points are the opponent's, as kept by PvPManager; only the
    // raiders are the player's.
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::eAttackerView, pvp.m_lRoomFloorData,
                                                pvp.m_lCharacterList, &pvp.m_lBattleUnitList, pvp.m_iGateHp);
}

void LobbyScene_PvPControl::GuideBtn() {
    // Closing hides the shared black background, so it comes before the guide list opens.
    ClosePvPPanel();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->OpenGuideListPanel(kGuideListPvP);
}
