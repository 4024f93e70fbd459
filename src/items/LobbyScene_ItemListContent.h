#pragma once
// One owned item stack in a lobby item list (the layout kTemplate, one copy per row): icon with
// its grade frame, count, name, abilities, upgrade and lock marks, and by the row's state the
// equip arrow, the decompose button, and the count picker with the unit gold or fuel that bundle
// selling and fuel making use. The list that builds the row owns it and hears of count changes
// through SetOnCountChanged (the loot panel's and the inventory's totals).
//
// Named children: "ItemImg" (frame) with "Img", "GradeLevel", "Level" and "LockIcon" under it,
// "Count", "Name", "AbilityName1", "AbilityValue1", "LockBtn" (with "Label"), "LockImg", "SellCount" (with
// "Count", "UpBtn", "DownBtn"), "Gold", "Sprite", "DecomposeBtn", "Up", "NewAlram", "Pillage",
// "EventObject".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"

class LobbyScene_ItemListContent : public engine::Cloneable<LobbyScene_ItemListContent> {
public:
    enum class State { Equip = 0, Return = 1, Inventory = 2, Fuel = 3, Decompose = 4, ChallengeCondtion = 5, Workshop = 6 };
    // What a row shows for its state right after Init.
    struct Look {
        bool newMark = false;      // "NewAlram", given the item is new in the collection book
        bool decompose = false;    // "DecomposeBtn", given the item's type
        bool tapActs = false;      // OnClick does something
    };

    static constexpr std::string_view kTemplate = "ui/ItemListContent";
    // The picker's count label: (0.94, 0.94, 0.94) outlined (0.06, 0.06, 0.06) at 0, else
    // (1, 0.92, 0) outlined (0.15, 0.15, 0).
    static constexpr engine::ColorF kCountZero{0.94f, 0.94f, 0.94f, 1}, kCountZeroOutline{0.06f, 0.06f, 0.06f, 1};
    static constexpr engine::ColorF kCountSome{1, 0.92f, 0, 1}, kCountSomeOutline{0.15f, 0.15f, 0, 1};
    static constexpr engine::ColorF kYellow{1, 0.92f, 0.016f, 1};

    static void RegisterLayout();
    // A new row from the layout under table, or null (logged) when it did not load.
    static LobbyScene_ItemListContent* AddTo(engine::GameObject* table);

    // ---- Rules ----
    static Look LookOf(State state, std::int32_t itemType, bool isNewInBook);
    // The picker's steps: up wraps past the stack to 0, down below 0 to the stack.
    static std::int32_t CountUp(std::int32_t count, std::int32_t stack);
    static std::int32_t CountDown(std::int32_t count, std::int32_t stack);
    // The unit fuel, and " x " with the running event's multiplier (at most two decimals, no
    // trailing zeros) when there is one.
    static std::string FuelPriceText(std::int32_t unitFuel, std::optional<float> multiplier);
    // The "Up" arrow of the slot list: the row's item is better than what the citizen wears of
    // its type (suits and masks by the table's RP bonus, bots by damage per second).
    static bool IsBetterThanWorn(const ItemManager::Item& item, const CharacterManager::CharacterOwn* citizen);

    // ---- The row ----
    void Init(std::shared_ptr<ItemManager::Item> itemOwn, State listState, std::int32_t itemType);
    void SellCountOpen();
    void FuelCountOpen();
    void CountClose();
    void BundleItemCountUp();
    void BundleItemCountDown();
    void BundleItemCountUpdate();
    void CountColorUpdate();
    void SetEventObject(bool isActive, std::int32_t grade);
    void OnClick();
    void OnClick_LockBtn();
    void DecomposeItem();
    std::int32_t GetCount() const { return m_iCount; }
    void SetCount(std::int32_t count) { m_iCount = count; }
    // Select-all: the whole stack chosen and shown, unless select-all leaves the stack out
    // (LobbyItemBundle::SelectAllCount); false then.
    bool SelectWhole();
    // Called after each count button (the owner's UpdateBundleTotal).
    void SetOnCountChanged(std::function<void()> fn) { m_onCountChanged = std::move(fn); }

    std::shared_ptr<ItemManager::Item> m_pItemOwn;
    std::int32_t m_iItemType = 0;
    std::int32_t m_iCount = 0;
    State m_eListState = State::Inventory;
    engine::ColorF prevColor = engine::ColorF::White();

private:
    void DrawLock();
    // The common part of both pickers.
    void CountOpen();
    // The unit price beside its currency icon.
    void ShowPrice(std::string_view icon, const std::string& price, engine::ColorF color);
    // The picker's count set, shown and handed to the owner's total.
    void StepCount(std::int32_t count);
    bool Sellable() const;
    bool Locked() const;
    std::function<void()> m_onCountChanged;
};
