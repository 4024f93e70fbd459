#pragma once
// The play paths that a stored account answers ("play/..."), each with its rule: the account's own
// (country code, mission progress), the floors' (ShelterAnswers), the run's (RunAnswers), the items'
// and the shop's (ItemShopAnswers), and the missions', tutorial's, random event's and gate's
// (MissionEventAnswers). LocalPlay::InstallStored registers them; the fuzz target runs them.
#include <string>
#include <vector>

#include "stubserver/ShelterAnswers.h"

namespace stubserver {

class StoredRules {
public:
    struct Path {
        std::string key;  // "play/" and the request path
        ShelterAnswers::Rule rule;
    };
    // Every path, in the order they are registered.
    static const std::vector<Path>& All();
};

}  // namespace stubserver
