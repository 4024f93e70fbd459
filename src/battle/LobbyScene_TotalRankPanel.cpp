/*
 * Draws one of four leaderboards from rankings already held by PlayerManager, and translates
 * between board numbers, game-service ids and captions. OpenPanel is the centre: it resolves the
 * id to a board, sets the captions, then rebuilds the top rows and the player's own row from
 * copies of one template. It requests no data, so the rankings must be filled before it is called.
 * The id it stores in m_strLeaderBoardId is what the chooser's entries compare against to ignore a
 * click on the board already shown.
 */
#include "battle/LobbyScene_TotalRankPanel.h"

#include "battle/LobbyScene_TotalRankTypeContent.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Tasks.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiWidget.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/PlayerManager.h"
#include "model/SocialManager.h"

using namespace sheetwidgets;

namespace {

struct Board {
    const char* filterKey;
    const char* valueKey;  // a text key, or empty for the plain caption
    const char* valuePlain;
};
// Order is meaning: entry 0 is board 1, and so on. The length must match
// LobbyScene_TotalRankPanel::kBoards, which bounds the lookups; inside the class's methods the
// name kBoards means that count, not this table.
constexpr Board kBoards[] = {{"TOP_CREATE_GOLD_POINT", "OUTPUT", ""},
                             {"TOP_PVP_BATTLE_POINT", "PVP_BATTLE_POINT", ""},
                             {"TOP_ALL_AP_POINT", "", "AP"},
                             {"TOP_ALL_DP_POINT", "", "DP"}};

// Boards count from 1: board 1 gives entry 0, board 4 gives entry 3, and 0 or 5 give null.
const Board* BoardAt(int board) {
    return board >= 1 && board <= LobbyScene_TotalRankPanel::kBoards ? &kBoards[board - 1] : nullptr;
}

}  // namespace

void LobbyScene_TotalRankPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_TotalRankPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_TotalRankPanel>();
    });
    // The chooser's entries are registered here as well; a layout that names no "rankType" gets
    // board 1.
    engine::UiTemplates::Register("LobbyScene_TotalRankTypeContent", [](engine::GameObject& object, const engine::UiTemplateFields& fields) {
        auto* entry = object.AddComponent<LobbyScene_TotalRankTypeContent>();
        entry->m_eTotalRankType = static_cast<LobbyScene_TotalRankTypeContent::Type>(fields.Int("rankType", 1));
    });
}

std::string LobbyScene_TotalRankPanel::BoardName(int board) { return "Leaderboard_" + std::to_string(board); }

// Empty both for a board outside 1 to 4 and for one the map does not hold, so callers cannot tell
// the two apart.
std::string LobbyScene_TotalRankPanel::BoardId(int board) {
    if (!BoardAt(board)) return {};
    const auto& map = SocialManager::GetInst().m_dAndroidMap;
    const auto it = map.find(BoardName(board));
    return it == map.end() ? std::string() : it->second;
}

int LobbyScene_TotalRankPanel::BoardOf(std::string_view leaderBoardId) {
    // An unmapped board has an empty id, so an empty argument would otherwise match the first such
    // board instead of giving 0.
    if (leaderBoardId.empty()) return 0;
    for (int board = 1; board <= kBoards; ++board)
        if (BoardId(board) == leaderBoardId) return board;
    return 0;
}

std::string LobbyScene_TotalRankPanel::FilterKey(int board) {
    const Board* b = BoardAt(board);
    return b ? b->filterKey : "";
}

std::string LobbyScene_TotalRankPanel::ValueCaption(int board) {
    const Board* b = BoardAt(board);
    if (!b) return {};
    // An empty key selects the plain caption: board 3 shows "AP" as it stands, while board 1 shows
    // the translated text of "OUTPUT".
    return *b->valueKey ? LanguageManager::GetInst().GetText(b->valueKey) : std::string(b->valuePlain);
}

void LobbyScene_TotalRankPanel::Awake() {
    engine::GameObject* panel = Owner();
    m_pTopRankGrid = Part(panel, "BackGround/Scroll View/Grid");
    m_pMyRankGrid = Part(panel, "BackGround/MyRank/Grid");
    m_pRankInfoContent = Part(panel, "Obj/TotalRank/RankInfoContent");
    OnClick(panel, "BackGround/CloseBtn", [this] { ClosePanel(); });
    OnClick(panel, "BackGround/FilterTypeBtn", [this] { SelectRankTypeBtn(); });
    OnClick(panel, "BackGround/LeaderBoardBtn", [this] { LeaderBoarBtn(); });
}

// The panel's parent, or the panel itself when it has none. Showing and hiding act on this object,
// so whatever else sits under the parent goes with it.
engine::GameObject* LobbyScene_TotalRankPanel::Holder() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_TotalRankPanel::IsShown() const { return Holder()->ActiveSelf() && Owner()->ActiveInHierarchy(); }

