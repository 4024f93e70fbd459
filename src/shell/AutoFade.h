#pragma once
// Every change of scene goes through LoadLevel. For now the scene loads at the end of the frame
// without a fade; a scene that no builder knows is a warning.
#include <string>

class AutoFade {
public:
    static void LoadLevel(const std::string& scene);
};
