// The floating texts over the run's units: refusals of the limited kinds, the four rising slots,
// the rise and the fade.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "explore/PlayScene_Controller.h"
#include "explore/ShowUpText.h"

namespace {

constexpr float kRiseLength = 0.5f;
constexpr std::array<float, 4> kSlotAngle{-60, -20, 20, 60};

bool Limited(PlayScene_Controller::ShowUpMessageType type) {
    return type == PlayScene_Controller::ShowUpMessageType::ItemMax ||
           type == PlayScene_Controller::ShowUpMessageType::LockDoor;
}

}  // namespace

bool PlayScene_Controller::ShowUpMessageCheck(ShowUpMessageType type) const {
    if (!Limited(type)) return true;
    return std::none_of(m_lShowUpMessages.begin(), m_lShowUpMessages.end(),
                        [type](const ShowUpMessage& m) { return m.m_eType == type; });
}

int PlayScene_Controller::NextShowUpSlot(int last) {
    std::array<int, 4> slots{};
    int n = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot != last) slots[static_cast<std::size_t>(n++)] = slot;
    }
    return slots[static_cast<std::size_t>(engine::Random::Range(0, n))];
}

engine::Vector2 PlayScene_Controller::ShowUpOffset(int slot) {
    const float degrees = kSlotAngle[static_cast<std::size_t>(std::clamp(slot, 1, 4) - 1)];
    const float radians = degrees / UnitBase::kRadToDeg;
    // The up vector (0, 1) turned counter-clockwise by the angle.
    return {-std::sin(radians) * kRiseLength, std::cos(radians) * kRiseLength};
}

void PlayScene_Controller::ShowUpStringEffect(engine::Transform* parent, engine::Vector3 localPosition,
                                              engine::Vector3 localScale, const ShowUpMessage& message,
                                              engine::ColorF textColor, engine::ColorF outlineColor) {
    if (!ShowUpMessageCheck(message.m_eType)) return;
    m_lShowUpMessages.push_back(message);
    // Kept by the driver, not the text: a text that goes with its unit still leaves the list.
    ShowUpText::Show(parent, localPosition, localScale, message.m_strMessage, textColor, outlineColor, [this, message] {
        const auto it = std::find_if(m_lShowUpMessages.begin(), m_lShowUpMessages.end(), [&](const ShowUpMessage& m) {
            return m.m_eType == message.m_eType && m.m_strMessage == message.m_strMessage;
        });
        if (it != m_lShowUpMessages.end()) m_lShowUpMessages.erase(it);
    }, Owner());
}