// Copies the row template into grid and fills it; null when the copy fails. The nation code
// doubles as the sprite's name, so code 7 asks for sprite "7".
engine::GameObject* LobbyScene_TotalRankPanel::MakeRow(engine::GameObject* grid, int rank, const std::string& name, int value,
                                                       int nation, const std::string& background) const {
    engine::GameObject* row = PanelParts::AddCopy(m_pRankInfoContent, grid, 1);
    if (!row) return nullptr;
    Text(row, "Rank", std::to_string(rank));
    Text(row, "Name", name);
    Text(row, "Value", std::to_string(value));
    Sprite(row, "Nation", std::to_string(nation));
    Sprite(row, "Sprite", background);
    return row;
}

void LobbyScene_TotalRankPanel::OpenPanel(const std::string& leaderBoardId) {
    engine::GameObject* panel = Owner();
    // Both are activated, as the panel may be inactive under an active parent; ClosePanel switches
    // off only the holder.
    Holder()->SetActive(true);
    panel->SetActive(true);
    m_strLeaderBoardId = leaderBoardId;
    // An id that matches no board gives 0, and the captions keep their previous text.
    if (const int board = BoardOf(leaderBoardId)) {
        Text(panel, "BackGround/FilterTypeBtn/NowFilterType", LanguageManager::GetInst().GetText(FilterKey(board)));
        Text(panel, "BackGround/RankTypeLabel", ValueCaption(board));
    }
    Show(panel, "BackGround/FilterTypeListPanel", false);

    const PlayerManager& player = PlayerManager::GetInst();
    const SocialManager& social = SocialManager::GetInst();
    PanelParts::Clear(m_pTopRankGrid.Get());
    bool firstBg = true;
    for (const PlayerManager::TopRankData& data : player.m_lTopRankList) {
        std::string background;
        switch (data.m_iRank) {
            case 1: background = "lobby_2_rankinfo_bg_gold"; break;
            case 2: background = "lobby_2_rankinfo_bg_silver"; break;
            case 3: background = "lobby_2_rankinfo_bg_bronze"; break;
            default:
                background = firstBg ? "lobby_2_rankinfo_bg_1" : "lobby_2_rankinfo_bg_2";
                // Flips only on rows without a medal, so the stripes start afresh below them:
                // ranks 1 to 6 give gold, silver, bronze, bg_1, bg_2, bg_1.
                firstBg = !firstBg;
        }
        std::string name = data.m_strNickName;
        // Rows without a nickname fall back to the social service's name for the user id, and stay
        // blank if that has none.
        if (name.empty()) name = social.GetUserNameByChannelId(data.m_strUserId).value_or("");
        MakeRow(m_pTopRankGrid.Get(), data.m_iRank, name, data.m_iValue, data.m_iNationCode, background);
    }
    PanelParts::Reposition(m_pTopRankGrid.Get());
    // The scroll reset and a second layout are left to a task with zero delay instead of running
    // inline. The panel may be gone by then, so the task holds a weak reference and checks it.
    engine::WeakRef<LobbyScene_TotalRankPanel> self(this);
    engine::Tasks::After(panel, 0, [self] {
        LobbyScene_TotalRankPanel* p = self.Get();
        if (!p) return;
        if (auto* view = PartOf<engine::UiScrollView>(p->Owner(), "BackGround/Scroll View")) view->ResetPosition();
        PanelParts::Reposition(p->m_pTopRankGrid.Get());
    });

    PanelParts::Clear(m_pMyRankGrid.Get());
    // Missing data and rank 0 both count as unranked; the notice is then shown and no own row is
    // made.
    const bool ranked = player.m_pMyRankData && player.m_pMyRankData->m_iRank != 0;
    Show(panel, "BackGround/MyRank/NoneMyRankBack", !ranked);
    if (ranked) {
        engine::GameObject* row = MakeRow(m_pMyRankGrid.Get(), player.m_pMyRankData->m_iRank,
                                          LobbyScene_Controller::PeerName(player.GetNickName()), player.m_pMyRankData->m_iValue,
                                          player.m_iNationCode, "lobby_2_rankinfo_bg_blue");
        // The template's row is touchable for the top list; the player's own row must not react to
        // touches.
        if (auto* widget = row ? row->GetComponent<engine::UiWidget>() : nullptr) widget->SetTouchable(false);
    }
    PanelParts::Reposition(m_pMyRankGrid.Get());
}

// Toggles the board chooser, which OpenPanel closes each time it runs.
void LobbyScene_TotalRankPanel::SelectRankTypeBtn() {
    engine::GameObject* list = Part(Owner(), "BackGround/FilterTypeListPanel");
    if (list) list->SetActive(!list->ActiveSelf());
}

void LobbyScene_TotalRankPanel::LeaderBoarBtn() {
    if (auto* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->ShowLeaderboard();
}

void LobbyScene_TotalRankPanel::ClosePanel() {
    if (auto* lobby = SceneController::Find<LobbyScene_Controller>()) PanelParts::Show(lobby->m_pBlackBG.Get(), false);
    Holder()->SetActive(false);
}
