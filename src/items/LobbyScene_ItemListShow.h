#pragma once
// The kind a filter toggle of the inventory lists (layout field "showType"), on each toggle under
// the panel's "ShowGrid".
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

class LobbyScene_ItemListShow : public engine::Cloneable<LobbyScene_ItemListShow> {
public:
    enum class ShowType { Material = 0, Mask = 1, Suit = 2, Bot = 3, All = 4 };

    // Registers the layout type "LobbyScene_ItemListShow".
    static void RegisterLayout();
    // The item type a kind lists (Material 1, Mask 3, Suit 2, Bot 4); none for All.
    static std::optional<std::int32_t> ItemTypeOf(ShowType type);

    ShowType m_eShowType = ShowType::All;
};
