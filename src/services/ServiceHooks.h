#pragma once
// Calls the service wrappers make into game services that are built elsewhere: the server client's
// request queue, the sound switch and the shop table. The class that serves a hook sets it when it
// is made; an unset hook does nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/JsonMap.h"

class ServiceHooks {
public:
    // One store product of the shop table (a sale row bought with real money).
    struct StoreProduct {
        std::string m_strInAppName;  // the store's product id
        bool m_isConsumable = true;
        int m_iId = 0;               // the sale id the server knows
        int m_iKrPrice = 0;          // price in won, for analytics
    };

    // WebServer::StartWebRequest of a play request, shown with the loading panel.
    static inline std::function<void(const std::string& path, const platform::JsonMap& body)> StartPlayRequest;
    // SoundManager::OffAllSound and SoundManager::OnAllSound.
    static inline std::function<void()> OffAllSound;
    static inline std::function<void()> OnAllSound;
    // The shop's store products in table order.
    static inline std::function<std::vector<StoreProduct>()> StoreProducts;

    // Unsets every hook (tests).
    static void Reset() {
        StartPlayRequest = nullptr;
        OffAllSound = nullptr;
        OnAllSound = nullptr;
        StoreProducts = nullptr;
    }
};
