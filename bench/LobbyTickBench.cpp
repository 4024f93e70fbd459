// The lobby's tick, not drawn, as it grows with its figures: LobbyTick_Ratios enters the lobby of
// a new guest of the sample (the program's loop from the login, against the stand-in server), then
// in each iteration fills the shelter up to 200 citizens and to 800 (copies of its free citizen,
// strolling on its floors), enters the lobby again with each list and, once the figures are out and
// walking, times a turn of ticks. x800 is the tick with 800 figures over the tick with 200 (linear:
// 4); tick_us_per_figure the share of a figure in the tick with 800.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LobbyRun.h"
#include "Turns.h"
#include "engine/core/SceneManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFew = 200, kMany = 800;

// The player's citizens cut or grown to count (the copies are free citizens at home, each with a
// serial of its own), and the lobby entered again with them; false when it did not load.
bool EnterWith(std::size_t count) {
    PlayerManager& player = PlayerManager::GetInst();
    auto& list = player.m_lCharacterList;
    std::shared_ptr<CharacterManager::CharacterOwn> model;
    for (const auto& c : list) {
        if (c && c->m_pData && !c->m_isBattleEnb && c->m_iExploreWaitType == 0 &&
            !RoomManager::GetInst().GetIsCharacterFloorData(c->m_iId))
            model = c;
    }
    if (!model) return false;
    static std::int32_t nextId = 900000;
    while (list.size() > count) list.pop_back();
    while (list.size() < count) {
        auto copy = std::make_shared<CharacterManager::CharacterOwn>(*model);
        copy->m_iId = nextId++;
        list.push_back(copy);
    }
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView, RoomManager::GetInst().m_lRoomFloorData,
                                                list, nullptr, player.m_iGateHP);
    for (int i = 0; i < 600 && !engine::SceneManager::PendingName().empty(); ++i) LobbyRun::Tick();
    for (int i = 0; i < 240; ++i) LobbyRun::Tick();  // faded in, the figures out and walking
    return engine::SceneManager::CurrentName() == "LobbyScene";
}

void LobbyTick_Ratios(benchmark::State& state) {
    InTheLobby(state, "dh_lobbytick", [&](LobbyRun& run) {
        enum { kTickFew, kTickMany };
        Turns turns(2, 20);
        const auto tick = [&] {
            run.renderer.BeginFrame(false);
            LobbyRun::Tick();
            LobbyRun::Draw(run.renderer);
            run.renderer.EndFrame();
        };
        for (auto _ : state) {
            if (!EnterWith(kFew)) {
                state.SkipWithError("the lobby with 200 citizens did not load");
                break;
            }
            double seconds = turns.Run(kTickFew, tick);
            if (!EnterWith(kMany)) {
                state.SkipWithError("the lobby with 800 citizens did not load");
                break;
            }
            seconds += turns.Run(kTickMany, tick);
            state.SetIterationTime(seconds);
        }
        if (!turns.Empty()) {
            const double few = turns.Median(kTickFew), many = turns.Median(kTickMany);
            state.counters["tick200_ms"] = few * 1e3;
            state.counters["tick800_ms"] = many * 1e3;
            state.counters["x800"] = many / few;
            state.counters["tick_us_per_figure"] = many * 1e6 / kMany;
        }
    });
}
BENCHMARK(LobbyTick_Ratios)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
