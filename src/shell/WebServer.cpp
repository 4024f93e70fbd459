/*
 * Sends requests to the game server one at a time and passes their answers to AnswerRoutes.
 * StartWebRequest queues them; the WebRequest task takes the front one, sends it, waits, reads the
 * answer and disposes of it, until the queue is empty. Update drives the transfers and the
 * timeout. A timed-out request stays in m_pNowRequestData while m_isRequesting is false, and the
 * queue stands still until ReWebRequest resends it or DropHeldRequest lets it go. The reading
 * methods work on m_pNowRequestData, so it must be set while they run.
 */
#include "shell/WebServer.h"

#include <chrono>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

#include "data/LanguageManager.h"
#include "engine/core/Config.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "data/json/JsonRead.h"
#include "data/json/JsonTextParser.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "platform/Invariant.h"
#include "shell/AnswerRoutes.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "shell/SceneDialogHost.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WireEnvelope.h"

namespace {

std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

std::string BaseSetting(std::string_view key) {
    // The paths appended later begin with a slash, so the trailing ones go; a setting of nothing
    // but slashes ends up empty.
    std::string base = engine::Config::Get(key, WebServer::kDefaultBase);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// An operation that is already complete lets a body that cannot be sent take the same way as a
// transport failure, with its text ending in the fail panel.
std::shared_ptr<platform::HttpOperation> Failed(const std::string& error) {
    auto operation = std::make_shared<platform::HttpOperation>();
    operation->Complete(error);
    return operation;
}

// Forwards to the current scene's driver, when there is one; false without one. A driver that
// throws is reported and the request goes on.
template <class F>
bool ToScene(std::string_view what, F&& call) {
    SceneDialogHost* scene = SceneDialogHost::Current();
    if (!scene) return false;
    engine::ExceptionReport::Guard(std::string("the scene's ") + std::string(what), [&] { call(*scene); });
    // True means that a driver was there, not that its call went through: one that threw counts as
    // shown too.
    return true;
}

// A dialog of the server client's own: one the tutorial's lock would leave without a live button
// gets its buttons back.
template <class F>
bool ToDialog(std::string_view what, F&& call) {
    const bool shown = ToScene(what, std::forward<F>(call));
    // After the call, so that the unlock meets the dialog just opened.
    TutorialManager::UnlockDialogBtn(UI_FeedbackPanel::kObjectName);
    return shown;
}

// The retry dialog's copy of a body: every member but a password ("pw" of the account requests).
// The dialog's Cancel reads only the path and a sale id; OK resends the held request itself.
platform::JsonValue RetryCopy(const platform::JsonValue& body) {
    if (!body.IsMap()) return body;
    platform::JsonMap copy;
    for (const auto& [key, value] : body.AsMap()) {
        if (key.View() != "pw") copy.Set(key, value);
    }
    return copy;
}

}  // namespace

std::string WebServer::ServerBaseSetting() { return BaseSetting(kServerBaseSetting); }

std::string WebServer::ContentBaseSetting() { return BaseSetting(kContentBaseSetting); }

std::string WebServer::AssetBundleUrl(std::string_view contentBase, std::uint32_t bundleVersion) {
    // Version 7 under a base B gives B/global/Android/server1/AssetBundles/csv_7.duskhollow. The
    // base must come without a trailing slash, as ContentBaseSetting returns it.
    return std::string(contentBase) + "/global" + "/" + "Android" + "/" + "server1" + "/AssetBundles/" + "csv_" +
           std::to_string(bundleVersion) + ".duskhollow";
}

void WebServer::Awake() { m_strServerDomain = ServerBaseSetting(); }

void WebServer::SetServerDomain(std::string_view domain) {
    // Trimmed like a configured base, because Post appends segments such as "/open/".
    m_strServerDomain = domain;
    while (!m_strServerDomain.empty() && m_strServerDomain.back() == '/') m_strServerDomain.pop_back();
}

void WebServer::StartWebRequest(std::string api, platform::JsonMap data, bool isShowLoading, Type type,
                                std::function<void(bool answered)> ended) {
    auto request = std::make_shared<RequestData>();
    request->m_strApi = std::move(api);
    request->m_dData = std::move(data);
    request->m_isShowLoading = isShowLoading;
    request->m_eType = type;
    request->m_fEnded = std::move(ended);
    m_qWebRequestsDataList.push_back(std::move(request));
    // Starts a task only when none runs and no request is held. While one is held, m_isRequesting
    // is false but m_pNowRequestData is set, and a new task would overwrite it. A request that
    // stays queued is taken by the running loop or started by DropHeldRequest.
    if (!m_isRequesting && !m_pNowRequestData) RunRequestTask(true);
}

void WebServer::ReWebRequest() {
    // WebRequest(false) uses m_pNowRequestData as it stands: with none it would read through a
    // null pointer, and during a transfer it would send the same request twice.
    if (!IsHoldingRequest()) {
        engine::Log::Warning("the retry of a timed-out request was asked for, but none is held");
        return;
    }
    RunRequestTask(false);
}

void WebServer::DropHeldRequest() {
    if (!IsHoldingRequest()) {
        engine::Log::Warning("dropping a timed-out request was asked for, but none is held");
        return;
    }
    // Told before the reset, while the request still exists. A request that the callback queues
    // finds m_pNowRequestData set and only joins the queue, which is started below.
    TellEnded();
    m_pNowRequestData.reset();
    if (!m_qWebRequestsDataList.empty()) RunRequestTask(true);
}

// The handle is kept so that TimeOut can stop the task from outside.
void WebServer::RunRequestTask(bool isNewRequest) { m_cWebRequest = Owner()->StartTask(WebRequest(isNewRequest)); }

engine::Task WebServer::WebRequest(bool isNewRequest) {
    for (;;) {
        // Set on every pass, because DesposeWebRequest clears it between two requests.
        m_isRequesting = true;
        // A retry leaves the queue alone and sends the current request again, so those waiting
        // keep their order.
        if (isNewRequest) {
            m_pNowRequestData = std::move(m_qWebRequestsDataList.front());
            m_qWebRequestsDataList.pop_front();
        }
        const std::shared_ptr<RequestData> request = m_pNowRequestData;
        if (request->m_isShowLoading) OpenLoadingPanel(Text("LOADING"));
        // A bundle served from the cache needs no transfer, but goes through the same disposal, so
        // that the callback, the panel and the queue are dealt with as after an answer.
        if (request->m_strApi == kAssetBundleApi && FromBundleCache()) {
            DesposeWebRequest();
            if (m_qWebRequestsDataList.empty()) co_return;
            isNewRequest = true;
            continue;
        }
        // Starts over with each send; Update adds up frame time while m_isRequesting is set and
        // would otherwise count the time of the request before.
        m_fRequestTimer = 0;
        const std::shared_ptr<platform::HttpOperation> operation = Send(*request);
        request->m_pWebRequest = operation;
        co_await engine::Wait::For(operation);
        // Two clocks can end the wait: the transfer's own limit, seen here, and kRequestTimeout in
        // Update, which stops this task while it is suspended. Both lead to HoldForRetry, and the
        // request is not disposed of, so that a retry has something to send.
        if (operation->TimedOut()) {
            HoldForRetry();
            co_return;
        }

        // Shown for every answer, whatever m_isShowLoading says; DesposeWebRequest closes it again
        // unless the path keeps it.
        OpenLoadingPanel(Text("LOADING"));
        if (request->m_strApi == kAssetBundleApi) {
            // Failed, cut or over its limit too: the loader refuses what did not come whole.
            if (onAssetBundleLoaded) {
                engine::ExceptionReport::Guard("the data bundle's loader", [&] { onAssetBundleLoaded(*operation); });
            } else {
                engine::Log::Warning("the data bundle came, but no loader takes it");
            }
        } else if (operation->StatusCode() == 200 || !operation->Error().empty()) {
            // A transport failure (refused connection or certificate) has no status: its reason shows.
            WebRequestSuccess(*operation);
        } else {
            // A sentence for the player; the path and the status under it, for a report.
            OpenFailPanel(Text("WEB_SERVER_STATUS_ERROR") + "\n" + request->m_strApi + " " +
                          std::to_string(operation->StatusCode()));
        }
        DesposeWebRequest();
        // Asked after the disposal, so a request queued by the end callback is still sent by this
        // loop.
        if (m_qWebRequestsDataList.empty()) co_return;
        // Matters after a retry, which entered with false: the current request is gone, so the
        // next pass must take one from the queue.
        isNewRequest = true;
    }
}

platform::HttpLimits WebServer::Limits(bool bundle) {
    const auto setting = [](std::string_view key, int fallback) {
        const int value = engine::Config::GetInt(key, fallback);
        // Zero and negative settings fall back, so 0 and -5 both give the default while 1 is taken
        // as it is. This also keeps the cast to size_t below from turning a negative number into a
        // huge limit.
        return value > 0 ? value : fallback;
    };
    const std::chrono::milliseconds guard(setting(kGuardSetting, kDefaultGuard));
    const int limit = bundle ? setting(kBundleLimitSetting, kDefaultBundleLimit) : setting(kAnswerLimitSetting, kDefaultAnswerLimit);
    return {.connect = guard, .total = guard, .maxBodyBytes = static_cast<std::size_t>(limit)};
}

bool WebServer::FromBundleCache() {
    // Stays false without a handler or when the handler throws; the bundle is then fetched over
    // the network.
    bool served = false;
    if (onAssetBundleCached)
        engine::ExceptionReport::Guard("the data bundle's cache", [&] { served = onAssetBundleCached(); });
    return served;
}

std::shared_ptr<platform::HttpOperation> WebServer::Send(const RequestData& request) {
    if (request.m_strApi == kAssetBundleApi)
        return m_pHttp->Get(AssetBundleUrl(ContentBaseSetting(), PlayerManager::GetInst().m_iAssetBundleVer), Limits(true));
    std::string json;
    try {
        json = BodyText(request.m_dData);
    } catch (const std::exception& e) {
        engine::Log::Error("the body of " + request.m_strApi + " cannot be written: " + e.what());
        // Returned as a finished failure, because an exception leaving the task would end the loop
        // before DesposeWebRequest has run.
        return Failed(e.what());
    }
    switch (request.m_eType) {
        case Type::Open: return RequestOpen(request.m_strApi, json);
        case Type::Auth: return RequestAuth(request.m_strApi, json);
        case Type::Play: break;
    }
    return RequestPlay(request.m_strApi, json);
}

std::string WebServer::BodyText(const platform::JsonMap& data) {
    std::string text = platform::JsonWriter::Write(platform::JsonValue(data));
    // In valid JSON these raw characters stand only between tokens, since a line break inside a
    // string is written as an escape, so removing them leaves the content unchanged.
    std::erase_if(text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return text;
}

std::shared_ptr<platform::HttpOperation> WebServer::RequestOpen(const std::string& api, const std::string& json) {
    return Post("/open/", api, json, false);
}

std::shared_ptr<platform::HttpOperation> WebServer::RequestAuth(const std::string& api, const std::string& json) {
    return Post("/auth/", api, json, false);
}

std::shared_ptr<platform::HttpOperation> WebServer::RequestPlay(const std::string& api, const std::string& json) {
    return Post("/play/", api, json, true);
}

std::shared_ptr<platform::HttpOperation> WebServer::Post(std::string_view segment, const std::string& api,
                                                         const std::string& json, bool withSession) {
    platform::Result<std::string> hex = WireEnvelope::Encode(json);
    if (!hex) {
        engine::Log::Error("the body of " + api + " cannot be enciphered: " + hex.Error());
        return Failed(hex.Error());
    }
    platform::HttpClient::Fields fields{{"p", std::move(hex).Value()}};
    // Read at the moment of sending, so a request that waited in the queue or is retried carries
    // the current session.
    if (withSession) fields.emplace_back("sessId", PlayerManager::GetInst().m_strSessionId);
    return m_pHttp->PostForm(m_strServerDomain + std::string(segment) + api, fields, Limits(false));
}

void WebServer::WebRequestSuccess(const platform::HttpOperation& answer) {
    const std::string& api = m_pNowRequestData->m_strApi;
    // Asked before the body is read, because a transfer can fail after its status 200 has come.
    if (!answer.Error().empty()) {
        OpenFailPanel("Web server error : " + api + "\n" + answer.Error());
        return;
    }
    ReadAnswer(answer.Body());
}

void WebServer::ApplyAnswer(std::shared_ptr<RequestData> request, std::string_view body) {
    // The reading methods take their request from the member, so the given one stands there for
    // the length of the call and the earlier one is put back afterwards. The request must not be
    // null.
    const std::shared_ptr<RequestData> current = std::exchange(m_pNowRequestData, std::move(request));
    ReadAnswer(body);
    m_pNowRequestData = current;
}

void WebServer::ReadAnswer(std::string_view body) {
    const std::string& api = m_pNowRequestData->m_strApi;
    platform::Result<std::string> text = WireEnvelope::Decode(body);
    if (!text) {
        // Not hexadecimal, not decipherable or empty: shown like an answer that is no JSON object.
        engine::Log::Warning("the answer of " + api + " cannot be read: " + text.Error());
        OpenOkPanel(Text("RECV_DATA_NULL") + "\n" + api, UI_Ok::State::ReStart);
        return;
    }
    // An exception from the parser or a route is reported here and does not reach the task, so the
    // request is still disposed of and the queue goes on.
    engine::ExceptionReport::Guard("the answer of " + api, [&] { WebParsingForJson(text.Value()); });
}

void WebServer::WebParsingForJson(const std::string& text) {
    RequestData& request = *m_pNowRequestData;
    const TovikJson::JsonNode root = TovikJson::JsonTextParser().Parse(text);
    const auto answer = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(root);
    if (!answer) {
        OpenOkPanel(Text("RECV_DATA_NULL") + "\n" + request.m_strApi, UI_Ok::State::ReStart);
        return;
    }
    // An error object ends the reading; "ret" and "global" beside it are not looked at.
    if (const auto err = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*answer)["err"])) {
        FailWebRequestData(*err);
        return;
    }
    // Checked before anything is applied: a sound "ret" beside a faulty "global" changes nothing.
    if (const std::optional<std::string> fault = CurrencyFault(*answer)) {
        OpenFailPanel("Web server error : " + request.m_strApi + "\nthe answer is refused: " + *fault);
        return;
    }
    // This is what the end callback will be told; a refusal by the route takes it back below.
    request.m_isAnswered = true;
    // Null when "ret" is missing or is no object; the route's parse runs all the same.
    request.m_pRecvData = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*answer)["ret"]);
    ParseWebRequestData(request.m_pRecvData.get());
    if (!request.m_strRefused.empty()) {
        request.m_isAnswered = false;
        OpenFailPanel("Web server error : " + request.m_strApi + "\n" + request.m_strRefused);
        return;
    }
    // The order is "ret", then "global", then the success step, so that step runs with both taken
    // in.
    if (const auto global = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*answer)["global"]))
        ParseGlobalData(*global);
    SuccessWebRequestData();
}

