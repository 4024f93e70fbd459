// LobbyScene_CharacterUnit: the floating label over the figure (a random event's gain, a level-up).
#include "engine/core/Ease.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/render/TextMesh.h"
#include "lobby/LobbyScene_CharacterUnit.h"

namespace {

// Text and outline colours are kept at full alpha; the fade derives its colours from them through
// WithAlpha.
constexpr engine::ColorF kLabelText{1, 0.92f, 0, 1};
constexpr engine::ColorF kLabelOutline{0.15f, 0.15f, 0, 1};
constexpr float kLabelOutlineWidth = 0.02f;

// Works on its own copy of the colour, so the constants keep their alpha for the next label.
engine::ColorF WithAlpha(engine::ColorF color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void LobbyScene_CharacterUnit::ShowRisingLabel(const std::string& text) {
    engine::TextMesh* label = m_pTextMesh.Get();
    if (!label) return;
    label->SetText(text);
    // Also restores full alpha, which an earlier fade has left at 0.
    label->SetColor(kLabelText);
    // A width already set on the label wins; the fallback applies only when it is 0.
    label->SetOutline(label->Outline() > 0 ? label->Outline() : kLabelOutlineWidth, kLabelOutline);
    engine::GameObject* object = label->Owner();
    engine::Transform* at = engine::Transform::Of(object);
    at->SetLocalPosition({0, 1.1f, 0});
    at->SetLocalScale(engine::Vector3{1.2f, 1.2f, 1});
    object->SetActive(true);
    // The callbacks run later, when the label may be gone, so they hold a weak reference and test
    // it.
    engine::WeakRef<engine::TextMesh> ref(label);
    // Ends a rise still running from an earlier call, which would otherwise pull at the same y.
    engine::Tweens::Kill(at);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::MoveLocalY(at, 1.5f, kLabelRise))
        .Append(engine::Tweens::FromTo<float>(1.0f, 0.0f, kLabelFade,
                                              [ref](float alpha) {
                                                  if (engine::TextMesh* t = ref.Get()) {
                                                      t->SetColor(WithAlpha(kLabelText, alpha));
                                                      t->SetOutline(t->Outline(), WithAlpha(kLabelOutline, alpha));
                                                  }
                                              })
                    .SetEase(engine::Ease::Linear))
        .AppendCallback([ref] {
            if (engine::TextMesh* t = ref.Get()) t->Owner()->SetActive(false);
        })
        .SetLink(object);
}
