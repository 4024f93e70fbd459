/*
 * Builds the one set of services on first use, all tied to the same pump, and hands out that set
 * until Reset destroys it.
 */
#include "platform/Services.h"

namespace platform {

Services::Services()
    : m_ads(m_pump, AdService::Settings::FromConfig()),
      m_offerWall(m_pump, OfferWallService::Settings::FromConfig()),
      m_billing(m_pump, BillingService::Settings::FromConfig()),
      m_games(m_pump, GameServices::Settings::FromConfig()),
      m_video(m_pump, VideoPlayer::Settings::FromConfig()),
      m_permissions(m_pump),
      m_notices(m_pump),
      m_browser(m_pump) {}

std::unique_ptr<Services>& Services::Slot() {
    static std::unique_ptr<Services> slot;
    return slot;
}

Services& Services::Get() {
    auto& slot = Slot();
    // The constructor is private, which std::make_unique could not reach.
    if (!slot) slot.reset(new Services());
    return *slot;
}

void Services::Reset() { Slot().reset(); }

}  // namespace platform
