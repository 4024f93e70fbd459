#include "explore/ExploreModule.h"

#include "data/json/JsonRead.h"
#include "explore/PlaySceneAnswers.h"
#include "model/CharacterManager.h"
#include "shell/AnswerRoutes.h"

namespace {

using Play = PlaySceneAnswers;
using Request = AnswerRoutes::Request;

bool IsDropout(const Request& r) { return TovikJson::JsonRead::MapOf(AnswerRoutes::Ret(r)).Contains("isDropout"); }

}  // namespace

void ExploreModule::Register() {
    // A dropped run's answer carries nothing to parse.
    AnswerRoutes::Add(
        "explore/exit",
        [](Request& r) {
            if (!IsDropout(r)) CharacterManager::GetInst().ParseExploreExit(AnswerRoutes::Ret(r), r.m_dData);
        },
        AnswerRoutes::OnScene<Play>([](Play& play, Request& r) { play.ExploreExitComplete(IsDropout(r)); }),
        AnswerRoutes::OnSceneFail(&Play::ExploreExitFail));
    AnswerRoutes::Add("explore/resurrection", nullptr, AnswerRoutes::OnScene(&Play::ExploreResurrectionComplete),
                      AnswerRoutes::OnSceneFail(&Play::ExploreResurrectionFail));
    // The run's handlers of paths the lobby registered first: tried when the lobby's are absent.
    AnswerRoutes::Add("lobby/buyMarketSale", nullptr, AnswerRoutes::OnScene<Play>([](Play& play, Request& r) {
                          play.MarketBuyComplete(TovikJson::JsonRead::Int(r.m_dData, "id").value_or(0),
                                                 r.m_dData.Contains("inAppPaidObj"));
                      }),
                      AnswerRoutes::OnSceneFail<Play>([](Play& play, Request& r, std::int32_t failType) {
                          play.MarketBuyFail(failType, r.m_dData);
                      }));
    AnswerRoutes::Add("user/updateTutorialProcType", nullptr, AnswerRoutes::OnScene(&Play::ClearTutorialComplete),
                      AnswerRoutes::OnSceneFail(&Play::ClearTutorialFail));
}
