// The answers of the events, the mailbox, the shop and the collections on any JSON object (as the
// answer and, through its "request" member or itself, as the request; its "list" as the arrays).
// No crash; every multiplier result is what the rounded product gives within 32 bits; a cyclic
// event settled by its counters belongs to the current cycle; the open events are between none
// and all; a claims record per set appears at most as often as the login listed it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/BonusEventManager.h"
#include "model/CollectionEventManager.h"
#include "model/CollectionRewardManager.h"
#include "model/InventoryManager.h"
#include "model/MarketManager.h"
#include "model/PlayerManager.h"
#include "model/StorageManager.h"

namespace {

// Sales of every buy and product type, a collection set of two citizens, an inventory.
void BuildWorld() {
    MarketManager::Destroy();
    StorageManager::Destroy();
    CollectionEventManager::Destroy();
    CollectionRewardManager::Destroy();
    InventoryManager::Destroy();
    PlayerManager::Destroy();
    MarketManager& shop = MarketManager::GetInst();
    for (std::int32_t id = 1; id <= 4; ++id) {
        MarketManager::MarketSaleData sale;
        sale.m_iId = id;
        sale.m_iBuyType = (id - 1) % 3 + 1;
        sale.m_iProductType = id;
        sale.m_iProductTypeValue1 = id == 4 ? 86400 : 0;
        sale.m_iProductTypeValue2 = 1;
        sale.m_strPrice = id == 3 ? "2147483647" : "50";
        shop.m_lMarketSaleDataList.push_back(sale);
    }
    PlayerManager::GetInst().SetRuby(-2147483647);
    CollectionRewardManager& book = CollectionRewardManager::Instance();
    auto thema = std::make_shared<CollectionRewardManager::ThemaData>();
    thema->id = 1;
    for (const std::int32_t named : {1, 2}) {
        auto citizen = std::make_shared<CollectionRewardManager::CharacterData>();
        citizen->id = 1;
        citizen->characterId = named;
        book.list_Character.push_back(citizen);
        thema->list_Character.push_back(citizen);
    }
    book.list_ThemaData.push_back(thema);
    for (const std::int64_t srl : {101, 106, 20101}) InventoryManager::GetInst().AddItems(srl, 3);
}

void CheckBonusEvents(const platform::JsonList& list) {
    BonusEventManager* events = BonusEventManager::Instance();
    events->list_EventItem.clear();
    events->ParseEvent(list);
    const auto& listed = events->list_EventItem;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        bool first = true;
        for (std::size_t j = 0; j < i; ++j) first = first && listed[j].eventType != listed[i].eventType;
        if (!first) continue;
        for (const std::int32_t amount : {0, 1, 101, -7, 2147483647}) {
            const std::int32_t got = events->CalcEventApplyValue(listed[i].eventType, amount);
            const double want = std::ceil(listed[i].value * static_cast<float>(amount));
            if (!std::isnan(want) && want > -2147483648.0 && want < 2147483647.0 && got != static_cast<std::int32_t>(want))
                fuzz::Fail("a multiplied amount is not the rounded product", std::to_string(got));
        }
    }
    events->UpdateEventCheck();
}

void CheckCollectionEvents(const TovikJson::JsonObjectCollection& answer, const platform::JsonList& list) {
    CollectionEventManager& events = CollectionEventManager::Instance();
    // The clock may pass a second (and a cycle of one second) while the parsers run.
    const std::int64_t before = SubUtill::GetServerTime();
    events.ParseEvent(list);
    events.ParseEventCount_Json(list);
    const std::int64_t after = SubUtill::GetServerTime();
    for (const auto& event : events.list_EventItem) {
        const auto cycleAt = [&](std::int64_t now) { return static_cast<std::int32_t>((now - event.startTime) / event.endTime); };
        if (event.IsCyclic() && event.isPlayEvent && (event.eventCycle < cycleAt(before) || event.eventCycle > cycleAt(after)))
            fuzz::Fail("a settled cyclic event is not in the current cycle", std::to_string(event.srl));
        (void)CollectionEventManager::CheckEventCycleRemain(event);
    }
    const std::int32_t open = events.RemainEventCount();
    if (open < 0 || open > static_cast<std::int32_t>(events.list_EventItem.size())) fuzz::Fail("open events out of range", std::to_string(open));
    const platform::JsonMap ret = TovikJson::JsonRead::MapOf(answer);
    for (const std::int32_t srl : {0, 1, 2})
        events.ParseCollectionReward(srl, TovikJson::JsonRead::Int(ret, "eventCounter").value_or(0),
                                     TovikJson::JsonRead::Int(ret, "eventCycle").value_or(0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    const auto input = fuzz::ReadAnswerInput(data, size);
    if (!input) return 0;
    const auto& [answer, object, request, list] = *input;

    BuildWorld();
    CheckBonusEvents(list);

    StorageManager& mail = StorageManager::GetInst();
    mail.ParseGetStorageData(*answer);
    for (const auto& post : mail.m_lStorageDataList) (void)post.SendUserNameMarkup();
    if (!mail.m_lStorageDataList.empty()) mail.DeletePost(mail.m_lStorageDataList.front().m_iId);
    (void)mail.RemovesRequest();
    mail.ParseRewardStorageData(*answer, request);
    mail.ParseDeleteStorageData();

    MarketManager& shop = MarketManager::GetInst();
    shop.ParseOnceMarketData(*answer);
    for (std::int32_t id = 0; id <= 5; ++id) shop.ParseMarketBuy(*answer, id);
    shop.ParseMarketRePayment(*answer);
    for (const auto& sale : shop.m_lMarketSaleDataList) {
        (void)MarketManager::IsOffered(sale, SubUtill::GetServerTime());
        (void)MarketManager::RenewRemain(sale, SubUtill::GetServerTime());
    }

    CheckCollectionEvents(*answer, list);
    CollectionRewardManager& book = CollectionRewardManager::Instance();
    book.ParseEvent(list);
    const std::size_t listed = book.list_ServerData.size();
    book.ParseEventOne(request);
    if (book.list_ServerData.size() > listed + 1) fuzz::Fail("a claim added more than one record", std::to_string(listed));
    (void)book.CanRewardThema(*book.list_ThemaData.front());
    return 0;
}
