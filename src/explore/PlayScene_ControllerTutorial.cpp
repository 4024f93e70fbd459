// The run's side of the tutorial: its skip button.
#include "explore/PlayScene_Controller.h"
#include "explore/PlayScene_WebRequest.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"

void PlayScene_Controller::TutorialSkip() {
    if (PlayerManager::GetInst().m_isClearTutorial) {
        TutorialManager::Instance()->SkipTutorial();
        return;
    }
    PlayScene_WebRequest::ClearTutorial();
}
