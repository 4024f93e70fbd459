#include "explore/DebuffIcon.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

void DebuffIcon::Init(const BuffManager::buffData& row) {
    m_pBuffData = &row;
    if (auto* sprite = Owner()->GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->SetSprite("ingame_buff_" + row.m_strResName);
}
