/*
 * Shows one kit requirement and turns a shortage of two particular kits into an offer to visit the
 * shop. Init stores the values, derives the state through StateOf and wires the tap;
 * OnClick_Content later acts on that stored state alone, so Init must run again whenever the
 * counts change.
 */
#include "items/LobbyScene_GradeUpCondiSlotContent.h"

#include <memory>
#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PublicFunction.h"
#include "platform/JsonText.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

LobbyScene_GradeUpCondiSlotContent::State LobbyScene_GradeUpCondiSlotContent::StateOf(std::int32_t kitId, std::int32_t have,
                                                                                    std::int32_t need, bool isMax) {
    // The last level outranks any shortage, and an exact count is enough: 5 of 5 gives None, while
    // 3 of 5 gives Robot or Armor by kit. Other kits stay None even when short.
    if (isMax || have >= need) return State::None;
    if (kitId == LobbyScene_WorkshopPanel::kRobotKit) return State::Robot;
    if (kitId == LobbyScene_WorkshopPanel::kArmorKit) return State::Armor;
    return State::None;
}

void LobbyScene_GradeUpCondiSlotContent::Init(std::int32_t kitId, std::int32_t have, std::int32_t need, bool isMax) {
    engine::GameObject* owner = Owner();
    id = kitId;
    haveCount = have;
    needCount = need;
    state = StateOf(kitId, have, need, isMax);
    Text(owner, "Count", std::to_string(have) + " / " + std::to_string(need));
    Color(owner, "Count", SubUtill::GetColor(have < need ? ColorPreset::Red : ColorPreset::Green));
    Show(owner, "Lock", isMax);
    PublicFunction::IconLockSetting(kitId, owner);
    // The button is wired in every state; the handler itself ignores taps in state None.
    if (auto* button = owner->GetComponent<engine::UiButton>()) button->SetOnClick([this] { OnClick_Content(); });
}

void LobbyScene_GradeUpCondiSlotContent::OnClick_Content() {
    if (state == State::None) return;
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    const bool armor = state == State::Armor;
    platform::JsonMap params;
    // These values travel with the question, so its GoMarket handling can tell which kit was
    // short.
    params.Set("State", "WorkShop");
    params.Set("TapType", armor ? "ArmorKit" : "RobotKit");
    lobby->OpenOkCancelPanel(LanguageManager::GetInst().GetText(armor ? "LACK_SUITKIT_GO_MARKET" : "LACK_ROBOTKIT_GO_MARKET"),
                             UI_OkCancel::State::GoMarket, true,
                             std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
}
