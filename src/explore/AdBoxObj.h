#pragma once
// The run's ad box: its row and the buff pack drawn from the row's m_aAddBuffPackSetRate. Each
// touch of the explorer's "Character_Target" freezes the run (time scale 0), stops the explorer
// and offers the pack for a rewarded ad ("OPEN_AD_BOX" with the pack's "BUFF_PACK_" name, dialog
// state AdBox); the ad's reward closes the box (CloseBox), Cancel or a failed ad leaves it.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"
#include "model/MapManager.h"

class AdBoxObj : public engine::Cloneable<AdBoxObj>, public engine::PhysicsListener {
public:
    static constexpr std::string_view kOfferText = "OPEN_AD_BOX";

    void Init(const MapManager::InGameAdBoxData& row);
    // The colliders off (its own and the child "Collider"'s circle), the figure faded out in
    // 0.5 s, then the box deactivated.
    void CloseBox();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    const MapManager::InGameAdBoxData* m_pAdBoxData = nullptr;
    std::int32_t m_iBuffPackId = 0;
};
