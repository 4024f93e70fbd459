#pragma once
// What the item, shop and inventory panels register at start: the actions of their confirmations
// (equipping, decomposing, the inventory's upgrade, bulk sales and fuel with rare items, the way
// from a locked item to the inventory, a shop purchase) and the shortage question that opens the
// shop at the tab that helps (GoMarket), in the lobby and in the run.
class ItemsModule {
public:
    static void Register();

private:
    // The item, shop and reward paths (ItemAnswers, RewardAnswers), in ItemsModuleAnswers.cpp.
    static void RegisterAnswers();
};
