/*
 * Reads which kind of item a filter toggle stands for from its layout, and maps that kind to the
 * item type to list.
 */
#include "items/LobbyScene_ItemListShow.h"

#include "engine/ui/UiTemplateFields.h"
#include "engine/ui/UiTemplates.h"
#include "model/ItemManager.h"

void LobbyScene_ItemListShow::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ItemListShow", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        // The names keep the enum's order, because the chosen index is cast straight to ShowType;
        // 4 is All.
        object.AddComponent<LobbyScene_ItemListShow>()->m_eShowType =
            static_cast<ShowType>(f.Choice("showType", {"Material", "Mask", "Suit", "Bot", "All"}, 4));
    });
}

std::optional<std::int32_t> LobbyScene_ItemListShow::ItemTypeOf(ShowType type) {
    switch (type) {
        case ShowType::Material: return ItemManager::kTypeMaterial;
        case ShowType::Mask: return ItemManager::kTypeMask;
        case ShowType::Suit: return ItemManager::kTypeSuit;
        case ShowType::Bot: return ItemManager::kTypeBot;
        case ShowType::All: break;
    }
    return std::nullopt;
}
