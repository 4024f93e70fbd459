#pragma once
// One theme row of the expedition list: the theme's name and picture, whether it takes
// expeditions and what its expedition is doing ("State/Lock", "State/Explore" with its "Lock" and
// "Label", "State/Die"), and the button "InfoBtn" (with "Label") that leads on.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "model/MapManager.h"

class LobbyScene_AutoExploreListContent : public engine::Cloneable<LobbyScene_AutoExploreListContent> {
public:
    // What a row shows for its theme; empty texts and sprites are left as in the template.
    struct Look {
        bool lock = false, explore = false, exploreLock = false, die = false;
        std::string exploreSprite{}, exploreLabelKey{}, buttonSprite{}, buttonLabelKey{};
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(bool cleared, std::int32_t characterSrl, std::int32_t state);
    // The button's way on.
    enum class Action { Condition, Check, Picker };
    static Action ActionOf(bool cleared, std::int32_t characterSrl);

    void Init(const std::shared_ptr<MapManager::ThemaData>& thema);
    void AutoExploreBtn();
    const std::shared_ptr<MapManager::ThemaData>& Thema() const { return m_pThemaData; }

private:
    std::shared_ptr<MapManager::ThemaData> m_pThemaData;
};
