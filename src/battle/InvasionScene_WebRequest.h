#pragma once
// The invasion scene's request component (on its "SceneController", beside the scene driver): the
// end of the battle for the chosen occupation area and what its answer does. The parser
// (InvasionManager::ParseOccupationEndData) has applied the answer before the handlers run.
#include <cstdint>
#include <vector>

#include "battle/InvasionSceneAnswers.h"
#include "engine/core/Component.h"

class InvasionScene_WebRequest : public engine::Cloneable<InvasionScene_WebRequest>, public InvasionSceneAnswers {
public:
    // "occupation/captureEnd" {"isClear", and only after a lost battle "penaltySrls": the citizens
    // drawn for the penalty, possibly none}, with the loading panel.
    static void InvasionEnd(bool isClear, const std::vector<std::int32_t>& paneltySrls);

    // Back to the lobby, whose popup queue shows the rewards.
    void InvasionEndComplete() override;
    // The scene's OK dialog: "occupation/captureEnd", a line break and the error type.
    void InvasionEndFail(std::int32_t failType) override;
};
