/*
 * Gives a pickup its pack and sprite, then hands the pack to the explorer on first contact and
 * removes the object.
 */
#include "explore/BuffObj.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/Character.h"
#include "model/BuffManager.h"
#include "shell/SoundManager.h"

void BuffObj::Init(std::int32_t packId) {
    m_iBuffPackId = packId;
    const BuffManager::BuffSetData* pack = BuffManager::GetInst().GetBuffPackData(packId);
    if (!pack) {
        engine::Log::Warning("buff pack " + std::to_string(packId) + " has no row");
        return;
    }
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    // The renderer may sit on a child instead of on the pickup itself.
    if (!sprite) sprite = Owner()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (sprite) sprite->SetSprite(std::string(kSpritePrefix) + pack->m_strResName);
}

void BuffObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_isTaken) return;
    Character* explorer = Character::OfTarget(other);
    if (!explorer) return;
    // Set before the pack is granted, so another contact arriving before the object is gone cannot
    // grant it twice.
    m_isTaken = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("dh_getitem");
    explorer->GetBuffPack(m_iBuffPackId);
    Owner()->SetActive(false);
    engine::GameObject::Destroy(Owner());
}
