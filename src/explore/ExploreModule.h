#pragma once
// What the exploration run registers at start: the answers of the run's requests, handled by the
// run scene's request component (PlaySceneAnswers).
class ExploreModule {
public:
    static void Register();
};
