#pragma once
// A pickup lying on a stage (the run's template "Obj/Etc/InGameItem", tagged "Item"): an item,
// gold, rubies, an ad-box token or a master key, taken when the explorer's "Character_Target"
// touches it. An item is refused while the run's bag holds the explorer's carried-item limit: the
// text "STR_LACK" + "..." rises over the explorer (one at a time) and the pickup stays. Gold,
// rubies, tokens and keys are never refused. A taken pickup is deactivated and destroyed.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

class Character;

class ItemObj : public engine::Cloneable<ItemObj>, public engine::PhysicsListener {
public:
    enum class Type : std::int32_t { Items = 0, Gold = 1, Ruby = 2, AdBox = 3, MasterKey = 4 };
    // What the pickup gives: the item id (Items, else 0) and the count or amount.
    struct Item {
        Type m_iType = Type::Items;
        std::int32_t m_iRefId = 0;
        std::int32_t m_iRef = 0;
    };

    static constexpr std::string_view kLackText = "STR_LACK";
    static constexpr std::string_view kAdBoxText = "GET_AD_BOX";
    static constexpr std::string_view kMasterKeyText = "GET_MASTER_KEY";
    static constexpr std::string_view kGetSound = "dh_getitem";

    // Keeps the record and shows its sprite (SpriteName; none keeps the template's).
    void Init(const Item& item);
    // The sprite of a pickup: by the item's table type "Material_", "Equip_Suit_", "Equip_Mask_",
    // "Equip_Bot_", "ProductPrint_" + its resource name; "Gold", "Ruby", "AdBox"; empty otherwise.
    static std::string SpriteName(const Item& item);
    // Gives the pickup to the explorer; false when refused (a full bag).
    bool Take(Character& explorer);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    Item m_pItemData;
    bool m_isDestroy = false;
};
