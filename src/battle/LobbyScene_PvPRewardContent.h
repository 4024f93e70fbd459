#pragma once
// One reward icon of the PvP panels (layout kTemplate): the goods or box picture "Sprite", or the
// item frame "ItemImg" with its picture "Img", and the "Label" with the name and amount. Layouts
// name it "LobbyScene_PvPRewardContent" with the atlases "itemAtlas" (materials and recipes) and
// "invenAtlas" (the other items).
#include <cstdint>
#include <string>
#include <string_view>

#include "data/IntGrid.h"
#include "engine/core/Component.h"

class LobbyScene_PvPRewardContent : public engine::Cloneable<LobbyScene_PvPRewardContent> {
public:
    static constexpr std::string_view kTemplate = "ui/PvPRewardContent";
    static void RegisterLayout();

    // Both pictures hidden, then by type: gold, ruby, a reward box (its picture and name by its
    // reference id, the random box for others), an item; other types nothing.
    void Init(std::int32_t iType, std::int32_t iRefId, std::int32_t iRef);
    // An icon under grid for each [type, reference id, amount] of the rows, at that scale, and the
    // grid laid out; false when an icon did not load.
    static bool AddIcons(engine::GameObject* grid, const IntGrid& rewards, float scale = 1);

    std::string m_pItemAtlas, m_pInvenAtlas;
};
