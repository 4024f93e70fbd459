#pragma once
// An item condition row: the owned count against the need (red while short, green once met), the
// item's frame and icon, and, where the row has them, the where-to-find text, the event badge and
// the daily or ad button. The floor unlock panel gives no theme list; the item popups give one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "model/ItemManager.h"

class LobbyScene_UnlockFloorItemContent : public engine::Cloneable<LobbyScene_UnlockFloorItemContent> {
public:
    // The count of the inventory stack of that serial (a material's serial is its item id).
    static std::int32_t OwnedCount(std::int64_t id);
    // The row's frame by the item's grade.
    static std::string_view FrameSprite(std::int32_t grade);
    // The icon by item type; "" for a type without one (the template's stays).
    static std::string IconSprite(const ItemManager::ItemData& item);
    // The where-to-find lines: none without a list; one per theme, or for an empty list the daily
    // or the impossible line; an ad item adds its line.
    static std::vector<std::string> WhereLines(const ItemManager::ItemData& item, const std::optional<std::vector<std::int32_t>>& themas);

    void Init(std::int64_t id, std::int32_t count, const std::optional<std::vector<std::int32_t>>& mapID = std::nullopt);
    bool IsHaveItem() const { return isHaveItem; }
    void SetEventContentSrl(std::int32_t serial) { srl = serial; }
    // The slot's own button: a daily item hides the collection events and opens the mission panel
    // on its mission tab; an ad item asks for a rewarded ad of kind EventItem with {"id": the item,
    // "eventSrl": the slot's event}; other items do nothing.
    void OnClick_AD();

    std::shared_ptr<ItemManager::ItemData> itemData;
    bool isHaveItem = false;
    std::int32_t srl = 0;
};
