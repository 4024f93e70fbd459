/*
 * Asks for a confirmation and routes its answer. OK, Cancel and the back key all go through Press,
 * which copies state and data, closes, runs the registered action and then opens a confirmation
 * that had to wait. Show decides whether to open at once or to park the call in m_oWaiting, which
 * holds one at most.
 */
#include "shell/UI_OkCancel.h"

#include <algorithm>
#include <vector>

#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/Invariant.h"
#include "model/MarketManager.h"
#include "shell/AnswerRoutes.h"
#include "shell/DialogActions.h"
#include "shell/DialogParts.h"
#include "shell/SceneDialogHost.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"

namespace {

// The retry was of a store purchase (a path flagged kStorePurchase) of a sale bought with real
// money (one of the shop's store products).
bool IsStorePurchase(const UI_OkCancel::Data& data) {
    if (!data) return false;
    const TovikJson::JsonNode api = (*data)["api"];
    const TovikJson::JsonNode request = (*data)["requestData"];
    // No path, a path without the flag, or a body that is no map all count as no store purchase.
    if (!api || !AnswerRoutes::Has(api->GetValue().Text(), AnswerRoutes::kStorePurchase) || !request || !request->GetValue().IsMap())
        return false;
    const platform::JsonMap body = request->GetValue().AsMap();
    const platform::JsonValue* id = body.Find("id");
    const std::optional<std::int32_t> saleId = id ? platform::Invariant::ParseInt32(id->Text()) : std::nullopt;
    // The same holds for a missing id or one that is no 32-bit integer.
    if (!saleId) return false;
    const MarketManager::MarketSaleData* sale = MarketManager::GetInst().GetMarketSaleData(*saleId);
    return sale && sale->m_iBuyType == 1;
}

}  // namespace

void UI_OkCancel::Awake() {
    DialogParts::Bind(Owner(), "OkBtn", [this] { OkBtn(); });
    DialogParts::Bind(Owner(), "CancelBtn", [this] { CancelBtn(); });
}

void UI_OkCancel::OnDestroy() {
    // Gone with its scene before the player answered: the hold must still end in OK or Cancel.
    if (IsAwaitingRetryAnswer()) {
        if (WebServer* web = WebServer::Existing()) web->RetryDialogLost();
    }
}

bool UI_OkCancel::IsAwaitingRetryAnswer() const {
    // ClosePanel leaves the state as it was, so the state alone would report an answered retry as
    // still open; the active flag tells the two apart.
    return m_pState == State::ReWebRequest && Owner() && Owner()->ActiveSelf();
}

void UI_OkCancel::Show(const std::string& text, State state, bool isCaution, Data data) {
    // A second ReWebRequest passes this test and replaces the open retry dialog. Others overwrite
    // each other in the slot: Exit and then GoMarket leaves GoMarket waiting.
    if (IsAwaitingRetryAnswer() && state != State::ReWebRequest) {
        m_oWaiting = Waiting{text, state, isCaution, std::move(data)};
        return;
    }
    ShowNow(text, state, isCaution, std::move(data));
}

void UI_OkCancel::ShowNow(const std::string& text, State state, bool isCaution, Data data) {
    Owner()->SetActive(true);
    m_pState = state;
    m_pJsonData = std::move(data);
    DialogParts::SetText(Owner(), "Label", text);
    if (engine::GameObject* label = Owner()->FindChild("Label"))
        engine::Transform::Of(label)->SetLocalPosition(isCaution ? engine::Vector3{0, -30, 0} : engine::Vector3{0, 20, 0});
    if (engine::GameObject* caution = DialogParts::Child(Owner(), "Caution")) caution->SetActive(isCaution);
    DialogParts::SetText(Owner(), "OkBtn/Label", DialogParts::Text("OK"));
}

void UI_OkCancel::ClosePanel() {
    m_pJsonData.reset();
    DialogParts::Close(Owner());
}

void UI_OkCancel::OkBtn() { Press(DialogActions::Button::Ok); }

void UI_OkCancel::CancelBtn() { Press(DialogActions::Button::Cancel); }

void UI_OkCancel::BackKey() { Press(DialogActions::Button::Back); }

void UI_OkCancel::Press(DialogActions::Button button) {
    // The action may open the dialog again with a state and data of its own.
    const State state = m_pState;
    // Shares ownership, so the object outlives the reset in ClosePanel and lasts until the action
    // has returned.
    const Data data = m_pJsonData;
    ClosePanel();
    DialogActions::Run(state, button, data);
    OpenWaiting();
}

void UI_OkCancel::OpenWaiting() {
    if (!m_oWaiting) return;
    // Moved out and cleared before opening, because Show may park it again when the action has
    // brought the retry dialog back; a reset afterwards would throw it away.
    Waiting waiting = std::move(*m_oWaiting);
    m_oWaiting.reset();
    // ClosePanel hid the host's backdrop too, while Show activates only the dialog itself, so the
    // host is asked first.
    if (UI_FeedbackPanel* host = DialogParts::Host(Owner())) {
        host->OpenOkCancelPanel(waiting.text, waiting.state, waiting.isCaution, std::move(waiting.data));
    } else {
        Show(waiting.text, waiting.state, waiting.isCaution, std::move(waiting.data));
    }
}

void UI_OkCancel::RetryOk() { WebServer::Instance()->ReWebRequest(); }

void UI_OkCancel::RetryCancel(const Data& data) {
    // Dropped first on both ways out, so the request's end callback has run before the message or
    // the quit.
    WebServer::Instance()->DropHeldRequest();
    if (IsStorePurchase(data)) {
        using Scene = SceneDialogHost::Scene;
        if (SceneDialogHost* scene = SceneDialogHost::Find({Scene::Lobby, Scene::Play}))
            scene->OpenOkPanel(DialogParts::Text("INAPP_PRODUCT_BUY_FAIL"), UI_Ok::State::ReStart);
        return;
    }
    SubUtill::Quit();
}
