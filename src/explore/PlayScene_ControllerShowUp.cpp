// The floating texts over the run's units: refusals of the limited kinds, the four rising slots,
// the rise and the fade.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/render/TextMesh.h"
#include "explore/PlayScene_Controller.h"

namespace {

constexpr float kRise = 1;
constexpr float kFade = 0.5f;
constexpr float kRiseLength = 0.5f;
constexpr float kTargetDepth = 0.1f;
constexpr float kTextSize = 0.6f;
constexpr float kOutline = 0.05f;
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

    engine::GameObject* owner = parent ? parent->Owner() : nullptr;
    UnitBase* unit = owner ? owner->GetComponent<UnitBase>() : nullptr;
    const int slot = NextShowUpSlot(unit ? unit->m_iNowShowUpMessageIndex : 0);
    if (unit) unit->m_iNowShowUpMessageIndex = slot;

    engine::GameObject* object = engine::GameObject::Create("ShowUpText", owner);
    auto* text = object->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(kTextSize);
    text->SetText(message.m_strMessage);
    text->SetColor(textColor);
    text->SetOutline(kOutline, outlineColor);
    engine::Transform* at = engine::Transform::Of(object);
    at->SetLocalScale(localScale);
    at->SetLocalPosition({localPosition.x, localPosition.y, 0});
    if (owner) object->SetLayer(owner->Layer(), true);

    const engine::Vector2 offset = ShowUpOffset(slot);
    const engine::Vector3 target{localPosition.x + offset.x, localPosition.y + offset.y, kTargetDepth};
    const engine::WeakRef<engine::TextMesh> weak(text);
    // One alpha on both colours, their red, green and blue kept.
    const auto setAlpha = [weak, textColor, outlineColor](float alpha) {
        engine::TextMesh* mesh = weak.Get();
        if (!mesh) return;
        engine::ColorF c = textColor;
        c.a = alpha;
        mesh->SetColor(c);
        engine::ColorF o = outlineColor;
        o.a = alpha;
        mesh->SetOutline(mesh->Outline(), o);
    };
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::Tweens::FromTo<engine::Vector3>(at->LocalPosition(), target, kRise,
                                                     [weak](engine::Vector3 v) {
                                                         if (engine::TextMesh* mesh = weak.Get())
                                                             engine::Transform::Of(mesh->Owner())->SetLocalPosition(v);
                                                     })
                 .SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::FromTo<float>(1, 0, kFade, setAlpha).SetEase(engine::Ease::Linear))
        .AppendCallback([this, weak, message] {
            if (engine::TextMesh* mesh = weak.Get()) engine::GameObject::Destroy(mesh->Owner());
            const auto it = std::find_if(m_lShowUpMessages.begin(), m_lShowUpMessages.end(), [&](const ShowUpMessage& m) {
                return m.m_eType == message.m_eType && m.m_strMessage == message.m_strMessage;
            });
            if (it != m_lShowUpMessages.end()) m_lShowUpMessages.erase(it);
        });
    // Kept by the driver, not the text: a text that goes with its unit still leaves the list.
    s.SetLink(Owner());
}
