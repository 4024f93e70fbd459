/*
 * Keeps at most one reward reveal alive and manages the back panel around it. Opening replaces the
 * old copy, stores the new one, starts its slide and hands over to the panel's OpenPanel. Closing
 * is asked of the panel itself, while ReleasePanel clears the references and the black back. In
 * the lobby the driver holds a second reference to the copy, so both are set and cleared together.
 */
#include "items/RewardResultScene.h"

#include "data/Seam.h"
#include "data/TypeName.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "lobby/LobbyScene_Controller.h"

void RewardResultScene::OpenRewardResultPanel(PanelState state, BoxType box) {
    engine::GameObject* back = BackPanel();
    if (!back) {
        engine::Log::Warning("reward reveal: the scene has no RewardBackPanel");
        return;
    }
    // Removed at once, before the new copy is made, so two reveals never stand under the back
    // panel together.
    if (engine::GameObject* old = m_pRewardResultPanel.Get()) engine::GameObject::DestroyImmediate(old);
    engine::GameObject* copy = engine::UiTemplates::Instantiate(LobbyScene_RewardResultPanel::kTemplate, back);
    auto* panel = copy ? copy->GetComponent<LobbyScene_RewardResultPanel>() : nullptr;
    if (!panel) {
        engine::Log::Warning("reward reveal: the layout ui/RewardResultBack holds no reveal");
        // A copy without the reveal component is discarded before any reference to it is stored.
        if (copy) engine::GameObject::DestroyImmediate(copy);
        return;
    }
    m_pRewardResultPanel = copy;
    if (auto* driver = Owner()->GetComponent<LobbyScene_Controller>()) driver->m_pRewardResultPanel = copy;
    // Inactive while it is put at its start height. Only y is replaced, so x and z stay as the
    // layout has them.
    copy->SetActive(false);
    engine::Transform* t = engine::Transform::Of(copy);
    engine::Vector3 at = t->LocalPosition();
    at.y = kSlideFromY;
    t->SetLocalPosition(at);
    // Linked to the copy, so the slide ends with it if the reveal is destroyed within the 0.2 s.
    engine::Tweens::MoveLocalY(t, kSlideToY, kSlideTime).SetEase(engine::Ease::OutQuad).SetLink(copy);
    ShowBlackBack(true);
    panel->OpenPanel(state, box);
}

void RewardResultScene::CloseRewardResultPanel() {
    if (LobbyScene_RewardResultPanel* panel = Panel()) panel->ClosePanel();
}

bool RewardResultScene::IsRewardResultOpen() const { return Panel() != nullptr; }

void RewardResultScene::UpdateRewardResult() {
    if (LobbyScene_RewardResultPanel* panel = Panel()) panel->UpdateRewardResult();
}

RewardResultRoutes* RewardResultScene::Routes(std::string_view call) {
    // Reports the missing routes but still returns null, so a caller has to check the result.
    if (!m_pRoutes) Seam::Unbound(TypeName<RewardResultRoutes>(), call);
    return m_pRoutes;
}

LobbyScene_RewardResultPanel* RewardResultScene::Panel() const {
    const engine::GameObject* copy = m_pRewardResultPanel.Get();
    // A copy already marked for destruction counts as closed, so it gets no more updates or close
    // calls.
    return copy && !copy->IsDestroyPending() ? copy->GetComponent<LobbyScene_RewardResultPanel>() : nullptr;
}

// Only lets go of the copy; it does not destroy it.
void RewardResultScene::ReleasePanel() {
    ShowBlackBack(false);
    m_pRewardResultPanel = nullptr;
    if (auto* driver = Owner()->GetComponent<LobbyScene_Controller>()) driver->m_pRewardResultPanel = nullptr;
}

engine::GameObject* RewardResultScene::BackPanel() const {
    // With a lobby driver its reference is final, even when empty; the search by name is for
    // scenes without that driver.
    if (const auto* driver = Owner()->GetComponent<LobbyScene_Controller>()) return driver->m_pRewardBackPanel.Get();
    return engine::GameObject::Find(kBackPanel);
}

void RewardResultScene::ShowBlackBack(bool shown) const {
    const engine::GameObject* back = BackPanel();
    if (engine::GameObject* black = back ? back->FindChild(kBlackBack) : nullptr) black->SetActive(shown);
}