std::optional<std::string> WebServer::CurrencyFault(const TovikJson::JsonObjectCollection& answer) {
    const platform::JsonMap root = TovikJson::JsonRead::MapOf(answer);
    for (const auto& [block, key] : {std::pair{"ret", "user"}, std::pair{"global", "onUser"}}) {
        const auto outer = TovikJson::JsonRead::Map(root, block);
        const auto figures = outer ? TovikJson::JsonRead::Map(*outer, key) : std::nullopt;
        // A block or a figure map that is absent is no fault; the first fault found is returned
        // with the name of its map in front.
        if (!figures) continue;
        if (auto fault = PlayerManager::CurrencyFault(*figures)) return "\"" + std::string(key) + "\": " + *fault;
    }
    return std::nullopt;
}

void WebServer::FailWebRequestData(const TovikJson::JsonObjectCollection& err) {
    RequestData& request = *m_pNowRequestData;
    const TovikJson::JsonNode typeNode = err["type"];
    request.m_strErrType = typeNode ? typeNode->GetValue().Text() : "";
    const std::optional<std::int32_t> parsed = platform::Invariant::ParseInt32(request.m_strErrType);
    if (!parsed)
        engine::Log::Error("the error answer of " + request.m_strApi + " has a type that is no number: \"" +
                           request.m_strErrType + "\"");
    // A missing type or one that is no number becomes 0, which lies outside 93 to 99 and so goes
    // to the route's own failure handling.
    const std::int32_t type = parsed.value_or(0);
    if (type >= 93 && type <= 99) {
        // The route is not called for these types, and DesposeWebRequest leaves the panel of such
        // a path open, so it has to be closed here.
        if (AnswerRoutes::Has(request.m_strApi, AnswerRoutes::kKeepsLoadingPanel)) CloseLoadingPanel();
        std::string message = Text("WEB_SERVER_ERROR_" + std::to_string(type));
        if (const TovikJson::JsonNode msg = err["msg"]) message += "\n" + msg->GetValue().Text();
        switch (type) {
            // Shows a text of its own; the message composed above is not used for this type.
            case 93: OpenOkPanel(Text("BAN_MSG_POPUP"), UI_Ok::State::GameExit); break;
            case 96: OpenOkPanel(message, UI_Ok::State::Update); break;
            case 97: OpenOkPanel(message, UI_Ok::State::GameExit); break;
            case 98: OpenOkPanel(message, UI_Ok::State::Normal); break;
            default: OpenOkPanel(message, UI_Ok::State::ReStart); break;  // 94, 95, 99
        }
        return;
    }
    AnswerRoutes::Failed(request, type);
}

