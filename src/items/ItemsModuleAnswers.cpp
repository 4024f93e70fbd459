// ItemsModule::RegisterAnswers: the parsers of the item, shop and reward paths and their handlers
// (ItemAnswers, RewardAnswers).
#include <algorithm>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "items/ItemAnswers.h"
#include "items/ItemsModule.h"
#include "items/RewardAnswers.h"
#include "lobby/LobbyAnswerHost.h"
#include "model/CharacterManager.h"
#include "model/CollectionEventManager.h"
#include "model/CollectionRewardManager.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "shell/AnswerRoutes.h"
#include "shell/InAppManager.h"
#include "shell/SceneDialogHost.h"
#include "shell/WebServer.h"

using TovikJson::JsonRead;

namespace {

using Request = AnswerRoutes::Request;
using Body = platform::JsonMap;

const TovikJson::JsonObjectCollection& Ret(const Request& r) { return AnswerRoutes::Ret(r); }
CharacterManager& Characters() { return CharacterManager::GetInst(); }
InventoryManager& Inventory() { return InventoryManager::GetInst(); }
// The key is a parameter because the answers do not agree on it: "lobby/rewardTutorial" uses
// "reward", the other callers "rewards".
void Rewards(const Request& r, std::string_view key) { RewardManager::GetInst().ParseRewardData(Ret(r), key); }

// Tells a sale or fuel request for a citizen's carried items from one for the inventory's. The
// "item/sells" parser and its success handler both use this test, so the list that is changed and
// the handler that is called always match.
bool CarriedByCitizen(const Request& r) { return r.m_dData.Contains("characterSrl"); }

// "lobby/rewardCharacter" and "lobby/rewardSetCharacter": the rewards, then the book's record of
// the claim.
void ParseCharacterReward(Request& r) {
    // The rewards are parsed before the record is looked for, so an answer without "collection"
    // still gives them; just the claim's record is left as it was, with a warning.
    Rewards(r, "rewards");
    if (const auto record = JsonRead::Map(JsonRead::MapOf(Ret(r)), "collection"))
        CollectionRewardManager::Instance().ParseEventOne(*record);
    else
        engine::Log::Warning(r.m_strApi + ": the answer has no collection record");
}

// "lobby/rewardCollection": an event whose cycle has changed takes back its free item; otherwise
// the rewards and the event's claim count.
void ParseRewardCollection(Request& r) {
    // Both branches set isCallSuccess, and the handler added in RegisterRewards reads it to decide
    // whether the panels hear of a success. A new way out of this function must set it too, or the
    // value of an earlier call would be used.
    WebServer& web = *WebServer::Instance();
    const Body ret = JsonRead::MapOf(Ret(r));
    if (!ret.Contains("eventCycleChange")) {
        web.isCallSuccess = true;
        Rewards(r, "rewards");
        // The event is named by the request, its new count and cycle by the answer. A missing
        // number is passed on as 0.
        CollectionEventManager::Instance().ParseCollectionReward(JsonRead::Int(r.m_dData, "eventSrl").value_or(0),
                                                                 JsonRead::Int(ret, "eventCounter").value_or(0),
                                                                 JsonRead::Int(ret, "eventCycle").value_or(0));
        return;
    }
    web.isCallSuccess = false;
    // The key's value is the serial of the item to remove. If it cannot be read as a number, srl
    // is empty, the search below matches nothing and no item is removed.
    const auto srl = JsonRead::Int64(ret, "eventCycleChange");
    // Taken by reference, so the erase below works on the inventory's own list and not on a copy.
    ItemManager::ItemList& items = Inventory().m_lItemInventory;
    const auto item = std::find_if(items.begin(), items.end(), [&](const auto& i) { return srl && i->m_iSrl == *srl; });
    // With no matching item the inventory is unchanged, so neither the refresh nor the message
    // follows.
    if (item == items.end()) return;
    items.erase(item);
    // Refreshed after the erase, so that the panel no longer counts the removed item.
    if (auto* driver = SceneController::Find<LobbyAnswerHost>()) driver->RefershCollectionEventPanel();
    if (SceneDialogHost* dialogs = SceneDialogHost::Find({SceneDialogHost::Scene::Lobby}))
        dialogs->OpenOkPanel(LanguageManager::GetInst().GetText("ERROR_FREEITEM_TIMEOVER"), UI_Ok::State::Normal);
}

void RegisterItems() {
    AnswerRoutes::SetParser("item/decompose", [](Request& r) { Inventory().ParseDecomposeItem(Ret(r), r.m_dData); });
    // Only the request says what was sold, so the parsers get r.m_dData and not the answer's body.
    AnswerRoutes::SetParser("item/sells", [](Request& r) {
        if (CarriedByCitizen(r))
            Characters().ParseSellsHaveItem(r.m_dData);
        else
            Inventory().ParseSellsItem(r.m_dData);
    });
    AnswerRoutes::SetParser("lobby/createFuels", [](Request& r) {
        if (CarriedByCitizen(r))
            Characters().ParseFuelsHaveItem(r.m_dData);
        else
            Inventory().ParseFuelItems(r.m_dData);
    });
    AnswerRoutes::SetParser("lobby/levelupItem", [](Request& r) { Inventory().ParseLevelUpItem(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("lobby/upgradeItem", [](Request& r) { Inventory().ParseGradeUpItem(Ret(r), r.m_dData); });
    // The shop: the rewards (the reveal credits their gold and ruby), then the sale's count; a
    // store purchase stays pending at the store until its handler confirms it.
    AnswerRoutes::SetParser("lobby/buyMarketSale", [](Request& r) {
        RewardManager::GetInst().ParseRewardData(Ret(r), "rewards");
        // The sale's id is taken from the request, 0 if it is absent. The gold limit is checked
        // last, once the rewards and the sale have been parsed.
        MarketManager::GetInst().ParseMarketBuy(Ret(r), JsonRead::Int(r.m_dData, "id").value_or(0));
        PlayerManager::GetInst().GoldLimitCheck();
    });
    AnswerRoutes::SetParser("lobby/rePayment", [](Request& r) {
        // The list is emptied before the parse; the other way round, anything the parse had added
        // to it would be lost.
        InAppManager::Instance()->m_lBuyProductData.clear();
        MarketManager::GetInst().ParseMarketRePayment(Ret(r));
    });
    AnswerRoutes::SetFlags("lobby/buyMarketSale", AnswerRoutes::kKeepsCurrencies | AnswerRoutes::kStorePurchase);

    using Group = ItemAnswers;
    // Expands the table into one route for each row. "item/sells" names no success handler there,
    // and the two rows for its handlers have an empty path, so its success is added by hand below.
    DH_ITEM_ANSWERS(DH_ANSWER_ROUTE)
    const AnswerRoutes::Success soldCarried = AnswerList::WithItems(&Group::CharacterSellsItemComplete);
    const AnswerRoutes::Success soldOwned = AnswerList::WithItems(&Group::InventorySellsItemComplete);
    // Both handlers are built once and copied into the lambda, which picks one for each answer: a
    // request with "characterSrl" goes to CharacterSellsItemComplete, one without it to
    // InventorySellsItemComplete.
    AnswerRoutes::AddSuccess("item/sells", [soldCarried, soldOwned](Request& r) {
        return CarriedByCitizen(r) ? soldCarried(r) : soldOwned(r);
    });
}

// Sets the parsers first, then the currency flag, then the handlers. "lobby/rewardAdCollection"
// shares the plain rewards parser but is not in the list of flagged paths, so a new reward path
// has to be entered in each list it needs.
void RegisterRewards() {
    // A reward answer whose "rewards" are its only parse.
    for (const char* path : {"lobby/rewardAd", "lobby/rewardAdCollection", "lobby/rewardBanish"})
        AnswerRoutes::SetParser(path, [](Request& r) { Rewards(r, "rewards"); });
    // The answer brings just the rewards; which challenge was claimed is read from the request.
    AnswerRoutes::SetParser("lobby/rewardChallenge", [](Request& r) {
        Rewards(r, "rewards");
        MapManager::GetInst().ParseChallengeReward(r.m_dData);
    });
    AnswerRoutes::SetParser("lobby/rewardCharacter", &ParseCharacterReward);
    AnswerRoutes::SetParser("lobby/rewardSetCharacter", &ParseCharacterReward);
    AnswerRoutes::SetParser("lobby/rewardCollection", &ParseRewardCollection);
    AnswerRoutes::SetParser("lobby/rewardTutorial", [](Request& r) { Rewards(r, "reward"); });

    // The reveal adds the gold and ruby these give as it shows them.
    for (const char* path : {"lobby/rewardAd", "lobby/rewardBanish", "lobby/rewardTutorial", "lobby/rewardChallenge",
                             "lobby/rewardCollection", "lobby/rewardCharacter", "lobby/rewardSetCharacter"})
        AnswerRoutes::SetFlags(path, AnswerRoutes::kKeepsCurrencies);

    using Group = RewardAnswers;
    DH_REWARD_ANSWERS(DH_ANSWER_ROUTE)
    AnswerRoutes::AddSuccess("lobby/rewardCollection", AnswerRoutes::OnScene<Group>([](Group& panels, Request& r) {
                                 // After a changed event cycle ParseRewardCollection has set this
                                 // to false and shown its own message, so the panels are not told
                                 // of a claim that gave nothing.
                                 if (WebServer::Instance()->isCallSuccess) panels.GetCollectionRewardSuccess(r.m_dData);
                             }));
}

}  // namespace

// The parsers set by the two halves are for different paths, so neither depends on the other
// having run first.
void ItemsModule::RegisterAnswers() {
    RegisterItems();
    RegisterRewards();
}
