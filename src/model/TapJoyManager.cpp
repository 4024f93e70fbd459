/*
 * Drives the offer wall as a chain: connect, wait for the placements' content requests, then show
 * the pages of one group in turn. The waiting is done by coroutines that poll state which the
 * service's callbacks set, namely the connection and each placement's isSuccess flag. After a page
 * is shown, control returns through the dismiss callback, which moves to the next page.
 * currentType and currentPlacementPage carry the chain's position between these steps, and for the
 * login group the end of the chain hands over to the login scene. Init must run before connecting,
 * since the callbacks create the placement table.
 */
#include "model/TapJoyManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/core/WeakRef.h"
#include "engine/io/Settings.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "data/SceneController.h"

namespace {

constexpr TapJoyManager::PlacementType kGroups[] = {
    TapJoyManager::PlacementType::Login,
    TapJoyManager::PlacementType::Lobby,
    TapJoyManager::PlacementType::ShopPackage,
    TapJoyManager::PlacementType::ShopGacha,
};

// Null for NONE and MAX, which PlacementName turns into an empty name that matches no placement.
const char* GroupName(TapJoyManager::PlacementType type) {
    switch (type) {
        case TapJoyManager::PlacementType::Login: return "Login";
        case TapJoyManager::PlacementType::Lobby: return "Lobby";
        case TapJoyManager::PlacementType::ShopPackage: return "ShopPackage";
        case TapJoyManager::PlacementType::ShopGacha: return "ShopGacha";
        default: return nullptr;
    }
}

platform::OfferWallService& Wall() { return platform::Services::OfferWall(); }

// Polls cond now and then every kPollSeconds; false once the float counter of polls passes the
// timeout (at the 100th poll, about 9.9 s after the first).
template <class Cond>
engine::Task PollFor(Cond cond, bool& met) {
    float counter = 0.0f;
    for (;;) {
        // The condition is tested before the counter, so one that already holds ends the task
        // without any wait. met is written on both ways out; it is a reference, so the awaiting
        // coroutine must keep it alive.
        if (cond()) {
            met = true;
            co_return;
        }
        counter += TapJoyManager::kPollSeconds;
        if (counter > TapJoyManager::kTimeoutSeconds) {
            met = false;
            co_return;
        }
        co_await engine::Wait::Seconds(TapJoyManager::kPollSeconds);
    }
}

}  // namespace

std::string TapJoyManager::PlacementName(PlacementType type, int page) {
    const char* group = GroupName(type);
    return group ? group + std::to_string(page) : std::string();
}

void TapJoyManager::Init() {
    if (isInit) return;
    isInit = true;
    // The callbacks reach this component only while it lives.
    const engine::WeakRef<TapJoyManager> self(this);
    platform::OfferWallService::Callbacks cb;
    cb.connectSuccess = [self] {
        if (TapJoyManager* t = self.Get()) t->OnConnectSuccess();
    };
    cb.connectFailure = [self] {
        if (TapJoyManager* t = self.Get()) t->OnConnectFailure();
    };
    cb.requestSuccess = [self](const std::string& p) {
        if (TapJoyManager* t = self.Get()) t->HandlePlacementRequestSuccess(p);
    };
    cb.requestFailure = [self](const std::string& p, const std::string& error) {
        if (TapJoyManager* t = self.Get()) t->HandlePlacementRequestFailure(p, error);
    };
    cb.contentReady = [self](const std::string& p) {
        if (TapJoyManager* t = self.Get()) t->HandlePlacementContentReady(p);
    };
    cb.contentShow = [self](const std::string& p) {
        if (TapJoyManager* t = self.Get()) t->HandlePlacementContentShow(p);
    };
    cb.contentDismiss = [self](const std::string& p) {
        if (TapJoyManager* t = self.Get()) t->HandlePlacementContentDismiss(p);
    };
    cb.purchaseRequest = [self](const std::string& p, platform::OfferWallService::Request r, const std::string& product) {
        if (TapJoyManager* t = self.Get()) t->HandleOnPurchaseRequest(p, r, product);
    };
    cb.rewardRequest = [self](const std::string& p, platform::OfferWallService::Request r, const std::string& item,
                              int quantity) {
        if (TapJoyManager* t = self.Get()) t->HandleOnRewardRequest(p, r, item, quantity);
    };
    Wall().SetCallbacks(std::move(cb));
}

