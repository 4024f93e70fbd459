#include "model/RewardManager.h"

#include "model/PublicFunction.h"

const std::vector<RewardManager::RewardData>* RewardManager::GetRewardPackgeComponent(std::int64_t id) const {
    const auto it = m_dPackageRewardDataList.find(PublicFunction::GetItemId(id));
    return it == m_dPackageRewardDataList.end() ? nullptr : &it->second;
}
