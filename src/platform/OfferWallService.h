#pragma once
// Stand-in for the offer-wall and event-tracking SDK: connection, placements (content requested, shown
// and dismissed by placement), purchase and reward requests from contents, the user's identity,
// tracked events and purchases. Outcomes arrive as callbacks on a later pump.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/StandIn.h"

namespace platform {

class OfferWallService : public StandIn {
public:
    using Placement = int;  // handle from CreatePlacement; 0 is never a placement
    using Request = int;    // handle of a purchase or reward request, acknowledged by ActionRequestCompleted

    enum class Answer { Success, Failure, Never };

    struct Callbacks {
        std::function<void()> connectSuccess{};
        std::function<void()> connectFailure{};
        std::function<void(const std::string& placement)> requestSuccess{};
        std::function<void(const std::string& placement, const std::string& error)> requestFailure{};
        std::function<void(const std::string& placement)> contentReady{};
        std::function<void(const std::string& placement)> contentShow{};
        std::function<void(const std::string& placement)> contentDismiss{};
        std::function<void(const std::string& placement, Request request, const std::string& productId)> purchaseRequest{};
        std::function<void(const std::string& placement, Request request, const std::string& itemId, int quantity)>
            rewardRequest{};
    };

    // How the service answers for one placement name. Names without a setup: request succeeds, no content.
    struct PlacementSetup {
        Answer request = Answer::Success;
        bool content = false;                  // content is ready after a successful request
        std::optional<std::string> purchase;   // showing it sends a purchase request with this product id
        std::optional<std::pair<std::string, int>> reward;  // showing it sends a reward request (item, quantity)
    };

    struct Settings {
        Answer connect = Answer::Success;  // "offerwall.connect": ok, fail or never
        float connectSeconds = 0.0f;       // "offerwall.connect_seconds"
        float requestSeconds = 0.0f;       // "offerwall.request_seconds": time until a content request answers
        float viewSeconds = 1.0f;          // "offerwall.view_seconds": time a shown content stays before dismissal
        std::map<std::string, PlacementSetup> placements;  // "offerwall.content" / "offerwall.request_fail": name lists
        static Settings FromConfig();
    };

    // A tracked event: the simple form has no category and no parameters.
    struct Event {
        std::string category, name, parameter1, parameter2;
        std::int64_t value = 0;
        bool operator==(const Event&) const = default;
    };
    struct TrackedPurchase {
        std::string productId, currency;
        double price = 0.0;
        std::string campaignId;
    };

    explicit OfferWallService(ServicePump& pump);
    OfferWallService(ServicePump& pump, Settings settings);
    ~OfferWallService();

    void SetCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }

    // A later connectSuccess or connectFailure (or nothing, when set to never). While connecting, a
    // further Connect is ignored; when connected, it answers connectSuccess again.
    void Connect(const std::string& sdkKey);
    bool IsConnected() const { return m_isConnected; }

    Placement CreatePlacement(const std::string& name);
    std::string PlacementName(Placement placement) const;  // empty for an unknown handle
    // A later requestSuccess (then contentReady when the placement has content) or requestFailure;
    // fails when not connected. Drops content that was ready from an earlier request.
    void RequestContent(Placement placement);
    bool IsContentReady(Placement placement) const;
    // Ready content: contentShow, the purchase or reward request of its setup, then contentDismiss after
    // the view time; the content is used up. Content that is not ready shows nothing.
    void ShowContent(Placement placement);
    void ActionRequestCompleted(Request request);

    void SetUserId(const std::string& id);
    void SetUserLevel(int level);
    void SetUserCohortVariable(int index, const std::string& value);
    void TrackEvent(const std::string& name, std::int64_t value);
    void TrackEvent(const std::string& category, const std::string& name, const std::string& parameter1,
                    const std::string& parameter2, std::int64_t value);
    void TrackPurchase(const std::string& productId, const std::string& currency, double price,
                       const std::string& campaignId);
    void SetPushNotificationDisabled(bool disabled);

    // What the service was told.
    const std::string& UserId() const { return m_strUserId; }
    int UserLevel() const { return m_iUserLevel; }
    std::string CohortVariable(int index) const;
    const std::vector<Event>& Events() const { return m_lEvents; }
    const std::vector<TrackedPurchase>& Purchases() const { return m_lPurchases; }
    bool PushNotificationDisabled() const { return m_isPushDisabled; }
    // Purchase and reward requests not yet acknowledged.
    std::vector<Request> OpenRequests() const;

    // Test switches.
    void SetSettings(Settings settings) { m_settings = std::move(settings); }
    void SetConnectAnswer(Answer answer, float seconds = 0.0f);  // for the next Connect
    void SetupPlacement(const std::string& name, PlacementSetup setup) { m_settings.placements[name] = std::move(setup); }
    void Disconnect() { m_isConnected = false; }  // the connection drops

private:
    struct PlacementState {
        std::string name;
        bool ready = false;
        ServicePump::Id pendingRequest = 0;
        int generation = 0;  // content requests made so far
    };
    PlacementSetup SetupOf(const std::string& name) const;
    PlacementState* Find(Placement placement);
    const PlacementState* Find(Placement placement) const;
    PlacementState* FindForCall(const char* call, Placement placement);  // records the call

    Settings m_settings;
    Callbacks m_callbacks;
    bool m_isConnected = false;
    bool m_isConnecting = false;
    ServicePump::Id m_idConnect = 0;
    std::map<Placement, PlacementState> m_dPlacements;
    Placement m_iNextPlacement = 1;
    std::map<Request, bool> m_dRequests;  // request -> acknowledged
    Request m_iNextRequest = 1;
    std::string m_strUserId;
    int m_iUserLevel = 0;
    std::map<int, std::string> m_dCohorts;
    std::vector<Event> m_lEvents;
    std::vector<TrackedPurchase> m_lPurchases;
    bool m_isPushDisabled = false;
};

}  // namespace platform
