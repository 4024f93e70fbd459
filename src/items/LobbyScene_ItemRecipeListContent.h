#pragma once
// One learned recipe in the lobby's recipe list (the layout kTemplate, a copy per row): the product
// with its abilities, the gold and time it takes, and every needed material with the count held in
// the stack without experience. Its "ProductBtn" (shown when the list produces) starts the recipe for
// the hub's selected worker, or says why not: a needed stack locked (to the inventory), gold short
// (to the shop's gold tab); materials short do nothing. The row keeps what it found when drawn.
//
// Named children: "ProductBtn", "SpotBtn", "Name", "ItemImg" ("Img"), "AbilityName", "AbilityValue",
// "AbilityValue2", "Gold", "RemainTime", "MaterialItems" with the cells "Item1" .. "Item<kCells>"
// (each "Img", "Count", "LockIcon").
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "model/ItemManager.h"

class LobbyScene_ItemRecipeListContent : public engine::Cloneable<LobbyScene_ItemRecipeListContent> {
public:
    static constexpr std::string_view kTemplate = "ui/ItemRecipeListContent";
    static constexpr int kCells = 5;
    static void RegisterLayout();
    // A row drawn under table, or null (logged) when the layout does not load.
    static LobbyScene_ItemRecipeListContent* AddTo(engine::GameObject* table);

    // What the production button does.
    enum class Press { LockedItem, Short, Start, LackGold };
    static Press PressOf(bool isLock, int completeCount, int needCount, std::int64_t gold, std::int32_t needGold);
    // The count that counts for a needed item: the stack whose serial is the item id (no experience).
    struct Held {
        std::int32_t count = 0;
        bool locked = false;
    };
    static Held HeldOf(std::int32_t itemId);

    void Init(std::shared_ptr<ItemManager::ItemRecipeData> recipe, bool isProduct);
    void SelectRecipe();
    void OnClick_SpotBtn();

    std::shared_ptr<ItemManager::ItemRecipeData> m_pItemRecipeData;
    bool isLock = false;
    int m_iCompleteConditionCnt = 0;

protected:
    void Awake() override;
};
