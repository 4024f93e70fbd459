/*
 * Registers the component that tells the book which list a tab stands for, falling back to
 * materials.
 */
#include "items/LobbyScene_CollectionShow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTemplates.h"

void LobbyScene_CollectionShow::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_CollectionShow", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        // The names must stay in the order of ShowType, because the chosen index is cast straight
        // to it.
        object.AddComponent<LobbyScene_CollectionShow>()->m_eShowType = static_cast<ShowType>(
            f.Choice("showType", {"NamedCitizen", "Material", "Suit", "Mask", "Bot", "Monster"}, static_cast<int>(ShowType::Material)));
    });
}
