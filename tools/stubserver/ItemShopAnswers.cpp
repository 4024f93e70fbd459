#include "stubserver/ItemShopAnswers.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>


namespace stubserver {
namespace {

using stored::Answer;
using stored::IntOf;
using stored::Json;
using stored::Refusal;
using stored::SerialOf;

constexpr std::int32_t kRewardGold = 1, kRewardRuby = 2, kRewardPrepareBuff = 3, kRewardPackage = 4, kRewardItem = 7,
                       kRewardEntity = 11, kRewardFuel = 12;
constexpr std::int32_t kEntityAdSkip = 4;  // an Entity reward of ad-skip items
constexpr std::int64_t kExpUnit = 10000;  // an item serial: experience x 10000 + item id
constexpr const char* kWorn[] = {"itemSuitId", "itemMaskId", "itemBotId"};

std::optional<std::int64_t> SerialAt(const Json& body, std::string_view key) {
    const auto it = body.find(key);
    return it == body.end() ? std::nullopt : SerialOf(*it);
}

// The pairs [serial, count] under key, counts added by serial; nullopt when the list or a pair is
// not one, a count is outside 1..kMaxCount or the list is empty.
std::optional<std::map<std::int64_t, std::int64_t>> PairsOf(const Json& body, std::string_view key,
                                                            std::optional<std::int32_t> onlyCount = std::nullopt) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_array() || it->empty()) return std::nullopt;
    std::map<std::int64_t, std::int64_t> pairs;
    for (const Json& pair : *it) {
        if (!pair.is_array() || pair.size() != 2) return std::nullopt;
        const auto serial = SerialOf(pair[0]);
        const auto count = stored::ToInt32(pair[1]);
        if (!serial || !count || *count < 1 || *count > ItemShopAnswers::kMaxCount) return std::nullopt;
        if (onlyCount && *count != *onlyCount) return std::nullopt;
        pairs[*serial] += *count;
    }
    return pairs;
}

// The citizen under "characterSrl" when the key is there: 0 without it, nullopt for a value or a
// citizen that is not one.
std::optional<std::int32_t> CarrierOf(const StoredAccount& account, const Json& body) {
    if (!body.contains("characterSrl")) return 0;
    const auto srl = IntOf(body, "characterSrl");
    if (!srl || *srl == 0 || !account.citizens.contains(*srl)) return std::nullopt;
    return srl;
}

bool Holds(const StoredAccount& account, const std::map<std::int64_t, std::int64_t>& pairs, std::int32_t carrier) {
    for (const auto& [serial, count] : pairs)
        if (account.ItemCount(serial, carrier) < count) return false;
    return true;
}

// A bundle handed in for its grade rows' value of each piece (fuel or sell gold): held by the
// inventory or the carrier, each with a grade row and for sale (what may be sold may be burnt).
Json HandIn(StoredAccount& account, const ShelterTables& tables, const Json& body, bool sale) {
    const auto pairs = PairsOf(body, "items");
    const auto carrier = CarrierOf(account, body);
    if (!pairs || !carrier) return Refusal(ItemShopAnswers::kUnknown);
    std::int64_t value = 0;
    for (const auto& [serial, count] : *pairs) {
        const ShelterTables::ItemGrade* grade = tables.GradeOf(serial);
        if (!grade) return Refusal(ItemShopAnswers::kUnknown);
        if (!tables.ItemOf(serial)->isSell) return Refusal(ItemShopAnswers::kNotNow);
        value += count * (sale ? grade->sellGold : grade->fuel);
    }
    if (!Holds(account, *pairs, *carrier)) return Refusal(ItemShopAnswers::kNotNow);
    for (const auto& [serial, count] : *pairs) account.AddItem(serial, -static_cast<std::int32_t>(count), *carrier);
    (sale ? account.gold : account.fuel) += value;
    return Answer(Json::object(), ItemShopAnswers::Currencies(account));
}

// Where an upgrade's target is: worn by the body's citizen (under one of kWorn) or in the inventory.
struct Target {
    std::int64_t serial = 0;
    Json* wearer = nullptr;
    const char* slot = nullptr;
    const ShelterTables::Item* row = nullptr;
};

