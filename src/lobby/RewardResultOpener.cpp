/*
 * Picks the box skin of a sale's reveal from its reward type, then its grade or reference id; it
 * opens nothing.
 */
#include "lobby/RewardResultOpener.h"

#include "model/RewardManager.h"

RewardResultOpener::BoxType RewardResultOpener::BoxTypeOfSale(const MarketManager::MarketSaleData& sale) {
    using Reward = RewardManager::Type;
    switch (static_cast<Reward>(sale.m_iRewardType)) {
        case Reward::Gold: return BoxType::Gold;
        case Reward::Ruby: return BoxType::Ruby;
        case Reward::Gacha:
            // Grade 0 is neither 1 nor 2, so it ends at Uniq too.
            if (sale.m_iGrade == 1) return BoxType::Normal;
            return sale.m_iGrade == 2 ? BoxType::Rare : BoxType::Uniq;
        case Reward::Package: return sale.m_iRewardRefId == 1 ? BoxType::Starter1 : BoxType::Starter2;
        default: return BoxType::Default;
    }
}
