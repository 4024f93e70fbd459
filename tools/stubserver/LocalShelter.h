#pragma once
// The floor and work-slot answers of a local play session ("play/shelterFloor/..."): each answer
// file is the shape, and the request fills in what it names (the floor, the slot, the citizen, the
// recipe, the serials to level) with the current time as the task start. The stand-in remembers
// what the client would see change: each floor's level (from the login answer's "shelterFloors"),
// the mutants' cure counts (from its "characters") and the gold, which each production raises by
// kProductionGold (the stand-in charges nothing for upgrades and unlocks). The request body is
// outside input: a value of an unexpected type leaves the file's value; an upgrade of a floor it
// does not know is refused with kNoFloor.
#include <cstdint>
#include <string_view>

#include "stubserver/StubGameServer.h"

namespace stubserver {

class LocalShelter {
public:
    static constexpr int kNoFloor = 1;
    static constexpr std::int32_t kProductionGold = 450;
    static constexpr std::string_view kPaths[] = {
        "upgrade", "unlock", "entry", "exit", "procProduction", "procExpUp", "procExpUpAll",
        "procFactorySetItemRecipe", "procFactoryCreateItem", "procCure", "procCureOkAndExit"};

    // Puts the rules on the loaded scripts of those paths (a path without a file stays 404), with
    // the state read from the loaded "auth/login" answer.
    static void Install(StubGameServer& server);
};

}  // namespace stubserver
