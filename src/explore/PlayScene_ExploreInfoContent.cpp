/*
 * Turns a message, a line type and an item id into a label text and an icon. The registered
 * template puts the atlas names on the component; Init then writes the text, shows or hides the
 * icon object and asks IconFor for atlas, sprite and scale. An empty sprite name is how IconFor
 * tells Init to leave the picture alone.
 */
#include "explore/PlayScene_ExploreInfoContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "model/ItemManager.h"

void PlayScene_ExploreInfoContent::RegisterTemplateType() {
    engine::UiTemplates::Register("ExploreInfoContent", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* line = object.AddComponent<PlayScene_ExploreInfoContent>();
        line->m_pInvenAtlas = f.String("invenAtlas", "");
        line->m_pLobbyAtlas = f.String("lobbyAtlas", "");
        line->m_pThumbnailAtlas = f.String("thumbnailAtlas", "");
    });
}

PlayScene_ExploreInfoContent::Icon PlayScene_ExploreInfoContent::IconFor(Type type, std::int32_t itemId) const {
    switch (type) {
        case Type::Gold: return {m_pLobbyAtlas, "lobby_icon_gold", 1};
        case Type::Ruby: return {m_pLobbyAtlas, "lobby_icon_ruby", 1};
        case Type::Item: break;
        default: return {};
    }
    // Only Item lines get this far. A type 3 item whose resource name is "fox" gives
    // "inven_mask_fox" from the inventory atlas.
    const auto item = ItemManager::GetInst().GetItemData(itemId);
    // An unknown item still carries the item scale, so Init resizes the icon without changing its
    // picture.
    if (!item) return {{}, {}, 1.3f};
    switch (item->m_iType) {
        case 1:
        case 5: return {m_pThumbnailAtlas, "item_" + item->m_strResName, 1.3f};
        case 2: return {m_pInvenAtlas, "inven_" + item->m_strResName, 1.3f};
        case 3: return {m_pInvenAtlas, "inven_mask_" + item->m_strResName, 1.3f};
        case 4: return {m_pInvenAtlas, "inven_pet_" + item->m_strResName, 1.3f};
        default: return {{}, {}, 1.3f};
    }
}

void PlayScene_ExploreInfoContent::Init(const std::string& text, Type type, std::int32_t itemId) {
    m_strMessage = text;
    m_eType = type;
    m_iItemId = itemId;
    engine::UiLabel* label = GetComponent<engine::UiLabel>();
    // A label on the object itself wins; the child is searched only when there is none.
    if (!label) {
        if (engine::GameObject* child = Owner()->FindChild("Label")) label = child->GetComponent<engine::UiLabel>();
    }
    if (label) label->SetPlainText(text);
    engine::GameObject* iconObject = Owner()->FindChild("Sprite");
    if (!iconObject) return;
    iconObject->SetActive(type != Type::Normal);
    // The icon is already hidden, so its old picture and scale stay untouched.
    if (type == Type::Normal) return;
    const Icon icon = IconFor(type, itemId);
    if (auto* sprite = iconObject->GetComponent<engine::UiSprite>(); sprite && !icon.sprite.empty()) {
        sprite->SetAtlas(icon.atlas);
        sprite->SetSpriteName(icon.sprite);
    }
    engine::Transform::Of(iconObject)->SetLocalScale(icon.scale);
}
