#pragma once
// The offer-wall and event-tracking service: the operator's placements (five pages in each of four
// groups), the player's identity on the service, and analytics events. A component on the kept
// object "TapJoyManager".
//
// The login's placement chain always ends by starting the login scene's data-bundle check, exactly
// once: after its pages, when the service does not connect within 10 s, or when a placement's
// content request does not succeed within 10 s.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/KeptInstance.h"
#include "engine/core/Task.h"
#include "platform/OfferWallService.h"

class TapJoyManager : public KeptInstance<TapJoyManager> {
public:
    static constexpr std::string_view kObjectName = "TapJoyManager";

    enum class PlacementType { NONE = -1, Login = 0, Lobby = 1, ShopPackage = 2, ShopGacha = 3, MAX = 4 };

    struct PlacementData {
        std::string name;
        platform::OfferWallService::Placement placement = 0;
        bool isSuccess = false;  // the service reported a successful content request
    };

    // What the login chain asks of the login scene: LoginScene_WebRequest on "SceneController"
    // implements it.
    class SceneHost {
    public:
        virtual ~SceneHost() = default;
        virtual void AssetBundleCheck() = 0;
    };
    // What a content's shop link asks of the lobby: the lobby's shop part on "SceneController"
    // implements it (no other scene does, so a link elsewhere opens nothing).
    class ShopHost {
    public:
        virtual ~ShopHost() = default;
        // Closes the daily reward panel and the OK/Cancel dialog when open, then opens the shop on
        // the tab (LobbyScene_MarketPanel::PanelTap) with panel state None.
        virtual void OpenShopFromLink(int panelTap) = 0;
    };

    static constexpr float kPollSeconds = 0.1f;
    static constexpr float kTimeoutSeconds = 10.0f;
    static constexpr int kPagesPerGroup = 5;

    // First call only: registers the service's callbacks.
    void Init();
    // The user serial becomes the service's user id, with user level 1 and cohort 1 "TESTER".
    void SetUser(const std::string& userSrl);
    // Shows the pages of a group one after another (see the class comment for the login group).
    void ShowPlacement(PlacementType type);
    // An event with the active scene's name as category; an empty parameter sends the bare name.
    void TrackEvent(const std::string& name, const std::string& parameter);
    // Sends the bare event once per installation (stored setting "FirstTimeExperience_" + name).
    void TrackFirstEvent(const std::string& name);
    void TrackPurchaseAndroid(const std::string& productId, const std::string& currencyCode, double price);
    // The service's push notices on or off (the settings panel's switch).
    void SetPushNotification(bool enable);
    // LoginScene_WebRequest::AssetBundleCheck of the current scene.
    void LoginAssetBundleCheck();
    // A content's purchase request: the shop tab its number names (DeepLinkTab), in the lobby.
    void ShopDeepLink(const std::string& text);
    // The shop tab (LobbyScene_MarketPanel::PanelTap) of a link's whole number: 1 Default,
    // 2 SpecialShop, 3 Package ... 8 ETC; nothing for 0, another number or a text that is not one.
    static std::optional<int> DeepLinkTab(std::string_view text);

    // "Login1" ... "ShopGacha5"; empty for NONE and MAX.
    static std::string PlacementName(PlacementType type, int page);

    // The service's callbacks.
    void OnConnectSuccess();
    void OnConnectFailure();
    void HandlePlacementRequestSuccess(const std::string& placement);
    void HandlePlacementRequestFailure(const std::string& placement, const std::string& error);
    void HandlePlacementContentReady(const std::string& placement);
    void HandlePlacementContentShow(const std::string& placement);
    void HandlePlacementContentDismiss(const std::string& placement);
    void HandleOnPurchaseRequest(const std::string& placement, platform::OfferWallService::Request request,
                                 const std::string& productId);
    void HandleOnRewardRequest(const std::string& placement, platform::OfferWallService::Request request,
                               const std::string& itemId, int quantity);

    bool isInit = false;
    std::vector<PlacementData> dic_Placement;  // in creation order
    PlacementType currentType = PlacementType::NONE;
    int currentPlacementPage = 1;

private:
    void Connect();
    void InitPlacement();
    PlacementData* FindPlacement(const std::string& name);
    void CheckShowPlacement();
    engine::Task CheckPlacementConnect();
    // Ends with connected set when the service connected in time.
    engine::Task CheckConnect(bool& connected);
    // Polls until the placement's content request succeeded; ends with succeeded set when it did.
    engine::Task CheckPlacementSuccess(std::string name, bool& succeeded);
};
