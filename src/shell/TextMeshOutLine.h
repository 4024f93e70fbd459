#pragma once
// An outlined text: the object's own label with its engine outline, and the copies that the
// layout may add as child objects with labels of their own, offset a little. Init gives the
// copies the label's text; the outline colour goes to the label's outline and to the copies.
// Layouts place it beside a "Label" as
//     {"type": "TextMeshOutLine", "textColor": "FFFFFF", "outTextColor": "000000"}
#include "engine/core/ColorF.h"
#include "engine/core/Component.h"

class TextMeshOutLine : public engine::Cloneable<TextMeshOutLine> {
public:
    // Lets layouts name "TextMeshOutLine" (fields "textColor", "outTextColor").
    static void RegisterTemplateType();

    // Copies the label's text into the label of every child, in child order.
    void Init();
    // Stores the colour and gives it to the object's label.
    void SetTextColor(engine::ColorF color);
    // Stores the colour and gives it to the label's outline and to the label of every child.
    void SetOutLineColor(engine::ColorF color);
    engine::ColorF GetTextColor() const { return m_pTextColor; }
    engine::ColorF GetOutTextColor() const { return m_pOutTextColor; }

    engine::ColorF m_pTextColor = engine::ColorF::White();
    engine::ColorF m_pOutTextColor = engine::ColorF::Black();
};
