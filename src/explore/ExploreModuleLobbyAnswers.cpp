// ExploreModule::RegisterLobbyAnswers: the parsers of the lobby's expedition paths and their
// handlers (LobbyExploreAnswers).
#include "explore/ExploreModule.h"
#include "explore/LobbyExploreAnswers.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "shell/AnswerRoutes.h"


namespace {

using Request = AnswerRoutes::Request;

// The answer's own content, as opposed to r.m_dData, the data kept with the request; the parsers
// below take one of the two or both.
const TovikJson::JsonObjectCollection& Ret(const Request& r) { return AnswerRoutes::Ret(r); }
MapManager& Maps() { return MapManager::GetInst(); }

}  // namespace

// Parsers are set path by path, while the scene handlers come from the macro at the end. A new
// path therefore needs both, unless it has nothing to parse.
void ExploreModule::RegisterLobbyAnswers() {
    // Uses the plural ParseAutoExploresUpdateData, while "reExplore" and "return" use the singular
    // one; the names differ by one letter.
    AnswerRoutes::SetParser("autoExplore/check", [](Request& r) { Maps().ParseAutoExploresUpdateData(Ret(r)); });
    AnswerRoutes::SetParser("autoExplore/end", [](Request& r) { Maps().ParseAutoExploreEndData(r.m_dData); });
    // Shares its parser with "autoExplore/end", so a change to that parser affects both ways of
    // finishing.
    AnswerRoutes::SetParser("autoExplore/fastReturn", [](Request& r) { Maps().ParseAutoExploreEndData(r.m_dData); });
    AnswerRoutes::SetParser("autoExplore/giveup", [](Request& r) { Maps().ParseAutoExploreGiveupData(r.m_dData); });
    AnswerRoutes::SetParser("autoExplore/reExplore", [](Request& r) { Maps().ParseAutoExploreUpdateData(Ret(r)); });
    // A revived expedition is parsed like a newly started one, from the answer together with the
    // request's data.
    AnswerRoutes::SetParser("autoExplore/resurrection",
                            [](Request& r) { Maps().ParseAutoExploreStartData(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("autoExplore/return", [](Request& r) { Maps().ParseAutoExploreUpdateData(Ret(r)); });
    AnswerRoutes::SetParser("autoExplore/start", [](Request& r) { Maps().ParseAutoExploreStartData(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("character/reportExplore", [](Request& r) {
        CharacterManager::GetInst().ParseReportExploreData(Ret(r), r.m_dData);
    });
    AnswerRoutes::SetParser("explore/start",
                            [](Request& r) { CharacterManager::GetInst().ParseExploreStart(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("explore/unlockMap", [](Request& r) { Maps().ParseUnlockMapData(r.m_dData); });
    // The run's scene loads behind the loading panel.
    AnswerRoutes::SetFlags("explore/start", AnswerRoutes::kKeepsLoadingPanel);
    using Group = LobbyExploreAnswers;
    // The macro applies DH_ANSWER_ROUTE to its list of answers; the Group alias above names the
    // class of their handlers, so it has to stand before this line.
    DH_LOBBY_EXPLORE_ANSWERS(DH_ANSWER_ROUTE)
}
