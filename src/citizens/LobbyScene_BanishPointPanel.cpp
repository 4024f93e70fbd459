/*
 * Shows the player's banish points on an animated gauge, tells how many draws they pay for and
 * sends the request for a draw. Awake looks up the named children and wires the buttons; OpenPanel
 * then stores where the panel was opened from and calls SetBanishPointUI, which redraws through
 * DrawGauge, at once or step by step from a tween. m_iBanishPoint is the number on display rather
 * than the player's balance, so a new run can start where the last one stopped. The ways out share
 * Hide, and ClosePanel uses the stored state to decide whether a citizen list comes back.
 */
#include "citizens/LobbyScene_BanishPointPanel.h"

#include <string>

#include "citizens/BanishRules.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Ease.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "shell/WebServer.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
std::int32_t Constant(std::string_view name) { return GlobalManager::GetInst().GetConstValue_Int(name); }
LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

}  // namespace

void LobbyScene_BanishPointPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_BanishPointPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_BanishPointPanel>();
    });
}

void LobbyScene_BanishPointPanel::Awake() {
    const engine::GameObject* panel = Owner();
    m_pBanishPointSlider = PartOf<engine::UiProgressBar>(panel, "Gauge/Slider");
    m_pBanishPointLabel = PartOf<engine::UiLabel>(panel, "Gauge/Label");
    m_pRemainCount = PartOf<engine::UiLabel>(panel, "RemainCount");
    OnClick(panel, "RewardBtn", [this] { RewardBtn(); });
    OnClick(panel, "TotalListBtn", [this] { TotalListBtn(); });
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_BanishPointPanel::OpenPanel(PanelState state) {
    Owner()->SetActive(true);
    // Hide switches off the holder as well as the panel, and a panel under an inactive parent
    // stays invisible, so both are switched on.
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(true);
    m_ePanelState = state;
    SetBanishPointUI();
}

void LobbyScene_BanishPointPanel::SetBanishPointUI() {
    const GlobalManager& constants = GlobalManager::GetInst();
    Text(Owner(), "Label (1)", Txt("BANISH_POINT_EXPLAIN1", constants.GetConstValue("GACHA_BANISH_POINT")));
    Text(Owner(), "Label (5)", Txt("BANISH_POINT_EXPLAIN2", constants.GetConstValue("MAX_BANISH_POINT")));
    const std::int32_t points = PlayerManager::GetInst().GetBanishPoint();
    if (engine::UiLabel* count = m_pRemainCount.Get())
        count->SetText(std::to_string(BanishRules::Draws(points, Constant("GACHA_BANISH_POINT"))));
    // A run still going would keep writing m_iBanishPoint, so it is stopped before that value is
    // compared and used as the new start. Stopped at 12 on its way to 30, with the player now at
    // 40, the gauge goes on from 12 to 40.
    m_gauge.Kill();
    if (points == m_iBanishPoint) return DrawGauge();
    m_gauge = engine::Tweens::FromTo<float>(static_cast<float>(m_iBanishPoint), static_cast<float>(points), kGaugeSeconds,
                                            [this](float value) {
                                                // The cast drops the fraction, so the label counts
                                                // in whole points: 12.7 is shown as 12.
                                                m_iBanishPoint = static_cast<std::int32_t>(value);
                                                DrawGauge();
                                            })
                  .SetEase(engine::Ease::OutQuad)
                  .SetLink(this);
}

void LobbyScene_BanishPointPanel::DrawGauge() {
    if (engine::UiProgressBar* slider = m_pBanishPointSlider.Get())
        slider->SetValue(BanishRules::Fill(m_iBanishPoint, Constant("MAX_BANISH_POINT")));
    if (engine::UiLabel* label = m_pBanishPointLabel.Get())
        label->SetText(std::to_string(m_iBanishPoint) + " / " + GlobalManager::GetInst().GetConstValue("MAX_BANISH_POINT"));
}

void LobbyScene_BanishPointPanel::RewardBtn() {
    // Tests the player's own points, since m_iBanishPoint can still be on its way while the gauge
    // runs. Having exactly one draw's points is enough.
    if (PlayerManager::GetInst().GetBanishPoint() < Constant("GACHA_BANISH_POINT")) {
        if (LobbyScene_Controller* lobby = Lobby()) lobby->OpenOkPanel(Txt("BANISH_POINT_LACK"), UI_Ok::State::Normal);
        return;
    }
    WebServer::Instance()->StartWebRequest("lobby/rewardBanish", platform::JsonMap(), true, WebServer::Type::Play);
}

void LobbyScene_BanishPointPanel::Hide() {
    Owner()->SetActive(false);
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(false);
    if (LobbyScene_Controller* lobby = Lobby(); lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
}

void LobbyScene_BanishPointPanel::OnlyClosePanel() { Hide(); }

void LobbyScene_BanishPointPanel::TotalListBtn() {
    Hide();
    if (LobbyScene_Controller* lobby = Lobby()) lobby->OpenCitizenListPanel(true, kCitizenListAllShow);
}

void LobbyScene_BanishPointPanel::ClosePanel() {
    // Hidden before the list opens, because Hide also switches off the lobby's dimmer; whatever
    // the list does with the dimmer then comes afterwards and stands.
    Hide();
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby) return;
    const bool reopen = m_ePanelState == PanelState::InsideCitizenList ||
                        (m_ePanelState == PanelState::waitCitizenList && !BanishRules::WaitingSerials(CharacterManager::kGradeCitizen).empty());
    if (!reopen) return;
    // The list's own last state.
    const LobbyHubPanel* list = lobby->HubOwner(LobbyHubPanel::Id::CitizenList);
    // Without a list the state is -1, and a negative state falls back to kCitizenListAllShow
    // below.
    const int state = list ? list->PanelState(LobbyHubPanel::Id::CitizenList) : -1;
    lobby->OpenCitizenListPanel(false, state >= 0 ? state : kCitizenListAllShow);
}