// The body's "upgradeItem" (with its item and grade rows) where it is; a refusal type when it is not
// there or no equipment.
std::optional<Target> TargetOf(StoredAccount& account, const ShelterTables& tables, const Json& body, int* refusal) {
    *refusal = ItemShopAnswers::kUnknown;
    const auto serial = SerialAt(body, "upgradeItem");
    const auto carrier = CarrierOf(account, body);
    if (!serial || !carrier) return std::nullopt;
    Target t{*serial, nullptr, nullptr, tables.ItemOf(*serial)};
    if (!t.row || !tables.GradeOf(*serial)) return std::nullopt;
    *refusal = ItemShopAnswers::kNotNow;
    if (t.row->type < 2 || t.row->type > 4) return std::nullopt;
    if (*carrier != 0) {
        Json& citizen = account.citizens.at(*carrier);
        for (const char* slot : kWorn)
            if (stored::Field(citizen, slot) == *serial) t.wearer = &citizen, t.slot = slot;
        if (!t.wearer) return std::nullopt;
    } else if (account.ItemCount(*serial) < 1) {
        return std::nullopt;
    }
    return t;
}

// The target becomes newSerial where it is; the answer's "changeUpgradeItemId" and, for a worn one,
// "updateCharacter".
Json Replace(StoredAccount& account, const Target& t, std::int64_t newSerial) {
    Json ret{{"changeUpgradeItemId", newSerial}};
    if (t.wearer) {
        (*t.wearer)[t.slot] = newSerial;
        ret["updateCharacter"] = {{"srl", (*t.wearer)["srl"]}, {"rp", (*t.wearer)["rp"]}};
    } else {
        account.AddItem(t.serial, -1);
        account.AddItem(newSerial, 1);
    }
    return ret;
}

}  // namespace

Json ItemShopAnswers::Currencies(const StoredAccount& account) {
    return Json{{"gold", account.gold}, {"ruby", account.ruby}, {"fuel", account.fuel}};
}

void ItemShopAnswers::Grant(StoredAccount& account, const ShelterTables& tables, const ShelterTables::Reward& reward,
                            Json& rewards) {
    switch (reward.type) {
        case kRewardGold: account.gold += reward.ref; break;
        case kRewardRuby: account.ruby += reward.ref; break;
        case kRewardFuel: account.fuel += reward.ref; break;
        case kRewardPrepareBuff:
            if (reward.ref > 0) account.prepareBuffs[reward.refId] += reward.ref;
            break;
        case kRewardEntity:
            if (reward.refId == kEntityAdSkip && reward.ref > 0) account.skipAdCount += reward.ref;
            break;
        case kRewardItem:
            if (reward.refId > 0 && reward.ref > 0) account.AddItem(reward.refId, reward.ref);
            break;
        case kRewardPackage: {
            const auto package = tables.packages.find(reward.refId);
            if (package != tables.packages.end())
                for (const ShelterTables::Reward& inner : package->second)
                    if (inner.type != kRewardPackage) Grant(account, tables, inner, rewards);
            return;
        }
        default: break;
    }
    rewards.push_back({{"type", reward.type}, {"refId", reward.refId}, {"ref", std::to_string(reward.ref)}});
}

// One piece of an inventory item breaks into the count and item of its heaviest rows.
Json ItemShopAnswers::Decompose(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto serial = SerialAt(body, "id");
    const ShelterTables::Item* row = serial ? tables.ItemOf(*serial) : nullptr;
    if (!row) return Refusal(kUnknown);
    if (account.ItemCount(*serial) < 1 || row->decomposeItem <= 0) return Refusal(kNotNow);
    account.AddItem(*serial, -1);
    Json picks = Json::array();
    for (std::int32_t i = 0; i < row->decomposeCount; ++i) {
        account.AddItem(row->decomposeItem, 1);
        picks.push_back(row->decomposeItem);
    }
    return Answer({{"pickItemIds", picks}});
}

Json ItemShopAnswers::Fuels(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    return HandIn(account, tables, body, false);
}

Json ItemShopAnswers::Sells(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    return HandIn(account, tables, body, true);
}