void TapJoyManager::SetUser(const std::string& userSrl) {
    platform::OfferWallService& wall = Wall();
    wall.SetUserId(userSrl);
    wall.SetUserLevel(1);
    wall.SetUserCohortVariable(1, "TESTER");
}

// When the service is already connected, the table is built here directly. Otherwise the
// connectSuccess callback does it through OnConnectSuccess.
void TapJoyManager::Connect() {
    if (Wall().IsConnected()) {
        InitPlacement();
        return;
    }
    Wall().Connect(platform::ServiceKeys::OfferWallSdkKey());
}

void TapJoyManager::InitPlacement() {
    // Rebuilding discards the isSuccess flags and invalidates every PlacementData pointer held
    // from before, which is why the coroutines look placements up by name again after waiting.
    dic_Placement.clear();
    for (const PlacementType group : kGroups) {
        for (int page = 1; page <= kPagesPerGroup; ++page) {
            PlacementData data;
            data.name = PlacementName(group, page);
            data.placement = Wall().CreatePlacement(data.name);
            Wall().RequestContent(data.placement);
            dic_Placement.push_back(std::move(data));
        }
    }
}

TapJoyManager::PlacementData* TapJoyManager::FindPlacement(const std::string& name) {
    for (PlacementData& data : dic_Placement) {
        if (data.name == name) return &data;
    }
    return nullptr;
}

void TapJoyManager::ShowPlacement(PlacementType type) {
    currentType = type;
    currentPlacementPage = 1;
    StartTask(CheckPlacementConnect());
}

engine::Task TapJoyManager::CheckConnect(bool& connected) {
    // Connect is skipped on a live connection because it would rebuild the table and lose the
    // successes already reported.
    if (!Wall().IsConnected()) Connect();
    const auto isConnected = [] { return Wall().IsConnected(); };
    co_await PollFor(isConnected, connected);
}

// The name is taken by value so that it lives in the coroutine's own frame, where the polling
// lambda refers to it across the waits.
engine::Task TapJoyManager::CheckPlacementSuccess(std::string name, bool& succeeded) {
    if (PlacementData* data = FindPlacement(name)) Wall().RequestContent(data->placement);
    // Looked up by name on every poll: a new connection rebuilds the table.
    const auto isSuccess = [this, &name] {
        const PlacementData* data = FindPlacement(name);
        return data && data->isSuccess;
    };
    co_await PollFor(isSuccess, succeeded);
}

// Waits for the placements of all four groups, not just the one to be shown, and stops at the
// first that does not succeed. The timeout applies to each placement separately, so the total wait
// can be much longer than kTimeoutSeconds. Placements that succeeded earlier are passed over at
// once, which makes later calls quick.
engine::Task TapJoyManager::CheckPlacementConnect() {
    bool connected = false;
    co_await CheckConnect(connected);
    if (!connected) {
        // A failed connection must still let the login go on; the other groups simply show
        // nothing.
        if (currentType == PlacementType::Login) LoginAssetBundleCheck();
        co_return;
    }
    // The names are copied because the table can be rebuilt while this coroutine is suspended,
    // which would break an iteration over it.
    std::vector<std::string> names;
    for (const PlacementData& data : dic_Placement) names.push_back(data.name);
    for (const std::string& name : names) {
        const PlacementData* data = FindPlacement(name);
        if (!data || data->isSuccess) continue;
        bool succeeded = false;
        co_await CheckPlacementSuccess(name, succeeded);
        if (!succeeded) {
            if (currentType == PlacementType::Login) LoginAssetBundleCheck();
            co_return;
        }
    }
    CheckShowPlacement();
}

// Skips pages without ready content and shows the first that has some. After page 5 the name, such
// as "Login6", is not in the table, and that missing entry is what ends the chain. If page 1 has
// nothing and page 2 is ready, page 2 is shown and the dismissal resumes at page 3.
void TapJoyManager::CheckShowPlacement() {
    for (;;) {
        const PlacementData* data = FindPlacement(PlacementName(currentType, currentPlacementPage));
        if (!data || !data->isSuccess) break;
        if (Wall().IsContentReady(data->placement)) {
            Wall().ShowContent(data->placement);
            return;  // the chain goes on when the content is dismissed
        }
        ++currentPlacementPage;
    }
    if (currentType == PlacementType::Login) LoginAssetBundleCheck();
}

