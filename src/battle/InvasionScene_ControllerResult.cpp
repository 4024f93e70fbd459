// The invasion's result screen: shown three seconds of game time after the battle ends, with the
// chosen area's reward rows after a victory, or after a defeat the citizens drawn for the penalty
// as cards; its end button reports the outcome ("occupation/captureEnd").
#include <string>

#include "battle/InvasionRules.h"
#include "battle/InvasionScene_Controller.h"
#include "battle/InvasionScene_PaneltyCitizenContent.h"
#include "battle/InvasionScene_RewardContent.h"
#include "battle/InvasionScene_WebRequest.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/ui/UiGrid.h"
#include "model/InvasionManager.h"
#include "model/PlayerManager.h"
#include "shell/SoundManager.h"

using namespace sheetwidgets;

namespace {

// Walks its own copy of the child list, because destroying a child changes the grid's. The old
// rows must be gone at once, as new ones are added and laid out in the same call.
void Clear(engine::GameObject* grid) {
    if (!grid) return;
    const std::vector<engine::GameObject*> children = grid->Children();
    for (engine::GameObject* child : children) engine::GameObject::DestroyImmediate(child);
}

// Returns null when the grid or the template is missing, which the callers take as a row to skip.
// The copy is switched on explicitly, so the template itself may stay inactive.
engine::GameObject* AddRow(engine::GameObject* grid, engine::GameObject* res) {
    if (!grid || !res) return nullptr;
    engine::GameObject* row = engine::GameObject::Instantiate(res, grid);
    row->SetActive(true);
    return row;
}

void Reposition(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::UiGrid>() : nullptr) layout->Reposition();
}

// "INVASION_PENALTY_CNT_RATE" as [count, weight] rows; none (with an error line) when malformed.
IntGrid PenaltyRates() {
    const std::string text = GlobalManager::GetInst().GetConstValue("INVASION_PENALTY_CNT_RATE");
    auto rates = SubUtill::GetIntTwoArrayStr(text, 2);
    if (!rates) {
        engine::Log::Error("INVASION_PENALTY_CNT_RATE \"" + text + "\": " + rates.Error());
        return {};
    }
    return std::move(rates).Value();
}

}  // namespace

// Waits first and looks up the screen and the outcome only afterwards, so a screen destroyed
// during the wait ends the task quietly. Both grids are cleared whatever the outcome, since only
// one of them is filled below.
engine::Task InvasionScene_Controller::ShowGameResult(float delay) {
    co_await engine::Wait::Seconds(delay);
    engine::GameObject* result = m_pGameResultImg.Get();
    if (!result) co_return;
    result->SetActive(true);
    Show(result, "BackGround", true);
    Show(result, "Label", true);
    Clear(m_pRewardGrid.Get());
    Clear(m_pPaneltyCitizenGrid.Get());
    SoundManager* sound = SoundManager::Instance();
    const LanguageManager& texts = LanguageManager::GetInst();
    // Only the player's pool decides: if both pools are empty, it counts as a defeat.
    if (m_pMyTeams.m_iNowDp != 0) {
        if (sound) sound->PlayShot("win");
        Sprite(result, "Result", "lobby_pvp_result_win");
        Text(result, "Label", texts.GetText("INVASION_REWARD"));
        InvasionManager& invasion = InvasionManager::GetInst();
        // If the area is not found, the victory still shows, only without reward rows.
        if (const auto* area = invasion.GetOccupationData(invasion.m_pNowSelectOccupation)) {
            const IntGrid& rows = area->m_aRewards;
            for (int r = 0; r < rows.Rows(); ++r) {
                // Columns the grid lacks count as 0, so a two-column row {1, 50} reaches the
                // content as (1, 50, 0).
                const auto cell = [&](int column) { return column < rows.Columns() ? rows.At(r, column) : 0; };
                if (engine::GameObject* row = AddRow(m_pRewardGrid.Get(), m_pRewardContent.Get()))
                    if (auto* content = row->GetComponent<InvasionScene_RewardContent>()) content->Init(cell(0), cell(1), cell(2));
            }
        }
        Reposition(m_pRewardGrid.Get());
        co_return;
    }
    if (sound) sound->PlayShot("lose");
    Sprite(result, "Result", "lobby_pvp_result_lose");
    Text(result, "Label", texts.GetText("INVASION_PANELTY_CITIZEN"));
    const PlayerManager& player = PlayerManager::GetInst();
    // The draw is kept in the member because InvasionEndBtn must report the same citizens that the
    // cards show; a second draw could pick others.
    m_lPaneltySrl = InvasionRules::DrawPenalty(player.m_lCharacterList,
                                               GlobalManager::GetInst().GetConstValue_Int("INVASION_PENALTY_MAX_CNT"), PenaltyRates());
    // With nobody to lose, the heading and its background are hidden again and just the defeat
    // picture stays.
    if (m_lPaneltySrl.empty()) {
        Show(result, "BackGround", false);
        Show(result, "Label", false);
        co_return;
    }
    for (const std::int32_t srl : m_lPaneltySrl) {
        const auto citizen = CharacterManager::FindCharacter(player.m_lCharacterList, srl);
        // A citizen no longer in the player's list gets no card, but its number stays in the list
        // that is reported.
        if (!citizen) continue;
        if (engine::GameObject* card = AddRow(m_pPaneltyCitizenGrid.Get(), m_pPaneltyCitizenContent.Get()))
            if (auto* content = card->GetComponent<InvasionScene_PaneltyCitizenContent>()) content->Init(*citizen);
    }
    Reposition(m_pPaneltyCitizenGrid.Get());
}

// Uses the same test as ShowGameResult, so the report agrees with the screen. The penalty list is
// filled only there: pressed before the result has been drawn, a defeat would be reported with
// whatever the list held before.
void InvasionScene_Controller::InvasionEndBtn() {
    const bool isClear = m_pMyTeams.m_iNowDp != 0;
    InvasionScene_WebRequest::InvasionEnd(isClear, isClear ? std::vector<std::int32_t>{} : m_lPaneltySrl);
}
