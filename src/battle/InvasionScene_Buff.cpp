/*
 * An icon is flagged through DestoryBuff and removed later by its own Update, which takes it out
 * of the driver's list before destroying the object.
 */
#include "battle/InvasionScene_Buff.h"

#include <algorithm>
#include <string>

#include "battle/InvasionRules.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"

void InvasionScene_Buff::RegisterTemplateType() {
    engine::UiTemplates::Register("InvasionScene_Buff", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<InvasionScene_Buff>();
    });
}

void InvasionScene_Buff::Init(std::int32_t kind, const std::shared_ptr<BuffList>& list) {
    m_iId = kind;
    // Kept as a weak pointer, so an icon does not hold the list alive and Update can tell when it
    // is gone.
    m_lBuffIconList = list;
    m_isDestory = false;
    const std::string_view sprite = InvasionRules::BuffSprite(kind);
    if (auto* image = Owner()->GetComponent<engine::UiSprite>(); image && !sprite.empty()) image->SetSpriteName(std::string(sprite));
}

void InvasionScene_Buff::Update() {
    // The pending check keeps a second Update from repeating the removal.
    if (!m_isDestory || Owner()->IsDestroyPending()) return;
    if (const std::shared_ptr<BuffList> list = m_lBuffIconList.lock()) {
        const engine::GameObject* self = Owner();
        // Empty references are swept out along with this icon.
        std::erase_if(*list, [self](const InvasionScene_Controller::Object& icon) { return !icon || icon.Is(self); });
    }
    engine::GameObject::Destroy(Owner());
}
