#pragma once
// What a tab toggle of the collection book lists (a component beside the toggle's UiToggle; the
// layout gives "showType" as the kind's name).
#include <string_view>

#include "engine/core/Component.h"

class LobbyScene_CollectionShow : public engine::Cloneable<LobbyScene_CollectionShow> {
public:
    enum class ShowType { NamedCitizen = 0, Material = 1, Suit = 2, Mask = 3, Bot = 4, Monster = 5 };

    static void RegisterLayout();

    ShowType m_eShowType = ShowType::Material;
};