void WebServer::ParseWebRequestData(TovikJson::JsonObjectCollection* /*ret, kept in the request*/) {
    AnswerRoutes::Parse(*m_pNowRequestData);
}

void WebServer::SuccessWebRequestData() { AnswerRoutes::Succeed(*m_pNowRequestData); }

void WebServer::DesposeWebRequest() {
    if (!m_pNowRequestData || !AnswerRoutes::Has(m_pNowRequestData->m_strApi, AnswerRoutes::kKeepsLoadingPanel))
        CloseLoadingPanel();
    DisposeTransfer();
    // Still requesting: a request queued from here waits for the loop.
    TellEnded();
    m_pNowRequestData.reset();
    m_isRequesting = false;
}

void WebServer::TellEnded() {
    if (!m_pNowRequestData || !m_pNowRequestData->m_fEnded) return;
    // Taken out before the call, so it runs once at most for a request. A moved-from std::function
    // has an unspecified content, hence the explicit null.
    const std::function<void(bool)> ended = std::move(m_pNowRequestData->m_fEnded);
    m_pNowRequestData->m_fEnded = nullptr;
    const bool answered = m_pNowRequestData->m_isAnswered;
    engine::ExceptionReport::Guard("the end of " + m_pNowRequestData->m_strApi, [&] { ended(answered); });
}

