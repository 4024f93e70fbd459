#pragma once
// What each folder's seam test asks of a scene the game's modules built: which of a list of seams
// have no binding there. A check names its seam and looks it up (by default the first T on
// "SceneController").
#include <functional>
#include <string>
#include <vector>

#include "data/SceneController.h"
#include "data/TypeName.h"

struct SeamCheck {
    std::string name;
    std::function<bool()> bound;
};

template <class T>
SeamCheck OnDriver() {
    return {std::string(TypeName<T>()), [] { return SceneController::Find<T>() != nullptr; }};
}

// The names of the checks that found no binding, in list order.
inline std::vector<std::string> UnboundSeams(const std::vector<SeamCheck>& checks) {
    std::vector<std::string> missing;
    for (const SeamCheck& check : checks)
        if (!check.bound()) missing.push_back(check.name);
    return missing;
}
