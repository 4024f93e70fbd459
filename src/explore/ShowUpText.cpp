/*
 * Builds a text object for one message, then hands it to a tween sequence that moves, fades and
 * destroys it. The callbacks hold the mesh by weak reference, so if the text is destroyed early
 * the remaining steps leave it alone. The unit under parent remembers the last slot, which lets
 * successive texts fan out.
 */
#include "explore/ShowUpText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/core/WeakRef.h"
#include "engine/render/TextMesh.h"
#include "explore/PlayScene_Controller.h"
#include "explore/UnitBase.h"

namespace {

constexpr float kRise = 1;
constexpr float kFade = 0.5f;
constexpr float kTargetDepth = 0.1f;
constexpr float kTextSize = 0.6f;
constexpr float kOutline = 0.05f;

}  // namespace

void ShowUpText::Show(engine::Transform* parent, engine::Vector3 localPosition, engine::Vector3 localScale,
                                     const std::string& message, engine::ColorF textColor, engine::ColorF outlineColor,
                                     std::function<void()> done, engine::GameObject* link) {
    engine::GameObject* owner = parent ? parent->Owner() : nullptr;
    UnitBase* unit = owner ? owner->GetComponent<UnitBase>() : nullptr;
    // A parent without a UnitBase has nowhere to keep the slot, so each of its calls passes 0 as
    // the previous one.
    const int slot = PlayScene_Controller::NextShowUpSlot(unit ? unit->m_iNowShowUpMessageIndex : 0);
    if (unit) unit->m_iNowShowUpMessageIndex = slot;

    engine::GameObject* object = engine::GameObject::Create("ShowUpText", owner);
    auto* text = object->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(kTextSize);
    text->SetText(message);
    text->SetColor(textColor);
    text->SetOutline(kOutline, outlineColor);
    engine::Transform* at = engine::Transform::Of(object);
    at->SetLocalScale(localScale);
    at->SetLocalPosition({localPosition.x, localPosition.y, 0});
    if (owner) object->SetLayer(owner->Layer(), true);

    const engine::Vector2 offset = PlayScene_Controller::ShowUpOffset(slot);
    // The offset is added to the start point, and z goes from 0 to 0.1 along with the rise;
    // localPosition.z is not used.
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
        // The width is read back from the mesh, so the fade touches only the outline's colour.
        mesh->SetOutline(mesh->Outline(), o);
    };
    engine::Sequence s = engine::Tweens::Sequence();
    // Appended steps run one after another: the rise ends at 1 s, the fade at 1.5 s, and the
    // callback follows.
    s.Append(engine::Tweens::FromTo<engine::Vector3>(at->LocalPosition(), target, kRise,
                                                     [weak](engine::Vector3 v) {
                                                         if (engine::TextMesh* mesh = weak.Get())
                                                             engine::Transform::Of(mesh->Owner())->SetLocalPosition(v);
                                                     })
                 .SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::FromTo<float>(1, 0, kFade, setAlpha).SetEase(engine::Ease::Linear))
        .AppendCallback([weak, done = std::move(done)] {
            if (engine::TextMesh* mesh = weak.Get()) engine::GameObject::Destroy(mesh->Owner());
            // Outside the weak check, so done also runs when the text was already gone; an empty
            // done is skipped.
            if (done) done();
        });
    s.SetLink(link ? link : object);
}