void WebServer::DisposeTransfer() {
    if (!m_pNowRequestData || !m_pNowRequestData->m_pWebRequest) return;
    // Runs after a finished transfer as well as after a timeout; with the pointer cleared, a
    // second call does nothing.
    m_pHttp->Cancel(m_pNowRequestData->m_pWebRequest);
    m_pNowRequestData->m_pWebRequest.reset();
}

void WebServer::RetryDialogLost() {
    // Only a flag is set, as the scene is just going away; Update opens the dialog once another
    // driver is there.
    if (IsHoldingRequest()) m_isRetryDialogLost = true;
}

void WebServer::PaceUntil(std::chrono::steady_clock::time_point end) {
    if (WebServer* web = Existing()) {
        web->m_pHttp->WaitUntil(end);
    } else {
        std::this_thread::sleep_until(end);
    }
}

void WebServer::Update() {
    // Tried in each frame until a driver takes the dialog. The flag also falls when the request is
    // no longer held, so a settled one brings up no dialog. The holding test must come first,
    // because OpenRetryDialog reads through m_pNowRequestData.
    if (m_isRetryDialogLost && (!IsHoldingRequest() || OpenRetryDialog())) m_isRetryDialogLost = false;
    if (m_isRequesting) {
        m_fRequestTimer += engine::Time::DeltaTime();
        // Checked before Poll, so an answer that Poll would bring in the very frame that reaches
        // the limit comes too late.
        if (m_fRequestTimer >= kRequestTimeout) TimeOut();
    }
    m_pHttp->Poll();
}

