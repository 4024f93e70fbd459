/*
 * Fills one list panel for two uses, told apart by isGetReward. The public Show methods each pick
 * a package id and a title, and the private Show does the rest: it activates the panel, chooses
 * the button, rebuilds the rows and resets the scroll. Both buttons end in Hide, which reads the
 * flag again to decide whether the reveal follows. The flag therefore has to keep the value of the
 * latest Show until the panel is closed.
 */
#include "items/RewardCheckPanel.h"

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "explore/PlayScene_ItemContent.h"
#include "lobby/LobbyRewardSteps.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/MapManager.h"
#include "model/RewardManager.h"
#include "platform/Invariant.h"

using namespace sheetwidgets;

namespace {

constexpr std::int32_t kTowerMaps = 1000;  // tower floors are the maps above it, floor = id % 1000

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

}  // namespace

void RewardCheckPanel::RegisterLayout() {
    engine::UiTemplates::Register("RewardCheckPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<RewardCheckPanel>();
    });
}

std::optional<std::string> RewardCheckPanel::ClearTitleOf(std::optional<std::int32_t> selectedMapId) {
    if (!selectedMapId) return std::nullopt;
    // Map 1012 gives floor "12". The comparison is strict, so map 1000 itself takes the boss
    // title.
    if (*selectedMapId > kTowerMaps) return Txt("INFINITY_REWARD", std::to_string(*selectedMapId % kTowerMaps));
    return Txt("BOSS_CLEAR_REWARD");
}

// Runs from Awake, and from Show when the confirm button is not held yet. The row template is
// loaded here, ahead of the first Instantiate in Show.
void RewardCheckPanel::Init() {
    engine::GameObject* panel = Owner();
    lobbyScene = SceneController::Find<LobbyScene_Controller>();
    lb_Title = PartOf<engine::UiLabel>(panel, "Title");
    table = Part(panel, "Scroll View/Table");
    btn_Confirm = Part(panel, "ButtonConfirm");
    btn_RewardGet = Part(panel, "ButtonRewardGet");
    OnClick(panel, "ButtonConfirm", [this] { OnClick_Confirm(); });
    OnClick(panel, "ButtonRewardGet", [this] { OnClick_RewardGet(); });
    if (!engine::UiTemplates::Load(PlayScene_ItemContent::kTemplate)) engine::Log::Warning("the reward list's row template did not load");
}

// The object that is switched on and off: the parent when there is one, so that whatever surrounds
// the panel comes and goes with it, else the panel itself.
engine::GameObject* RewardCheckPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

// Hide may switch off only the parent, so the panel's own active flag would not tell; the
// hierarchy's state does.
bool RewardCheckPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

std::size_t RewardCheckPanel::RowCount() const {
    const engine::GameObject* rows = table.Get();
    return rows ? rows->Children().size() : 0;
}

void RewardCheckPanel::ShowInfinityReward(std::int32_t mapId) {
    const auto map = MapManager::GetInst().GetMapData(mapId);
    // An unknown map asks for package -1 but still gets its floor title, since the floor comes
    // from the id alone.
    Show(false, map ? map->m_iBossClearPackageId : -1, Txt("INFINITY_REWARD", std::to_string(mapId % kTowerMaps)));
}

void RewardCheckPanel::ShowMonsterDefenceReward(const MonsterDefenceManager::MonsterDefenceStageData& stage) {
    Show(false, stage.clearPackageId, Txt("MONSTER_DEFENCE_REWARD_TITLE", std::to_string(stage.id)));
}

void RewardCheckPanel::ShowClearReward() {
    const auto map = MapManager::GetInst().GetNowSelectMap();
    Show(true, RewardManager::GetInst().rewardPackageId, ClearTitleOf(map ? std::optional(map->m_iId) : std::nullopt));
}

void RewardCheckPanel::Show(bool getReward, std::int64_t packageId, const std::optional<std::string>& title) {
    // Kept for Hide, which runs later from a button and has no other way to know which list was
    // open.
    isGetReward = getReward;
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    // An empty btn_Confirm stands for widgets not looked up yet. This must come before the lines
    // below, which use the references Init fills.
    if (!btn_Confirm.Get()) Init();
    if (engine::GameObject* confirm = btn_Confirm.Get()) confirm->SetActive(!getReward);
    if (engine::GameObject* take = btn_RewardGet.Get()) take->SetActive(getReward);
    engine::GameObject* rows = table.Get();
    // Rows of the previous package go first, and they go even when the new package is not found,
    // so the list is then empty instead of stale.
    PanelParts::Clear(rows);
    if (engine::UiLabel* label = lb_Title.Get(); label && title) label->SetText(*title);
    if (const auto* package = RewardManager::GetInst().GetRewardPackgeComponent(packageId); package && rows) {
        for (const RewardManager::RewardData& reward : *package) {
            engine::GameObject* copy = engine::UiTemplates::Instantiate(PlayScene_ItemContent::kTemplate, rows);
            auto* row = copy ? copy->GetComponent<PlayScene_ItemContent>() : nullptr;
            if (!row) {
                engine::Log::Warning("the reward list's row did not load");
                // Each row comes from the same template, so the rest would fail too; stopping
                // leaves one warning instead of one per reward.
                break;
            }
            // The reference text is passed on as a number: "12" gives 12, and text that is no
            // 32-bit integer, such as "abc", gives 0.
            row->InitReward(static_cast<std::int32_t>(reward.m_eType), reward.m_iRefId,
                            platform::Invariant::ParseInt32(reward.m_strRef).value_or(0));
        }
    }
    // Laid out once after the last row is in, and only then is the scroll view put back to its
    // start, so a list scrolled earlier does not open halfway down.
    if (auto* layout = rows ? rows->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* view = PartOf<engine::UiScrollView>(Owner(), "Scroll View")) view->SetDragAmount(0, 0);
}

void RewardCheckPanel::Hide() {
    Shown()->SetActive(false);
    // A preview ends here. Only the clear list goes on to undim the lobby and open the reveal.
    if (!isGetReward) return;
    // The hub dimmed the lobby for the clear list; the reveal brings its own.
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    LobbyRewardSteps::OpenReveal(RewardResultOpener::PanelState::BossReward, RewardResultOpener::BoxType::Default);
}
