#pragma once
// The mission, tutorial, random-event and gate answers of a stored account ("mission/change",
// "mission/updates", "user/updateTutorialProcType", "lobby/rewardRandomEvent",
// "shelterFloor/repairGateHp"). Like ShelterAnswers, each returns the whole answer or a refusal that
// leaves the account as it was; every body value is outside input.
//
// Refusal types: kUnknown (a body value missing, of another type or out of range; no such mission
// or citizen; a mission to open that is live or of no row), kNotNow (a mission not done yet, a
// free change within a day of the last one, a citizen not at work in a gold room, no open gate),
// kShort (short of ruby for a paid change).
#include <cstdint>

#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class MissionEventAnswers {
public:
    static constexpr int kUnknown = 1;
    static constexpr int kNotNow = 2;
    static constexpr int kShort = 3;

    using Json = stored::Json;

    static Json MissionChange(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json MissionUpdates(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Tutorial(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json RandomEvent(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json RepairGate(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
};

}  // namespace stubserver
