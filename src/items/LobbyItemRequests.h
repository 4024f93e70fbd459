#pragma once
// The answers of the lobby's item, workshop and shop requests (ItemAnswers), on the lobby's
// "SceneController" (added by ItemsModule): sounds, the panels reopened, the sale's coins and its
// analytics, the shop's reveal by the sale's reward, and the store purchases confirmed once the
// server has answered for them. The panels come through LobbyItemPanels and LobbyItemSteps (the
// item module's LobbyItemStepHost), the coin bursts through LobbyGoldEffects.
//
// The level-up and grade-up refusals show the raw error text (path and error type), so the player
// knows the action failed.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "items/ItemAnswers.h"

class LobbyScene_Controller;
class LobbyItemPanels;
class LobbyItemSteps;

class LobbyItemRequests : public engine::Cloneable<LobbyItemRequests>, public ItemAnswers {
public:
    // The coin burst of a sale: from the panel's "BundlesBack/Sprite", all round, 50 to 80 out.
    static constexpr std::string_view kBurstFrom = "BundlesBack/Sprite";
    static constexpr float kBurstStartDistance = 50, kBurstEndDistance = 80;
    // The refused inventory enlargement's text (error type 1 only).
    static constexpr std::string_view kInventoryUpError = "INVENTORY_UP_ERROR_1";

    // The gold a sale brings: count x the sell gold of each serial's grade row (0 for a serial
    // without a row).
    static std::int64_t SellGold(const platform::JsonList& items);

    void DecomposeItemComplete() override;
    void DecomposeItemFail(std::int32_t failType) override;
    void CharacterSellsItemComplete(const platform::JsonList& items) override;
    void InventorySellsItemComplete(const platform::JsonList& items) override;
    void SellItemsFail(std::int32_t failType) override;
    void FuelItemsComplete() override;
    void FuelItemsFail(std::int32_t failType) override;
    void LevelUpItemComplete() override;
    void LevelUpItemFail(std::int32_t failType) override;
    void InventoryLevelUpComlete() override;
    void InventoryLevelUpFail(std::int32_t failType) override;
    void GradeUpItemComplete() override;
    void GradeUpItemFail(std::int32_t failType) override;
    void MarketBuyComplete(const Body& request) override;
    void MarketBuyFail(std::int32_t failType, const Body& request) override;
    void RemainInAppProductGetComplete(const Body& request) override;
    void RemainInAppProductGetFail(std::int32_t failType) override;

private:
    static LobbyScene_Controller* Driver();
    static LobbyItemPanels* Panels();
    // The lobby's item steps; null, reported as an unbound seam of that call, without them.
    static LobbyItemSteps* Steps(std::string_view call);
    // A sale's end shared by both panels: gold, analytics, coins, the panel again, the gold cap.
    void SoldFrom(bool fromExploreReturn, const platform::JsonList& items);
    // The loot panel again, in the state it was opened in (Normal, not scrolled).
    static void ReopenExploreReturn();
    // The store's pending purchase of the sale's product finished.
    static void ConfirmSale(std::int32_t saleId);
};