void WebServer::TimeOut() {
    // Stopped before HoldForRetry cancels the transfer, so that the cancelled operation cannot
    // wake the task and let it read an answer for a held request.
    engine::Tasks::Stop(m_cWebRequest);
    m_cWebRequest = {};
    HoldForRetry();
}

void WebServer::HoldForRetry() {
    CloseLoadingPanel();
    m_fRequestTimer = 0;
    // Cleared while m_pNowRequestData stays: this pair makes StartWebRequest queue without sending
    // until the player has answered.
    m_isRequesting = false;
    DisposeTransfer();
    // With no scene to show it, the dialog opens as soon as a scene driver is there.
    m_isRetryDialogLost = !OpenRetryDialog();
}

bool WebServer::OpenRetryDialog() {
    const RequestData& request = *m_pNowRequestData;
    platform::JsonMap data;
    data.Set("api", platform::JsonValue(request.m_strApi));
    std::optional<platform::JsonValue> body;
    try {
        body = platform::JsonReader::Read(BodyText(request.m_dData));
    } catch (const std::exception& e) {
        engine::Log::Error("the body of " + request.m_strApi + " cannot be written: " + e.what());
    }
    // A body that could not be written goes along as an empty map; Cancel then finds no sale id
    // and treats the request as no store purchase.
    data.Set("requestData", body ? RetryCopy(*body) : platform::JsonValue(platform::JsonMap()));
    const auto dialogData = std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), data);
    return ToDialog("OpenOkCancelPanel", [&](SceneDialogHost& scene) {
        scene.OpenOkCancelPanel(Text("WEB_SERVER_DELAY"), UI_OkCancel::State::ReWebRequest, true, dialogData);
    });
}

