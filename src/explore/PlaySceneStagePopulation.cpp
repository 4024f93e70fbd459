/*
 * Hands each request to place something on a stage to the PlayScene_Controller found in the scene.
 * Most calls go through WithRow, which looks up the driver and the stage's row by m_iId and does
 * nothing when either is missing. The boss and explorer calls need no row and go straight to the
 * driver.
 */
#include "explore/PlaySceneStagePopulation.h"

#include "data/SceneController.h"
#include "model/StageManager.h"

namespace {

using Stage = PlayScene_Controller::Stage;
using Row = StageManager::StageData;

// The driver's step with the stage's row, when both are there.
template <class Step>
void WithRow(Stage& stage, Step step) {
    // Both are looked up anew on each call, so no pointer to them is kept between fills.
    PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
    const Row* row = StageManager::GetInst().GetStageById(stage.m_iId);
    if (run && row) step(*run, *row);
}

PlayScene_Controller* Run() { return SceneController::Find<PlayScene_Controller>(); }

}  // namespace

void PlaySceneStagePopulation::RandomSituateBuff(Stage& stage) {
    WithRow(stage, [&](PlayScene_Controller& run, const Row& row) { run.RandomSituateBuff(stage, row); });
}

void PlaySceneStagePopulation::RandomSituateItemBox(Stage& stage) {
    WithRow(stage, [&](PlayScene_Controller& run, const Row& row) { run.RandomSituateItemBox(stage, row); });
}

void PlaySceneStagePopulation::RandomSituateBuffBox(Stage& stage) {
    WithRow(stage, [&](PlayScene_Controller& run, const Row& row) { run.RandomSituateBuffBox(stage, row); });
}

void PlaySceneStagePopulation::RandomSituateAdBox(Stage& stage) {
    // The row is not passed on, yet a stage without one still gets no ad box.
    WithRow(stage, [&](PlayScene_Controller& run, const Row&) { run.RandomSituateAdBox(stage); });
}

void PlaySceneStagePopulation::RandomSituateMonster(Stage& stage) {
    WithRow(stage, [&](PlayScene_Controller& run, const Row& row) { run.RandomSituateMonster(stage, row); });
}

void PlaySceneStagePopulation::RandomSituateCharacter(Stage& stage) {
    WithRow(stage, [&](PlayScene_Controller& run, const Row& row) { run.RandomSituateCharacter(stage, row); });
}

void PlaySceneStagePopulation::RandomSituateBossMonster(Stage& stage, std::int32_t bossId) {
    // The boss is given by its id, so only the driver has to exist.
    if (PlayScene_Controller* run = Run()) run->RandomSituateBossMonster(stage, bossId);
}

void PlaySceneStagePopulation::RandomSituateMyCharacter(PlayScene_Controller& run, Stage& stage) {
    run.RandomSituateMyCharacter(stage);
}
