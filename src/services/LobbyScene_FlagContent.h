#pragma once
// One entry of the nation flag grid: its flag (the sprite named by its nation code) and the marker
// child "Sprite" of the player's choice; a tap sends "user/updateCountryCode" with its code.
#include <cstdint>

#include "engine/core/Component.h"

class LobbyScene_FlagContent : public engine::Cloneable<LobbyScene_FlagContent> {
public:
    static void RegisterLayout();

    void Init(std::int32_t nationCode);
    void OnClick();
    // The choice marker shown or hidden.
    void Mark(bool chosen);

    std::int32_t m_iId = 0;

protected:
    void Awake() override;
};
