#include "explore/BuffObj.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "model/BuffManager.h"

void BuffObj::Init(std::int32_t packId) {
    m_iBuffPackId = packId;
    const BuffManager::BuffSetData* pack = BuffManager::GetInst().GetBuffPackData(packId);
    if (!pack) {
        engine::Log::Warning("buff pack " + std::to_string(packId) + " has no row");
        return;
    }
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) sprite = Owner()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (sprite) sprite->SetSprite(std::string(kSpritePrefix) + pack->m_strResName);
}
