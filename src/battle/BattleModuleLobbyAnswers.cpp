// BattleModule::RegisterLobbyAnswers: the parsers of the lobby's battle paths and their handlers
// (LobbyBattleAnswers).
#include "battle/BattleModule.h"
#include "battle/LobbyBattleAnswers.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/InfinityShelterManager.h"
#include "model/InvasionManager.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "model/RewardManager.h"
#include "shell/AnswerRoutes.h"


namespace {

using Request = AnswerRoutes::Request;

// Shortens the access to the answer's payload for the parsers below. It returns a reference into
// the request's data, so the result must not be kept beyond the request.
const TovikJson::JsonObjectCollection& Ret(const Request& r) { return AnswerRoutes::Ret(r); }

}  // namespace

// Binds each path to the model manager that stores its answer, and then adds the handlers from the
// list macro. The parsers touch no scene object, so they work whichever scene is current.
void BattleModule::RegisterLobbyAnswers() {
    using TovikJson::JsonRead;
    AnswerRoutes::SetParser("monsterDefence/exit", [](Request& r) {
        // Without "clearRewards" the parser ends early, so the stored stage stays as it was even
        // if the answer carries one.
        const platform::JsonMap ret = JsonRead::MapOf(Ret(r));
        // A run without a clear brings no rewards: what an earlier reveal left is not this run's.
        if (!ret.Contains("clearRewards")) return RewardManager::GetInst().m_lParseRewardDataList.clear();
        RewardManager::GetInst().ParseRewardData(Ret(r), "clearRewards");
        // A missing stage is logged and the old value kept, rather than writing a zero over the
        // player's progress. The rewards parsed just before stay valid.
        if (const auto stage = JsonRead::Int(ret, "stageId"))
            PlayerManager::GetInst().m_MonsterDefenceStage = *stage;
        else
            engine::Log::Warning("monsterDefence/exit: the answer has no stage");
    });
    AnswerRoutes::SetParser("pvp/getWeeklyRank", [](Request& r) { PvPManager::GetInst().ParsePvPRankData(Ret(r)); });
    AnswerRoutes::SetParser("infinityExplore/getHighFloorPlayer",
                            [](Request& r) { InfinityShelterManager::Instance()->ParseClearCharacterData(Ret(r)); });
    AnswerRoutes::SetParser("infinityExplore/getInfinityRank",
                            [](Request& r) { InfinityShelterManager::Instance()->ParseData(Ret(r)); });
    // The request parameter is unnamed because the manager's start step takes nothing from the
    // answer.
    AnswerRoutes::SetParser("occupation/captureStart",
                            [](Request&) { InvasionManager::GetInst().ParseOccupationStartData(); });
    // Both paths get the same flag here, apart from their parsers. A path that needs it too can be
    // added to this list.
    for (const char* path : {"pvp/getWeeklyRank", "monsterDefence/exit"})
        AnswerRoutes::SetFlags(path, AnswerRoutes::kKeepsCurrencies);
    using Group = LobbyBattleAnswers;
    DH_LOBBY_BATTLE_ANSWERS(DH_ANSWER_ROUTE)
}
