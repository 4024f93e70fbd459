/*
 * Keeps the lobby's shield badge and the gate's shield animation in step with the protection end
 * time held by PlayerManager. Start finds the label, wires the help button, sets the first
 * visibility and schedules RefreshProtectUI, which compares that end time with the server clock.
 * The badge's own active flag doubles as the memory of the last state, so a refresh tells the gate
 * only when the shield begins or ends.
 */
#include "lobby/LobbyScene_ProtectUI.h"

#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"

namespace {

// The end time itself is no longer protected: with an end of 1000, server time 999 gives true and
// 1000 gives false.
bool ShieldRuns() { return SubUtill::GetServerTime() < PlayerManager::GetInst().m_iProtectTime; }

void GateShieldAnim(bool on) {
    if (auto* gate = dynamic_cast<LobbyScene_Room*>(RoomManager::GetInst().GetGateRoom())) gate->CheckActiveProtectAnim(on);
}

}  // namespace

void LobbyScene_ProtectUI::Start() {
    engine::GameObject* badge = Owner();
    if (!lb_RemainTime.Get()) {
        if (engine::GameObject* label = badge->FindChild("RemainTime")) lb_RemainTime = label->GetComponent<engine::UiLabel>();
    }
    if (engine::GameObject* help = badge->FindChild("GuideBtn")) {
        if (auto* button = help->GetComponent<engine::UiButton>()) {
            engine::WeakRef<LobbyScene_ProtectUI> self(this);
            button->SetOnClick([self] {
                if (LobbyScene_ProtectUI* ui = self.Get()) ui->GuideBtn();
            });
        }
    }
    // Setting the flag before the first refresh means that refresh sees no change: it fills the
    // label of a running shield but leaves the gate's animation alone.
    SetShown(ShieldRuns());
    RefreshProtectUI();
    engine::WeakRef<LobbyScene_ProtectUI> self(this);
    engine::Tasks::Repeat(badge, 1, 1, [self] {
        if (LobbyScene_ProtectUI* ui = self.Get()) ui->RefreshProtectUI();
    });
}

bool LobbyScene_ProtectUI::IsShown() const { return Owner() && Owner()->ActiveSelf(); }

void LobbyScene_ProtectUI::SetShown(bool shown) {
    if (Owner()) Owner()->SetActive(shown);
}

void LobbyScene_ProtectUI::RefreshProtectUI() {
    if (ShieldRuns()) {
        if (!IsShown()) {
            SetShown(true);
            GateShieldAnim(true);
        }
        // The end time is widened to 64 bits before the subtraction; in this branch the result is
        // above zero.
        const std::int64_t left = static_cast<std::int64_t>(PlayerManager::GetInst().m_iProtectTime) - SubUtill::GetServerTime();
        if (engine::UiLabel* label = lb_RemainTime.Get()) label->SetText(SubUtill::GetStringTimeBySecond(static_cast<std::int32_t>(left)));
    } else if (IsShown()) {
        SetShown(false);
        GateShieldAnim(false);
    }
}

void LobbyScene_ProtectUI::GuideBtn() {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->OpenGuidePanel(kProtectGuideId, kGuidePanelProtect);
}
