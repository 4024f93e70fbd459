#pragma once
// Helpers the panels of every screen share to show rewards, items and citizens the same way (icon
// and frame sprites, grade frames, reward names, figure thumbnails, where an item is found), and
// three list and number rules the model uses too: adding and removing stacks by serial, and the
// item id of a serial. Static members only; nothing is kept.
//
// It lives in model, the lowest folder its reads allow: it reads the item, reward, map, stage and
// monster records held here, and draws through the engine's widgets.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ItemManager.h"

namespace engine {
class GameObject;
class UiLabel;
class UiSprite;
}  // namespace engine

class PublicFunction {
public:
    // ---- Serials and stacks ----
    // The value itself below 10000, else the value mod 10000.
    static std::int32_t GetItemId(std::int64_t srlOrId);
    // Adds count to the first stack of that serial, or appends a new stack. Counts are held within
    // 32 bits (an overflowing sum stops at the limit).
    static void AddItem(ItemManager::ItemList& list, std::int64_t srl, std::int32_t count);
    // Takes count from the first stack of that serial, dropping it at 0 or below; nothing when no
    // stack has the serial.
    static void RemoveItem(ItemManager::ItemList& list, std::int64_t srl, std::int32_t count);

    // ---- Rewards ----
    // The icon sprite of a reward (type as RewardManager::Type numbers); "" for none.
    static std::string GetIconName(std::int32_t type, std::int64_t refId);
    // Draws a reward: the count label ("x<amount>", "" for 0), the frame (the item's grade frame
    // for items) and the icon, sized to its image. With all three atlases the icon takes the lobby
    // atlas; an item's icon takes the item atlas (materials, recipes) or the inventory atlas when
    // those two are given.
    static void IconSetting(std::int32_t type, std::int64_t refId, std::int32_t amount, engine::UiSprite* frame,
                            engine::UiSprite* icon, engine::UiLabel* count = nullptr,
                            std::optional<std::string_view> itemAtlas = std::nullopt,
                            std::optional<std::string_view> inventoryAtlas = std::nullopt,
                            std::optional<std::string_view> lobbyAtlas = std::nullopt);
    // The display name; "NONE" for kinds without one, "???" outside the kinds 1 to 12.
    static std::string GetRewardName(std::int32_t type, std::int64_t refId, std::int32_t amount);
    // A package's reward names, one a line; otherwise GetRewardName.
    static std::string GetItemDesc(std::int32_t type, std::int64_t refId, std::int32_t amount);

    // ---- Items ----
    // The widget's children "GradeLevel" ("+<tier>") and "Level" ("LV.<n>", "MAX" at 10) for
    // equipment; both emptied for anything else or no item.
    static void IconSetting_Upgrade(const ItemManager::Item* item, engine::GameObject* widget);
    static void IconSetting_Upgrade(std::int64_t srl, engine::GameObject* widget);
    // The widget's child "LockIcon" shows when the serial is locked; hidden for no item or -1.
    static void IconLockSetting(const ItemManager::Item* item, engine::GameObject* widget);
    static void IconLockSetting(std::int64_t srl, engine::GameObject* widget);
    // Frame sprites of rarity 1 to 3; "" for others.
    static std::string GetGradeBG(std::int32_t grade);
    static std::string GetGradeBG_Big(std::int32_t grade);
    // The themes whose maps hold the item: in stage boxes, stage monster drops, monsters of the
    // stages' monster sets, and on boss maps the clear rewards and the boss. Map 100 is skipped.
    static std::vector<std::int32_t> FindAppearMap(std::int32_t itemId);

    // ---- Citizens ----
    // "thumbnail" + "_mu" (skin 4 or mutant) + the skin's name + "_w" for sex 2.
    static std::string GetCharacterSkinName(std::int32_t skinColor, std::int32_t sex, std::int32_t mutant);
    // Hides both sprites, then shows each worn mask and suit (a later one of a type wins); the suit
    // takes the sex suffix unless its look is shared by both sexes.
    static void SetEquipItemSprite(const ItemManager::ItemList& equipItems, engine::UiSprite* mask, engine::UiSprite* suit,
                                   std::string_view sexSuffix, bool mutant);

    // No device is treated as having a screen notch.
    static bool CheckNotchDevice() { return false; }
};
