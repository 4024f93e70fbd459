#pragma once
// The page panel of a tutorial step (the component on the root of "UI/TutorialBack_" + id): its
// pages are the children of "Pages", read in order; "PrevStepBtn" goes back a page and
// "NextStepBtn" forward; "ContentNum" counts "2 / 3". Passing the last page ends the step
// (TutorialManager::NextStep) and removes the panel: hidden at once, destroyed at the end of the
// frame.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "model/TutorialManager.h"

class Tutorial_PagePanel : public engine::Cloneable<Tutorial_PagePanel, TutorialManager::PagePanel> {
public:
    // Lets layouts name "Tutorial_PagePanel".
    static void RegisterLayout();

    // Every page hidden, then the first one shown.
    void OpenPanel() override;
    void NextContent();
    void UpdateContent();
    // One page back; nothing on the first.
    void PrevContent();

    int NowContent() const { return m_iNowContent; }
    int PageCount() const { return static_cast<int>(m_lTutorialPageList.size()); }

    engine::WeakRef<engine::UiLabel> m_pContentNum;
    std::vector<engine::WeakRef<engine::GameObject>> m_lTutorialPageList;
    int m_iNowContent = -1;

protected:
    void Awake() override;

private:
    void ShowPage(int index, bool shown) const;
    engine::WeakRef<engine::GameObject> m_pPrevStepBtn;
};
