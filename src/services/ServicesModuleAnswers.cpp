// ServicesModule::RegisterAnswers: the parsers of the mission and mailbox paths and their handlers
// (MissionAnswers, SidePanelAnswers), and of the account paths (AccountAnswers).
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/StorageManager.h"
#include "services/AccountAnswers.h"
#include "services/MissionAnswers.h"
#include "services/ServicesModule.h"
#include "services/SidePanelAnswers.h"
#include "shell/AnswerRoutes.h"


namespace {

using Request = AnswerRoutes::Request;

const TovikJson::JsonObjectCollection& Ret(const Request& r) { return AnswerRoutes::Ret(r); }

}  // namespace

// Gives each mission and mailbox path a parser, which puts the answer into a manager, and then
// routes the paths to their handlers through the macro lists. The path strings here must match
// those in the lists letter for letter.
void ServicesModule::RegisterAnswers() {
    AnswerRoutes::SetParser("mission/change",
                            [](Request& r) { MissionManager::GetInst().ParseMissionChangeData(r.m_dData); });
    AnswerRoutes::SetParser("mission/updates",
                            [](Request& r) { MissionManager::GetInst().ParseMissionUpdateData(r.m_dData, Ret(r)); });
    AnswerRoutes::SetParser("post/gets", [](Request& r) { StorageManager::GetInst().ParseGetStorageData(Ret(r)); });
    // The parser is handed neither the answer nor the request, so StorageManager has to know from
    // its own state which posts to drop.
    AnswerRoutes::SetParser("post/removes", [](Request&) { StorageManager::GetInst().ParseDeleteStorageData(); });
    AnswerRoutes::SetParser("post/reward",
                            [](Request& r) { StorageManager::GetInst().ParseRewardStorageData(Ret(r), r.m_dData); });
    AnswerRoutes::SetFlags("post/reward", AnswerRoutes::kKeepsCurrencies);
    {
        using Group = MissionAnswers;
        // The inner block ends this Group before the name is declared again for SidePanelAnswers;
        // one scope could not hold both aliases.
        DH_MISSION_ANSWERS(DH_ANSWER_ROUTE)
    }
    using Group = SidePanelAnswers;
    DH_SIDE_PANEL_ANSWERS(DH_ANSWER_ROUTE)
    RegisterAccountAnswers();
}

void ServicesModule::RegisterAccountAnswers() {
    using TovikJson::JsonRead;
    // Without a userName in the answer only a warning is logged, and m_strTempNickName keeps the
    // value it had.
    AnswerRoutes::SetParser("user/getNameByChannel", [](Request& r) {
        if (const auto name = JsonRead::Text(JsonRead::MapOf(Ret(r)), "userName"))
            PlayerManager::GetInst().m_strTempNickName = *name;
        else
            engine::Log::Warning("user/getNameByChannel: the answer has no user name");
    });
    AnswerRoutes::SetParser("user/updateChannel",
                            [](Request& r) { PlayerManager::GetInst().ParseUpdateChannel(r.m_dData); });
    using Group = AccountAnswers;
    DH_ACCOUNT_ANSWERS(DH_ANSWER_ROUTE)
}
