#pragma once
// The where-to-find popup (the layout kTemplate under the lobby's "ItemExplainPanel"): for each
// item a requirement asks for (a locked floor's item conditions, a recipe's materials, a
// collection event's items) one row with the count owned against the count needed and the themes
// whose maps yield the item (PublicFunction::FindAppearMap), under a heading; the background grows
// with the rows. It sends nothing.
//
// Named children: "BG" (sp_BG), "Desc" (lb_Desc), "Grid" (gr_Item), "CloseBtn" and, hidden,
// "Templates/ItemRow" (the row, carrying LobbyScene_UnlockFloorItemContent's children "Sprite",
// "Count", "Desc", "EventLimited" and "AD").
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/CollectionEventManager.h"
#include "model/ItemManager.h"
#include "model/RoomManager.h"

class LobbyScene_ItemExplainPanel : public engine::Cloneable<LobbyScene_ItemExplainPanel> {
public:
    // One row: the item id and the count needed.
    using Need = std::pair<std::int32_t, std::int32_t>;

    static constexpr std::string_view kTemplate = "ui/ItemExplainPanel";
    // The background: kRowHeight per row and kFrameHeight for the heading and the margins.
    static constexpr float kRowHeight = 200, kFrameHeight = 250;
    static void RegisterLayout();

    // ---- Rules ----
    static float BackgroundHeight(std::size_t rows) { return kRowHeight * static_cast<float>(rows) + kFrameHeight; }
    // The floor's item conditions (type 2) in order; job conditions give no row.
    static std::vector<Need> RoomNeeds(const RoomManager::RoomFloorData& floor);
    static std::vector<Need> RecipeNeeds(const ItemManager::ItemRecipeData& recipe);
    static std::vector<Need> EventNeeds(const CollectionEventManager::EventItem& event);

    // ---- The popup ----
    void Show();
    void Hide();
    bool IsShown() const;
    void OpenRoomItemExplain(const RoomManager::RoomFloorData& floor);
    void OpenCreftItemExplain(const ItemManager::ItemRecipeData& recipe);
    void OpenCollectionEventExplain(const CollectionEventManager::EventItem& event);

    engine::WeakRef<engine::GameObject> go_ItemConditionThemaContent, gr_Item, lb_Desc, sp_BG;

protected:
    void Awake() override;

private:
    // The five steps of every opening.
    void Open(std::string_view heading, const std::vector<Need>& needs);
    engine::GameObject* Shown() const;
};
