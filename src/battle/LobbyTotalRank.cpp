/*
 * Carries a leaderboard load from the game services to the server and back. LoadBoard keeps the
 * caller's callback in m_pending on the scene part and sends the request; the routes set up by
 * Register turn the reply into a list through ReadScores, and Answer passes it to the callback.
 * The part holds a single callback, so a new load first ends the one before it. A failed, dropped
 * or malformed reply still reaches the callback, as an invalid list.
 */
#include "battle/LobbyTotalRank.h"

#include <utility>
#include <vector>

#include "battle/LobbyScene_TotalRankPanel.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "items/HubPanelUnder.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "platform/JsonList.h"
#include "platform/Services.h"
#include "shell/AnswerRoutes.h"
#include "shell/WebServer.h"

namespace {

using GS = platform::GameServices;
using TovikJson::JsonRead;

// Rank, user and value are required, and ranks count from 1, so a row with rank 0 is refused.
// Missing metadata just becomes an empty text. The score is written only after the checks, so a
// refused row leaves it as it was.
bool ReadScore(const platform::JsonValue& value, GS::Score& score) {
    if (!value.IsMap()) return false;
    const platform::JsonMap row = value.AsMap();
    const auto rank = JsonRead::Int(row, "rank");
    const auto user = JsonRead::Text(row, "userId");
    const auto points = JsonRead::Int64(row, "value");
    if (!rank || *rank < 1 || !user || !points) return false;
    score = {*rank, *user, *points, JsonRead::Text(row, "metadata").value_or("")};
    return true;
}

}  // namespace

void LobbyTotalRank::Register() {
    LobbyScene_TotalRankPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the leaderboards", &Build);
    AnswerRoutes::Add(
        kPath, nullptr,
        AnswerRoutes::OnScene<LobbyTotalRank>([](LobbyTotalRank& part, AnswerRoutes::Request& r) {
            std::vector<GS::Profile> profiles;
            const GS::ScoreList list = ReadScores(JsonRead::MapOf(AnswerRoutes::Ret(r)), profiles);
            if (!list.valid) engine::Log::Warning(std::string(kPath) + ": a malformed answer");
            part.Answer(list, profiles);
        }),
        AnswerRoutes::OnSceneFail<LobbyTotalRank>(
            [](LobbyTotalRank& part, AnswerRoutes::Request&, std::int32_t) { part.Answer({}, {}); }));
}

// Without the controller object nothing is added, bound or mounted. The component has to exist for
// loads to work, because LoadBoard looks it up in the scene on each call.
void LobbyTotalRank::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    driver->AddComponent<LobbyTotalRank>();
    // Bound here rather than at registration, so that the services are built from the config of the run.
    platform::Services::Games().SetBoardSource(&LobbyTotalRank::LoadBoard);
    PanelParts::Mount("TotalRankPanel", LobbyScene_TotalRankPanel::kTemplate);
}

LobbyScene_TotalRankPanel* LobbyTotalRank::Panel() {
    return HubPanelUnder<LobbyScene_TotalRankPanel>(&LobbyScene_Controller::m_pTotalRankPanel);
}

// One bad score row voids the whole list, including rows already read, while a bad profile is
// merely skipped. Profiles are read last, so the caller's vector is untouched when the list comes
// back invalid.
GS::ScoreList LobbyTotalRank::ReadScores(const platform::JsonMap& ret, std::vector<GS::Profile>& profiles) {
    GS::ScoreList list;
    const auto scores = JsonRead::List(ret, "scores");
    if (!scores) return list;
    for (const platform::JsonValue& value : *scores) {
        GS::Score score;
        if (!ReadScore(value, score)) return {};
        list.scores.push_back(std::move(score));
    }
    // A missing or null "myScore" is a normal answer and leaves hasOwnScore unset; one that is
    // present but unreadable voids the list.
    if (const platform::JsonValue* mine = JsonRead::Find(ret, "myScore"); mine && !mine->IsNull()) {
        if (!ReadScore(*mine, list.ownScore)) return {};
        list.hasOwnScore = true;
    }
    if (const auto found = JsonRead::List(ret, "profiles")) {
        for (const platform::JsonValue& value : *found) {
            if (!value.IsMap()) continue;
            const auto id = JsonRead::Text(value.AsMap(), "id");
            const auto name = JsonRead::Text(value.AsMap(), "name");
            if (id && name) profiles.push_back({*id, *name});
        }
    }
    // Set only once everything has been read. An empty "scores" list gets here too and counts as a
    // valid, empty board.
    list.valid = true;
    return list;
}

// Static, as it is bound as the board source without an instance. With no part in the scene, or a
// board number of 0, the callback is answered before this returns. A null own score leaves "score"
// and "metadata" out of the request.
void LobbyTotalRank::LoadBoard(const std::string& leaderBoardId, int count, const GS::Score* own, GS::BoardAnswer done) {
    LobbyTotalRank* part = SceneController::Find<LobbyTotalRank>();
    const int board = LobbyScene_TotalRankPanel::BoardOf(leaderBoardId);
    if (!part || board == 0) return done({}, {});
    if (part->m_pending) part->Answer({}, {});  // an older load ends unanswered
    part->m_pending = std::move(done);
    platform::JsonMap body;
    body.Set("board", board);
    body.Set("count", count);
    if (own) {
        body.Set("score", own->value);
        body.Set("metadata", own->metadata);
    }
    // The reply may come after the scene and its part are gone, so the lambda holds a weak
    // reference instead of the raw pointer.
    engine::WeakRef<LobbyTotalRank> self(part);
    WebServer::Instance()->StartWebRequest(kPath, std::move(body), false, WebServer::Type::Play, [self](bool) {
        // A request dropped by the retry dialog's cancel, or answered without a handler here.
        if (LobbyTotalRank* p = self.Get(); p && p->m_pending) p->Answer({}, {});
    });
}

// The callback is taken out and the member cleared before the call, so a callback that starts
// another load finds the slot free and its own callback is not wiped afterwards. A second Answer
// for the same load finds nothing and does nothing.
void LobbyTotalRank::Answer(const GS::ScoreList& list, const std::vector<GS::Profile>& profiles) {
    GS::BoardAnswer done = std::move(m_pending);
    m_pending = nullptr;
    if (done) done(list, profiles);
}

void LobbyTotalRank::OpenPanel(Id, const Args& args) {
    if (LobbyScene_TotalRankPanel* panel = Panel())
        panel->OpenPanel(LobbyScene_TotalRankPanel::BoardId(static_cast<int>(args.id)));
}

void LobbyTotalRank::ClosePanel(Id) {
    if (LobbyScene_TotalRankPanel* panel = Panel()) panel->ClosePanel();
}
