#pragma once
// One row of the guide list: the button "Btn" with the guide's title in its "Label"; a tap opens
// the guide.
#include "engine/core/Component.h"
#include "model/GuideManager.h"

class LobbyScene_GuideListContent : public engine::Cloneable<LobbyScene_GuideListContent> {
public:
    static void RegisterLayout();

    void Init(const GuideManager::GuideData& data);
    // Hides the list (the dimmer stays) and opens the row's guide, back to the list on closing.
    void OpenGuide();

    GuideManager::GuideData m_pGuideData;

protected:
    void Awake() override;
};
