/*
 * Redraws one map icon whenever the panel updates: it ends a running pulse, stores the map, sets
 * the sprite, starts a new pulse if due and refills the stars through the panel.
 */
#include "explore/select/LobbyScene_MapSelectContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiSprite.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"

namespace {
constexpr float kPulseScale = 1.15f;
constexpr float kPulseTime = 0.5f;
constexpr float kStarScale = 0.5f;
}  // namespace

void LobbyScene_MapSelectContent::InitContent(const std::shared_ptr<MapManager::MapData>& data,
                                              const LobbyScene_MapSelectPanel& panel) {
    engine::Transform* transform = engine::Transform::Of(Owner());
    // The scale goes back to 1 here, or an icon stopped in mid-pulse would stay enlarged, up to
    // 1.15.
    if (m_pSeq.IsActive()) {
        transform->SetLocalScale({1, 1, 1});
        m_pSeq.Kill();
    }
    m_pMapData = data;
    Owner()->SetActive(data != nullptr);
    if (!data) return;
    if (auto* sprite = Owner()->GetComponent<engine::UiSprite>()) {
        sprite->SetSpriteName(std::string(LobbyScene_MapSelectPanel::MapIconSprite(*data)));
    }
    // Repeats without end, half a second up and half a second down, and is linked to the icon's
    // object.
    if (data->m_isLock && LobbyScene_MapSelectPanel::IconPulses(*data)) {
        m_pSeq = engine::Tweens::ScaleTo(transform, kPulseScale, kPulseTime)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetLink(Owner());
    }
    if (engine::GameObject* stars = Owner()->FindChild("StarGrid")) {
        panel.AddStars(*stars, LobbyScene_MapSelectPanel::StarSlotCount(data->m_aChallengeRecordData.size()),
                       data->m_iNowStar, kStarScale);
        // Laid out after AddStars, which fills the grid but does not arrange it.
        if (auto* grid = stars->GetComponent<engine::UiGrid>()) grid->Reposition();
    }
}
