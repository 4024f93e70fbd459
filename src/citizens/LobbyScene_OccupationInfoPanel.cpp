/*
 * Fills the details of the selected area and decides what a press on start leads to. The area is
 * never passed in: OpenPanel and StartInvasion each read the selected id from InvasionManager, so
 * the id has to be set before the panel opens. Drawing and starting both take the holdings from
 * PlayerManager at their own moment, so the start is judged on the current fuel, gold and
 * citizens, not on the labels. The outcome comes from OccupationRules::StartOf and ends in a
 * dialog or in the request to the start service.
 */
#include "citizens/LobbyScene_OccupationInfoPanel.h"

#include <memory>
#include <string>

#include "citizens/LobbyInvasionStart.h"
#include "citizens/LobbyScene_OccupationPanel.h"
#include "citizens/OccupationActions.h"
#include "citizens/OccupationRules.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/InvasionManager.h"
#include "model/PlayerManager.h"
#include "platform/JsonMap.h"
#include "shell/UI_FeedbackPanel.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

// Holding exactly the cost counts as enough: 50 held against 50 is green, 49 is red.
engine::ColorF CostColor(std::int64_t held, std::int64_t cost) {
    return held < cost ? engine::ColorF(1, 0, 0) : engine::ColorF(0, 1, 0);
}

}  // namespace

void LobbyScene_OccupationInfoPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_OccupationInfoPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_OccupationInfoPanel>();
    });
}

// Goes through the holder object that the lobby keeps, so the result is null without a lobby,
// without a holder, or when the holder has no such panel under it.
LobbyScene_OccupationInfoPanel* LobbyScene_OccupationInfoPanel::Find() {
    const LobbyScene_Controller* lobby = Lobby();
    const engine::GameObject* holder = lobby ? lobby->m_pOccupationInfoPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_OccupationInfoPanel>(true) : nullptr;
}

void LobbyScene_OccupationInfoPanel::Awake() {
    // The click handler keeps a weak reference, so a click after the panel is gone does nothing.
    engine::WeakRef<LobbyScene_OccupationInfoPanel> self(this);
    OnClick(Owner(), "StartBtn", [self] {
        if (LobbyScene_OccupationInfoPanel* panel = self.Get()) panel->StartInvasion();
    });
    // Closing the details goes back to the area list, as the back key does.
    OnClick(Owner(), "CloseBtn", [] {
        // The lobby is looked up at the click and not captured, so the handler depends on neither
        // this panel nor an earlier lobby.
        if (LobbyScene_Controller* lobby = Lobby()) {
            lobby->CloseHubPanel(LobbyHubPanel::Id::OccupationInfo);
            lobby->OpenHubPanel(LobbyHubPanel::Id::OccupationSelect);
        }
    });
}

bool LobbyScene_OccupationInfoPanel::IsShown() const { return OccupationActions::Holder(Owner())->ActiveInHierarchy(); }

