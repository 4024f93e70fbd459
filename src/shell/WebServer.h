#pragma once
// The one client of the game server: a first-in first-out queue of requests, one in flight at a
// time, each sent as an enciphered form POST and watched for 10 seconds of scaled time. A component
// on the kept object "WebServer", made by Instance; its HTTP client is polled once a frame.
//
// Road of a request: StartWebRequest queues it and, when nothing is being served, sends it at once.
// The answer step shows the loading panel, decodes a status-200 answer and hands the text to
// WebParsingForJson, ends the request (DesposeWebRequest) and sends the next one. A request that a
// handler queues inside WebParsingForJson therefore goes out after every older one.
//
// The watch: when the request has not been answered after 10 s of scaled time, its transfer is
// dropped (a late answer is never applied), the retry dialog (UI_OkCancel state ReWebRequest) opens
// and the queue is held: nothing is sent until that dialog's OK calls ReWebRequest or its Cancel
// calls DropHeldRequest. Nothing else releases the hold. So that the hold always ends, the retry
// dialog opens again in the current scene when it was lost unanswered (its scene was unloaded,
// RetryDialogLost) or could not open (no scene driver at the timeout), as soon as a scene driver
// is there.
//
// Panels and dialogs go to the current scene's driver (SceneDialogHost::Current); with none, they
// are skipped and the request still runs to its end.
//
// Limits of the transport (settings): an answer over kAnswerLimitSetting bytes, or a bundle over
// kBundleLimitSetting bytes, is cut off and fails like any failed answer, with its dialog. The
// transport's own timeouts (kGuardSetting) are only a guard far beyond the watch: a transfer that
// reaches them is held for the retry dialog exactly as the watch holds it, so that no request is
// lost while scaled time stands still.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/KeptInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/core/Tasks.h"
#include "platform/HttpClient.h"
#include "platform/JsonMap.h"
#include "shell/UI_Ok.h"
#include "shell/UI_OkCancel.h"

class WebServer : public KeptInstance<WebServer> {
public:
    static constexpr std::string_view kObjectName = "WebServer";
    static constexpr float kRequestTimeout = 10.0f;  // scaled seconds
    // The path the client serves itself: a GET of the data bundle from the content server.
    static constexpr std::string_view kAssetBundleApi = "downAssetBundle";

    class RequestData {
    public:
        enum class Type : std::int32_t { Open = 0, Auth = 1, Play = 2 };

        std::string m_strApi;
        // The body, keys in the order the builder set them; parsers and handlers read it back.
        platform::JsonMap m_dData;
        bool m_isShowLoading = false;
        Type m_eType = Type::Play;
        // The transfer of the current send; dropped when the request ends or times out.
        std::shared_ptr<platform::HttpOperation> m_pWebRequest;
        // The answer's "ret", set by the answer routing before the parsers run.
        std::shared_ptr<TovikJson::JsonObjectCollection> m_pRecvData;
        // Told once as the request ends: true when an answer without "err" was applied (its
        // parser and handlers ran), false for every other end, a dropped held request too.
        std::function<void(bool answered)> m_fEnded;
        bool m_isAnswered = false;
        // Set by a parser that refuses the answer (a required value missing or out of range): why.
        // The "global" block and the success handlers are skipped and the error dialog opens.
        std::string m_strRefused;
        // The "type" of an error answer as it came ("" when it had none), for the fail handlers.
        std::string m_strErrType;
    };
    using Type = RequestData::Type;

    // Settings: the game server's and the content server's base address (scheme, host, port; a
    // trailing "/" is dropped).
    static constexpr std::string_view kServerBaseSetting = "server.base";
    static constexpr std::string_view kContentBaseSetting = "content.base";
    static constexpr std::string_view kDefaultBase = "http://127.0.0.1:12000";
    static std::string ServerBaseSetting();
    static std::string ContentBaseSetting();
    static constexpr std::string_view kAnswerLimitSetting = "http.answer_limit";
    static constexpr std::string_view kBundleLimitSetting = "http.bundle_limit";
    static constexpr std::string_view kGuardSetting = "http.guard_ms";
    static constexpr int kDefaultAnswerLimit = 32 << 20;   // bytes
    static constexpr int kDefaultBundleLimit = 256 << 20;  // bytes
    static constexpr int kDefaultGuard = 300000;           // ms of real time, for connect and for total