void TapJoyManager::LoginAssetBundleCheck() {
    if (SceneHost* login = SceneController::Find<SceneHost>()) {
        login->AssetBundleCheck();
        return;
    }
    engine::Log::Warning("offer wall: the login scene is gone; no data-bundle check started");
}

void TapJoyManager::OnConnectSuccess() { InitPlacement(); }

// Nothing to do here: the poll in CheckConnect runs into its timeout and the chain ends there.
void TapJoyManager::OnConnectFailure() {}

void TapJoyManager::HandlePlacementRequestSuccess(const std::string& placement) {
    if (PlacementData* data = FindPlacement(placement)) data->isSuccess = true;
}

// The flag stays as it was, so a placement still waiting for its first success ends through the
// timeout in CheckPlacementSuccess.
void TapJoyManager::HandlePlacementRequestFailure(const std::string&, const std::string&) {}

// Readiness is asked of the service with IsContentReady at the moment of showing, so nothing is
// recorded here.
void TapJoyManager::HandlePlacementContentReady(const std::string&) {}

void TapJoyManager::HandlePlacementContentShow(const std::string&) {}

void TapJoyManager::HandlePlacementContentDismiss(const std::string& placement) {
    // Asks for new content for the placement's next showing.
    if (PlacementData* data = FindPlacement(placement)) Wall().RequestContent(data->placement);
    // The page must advance before the chain continues, or the page just closed could be shown
    // again.
    ++currentPlacementPage;
    CheckShowPlacement();
}

// The page number is set far below 1 so that the next dismissal finds no placement: -100 becomes
// -99, and "Lobby-99" is not in the table. For the login group that same dismissal starts the
// data-bundle check.
void TapJoyManager::HandleOnPurchaseRequest(const std::string&, platform::OfferWallService::Request request,
                                            const std::string& productId) {
    Wall().ActionRequestCompleted(request);
    // The dismissal of the current content ends the chain.
    currentPlacementPage = -100;
    ShopDeepLink(productId);
}

std::optional<int> TapJoyManager::DeepLinkTab(std::string_view text) {
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end pointer must reach the end of the text, so "3x" is refused although it starts with a
    // number. Empty text, a leading space and a number too large for int are refused as well.
    if (ec != std::errc() || end != text.data() + text.size() || number < 1 || number > 8) return std::nullopt;
    if (number == 1) return 0;   // Default
    if (number == 2) return -1;  // SpecialShop
    // The remaining numbers 3 to 8 become tabs 1 to 6. Since -1 is a real tab, a refused link is
    // told apart by the empty optional, not by a negative value.
    return number - 2;           // Package 1 .. ETC 6
}

void TapJoyManager::ShopDeepLink(const std::string& text) {
    const std::optional<int> tab = DeepLinkTab(text);
    if (!tab) {
        // Only the first 40 characters are logged, because the text comes from the content and may
        // have any length.
        engine::Log::Warning("offer wall: the shop link \"" + text.substr(0, 40) + "\" names no shop tab");
        return;
    }
    // Outside the lobby no host is found and the link is passed over without a warning.
    if (ShopHost* lobby = SceneController::Find<ShopHost>()) lobby->OpenShopFromLink(*tab);
}

void TapJoyManager::HandleOnRewardRequest(const std::string&, platform::OfferWallService::Request request,
                                          const std::string&, int) {
    // Contents grant nothing in the client.
    Wall().ActionRequestCompleted(request);
}

void TapJoyManager::TrackEvent(const std::string& name, const std::string& parameter) {
    if (parameter.empty()) {
        Wall().TrackEvent(name, 0);
        return;
    }
    Wall().TrackEvent(engine::SceneManager::CurrentName(), name, parameter, "", 0);
}

void TapJoyManager::TrackFirstEvent(const std::string& name) {
    const std::string key = "FirstTimeExperience_" + name;
    // Any stored value other than 0 counts as sent. The mark is written after the event is handed
    // to the service, without waiting for its delivery.
    if (engine::Settings::GetInt(key, 0) != 0) return;
    Wall().TrackEvent(name, 0);
    engine::Settings::SetInt(key, 1);
}

void TapJoyManager::TrackPurchaseAndroid(const std::string& productId, const std::string& currencyCode, double price) {
    Wall().TrackPurchase(productId, currencyCode, price, "");
}

// The service's switch has the opposite sense, hence the negation.
void TapJoyManager::SetPushNotification(bool enable) { Wall().SetPushNotificationDisabled(!enable); }
