#pragma once
// One icon of the invasion's timing bar (a component on each copy of the icon template, under the
// in-game panel): its kind (1 attack, 2 evasion, 3 awaken, 4 stun) and the driver's list of icons,
// which it leaves, destroying its object, in the first frame after it is flagged to go.
#include <cstdint>
#include <memory>

#include "battle/InvasionScene_Controller.h"
#include "engine/core/Component.h"

class InvasionScene_Buff : public engine::Cloneable<InvasionScene_Buff> {
public:
    using BuffList = InvasionScene_Controller::BuffList;

    // The layout component type "InvasionScene_Buff".
    static void RegisterTemplateType();

    std::int32_t m_iId = 0;
    std::weak_ptr<BuffList> m_lBuffIconList;
    bool m_isDestory = false;

    // Stores both and shows the kind's icon on the object's own sprite (a kind outside 1 to 4
    // keeps the template's).
    void Init(std::int32_t kind, const std::shared_ptr<BuffList>& list);
    void DestoryBuff() { m_isDestory = true; }
    bool GetIsDestroy() const { return m_isDestory; }
    std::int32_t GetId() const { return m_iId; }

protected:
    void Update() override;
};