    void SetServerDomain(std::string_view domain);
    const std::string& GetServerDomain() const { return m_strServerDomain; }

    // Queues the request; sends it at once when nothing is being served or held, so that
    // GetIsRequesting is true on return. Inside an answer, or while held, it only queues. ended,
    // when set, becomes the request's m_fEnded.
    void StartWebRequest(std::string api, platform::JsonMap data, bool isShowLoading, Type type,
                         std::function<void(bool answered)> ended = {});
    // A request is in flight (false while the retry dialog holds the queue).
    bool GetIsRequesting() const { return m_isRequesting; }
    // Waits until end, or sooner once a transfer of the instance there has something for the next
    // frame (its answer came); the headless loop's wait while a request is in flight.
    static void PaceUntil(std::chrono::steady_clock::time_point end);
    // The retry dialog holds the queue with the timed-out request as the current one.
    bool IsHoldingRequest() const { return m_pNowRequestData && !m_isRequesting; }
    // OK of the retry dialog: sends the held request again (the watch starts from 0).
    void ReWebRequest();
    // Cancel of the retry dialog: drops the held request unsent and sends the next queued one.
    void DropHeldRequest();
    // Either of them does nothing (with a warning) when no request is held.
    // The retry dialog went away unanswered while the request is held: it opens again in the
    // current scene (in the next frame with a scene driver).
    void RetryDialogLost();

    // The request being served or held; null when none.
    RequestData* NowRequestData() const { return m_pNowRequestData.get(); }
    std::size_t QueuedCount() const { return m_qWebRequestsDataList.size(); }

    // The decrypted answer of the current request, applied before it returns: an answer that is no
    // JSON object shows "RECV_DATA_NULL" (restart) and runs nothing; "err" goes to the error
    // routing; otherwise "ret" is kept in the request and given to the path's parser, then the
    // "global" block is applied, then the path's success handler runs (AnswerRoutes). An answer
    // with a CurrencyFault, or that a parser refuses (m_strRefused), ends there with the error
    // dialog.
    void WebParsingForJson(const std::string& text);
    // The answer step of a status-200 answer body (the envelope's hex) for this request, as the
    // queue runs it when the answer comes; the current request is restored after. For the answer
    // road's checks.
    void ApplyAnswer(std::shared_ptr<RequestData> request, std::string_view body);
    // Why an answer may not be applied at all, checked before any of it is: a negative gold or
    // ruby figure in "ret"."user" (the login answer) or "global"."onUser". Nullopt when none.
    static std::optional<std::string> CurrencyFault(const TovikJson::JsonObjectCollection& answer);
    // Error types 93 to 99 open their dialog for every path; any other goes to the path's fail
    // handler, given the type (0, with an error line, when it is absent or no number).
    void FailWebRequestData(const TovikJson::JsonObjectCollection& err);
    void ParseWebRequestData(TovikJson::JsonObjectCollection* ret);
    // The "global" block, in its fixed order: the mail count, PvP matching, the daily reward, then
    // the account values of "onUser" (WebServerGlobal.cpp). Absent keys change nothing; a present
    // value that does not convert is a warning and changes nothing.
    void ParseGlobalData(const TovikJson::JsonObjectCollection& global);
    void SuccessWebRequestData();

    // The data-bundle download: given the finished GET (status, body, error; failed, cut or over
    // its limit too) in the answer step, before the request ends. Set by the bundle loader.
    std::function<void(const platform::HttpOperation& download)> onAssetBundleLoaded;
    // Asked when the bundle request is to be sent: true when the bundle loader has served it from
    // its cache, so that no GET goes out and the request ends at once. Set by the bundle loader.
    std::function<bool()> onAssetBundleCached;
    // Content base + "/global/Android/server1/AssetBundles/csv_" + the bundle version + ".duskhollow".
    static std::string AssetBundleUrl(std::string_view contentBase, std::uint32_t bundleVersion);