void WebServer::OpenLoadingPanel(const std::string& text) {
    ToScene("OpenLoadingPanel", [&](SceneDialogHost& scene) { scene.OpenLoadingPanel(text); });
}

void WebServer::CloseLoadingPanel() {
    ToScene("CloseLoadingPanel", [](SceneDialogHost& scene) { scene.CloseLoadingPanel(); });
}

void WebServer::OpenOkPanel(const std::string& text, UI_Ok::State state) {
    // The result is not used: without a scene this message is not opened later, unlike the retry
    // dialog.
    ToDialog("OpenOkPanel", [&](SceneDialogHost& scene) { scene.OpenOkPanel(text, state); });
}

void WebServer::OpenFailPanel(const std::string& text) {
    // Logged before a scene is looked for, so the failure leaves a trace even when no driver can
    // show it.
    engine::Log::Error(text);
    // The login scene has no other way on: its OK starts it again.
    ToDialog("OpenOkPanel", [&](SceneDialogHost& scene) {
        scene.OpenOkPanel(text, scene.DialogScene() == SceneDialogHost::Scene::Login ? UI_Ok::State::ReStart
                                                                                     : UI_Ok::State::Normal);
    });
}

void WebServer::OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool isImg,
                                  std::shared_ptr<TovikJson::JsonObjectCollection> data) {
    ToDialog("OpenOkCancelPanel", [&](SceneDialogHost& scene) { scene.OpenOkCancelPanel(text, state, isImg, data); });
}
