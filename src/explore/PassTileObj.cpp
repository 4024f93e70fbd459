/*
 * Counts the colliders inside the tile and fades the sprite by that count; when the child or
 * sprite is missing, only the count changes.
 */
#include "explore/PassTileObj.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void PassTileObj::SetAlpha(float alpha) {
    engine::GameObject* child = Owner()->Child(0);
    auto* sprite = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite) sprite->SetAlpha(alpha);
}

void PassTileObj::OnTriggerEnter2D(engine::Collider2D&) {
    ++m_iIncomeCount;
    if (m_iIncomeCount >= 1) SetAlpha(kSeeThrough);
}

void PassTileObj::OnTriggerExit2D(engine::Collider2D&) {
    --m_iIncomeCount;
    // Other visitors remain, so the tile stays see-through.
    if (m_iIncomeCount >= 1) return;
    SetAlpha(1);
    m_iIncomeCount = 0;
}