    // What the "global" block asks of the lobby, found on "SceneController" at the time of the
    // answer (nothing is called in another scene): LobbyScene_Controller implements LobbyHost,
    // LobbyScene_Alarm GuideAlarmHost.
    class LobbyHost {
    public:
        virtual ~LobbyHost() = default;
        // Shows the mailbox button with StorageManager::m_iNowStorageCount, or hides it at 0.
        virtual void StorageCountUpdate() = 0;
    };
    class GuideAlarmHost {
    public:
        virtual ~GuideAlarmHost() = default;
        // Shows or removes the guide alarm for PlayerManager::m_iGuideStep.
        virtual void GuideStepClearCheck() = 0;
    };
    // Written and read by the answer routing (a parser tells its handler whether the claim was taken).
    bool isCallSuccess = false;

    // Envelope builders: the body's compact JSON text enciphered as hex in the form field "p", plus
    // "sessId" for play requests, posted to the server base + "/open/", "/auth/" or "/play/" + api.
    std::shared_ptr<platform::HttpOperation> RequestOpen(const std::string& api, const std::string& json);
    std::shared_ptr<platform::HttpOperation> RequestAuth(const std::string& api, const std::string& json);
    std::shared_ptr<platform::HttpOperation> RequestPlay(const std::string& api, const std::string& json);
    // The body as request text: compact JSON with tabs and line breaks removed.
    static std::string BodyText(const platform::JsonMap& data);

    // Scene forwarding to the current scene's driver.
    void OpenLoadingPanel(const std::string& text);
    void CloseLoadingPanel();
    void OpenOkPanel(const std::string& text, UI_Ok::State state);
    void OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool isImg,
                           std::shared_ptr<TovikJson::JsonObjectCollection> data);
    // An answer that failed or was refused: logged as an error and shown in an OK dialog, which in
    // the login scene starts the scene again (state ReStart) and elsewhere only closes.
    void OpenFailPanel(const std::string& text);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task WebRequest(bool isNewRequest);
    std::shared_ptr<platform::HttpOperation> Send(const RequestData& request);
    // The bundle request served by the loader's cache (onAssetBundleCached).
    bool FromBundleCache();
    std::shared_ptr<platform::HttpOperation> Post(std::string_view segment, const std::string& api,
                                                  const std::string& json, bool withSession);
    // Answer step for a status-200 answer of the game server.
    void WebRequestSuccess(const platform::HttpOperation& answer);
    // Decodes the body and applies it to the current request (WebParsingForJson).
    void ReadAnswer(std::string_view body);
    // Ends the current request: loading panel (but for a path flagged kKeepsLoadingPanel), transfer, current request.
    void DesposeWebRequest();
    void DisposeTransfer();
    // Tells the current request's m_fEnded, once.
    void TellEnded();
    void TimeOut();
    // Holds the current request for the retry dialog (the watch fired, or the transport's guard).
    void HoldForRetry();
    static platform::HttpLimits Limits(bool bundle);
    // The retry dialog of the held request in the current scene, with the path and a copy of the
    // body without its password as data; false when no driver is there.
    bool OpenRetryDialog();
    void RunRequestTask(bool isNewRequest);

    std::string m_strServerDomain;
    std::deque<std::shared_ptr<RequestData>> m_qWebRequestsDataList;
    std::shared_ptr<RequestData> m_pNowRequestData;
    bool m_isRequesting = false;
    bool m_isRetryDialogLost = false;
    float m_fRequestTimer = 0;
    engine::TaskHandle m_cWebRequest;
    std::unique_ptr<platform::HttpClient> m_pHttp = std::make_unique<platform::HttpClient>();
};
