#pragma once
// What the run's confirmations ask of the run driver; PlayScene_Controller on "SceneController"
// implements it.
#include <cstdint>

class PlaySceneHost {
public:
    virtual ~PlaySceneHost() = default;
    // The explorer's citizen serial and the id of the stage it is on.
    virtual std::int32_t ExplorerSerial() const = 0;
    virtual std::int32_t NowStageId() const = 0;
    // Empties what the run has gained: m_dGetItemList and m_lGetCharacterList.
    virtual void ClearRunGains() = 0;
    // Ends the run and reports it ("explore/exit"); its answer changes the scene.
    virtual void GoToLobbyScene() = 0;
    // After the delay, revives an explorer that holds a revival buff, else opens the result panel.
    virtual void GameOver(float delay) = 0;
    // The explorer moves at its move speed again (Character::SetNowSpeed with m_fMoveSpeed).
    virtual void RestoreExplorerSpeed() = 0;
};
