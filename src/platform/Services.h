#pragma once
// The process's one set of phone-service stand-ins, sharing one pump. Built from the config store on
// first use; the app calls Services::Pump(dt) once a frame to deliver their callbacks.
#include <memory>

#include "platform/AdService.h"
#include "platform/BillingService.h"
#include "platform/Browser.h"
#include "platform/GameServices.h"
#include "platform/LocalNotices.h"
#include "platform/OfferWallService.h"
#include "platform/Permissions.h"
#include "platform/ServicePump.h"
#include "platform/VideoPlayer.h"

namespace platform {

class Services {
public:
    static void Pump(float dt) { Get().m_pump.Pump(dt); }
    static ServicePump& Queue() { return Get().m_pump; }

    static AdService& Ads() { return Get().m_ads; }
    static OfferWallService& OfferWall() { return Get().m_offerWall; }
    static BillingService& Billing() { return Get().m_billing; }
    static GameServices& Games() { return Get().m_games; }
    static VideoPlayer& Video() { return Get().m_video; }
    static Permissions& Permission() { return Get().m_permissions; }
    static LocalNotices& Notices() { return Get().m_notices; }
    static Browser& Web() { return Get().m_browser; }

    // Drops every service with its state and queued callbacks; the next use builds them again from
    // the config store. For tests.
    static void Reset();

private:
    Services();
    static Services& Get();
    static std::unique_ptr<Services>& Slot();

    ServicePump m_pump;  // first: outlives the services that post to it
    AdService m_ads;
    OfferWallService m_offerWall;
    BillingService m_billing;
    GameServices m_games;
    VideoPlayer m_video;
    Permissions m_permissions;
    LocalNotices m_notices;
    Browser m_browser;
};

}  // namespace platform
