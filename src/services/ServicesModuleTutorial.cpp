// What the tutorial adds to the scenes it runs in: the page panels' layout type and the skip button
// of each scene's "TutorialPanel", bound to the scene driver's skip.
#include <string>

#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiButton.h"
#include "explore/PlayScene_Controller.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/TutorialManager.h"
#include "services/ServicesModule.h"
#include "services/Tutorial_PagePanel.h"

namespace {

template <class Driver>
void BindSkip(std::string_view scene) {
    SceneParts::Register(scene, "the tutorial's skip button", [scene] {
        const std::string path = std::string(TutorialManager::kPanelName) + "/" + std::string(TutorialManager::kSkipButton);
        engine::GameObject* skip = engine::GameObject::Find(path);
        auto* button = skip ? skip->GetComponent<engine::UiButton>() : nullptr;
        if (!button) {
            engine::Log::Warning("the scene " + std::string(scene) + " has no \"" + path + "\"");
            return;
        }
        button->SetOnClick([] {
            if (Driver* driver = SceneController::Find<Driver>()) driver->TutorialSkip();
        });
    });
}

}  // namespace

void ServicesModule::RegisterTutorial() {
    Tutorial_PagePanel::RegisterLayout();
    BindSkip<LobbyScene_Controller>(LobbyScene_Controller::kSceneName);
    BindSkip<PlayScene_Controller>(PlayScene_Controller::kSceneName);
}
