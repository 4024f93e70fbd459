/*
 * Plays the service's side from settings: calls are written down with Record and their outcomes
 * queued through Later, so callbacks run after the call has returned. The usual path is Connect,
 * CreatePlacement, RequestContent, then ShowContent once content is ready. State is held per
 * placement handle, while the planned answers are looked up by placement name. Purchase and reward
 * requests stay open until ActionRequestCompleted marks them.
 */
#include "platform/OfferWallService.h"

#include "engine/core/Config.h"
#include "platform/ServiceKeys.h"

namespace platform {
namespace {

// Matches the exact lower-case words; other text, such as "OK", gives the fallback, so a mistyped
// setting leaves the default in force.
OfferWallService::Answer AnswerFromText(const std::string& text, OfferWallService::Answer fallback) {
    if (text == "ok") return OfferWallService::Answer::Success;
    if (text == "fail") return OfferWallService::Answer::Failure;
    if (text == "never") return OfferWallService::Answer::Never;
    return fallback;
}

}  // namespace

OfferWallService::Settings OfferWallService::Settings::FromConfig() {
    Settings s;
    s.connect = AnswerFromText(engine::Config::Get("offerwall.connect", ""), s.connect);
    s.connectSeconds = ServiceKeys::GetFloat("offerwall.connect_seconds", s.connectSeconds);
    s.requestSeconds = ServiceKeys::GetFloat("offerwall.request_seconds", s.requestSeconds);
    s.viewSeconds = ServiceKeys::GetFloat("offerwall.view_seconds", s.viewSeconds);
    for (const auto& name : ServiceKeys::GetList("offerwall.content")) s.placements[name].content = true;
    // A name in both lists keeps its content mark, but the failure wins, as a failing request
    // never reaches the content step.
    for (const auto& name : ServiceKeys::GetList("offerwall.request_fail")) s.placements[name].request = Answer::Failure;
    return s;
}

OfferWallService::OfferWallService(ServicePump& pump) : OfferWallService(pump, Settings{}) {}

OfferWallService::OfferWallService(ServicePump& pump, Settings settings)
    : StandIn(pump), m_settings(std::move(settings)) {}

OfferWallService::~OfferWallService() = default;

void OfferWallService::SetConnectAnswer(Answer answer, float seconds) {
    m_settings.connect = answer;
    m_settings.connectSeconds = seconds;
    // A connect that was never going to answer gives up, so the next Connect uses the new answer.
    if (m_isConnecting && !Pump().IsPending(m_idConnect)) m_isConnecting = false;
}

void OfferWallService::Connect(const std::string& sdkKey) {
    Record(sdkKey.empty() ? "Connect(no key)" : "Connect");
    if (m_isConnecting) return;
    if (m_isConnected) {
        // Already connected: success is answered again without the connect delay, whatever the
        // configured answer is.
        Later("ConnectSuccess", [this] {
            Notify(m_callbacks.connectSuccess);
        });
        return;
    }
    m_isConnecting = true;
    if (m_settings.connect == Answer::Never) return;  // stays connecting
    const bool ok = m_settings.connect == Answer::Success;
    // ok is captured now, so settings changed while waiting do not alter this outcome. The flags
    // are set before Notify; otherwise a connectFailure callback that calls Connect again would be
    // ignored as still connecting.
    m_idConnect = Later(ok ? "ConnectSuccess" : "ConnectFailure", [this, ok] {
        m_isConnecting = false;
        m_isConnected = ok;
        if (ok) Notify(m_callbacks.connectSuccess);
        if (!ok) Notify(m_callbacks.connectFailure);
    }, m_settings.connectSeconds);
}

OfferWallService::PlacementSetup OfferWallService::SetupOf(const std::string& name) const {
    const auto it = m_settings.placements.find(name);
    return it == m_settings.placements.end() ? PlacementSetup{} : it->second;
}

OfferWallService::PlacementState* OfferWallService::Find(Placement placement) {
    const auto it = m_dPlacements.find(placement);
    return it == m_dPlacements.end() ? nullptr : &it->second;
}

const OfferWallService::PlacementState* OfferWallService::Find(Placement placement) const {
    const auto it = m_dPlacements.find(placement);
    return it == m_dPlacements.end() ? nullptr : &it->second;
}

// Two calls with the same name give two handles, say 1 and 2, with separate readiness and pending
// requests but one shared setup.
OfferWallService::Placement OfferWallService::CreatePlacement(const std::string& name) {
    Record("CreatePlacement " + name);
    const Placement p = m_iNextPlacement++;
    m_dPlacements[p].name = name;
    return p;
}

// Unknown handles are recorded too, then give null, which callers must check. Adding other
// placements does not invalidate the pointer, as std::map entries stay put.
OfferWallService::PlacementState* OfferWallService::FindForCall(const char* call, Placement placement) {
    PlacementState* s = Find(placement);
    Record(std::string(call) + (s ? " " + s->name : "(unknown placement)"));
    return s;
}

std::string OfferWallService::PlacementName(Placement placement) const {
    const PlacementState* s = Find(placement);
    return s ? s->name : std::string();
}

void OfferWallService::RequestContent(Placement placement) {
    PlacementState* s = FindForCall("RequestContent", placement);
    if (!s) return;
    const std::string name = s->name;
    // A new request replaces the last one and drops its content.
    s->ready = false;
    // Without this, the earlier request's queued answer would still arrive beside the new one; 0
    // means none is pending.
    if (s->pendingRequest) Pump().Cancel(s->pendingRequest);
    s->pendingRequest = 0;
    // Lets the success handler notice a newer request. If the requestSuccess callback of request 1
    // asks again, the number becomes 2 and the handler for 1 stops before setting ready.
    const int generation = ++s->generation;

    if (!m_isConnected) {
        Later("RequestFailure " + name, [this, name] {
            Notify(m_callbacks.requestFailure, name, "not connected");
        });
        return;
    }
    const PlacementSetup setup = SetupOf(name);
    if (setup.request == Answer::Never) return;
    if (setup.request == Answer::Failure) {
        s->pendingRequest = Later("RequestFailure " + name, [this, placement, name] {
            if (PlacementState* st = Find(placement)) st->pendingRequest = 0;
            Notify(m_callbacks.requestFailure, name, "no content request");
        }, m_settings.requestSeconds);
        return;
    }
    s->pendingRequest = Later("RequestSuccess " + name, [this, placement, name, generation, content = setup.content] {
        // Cleared before Notify, since a RequestContent made inside the callback stores its own id
        // here and clearing afterwards would lose it.
        if (PlacementState* st = Find(placement)) st->pendingRequest = 0;
        Notify(m_callbacks.requestSuccess, name);
        // Content readiness is its own event, right after the request's success, unless the callback
        // asked for new content meanwhile.
        PlacementState* st = Find(placement);
        if (!content || !st || st->generation != generation) return;
        st->ready = true;
        Record("on ContentReady " + name);
        Notify(m_callbacks.contentReady, name);
    }, m_settings.requestSeconds);
}

bool OfferWallService::IsContentReady(Placement placement) const {
    const PlacementState* s = Find(placement);
    return s && s->ready;
}

void OfferWallService::ShowContent(Placement placement) {
    PlacementState* s = FindForCall("ShowContent", placement);
    if (!s) return;
    const std::string name = s->name;
    if (!s->ready) return;
    // Used up at once, so showing again does nothing until another request has made content ready.
    s->ready = false;
    const PlacementSetup setup = SetupOf(name);

    Later("ContentShow " + name, [this, name] {
        Notify(m_callbacks.contentShow, name);
    });
    if (setup.purchase) {
        // Purchases and rewards draw from one counter, so their handles differ: a setup with both
        // gives, on the first show, purchase 1 and reward 2. The entry is made before the callback
        // is queued, so OpenRequests lists it as soon as ShowContent returns.
        const Request r = m_iNextRequest++;
        m_dRequests[r] = false;
        Later("PurchaseRequest " + name, [this, name, r, product = *setup.purchase] {
            Notify(m_callbacks.purchaseRequest, name, r, product);
        });
    }
    if (setup.reward) {
        const Request r = m_iNextRequest++;
        m_dRequests[r] = false;
        Later("RewardRequest " + name, [this, name, r, reward = *setup.reward] {
            Notify(m_callbacks.rewardRequest, name, r, reward.first, reward.second);
        });
    }
    // The view time runs from the ShowContent call, and dismissal does not wait for open requests
    // to be acknowledged.
    Later("ContentDismiss " + name, [this, name] {
        Notify(m_callbacks.contentDismiss, name);
    }, m_settings.viewSeconds);
}

// Unknown handles are ignored and repeats change nothing; the entry stays in the map, marked as
// acknowledged.
void OfferWallService::ActionRequestCompleted(Request request) {
    Record("ActionRequestCompleted");
    const auto it = m_dRequests.find(request);
    if (it != m_dRequests.end()) it->second = true;
}

// Ascending by handle, which is also the order of issue: with 1 acknowledged but 2 and 3 not, the
// result is 2, 3.
std::vector<OfferWallService::Request> OfferWallService::OpenRequests() const {
    std::vector<Request> out;
    for (const auto& [r, done] : m_dRequests) {
        if (!done) out.push_back(r);
    }
    return out;
}

void OfferWallService::SetUserId(const std::string& id) {
    Record("SetUserId");
    m_strUserId = id;
}

void OfferWallService::SetUserLevel(int level) {
    Record("SetUserLevel " + std::to_string(level));
    m_iUserLevel = level;
}

// The record names the index but leaves out the value; setting an index again overwrites it.
void OfferWallService::SetUserCohortVariable(int index, const std::string& value) {
    Record("SetUserCohortVariable " + std::to_string(index));
    m_dCohorts[index] = value;
}

std::string OfferWallService::CohortVariable(int index) const {
    const auto it = m_dCohorts.find(index);
    return it == m_dCohorts.end() ? std::string() : it->second;
}

void OfferWallService::TrackEvent(const std::string& name, std::int64_t value) {
    Record("TrackEvent " + name);
    m_lEvents.push_back(Event{"", name, "", "", value});
}

void OfferWallService::TrackEvent(const std::string& category, const std::string& name, const std::string& parameter1,
                                  const std::string& parameter2, std::int64_t value) {
    Record("TrackEvent " + category + "/" + name);
    m_lEvents.push_back(Event{category, name, parameter1, parameter2, value});
}

// The record has the product id alone; price, currency and campaign go to the stored entry.
// Repeated purchases are all kept, in call order.
void OfferWallService::TrackPurchase(const std::string& productId, const std::string& currency, double price,
                                     const std::string& campaignId) {
    Record("TrackPurchase " + productId);
    m_lPurchases.push_back(TrackedPurchase{productId, currency, price, campaignId});
}

void OfferWallService::SetPushNotificationDisabled(bool disabled) {
    Record(std::string("SetPushNotificationDisabled ") + (disabled ? "1" : "0"));
    m_isPushDisabled = disabled;
}

}  // namespace platform
