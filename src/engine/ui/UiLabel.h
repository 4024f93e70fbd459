#pragma once
// A text widget. Its size is the measured size of its text as shown (markup left out), placed by
// its pivot; the pivot's horizontal part also aligns its lines (left, centre, right). With markup
// on (the default), "[RRGGBB]...[-]" colours parts of the text (see UiMarkup); put text from
// outside through SetPlainText so it shows as it is. With a wrap width, lines longer than it are
// broken at spaces (a word longer than the whole width between its characters).
#include <string>
#include <string_view>

#include "engine/core/ColorF.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiWidget.h"

namespace engine {

class UiLabel final : public Cloneable<UiLabel, UiWidget> {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // Shows text exactly as given: its markup is escaped.
    void SetPlainText(std::string_view text);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    // Outline width in pixels (0: none) and its colour.
    float Outline() const { return m_outline; }
    ColorF OutlineColor() const { return m_outlineColor; }
    void SetOutline(float width, ColorF color = ColorF::Black());
    bool Markup() const { return m_markup; }
    void SetMarkup(bool markup);
    // The widest a line may be, in local units (0, the default: lines are never broken).
    float WrapWidth() const { return m_wrapWidth; }
    void SetWrapWidth(float width);

    // The measured size of the text.
    Vector2 GetSize() const override;
    // How wide text would be in this label's style (its markup left out when markup is on);
    // callers trim names to a limit with it.
    float MeasureWidth(std::string_view text) const;
    // The style the text is drawn with (colour without alpha applied).
    TextStyle Style() const;

    void Draw(Renderer& renderer, const Rect& screen, float alpha) override;

private:
    // The text as drawn: m_text, or with the line breaks of wrapping put in.
    const std::string& Shown() const;

    std::string m_text;
    float m_fontSize = 32;
    float m_outline = 0;
    ColorF m_outlineColor = ColorF::Black();
    bool m_markup = true;
    float m_wrapWidth = 0;
    // Cached measure of m_text, and its wrapped form.
    mutable std::string m_wrapped;
    mutable bool m_measured = false;
    mutable Vector2 m_size;
    mutable const Renderer* m_measuredWith = nullptr;
};

}  // namespace engine
