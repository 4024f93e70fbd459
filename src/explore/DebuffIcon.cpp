/*
 * Keeps a pointer to the buff row, not a copy, and names the sprite from that row.
 */
#include "explore/DebuffIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void DebuffIcon::Init(const BuffManager::buffData& row) {
    m_pBuffData = &row;
    if (auto* sprite = Owner()->GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->SetSprite("ingame_buff_" + row.m_strResName);
}
