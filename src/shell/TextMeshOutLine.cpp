/*
 * Keeps the parts of an outlined text in step: Init hands the wording of the object's own label to
 * its children, and the setters hand colours to the label, its outline and the child copies.
 * Labels are looked up anew on each call and not kept, so a child added later is reached by the
 * next call.
 */
#include "shell/TextMeshOutLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTemplates.h"

namespace {

engine::UiLabel* LabelOf(const engine::GameObject* object) { return object->GetComponent<engine::UiLabel>(); }

}  // namespace

void TextMeshOutLine::RegisterTemplateType() {
    engine::UiTemplates::Register("TextMeshOutLine", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* outline = object.AddComponent<TextMeshOutLine>();
        // The stored colour is the fallback for a layout without the field. This fills the fields
        // only; a label takes a colour when a setter runs.
        outline->m_pTextColor = f.Color("textColor", outline->m_pTextColor);
        outline->m_pOutTextColor = f.Color("outTextColor", outline->m_pOutTextColor);
    });
}

void TextMeshOutLine::Init() {
    const engine::UiLabel* own = LabelOf(Owner());
    if (!own) return;
    for (const engine::GameObject* child : Owner()->Children()) {
        if (engine::UiLabel* copy = LabelOf(child)) copy->SetText(own->Text());
    }
}

void TextMeshOutLine::SetTextColor(engine::ColorF color) {
    m_pTextColor = color;
    if (engine::UiLabel* own = LabelOf(Owner())) own->SetColor(color);
}

void TextMeshOutLine::SetOutLineColor(engine::ColorF color) {
    m_pOutTextColor = color;
    // Hands the label's present outline back to it, so that only the colour changes.
    if (engine::UiLabel* own = LabelOf(Owner())) own->SetOutline(own->Outline(), color);
    for (const engine::GameObject* child : Owner()->Children()) {
        if (engine::UiLabel* copy = LabelOf(child)) copy->SetColor(color);
    }
}
