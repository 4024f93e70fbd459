#pragma once
// The run's placing of a stage's objects and of the explorer (PlayScene_Controller::Population,
// added to the run's "SceneController" by ExploreModule): the driver's own fill of a stage from its
// stage row (PlayScene_ControllerPopulation.cpp). A stage whose row the tables lack is left empty.
#include <cstdint>

#include "engine/core/Component.h"
#include "explore/PlayScene_Controller.h"

class PlaySceneStagePopulation : public engine::Cloneable<PlaySceneStagePopulation>, public PlayScene_Controller::Population {
public:
    using Stage = PlayScene_Controller::Stage;

    void RandomSituateBuff(Stage& stage) override;
    void RandomSituateItemBox(Stage& stage) override;
    void RandomSituateBuffBox(Stage& stage) override;
    void RandomSituateAdBox(Stage& stage) override;
    void RandomSituateMonster(Stage& stage) override;
    void RandomSituateCharacter(Stage& stage) override;
    void RandomSituateBossMonster(Stage& stage, std::int32_t bossId) override;
    void RandomSituateMyCharacter(PlayScene_Controller& run, Stage& stage) override;
};
