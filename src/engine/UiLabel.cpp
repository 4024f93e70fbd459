/*
 * Measures a label's text and draws it scaled into a rectangle. The setters here mark the stored
 * size stale, and GetSize measures again only when it is next asked. Draw compares the rectangle's
 * height with that size to scale font and outline, then draws plain text in one call and markup
 * run by run.
 */
#include "engine/UiLabel.h"

#include <algorithm>

#include "engine/UiMarkup.h"
#include "engine/UiRoot.h"

namespace engine {

void UiLabel::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_measured = false;
}

// Escaping depends on the mode at the time of the call; SetMarkup does not convert text already
// stored.
void UiLabel::SetPlainText(std::string_view text) { SetText(m_markup ? UiMarkup::Escape(text) : std::string(text)); }

void UiLabel::SetFontSize(float size) {
    m_fontSize = std::clamp(size, 1.0f, 512.0f);
    m_measured = false;
}

void UiLabel::SetOutline(float width, ColorF color) {
    m_outline = std::clamp(width, 0.0f, 64.0f);
    m_outlineColor = color;
    m_measured = false;
}

void UiLabel::SetMarkup(bool markup) {
    m_markup = markup;
    m_measured = false;
}

TextStyle UiLabel::Style() const {
    TextStyle style;
    style.size = m_fontSize;
    style.color = GetColor().WithAlpha(1).ToColor();
    style.outline = m_outline;
    style.outlineColor = m_outlineColor.ToColor();
    return style;
}

float UiLabel::MeasureWidth(std::string_view text) const {
    const std::string shown = m_markup ? UiMarkup::Strip(text) : std::string(text);
    return UiRoot::MeasureText(shown, Style()).w;
}

Vector2 UiLabel::GetSize() const {
    const Renderer* now = UiRoot::GetRenderer();
    // A size measured with one renderer is not reused with another, even when the text and style
    // are unchanged.
    if (!m_measured || m_measuredWith != now) {
        const std::string shown = m_markup ? UiMarkup::Strip(m_text) : m_text;
        const Size s = UiRoot::MeasureText(shown, Style());
        m_size = {s.w, s.h};
        m_measured = true;
        m_measuredWith = now;
    }
    return m_size;
}

void UiLabel::Draw(Renderer& renderer, const Rect& screen, float alpha) {
    if (m_text.empty()) return;
    TextStyle style = Style();
    const Vector2 pivot = PivotFactors(Pivot());
    const ColorF tint = GetColor().WithAlpha(1);  // its alpha is in alpha already
    const auto colorOf = [&](ColorF c) {
        return ColorF{c.r, c.g, c.b, c.a * alpha}.ToColor();
    };
    style.outlineColor = ColorF{m_outlineColor.r, m_outlineColor.g, m_outlineColor.b, m_outlineColor.a * alpha}.ToColor();
    // A label measured 40 high and drawn into a height of 80 gets scale 2, so font size 20 becomes
    // 40. An unmeasurable height of 0 keeps scale 1 and avoids the division.
    const float scale = GetSize().y > 0 ? screen.h / GetSize().y : 1;
    style.size = m_fontSize * scale;
    style.outline = m_outline * scale;

    if (!m_markup) {
        style.color = colorOf(tint);
        style.align = pivot.x == 0 ? TextAlign::Left : pivot.x == 1 ? TextAlign::Right : TextAlign::Center;
        const float x = screen.x + screen.w * pivot.x;
        renderer.DrawText(m_text, x, screen.y, style);
        return;
    }
    // Lines are drawn one by one, each run of one colour after the other.
    const auto lines = UiMarkup::Parse(m_text, tint);
    const float oneLine = renderer.MeasureText("A", style).h;
    // The difference of the two heights is the step from line to line: 44 for two lines and 20 for
    // one give 24.
    const float lineSkip = renderer.MeasureText("A\nA", style).h - oneLine;
    float y = screen.y;
    style.align = TextAlign::Left;
    for (const auto& line : lines) {
        std::string whole;
        for (const auto& run : line) whole += run.text;
        const float width = renderer.MeasureText(whole, style).w;
        // The pivot shares out the spare width: 200 wide, a line of 120 and pivot 0.5 indent it by
        // 40.
        float x = screen.x + (screen.w - width) * pivot.x;
        for (const auto& run : line) {
            style.color = colorOf(run.color);
            renderer.DrawText(run.text, x, y, style);
            // Two outline widths come off each advance: a run measured 50 wide with outline 2 puts
            // the next one 46 further on.
            x += renderer.MeasureText(run.text, style).w - 2 * style.outline;
        }
        y += lineSkip;
    }
}

}  // namespace engine
