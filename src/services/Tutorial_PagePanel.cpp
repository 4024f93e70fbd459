/*
 * Leads the player through the pages of one tutorial step, a single page shown at a time. Awake
 * collects the pages and wires the two buttons; OpenPanel then resets the position and enters the
 * first page through NextContent, so it has to run after Awake. The buttons move m_iNowContent,
 * and UpdateContent brings the page, the counter and the back button in line with it. Going
 * forward from the last page runs the tutorial's next step and removes the panel.
 */
#include "services/Tutorial_PagePanel.h"

#include <functional>
#include <string>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiTemplates.h"

void Tutorial_PagePanel::RegisterLayout() {
    engine::UiTemplates::Register("Tutorial_PagePanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<Tutorial_PagePanel>();
    });
}

void Tutorial_PagePanel::Awake() {
    const engine::GameObject* panel = Owner();
    m_lTutorialPageList.clear();
    if (const engine::GameObject* pages = panel->FindChild("Pages")) {
        // The order of the children is the page order, as the index into this list is the page
        // number.
        for (engine::GameObject* page : pages->Children()) m_lTutorialPageList.emplace_back(page);
    }
    if (engine::GameObject* counter = panel->FindChild("ContentNum")) m_pContentNum = counter->GetComponent<engine::UiLabel>();
    m_pPrevStepBtn = panel->FindChild("PrevStepBtn");
    const auto bind = [panel](std::string_view name, std::function<void()> action) {
        engine::GameObject* child = panel->FindChild(name);
        if (auto* button = child ? child->GetComponent<engine::UiButton>() : nullptr) button->SetOnClick(std::move(action));
    };
    // The buttons keep these handlers, so they hold a weak reference and do nothing once the
    // component is gone.
    const engine::WeakRef<Tutorial_PagePanel> self(this);
    bind("PrevStepBtn", [self] {
        if (Tutorial_PagePanel* p = self.Get()) p->PrevContent();
    });
    bind("NextStepBtn", [self] {
        if (Tutorial_PagePanel* p = self.Get()) p->NextContent();
    });
}

void Tutorial_PagePanel::ShowPage(int index, bool shown) const {
    if (index < 0 || index >= PageCount()) return;
    if (engine::GameObject* page = m_lTutorialPageList[static_cast<std::size_t>(index)].Get()) page->SetActive(shown);
}

void Tutorial_PagePanel::OpenPanel() {
    for (int i = 0; i < PageCount(); ++i) ShowPage(i, false);
    // NextContent raises this to 0 and shows the first page. With no pages, 0 is already past the
    // end, so the step finishes at once.
    m_iNowContent = -1;
    NextContent();
}

void Tutorial_PagePanel::NextContent() {
    if (m_iNowContent >= 0) ShowPage(m_iNowContent, false);
    ++m_iNowContent;
    if (m_iNowContent < PageCount()) return UpdateContent();
    // NextStep may lead to this panel's removal, so the owner is held weakly beforehand and no
    // member is touched after the call.
    const engine::WeakRef<engine::GameObject> owner(Owner());
    TutorialManager::Instance()->NextStep();
    // Hidden at once so that nothing more of it is pressed; the object goes at the frame's end, as
    // this may run inside its own button's click.
    if (engine::GameObject* panel = owner.Get()) {
        panel->SetActive(false);
        engine::GameObject::Destroy(panel);
    }
}

void Tutorial_PagePanel::UpdateContent() {
    if (engine::GameObject* prev = m_pPrevStepBtn.Get()) prev->SetActive(m_iNowContent != 0);
    // The index counts from 0 and the label from 1: index 1 of 3 pages reads "2 / 3".
    if (engine::UiLabel* counter = m_pContentNum.Get())
        counter->SetPlainText(std::to_string(m_iNowContent + 1) + " / " + std::to_string(PageCount()));
    ShowPage(m_iNowContent, true);
}

void Tutorial_PagePanel::PrevContent() {
    // Also covers -1, the value before the panel is opened.
    if (m_iNowContent <= 0) return;
    ShowPage(m_iNowContent, false);
    --m_iNowContent;
    UpdateContent();
}
