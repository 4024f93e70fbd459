#pragma once
// What the invasion scene's request component (InvasionScene_WebRequest, on "SceneController")
// does with the answer of "occupation/captureEnd"; BattleModule routes it there, and nothing is
// called while it is absent.
#include <cstdint>

class InvasionSceneAnswers {
public:
    virtual ~InvasionSceneAnswers() = default;
    virtual void InvasionEndComplete() = 0;
    virtual void InvasionEndFail(std::int32_t failType) = 0;
};
