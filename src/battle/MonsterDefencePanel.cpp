/*
 * Shows a window of stages around the player's own and starts the defence. Show activates the
 * panel, has Init build a fixed set of rows the first time, and lets Refersh fill them from the
 * stage table and the player's progress. Rows are reused on each refresh, never added. The start
 * button first asks for a guard at the gate, then either starts directly or plays an ad, depending
 * on today's count.
 */
#include "battle/MonsterDefencePanel.h"

#include <string>

#include "battle/LobbyBattleRequests.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/AdManager.h"
#include "shell/DialogParts.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

namespace {

using Row = MonsterDefenceContent::State;

std::int32_t TodayMax() { return GlobalManager::GetInst().GetConstValue_Int("MONSTER_DEFENCE_TODAY_MAX"); }

// A slot can be listed with no citizen in it, so the entries are tested rather than counted; one
// citizen is enough.
bool GateGuarded() {
    const auto gate = RoomManager::GetInst().GetRoomFloorData(MonsterDefencePanel::kGateFloorId);
    if (!gate) return false;
    for (const auto& [slot, citizen] : gate->m_dWorkSlotList)
        if (citizen) return true;
    return false;
}

}  // namespace

void MonsterDefencePanel::RegisterLayout() {
    engine::UiTemplates::Register("MonsterDefencePanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<MonsterDefencePanel>();
    });
    MonsterDefenceContent::RegisterLayout();
}

void MonsterDefencePanel::Init() {
    // Show calls this every time; without the guard each opening would add another set of rows and
    // hook the buttons again.
    if (m_isInit) return;
    m_isInit = true;
    engine::GameObject* panel = Owner();
    lobbyScene = SceneController::Find<LobbyScene_Controller>();
    tb_Content = Part(panel, "Scroll View/Table");
    lb_CurrentLevel = Part(panel, "BackGround/CurrentFloor");
    lb_Desc = Part(panel, "BackGround/Label_Desc");
    lb_DefCount = Part(panel, "BackGround/StartButton/Label_Count");
    adIcon = Part(panel, "BackGround/StartButton/AD_Icon");
    OnClick(panel, "BackGround/StartButton", [this] { OnClick_StartDefence(); });
    OnClick(panel, "BackGround/CloseBtn", [this] { OnClick_Close(); });
    if (engine::GameObject* table = tb_Content.Get()) {
        // One row more than MAX_FLOOR: the window holds at most MAX_FLOOR stages, and the extra
        // row leaves room for the End mark beneath a full window.
        for (int i = 0; i <= MAX_FLOOR; ++i) {
            engine::GameObject* row = engine::UiTemplates::Instantiate(MonsterDefenceContent::kTemplate, table);
            if (!row) {
                // The rows made so far stay in use, since Refersh goes by the size of li_Content.
                engine::Log::Warning("the monster defence row template did not load");
                break;
            }
            li_Content.emplace_back(row->GetComponent<MonsterDefenceContent>());
        }
    }
    TODAY_MAX = TodayMax();
}

// A panel without a parent is its own holder, so Show and Hide can switch both objects without a
// special case.
engine::GameObject* MonsterDefencePanel::Holder() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool MonsterDefencePanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

void MonsterDefencePanel::Show() {
    Holder()->SetActive(true);
    Owner()->SetActive(true);
    // Must come before the next two steps: it finds the lobby that owns the background and makes
    // the rows that Refersh fills.
    Init();
    if (LobbyScene_Controller* lobby = lobbyScene.Get()) PanelParts::Show(lobby->m_pBlackBG.Get(), true);
    Refersh();
}

void MonsterDefencePanel::Hide() {
    Owner()->SetActive(false);
    Holder()->SetActive(false);
    if (LobbyScene_Controller* lobby = lobbyScene.Get()) PanelParts::Show(lobby->m_pBlackBG.Get(), false);
}

