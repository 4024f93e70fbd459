#pragma once
// Billing started in a scene's test: the store stand-in with what it holds from earlier runs, and
// the frames it takes to report ready.
#include <gtest/gtest.h>

#include "platform/BillingService.h"
#include "platform/Services.h"
#include "shell/InAppManager.h"
#include "support/FramesUntil.h"

inline platform::BillingService& Store() { return platform::Services::Billing(); }

inline void StartBilling() {
    InAppManager::Instance()->Init();
    FramesUntil([] {
        platform::Services::Pump(0.05f);
        return InAppManager::m_StoreController != nullptr;
    });
    ASSERT_NE(InAppManager::m_StoreController, nullptr);
}
