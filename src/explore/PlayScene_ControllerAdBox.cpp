// PlayScene_Controller: the reward of the ad box's ad, and the component types of the field's
// pickups and puddles.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTemplates.h"
#include "explore/AdBoxObj.h"
#include "explore/Character.h"
#include "explore/ItemObj.h"
#include "explore/PassTileObj.h"
#include "explore/PlayScene_Controller.h"
#include "explore/PollutionObj.h"
#include "explore/TrapObj.h"
#include "model/AnalyticsManager.h"
#include "model/BuffManager.h"

// The pack's ids are read in order and the first heal found decides: a pack listing an RpPlus buff
// before an HpPlus one gives "Explore_RP_Cure". Ids without a row are passed over. An unknown
// pack, or one with neither type, gives an empty string, which GrantAdReward takes as nothing to
// report.
std::string PlayScene_Controller::AdBoxRewardType(std::int32_t packId) {
    const BuffManager& buffs = BuffManager::GetInst();
    const BuffManager::BuffSetData* pack = buffs.GetBuffPackData(packId);
    if (!pack) return {};
    for (const std::int32_t id : pack->m_aBuffIds) {
        const BuffManager::buffData* row = buffs.GetBuffData(id);
        if (!row) continue;
        if (row->m_eType == BuffManager::Type::HpPlus) return "Explore_HP_Cure";
        if (row->m_eType == BuffManager::Type::RpPlus) return "Explore_RP_Cure";
    }
    return {};
}

void PlayScene_Controller::GrantAdReward(AdManager::State state, const AdManager::Data& data) {
    if (state != AdManager::State::AdBox) {
        GrantEndAdReward(state, data);
        return;
    }
    // Set before the explorer and the box are looked up, so time runs again on every early return
    // below.
    engine::Time::SetTimeScale(1);
    Character* explorer = GetExplorer();
    engine::GameObject* box = explorer ? explorer->GetNowAdBox() : nullptr;
    AdBoxObj* adBox = box ? box->GetComponent<AdBoxObj>() : nullptr;
    // With no box the id is 0 and still goes through the lookup; the report does not depend on the
    // explorer or the box being there.
    const std::int32_t packId = adBox ? adBox->m_iBuffPackId : 0;
    if (const std::string type = AdBoxRewardType(packId); !type.empty())
        AnalyticsManager::GetInst().RetentionAdsVideoReward(type);
    if (!explorer) return;
    // Comes before the box check, so the explorer gets its speed back even when the box is gone.
    explorer->SetNowSpeed(explorer->GetMoveSpeed());
    if (!adBox) return;
    explorer->GetBuffPack(packId);
    adBox->CloseBox();
    // Forgotten last, since the pack and the closing both need the box.
    explorer->SetNowAdBox(nullptr);
}

void PlayScene_Controller::RegisterFieldParts() {
    engine::UiTemplates::Register("ItemObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<ItemObj>();
    });
    engine::UiTemplates::Register("PollutionObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<PollutionObj>();
    });
    // The field tiles a map piece's tiles carry.
    engine::UiTemplates::Register("TrapObj", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        // A tile without a "damage" field gets 0.
        object.AddComponent<TrapObj>()->m_iDamage = f.Int("damage", 0);
    });
    engine::UiTemplates::Register("PassTileObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<PassTileObj>();
    });
}