void MonsterDefencePanel::Refersh() {
    const std::vector<MonsterDefenceManager::MonsterDefenceStageData>& li_Stage = MonsterDefenceManager::Instance()->li_Stage;
    lastFloor = li_Stage.empty() ? 0 : li_Stage.back().id;
    currentLevel = PlayerManager::GetInst().m_MonsterDefenceStage;
    // The window opens one stage before the current one, so the last cleared stage stays in view,
    // but not before the table's first id. With ids from 1, a player at 7 starts at 6, and a
    // player at 1 would start at 0 and is raised to 1.
    std::int32_t first = currentLevel - 1;
    if (!li_Stage.empty() && first < li_Stage.front().id) first = li_Stage.front().id;
    const std::int32_t last = first + MAX_FLOOR;
    showFloorList.clear();
    // The upper bound is exclusive. Near the end of the table fewer stages match, and the rows
    // left over are handled below.
    for (const auto& stage : li_Stage)
        if (stage.id >= first && stage.id < last) showFloorList.push_back(stage);

    for (std::size_t i = 0; i < li_Content.size(); ++i) {
        MonsterDefenceContent* row = li_Content[i].Get();
        if (!row) continue;
        if (i < showFloorList.size()) {
            const auto& stage = showFloorList[i];
            // For a player at 7, stage 6 is Clear, 7 is Current and 8 is Lock.
            const Row state = stage.id < currentLevel ? Row::Clear : stage.id == currentLevel ? Row::Current : Row::Lock;
            row->Refresh(state, &stage);
            continue;
        }
        // Rows are refreshed top down, so the one above already holds this pass's stage. Only the
        // row right after the table's last stage becomes End; as End carries no data, those below
        // it turn None. With a last id of 50 and a player at 51, the rows read 50, End, then
        // hidden ones.
        const MonsterDefenceContent* previous = i > 0 ? li_Content[i - 1].Get() : nullptr;
        const bool end = previous && previous->data && previous->data->id == lastFloor;
        row->Refresh(end ? Row::End : Row::None, nullptr);
    }

    const LanguageManager& texts = LanguageManager::GetInst();
    PanelParts::SetText(lb_CurrentLevel.Get(), "LV." + std::to_string(currentLevel));
    const std::int32_t today = PlayerManager::GetInst().m_MonsterDefenceSearchCnt;
    // The count is of searches used, not left: with a limit of 3, counts 0 to 2 are free and 3
    // brings up the ad icon.
    const bool free = today < TODAY_MAX;
    PanelParts::Show(lb_DefCount.Get(), free);
    PanelParts::Show(adIcon.Get(), !free);
    if (free) {
        PanelParts::SetText(lb_DefCount.Get(), "(" + std::to_string(today) + "/" + std::to_string(TODAY_MAX) + ")");
        PanelParts::SetText(lb_Desc.Get(), texts.GetText("MONSTER_DEFENCE_DESC", std::to_string(TODAY_MAX), std::to_string(today),
                                                         std::to_string(TODAY_MAX)));
    } else {
        PanelParts::SetText(lb_Desc.Get(), texts.GetText("MONSTER_DEFENCE_CHANCE_EXPIRED"));
    }
    StartTask(RefreshNextFrame());
}

// Waits a frame so that the table is laid out after the rows have been shown or hidden, and only
// then moves the scroll back to its start.
engine::Task MonsterDefencePanel::RefreshNextFrame() {
    co_await engine::Wait::NextFrame();
    if (auto* layout = PartOf<engine::UiTable>(Owner(), "Scroll View/Table")) layout->Reposition();
    if (auto* view = PartOf<engine::UiScrollView>(Owner(), "Scroll View")) view->SetDragAmount(0, 0);
}

void MonsterDefencePanel::OnClick_StartDefence() {
    // Checked before the count, so that nobody watches an ad for a defence the empty gate would
    // refuse.
    if (!GateGuarded()) {
        if (SceneDialogHost* lobby = LobbyDialogs::Driver())
            lobby->OpenOkCancelPanel(DialogParts::Text("MONSTER_DEFENCE_ERR_CITIZEN"), UI_OkCancel::State::GateCharacterInput, true,
                                     nullptr);
        return;
    }
    // The same strict comparison as in Refersh, so the ad icon and the button agree, but with the
    // limit read anew instead of the one kept by Init.
    if (PlayerManager::GetInst().m_MonsterDefenceSearchCnt < TodayMax())
        LobbyBattleRequests::MonsterDefenceStart(false);
    else
        AdManager::Instance()->PlayAd(AdManager::State::MonsterDefenceSearch);
}
