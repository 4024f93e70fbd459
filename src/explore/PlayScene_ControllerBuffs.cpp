/*
 * Builds the rows of the HUD's buff grid and passes on the news that the pollution drain changed.
 * A row is instantiated under the grid and bound to its buff in one call, but laid out only by a
 * separate reposition, so several rows can be added before one layout pass.
 */
#include <vector>

#include "data/ResourcesManager.h"
#include "data/Seam.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTemplates.h"
#include "explore/DebuffIcon.h"
#include "explore/PlayScene_BuffListContent.h"
#include "explore/PlayScene_Controller.h"

namespace {

constexpr float kRowScale = 0.8f;

}  // namespace

void PlayScene_Controller::RegisterBuffParts() {
    engine::UiTemplates::Register(PlayScene_BuffListContent::kType, [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<PlayScene_BuffListContent>();
    });
    engine::UiTemplates::Register(UnitBase::kDebuffIcon, [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<DebuffIcon>();
    });
}

engine::GameObject* PlayScene_Controller::AddBuffRow(const std::shared_ptr<Buff>& buff) {
    engine::UiGrid* grid = m_pBuffGrid.Get();
    // Loaded at first use and then kept; after a failed load the next call tries again.
    if (!m_pBuffContent) m_pBuffContent = ResourcesManager::GetInst().GetUIResources(PlayScene_BuffListContent::kTemplate);
    if (!grid || !m_pBuffContent) return nullptr;
    engine::GameObject* row = engine::GameObject::Instantiate(m_pBuffContent->Root(), grid->Owner());
    engine::Transform::Of(row)->SetLocalScale(engine::Vector3{kRowScale, kRowScale, 1});
    auto* content = row->GetComponent<PlayScene_BuffListContent>();
    // A template without the component still gives a working row.
    if (!content) content = row->AddComponent<PlayScene_BuffListContent>();
    content->Init(buff);
    return row;
}

void PlayScene_Controller::RepositionBuffGrid() {
    if (engine::UiGrid* grid = m_pBuffGrid.Get()) grid->Reposition();
}

void PlayScene_Controller::PollutionDrainChanged() {
    // With no handler set, the call is reported as unbound.
    if (m_fnPollutionDrainChanged)
        m_fnPollutionDrainChanged();
    else
        Seam::Unbound("m_fnPollutionDrainChanged", "PollutionDrainChanged");
}