// Each material gives its grade row's materialExpWeight x S(its level) in experience and costs its
// goldWeight x S(its level) in gold. The target stops at the top of its tier of ten (the levels
// past it wait for a grade-up). The materials leave the inventory.
Json ItemShopAnswers::LevelUp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    int refusal = kUnknown;
    const auto materials = PairsOf(body, "materialItems", 1);
    if (!materials) return Refusal(kUnknown);
    const std::optional<Target> target = TargetOf(account, tables, body, &refusal);
    if (!target) return Refusal(refusal);
    std::int64_t gain = 0, price = 0;
    for (const auto& [serial, count] : *materials) {
        const ShelterTables::ItemGrade* grade = tables.GradeOf(serial);
        const ShelterTables::Item* row = tables.ItemOf(serial);
        if (!grade || !row) return Refusal(kUnknown);
        const std::int32_t level = tables.LevelOf(serial);
        gain += count * ShelterTables::Curve(grade->materialExpWeight, *row, level);
        price += count * ShelterTables::Curve(grade->goldWeight, *row, level);
    }
    std::map<std::int64_t, std::int64_t> needed = *materials;
    if (!target->wearer) ++needed[target->serial];
    if (!Holds(account, needed, 0)) return Refusal(kNotNow);
    const std::int32_t level = tables.LevelOf(target->serial);
    if (level % 10 == 0 || level >= tables.itemLevelMax) return Refusal(kNotNow);  // a grade-up's turn
    if (account.gold < price) return Refusal(kShort);
    account.gold -= price;
    for (const auto& [serial, count] : *materials) account.AddItem(serial, -static_cast<std::int32_t>(count));
    // The tier's top: the least experience of level (level + 10 - level % 10).
    const std::int32_t cap = level + 10 - level % 10;
    const std::int64_t capExp = ShelterTables::Curve(tables.GradeOf(target->serial)->expWeight, *target->row, cap - 1);
    const std::int64_t exp = std::min(target->serial / kExpUnit + gain, capExp);
    const Json ret = Replace(account, *target, exp * kExpUnit + target->serial % kExpUnit);
    return Answer(ret, Currencies(account));
}

namespace {

std::function<int()> g_gradeUpDraw;

int GradeUpDraw() {
    if (g_gradeUpDraw) return g_gradeUpDraw();
    static std::mt19937 source{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 100)(source);
}

}  // namespace

void ItemShopAnswers::SetGradeUpDraw(std::function<int()> draw) { g_gradeUpDraw = std::move(draw); }

// At the top of a tier of ten (not the last level) the target takes the kits and gold of its grade
// material row at its level, and moves into the next tier (the first experience of the next level)
// when a draw of 1 to 100 is within the row's upgradePer; a failed grade-up keeps the target as it
// was and consumes the kits and gold all the same.
Json ItemShopAnswers::GradeUp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    int refusal = kUnknown;
    const std::optional<Target> target = TargetOf(account, tables, body, &refusal);
    if (!target) return Refusal(refusal);
    const std::int32_t level = tables.LevelOf(target->serial);
    const auto material = tables.gradeMaterials.find({target->row->gradesMaterialId, level});
    if (level % 10 != 0 || level >= tables.itemLevelMax || material == tables.gradeMaterials.end()) return Refusal(kNotNow);
    std::map<std::int64_t, std::int64_t> kits;
    for (const auto& [item, count] : material->second.kits) kits[item] += count;
    if (!Holds(account, kits, 0)) return Refusal(kNoKits);
    if (account.gold < material->second.needGold) return Refusal(kShort);
    account.gold -= material->second.needGold;
    for (const auto& [item, count] : kits) account.AddItem(item, -static_cast<std::int32_t>(count));
    const bool success = GradeUpDraw() <= material->second.upgradePer;
    Json ret{{"changeUpgradeItemId", 0}};
    if (success) {
        const std::int64_t exp = ShelterTables::Curve(tables.GradeOf(target->serial)->expWeight, *target->row, level);
        ret = Replace(account, *target, exp * kExpUnit + target->serial % kExpUnit);
    } else if (target->wearer) {
        ret["updateCharacter"] = {{"srl", (*target->wearer)["srl"]}, {"rp", (*target->wearer)["rp"]}};
    }
    ret["upgradeSuccess"] = success ? 1 : 0;
    return Answer(ret, Currencies(account));
}

// The next inventory level for the present level's ruby price; type 1 at the top level.
Json ItemShopAnswers::InventoryUp(StoredAccount& account, const ShelterTables& tables, const Json&, std::int64_t) {
    const auto price = tables.inventoryUpgradeRuby.find(account.inventoryLevel);
    if (price == tables.inventoryUpgradeRuby.end() || !tables.inventoryUpgradeRuby.contains(account.inventoryLevel + 1))
        return Refusal(kUnknown);
    if (account.ruby < price->second) return Refusal(kShort);
    account.ruby -= price->second;
    ++account.inventoryLevel;
    Json onUser = Currencies(account);
    onUser["inventoryLevel"] = account.inventoryLevel;
    return Answer(Json::object(), onUser);
}

}  // namespace stubserver