void LobbyScene_OccupationInfoPanel::OpenPanel() {
    // Both objects are switched on: IsShown looks at the holder, while the content sits on the
    // panel's own object.
    OccupationActions::Holder(Owner())->SetActive(true);
    Owner()->SetActive(true);
    const InvasionManager::OccupationData* area =
        InvasionManager::GetInst().GetOccupationData(InvasionManager::GetInst().m_pNowSelectOccupation);
    // The selected id may have no row in the table. The panel is already switched on by now, so it
    // is closed again rather than left showing the labels of an earlier area.
    if (!area) {
        engine::Log::Warning("occupation details: area " + std::to_string(InvasionManager::GetInst().m_pNowSelectOccupation) +
                             " is not in the occupation table");
        return ClosePanel();
    }
    const PlayerManager& player = PlayerManager::GetInst();
    const OccupationRules::Group group = OccupationRules::GroupOf(player.m_lCharacterList);
    Text(Owner(), "MyGroupName", LobbyScene_OccupationPanel::GroupName());
    Text(Owner(), "MyGroupAp", std::to_string(group.ap));
    Text(Owner(), "MyGroupDp", std::to_string(group.dpNow) + " / " + std::to_string(group.dpMax));
    Text(Owner(), "EnemyGroupName", LobbyScene_OccupationPanel::AreaGroupName(area->m_iId));
    // Widened before the multiplication, so the product is formed in 64 bits: 50,000 AP times
    // 50,000 units gives 2,500,000,000, which a 32-bit integer can't hold.
    Text(Owner(), "EnemyGroupAp", std::to_string(std::int64_t{area->m_iAp} * area->m_iUnitCount));
    // The defenders are shown at full strength, so the same total stands on both sides of the
    // slash.
    Text(Owner(), "EnemyGroupDp", std::to_string(area->m_iTotalDp) + " / " + std::to_string(area->m_iTotalDp));

    const std::int64_t fuel = player.GetFuel(), gold = player.GetGold();
    const std::int64_t goldCost = OccupationRules::GoldCost(*area, group.count);
    Text(Owner(), "Fuel/Label", " : " + std::to_string(fuel) + " / " + std::to_string(area->m_iFuel));
    // The brackets show the area's gold figure and the group's size beside the total. With 1000
    // held, a cost of 600, a figure of 200 and 3 citizens, the label reads " : 1000 / 600 (200 X
    // 3)".
    Text(Owner(), "Gold/Label", " : " + std::to_string(gold) + " / " + std::to_string(goldCost) + " (" +
                                    std::to_string(area->m_iGold) + " X " + std::to_string(group.count) + ")");
    Color(Owner(), "Fuel/Label", CostColor(fuel, area->m_iFuel));
    Color(Owner(), "Gold/Label", CostColor(gold, goldCost));
    LobbyScene_OccupationPanel::DrawRewardSlots(Part(Owner(), "Rewards"), area->m_aRewards);
}

void LobbyScene_OccupationInfoPanel::ClosePanel() {
    OccupationActions::Hide(Owner());
}

void LobbyScene_OccupationInfoPanel::StartInvasion() {
    // Looked up again at the press. Without a row or a lobby the press has no effect.
    const InvasionManager::OccupationData* area =
        InvasionManager::GetInst().GetOccupationData(InvasionManager::GetInst().m_pNowSelectOccupation);
    LobbyScene_Controller* lobby = Lobby();
    if (!area || !lobby) return;
    const PlayerManager& player = PlayerManager::GetInst();
    const std::int32_t citizens = OccupationRules::CitizenCount(player.m_lCharacterList);
    // The same rule inputs as on the labels, but read now: fuel or gold spent or gained since the
    // panel was drawn changes the outcome.
    switch (OccupationRules::StartOf(*area, player.GetFuel(), player.GetGold(), citizens)) {
        case OccupationRules::Start::LackFuel:
            if (UI_FeedbackPanel* feedback = lobby->FeedBackPanel())
                feedback->OpenImgOkCancelPanel(Txt("LACK_FUEL"), Txt("LACK_FUEL_WARNING"), "caution_8", UI_ImgOkCanel::State::LackFuel);
            return;
        case OccupationRules::Start::LackGold: {
            platform::JsonMap params;
            // The dialog carries this parameter along with its GoMarket state, naming gold as the
            // tab type.
            params.Set("TapType", "Gold");
            lobby->OpenOkCancelPanel(Txt("LACK_GOLD_GO_MARKET"), UI_OkCancel::State::GoMarket, true,
                                     std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
            return;
        }
        case OccupationRules::Start::Send:
            // The sender is found by name at run time. If none is registered, the press ends here
            // without a message.
            if (LobbyInvasionStart* start = Seam::Find<LobbyInvasionStart>("SendInvasionStart"))
                start->SendInvasionStart(area->m_iId);
            return;
    }
}
