#pragma once
// The play paths that a stored account answers ("play/..."), each with its rule: the account's own
// (country code, mission progress), the floors' (ShelterAnswers), the run's (RunAnswers), the items'
// and the shop's (ItemShopAnswers), and the missions', tutorial's, random event's and gate's
// (MissionEventAnswers), the account links' (LinkAnswers), the battles' (BattleAnswers), the mail's
// (MailAnswers, with the store purchases kept as mail), the lobby's ads' (AdAnswers) and the
// leaderboards' (LeaderBoardAnswers).
// LocalPlay::InstallStored registers them; the fuzz target runs them.
#include <string>
#include <vector>

#include "stubserver/ShelterAnswers.h"
#include "stubserver/SqliteDb.h"

namespace stubserver {

class StoredRules {
public:
    // A rule that also reads or changes other accounts of the store; the account of the request
    // is saved by the caller, the others by the rule.
    using Linked = stored::Json (*)(SqliteDb& db, StoredAccount& account, const stored::Json& body);
    // A rule that also works on the store's rows beside the account (its mail, MailAnswers).
    using OnStore = stored::Json (*)(SqliteDb& db, StoredAccount& account, const ShelterTables& tables,
                                     const stored::Json& body, std::int64_t now);
    struct Path {
        std::string key;  // "play/" and the request path
        ShelterAnswers::Rule rule;  // on the account alone, or
        Linked linked = nullptr;
        OnStore onStore = nullptr;
        // A guess at a login id's password ({"id", "pw"}), which LocalPlay slows (GuessThrottle).
        bool guess = false;
        // The answer of the rule, whichever it is.
        stored::Json Apply(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const stored::Json& body,
                           std::int64_t now) const {
            if (onStore) return onStore(db, account, tables, body, now);
            return linked ? linked(db, account, body) : rule(account, tables, body, now);
        }
    };
    // Every path, in the order they are registered.
    static const std::vector<Path>& All();
};

}  // namespace stubserver
