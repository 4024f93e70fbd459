#pragma once
// The floor and work-slot answers ("play/shelterFloor/...") of a stored account, computed from the
// bundle's tables: each changes the account in memory and returns the whole answer, or a refusal
// {"err":{"type":N}} that leaves the account as it was. The request body is outside input: a
// value of another type than the client sends is a refusal of type kUnknown.
//
// Refusal types: kUnknown (no such floor, slot, citizen or recipe of the account), kNotNow (the
// top level, a floor already open, a citizen of the wrong kind or in the wrong place, a step that
// is not due), kNoGold, kNoMaterial (an unlock condition or a recipe's items not met).
#include <cstdint>
#include <string_view>

#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class ShelterAnswers {
public:
    static constexpr int kUnknown = 1;
    static constexpr int kNotNow = 2;
    static constexpr int kNoGold = 3;
    static constexpr int kNoMaterial = 4;

    using Json = stored::Json;
    using Rule = Json (*)(StoredAccount&, const ShelterTables&, const Json& body, std::int64_t now);

    // The rule of a path after "play/shelterFloor/", or nullptr.
    static Rule RuleOf(std::string_view path);

    static Json Upgrade(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Unlock(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Entry(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Exit(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Production(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json ExpUp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json ExpUpAll(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json SetRecipe(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json CreateItem(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Cure(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json CureDone(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
};

}  // namespace stubserver
