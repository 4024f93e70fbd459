#pragma once
// What the lobby's item, workshop and shop panels do with the answers of the item and shop requests,
// registered by ItemsModule. "item/sells" calls the citizen's handler when the body names a citizen ("characterSrl"), else the
// inventory's. Nothing is called while no component on "SceneController" implements it (another
// scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_ITEM_ANSWERS(X) \
    X("item/decompose", Done, "", DecomposeItemComplete, Fail, DecomposeItemFail) \
    X("item/sells", None, "", _, Fail, SellItemsFail) \
    X("", Items, "", CharacterSellsItemComplete, NoFail, _) \
    X("", Items, "", InventorySellsItemComplete, NoFail, _) \
    X("lobby/createFuels", Done, "", FuelItemsComplete, Fail, FuelItemsFail) \
    X("lobby/levelupItem", Done, "", LevelUpItemComplete, Fail, LevelUpItemFail) \
    X("lobby/upgradeInventory", Done, "", InventoryLevelUpComlete, Fail, InventoryLevelUpFail) \
    X("lobby/upgradeItem", Done, "", GradeUpItemComplete, Fail, GradeUpItemFail) \
    X("lobby/buyMarketSale", Body, "", MarketBuyComplete, FailBody, MarketBuyFail) \
    X("lobby/rePayment", Body, "", RemainInAppProductGetComplete, Fail, RemainInAppProductGetFail)
// clang-format on

DH_ANSWER_INTERFACE(ItemAnswers, DH_ITEM_ANSWERS)
