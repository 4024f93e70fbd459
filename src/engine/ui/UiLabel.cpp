#include "engine/ui/UiLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/ui/UiMarkup.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

using Measure = std::function<float(std::string_view)>;

std::size_t NextCodePoint(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Where one line of shown text breaks to fit max: [start, end) pieces; the space at a break is dropped.
std::vector<std::pair<std::size_t, std::size_t>> Breaks(std::string_view s, float max, const Measure& width) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        if (width(s.substr(pos)) <= max) {
            out.emplace_back(pos, s.size());
            break;
        }
        // The most whole words that fit.
        std::size_t best = std::string_view::npos;
        for (std::size_t from = pos + 1;;) {
            const std::size_t space = s.find(' ', from);
            if (space == std::string_view::npos || width(s.substr(pos, space - pos)) > max) break;
            best = space;
            from = space + 1;
        }
        std::size_t end = best;
        if (end == std::string_view::npos) {
            // Not even one word: as many of its characters as fit, at least one.
            end = NextCodePoint(s, pos);
            while (end < s.size() && s[end] != ' ') {
                const std::size_t next = NextCodePoint(s, end);
                if (width(s.substr(pos, next - pos)) > max) break;
                end = next;
            }
        }
        out.emplace_back(pos, end);
        pos = end;
        if (pos < s.size() && s[pos] == ' ') ++pos;
    }
    if (out.empty()) out.emplace_back(0, 0);
    return out;
}

// Plain text wrapped line by line.
std::string WrapPlain(std::string_view text, float max, const Measure& width) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        bool first = true;
        for (const auto& [a, b] : Breaks(line, max, width)) {
            if (!first) out += '\n';
            first = false;
            out.append(line.substr(a, b - a));
        }
        if (nl == std::string_view::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
}

// Marked-up text wrapped by its shown text, written back as markup.
std::string WrapMarkup(std::string_view text, float max, const Measure& width) {
    const ColorF outside{-1, -1, -1, -1};  // runs without a colour of their own
    std::string out;
    bool firstLine = true;
    for (const UiMarkup::Line& line : UiMarkup::Parse(text, outside)) {
        if (!firstLine) out += '\n';
        firstLine = false;
        std::string shown;
        for (const auto& run : line) shown += run.text;
        bool firstPiece = true;
        for (const auto& [a, b] : Breaks(shown, max, width)) {
            if (!firstPiece) out += '\n';
            firstPiece = false;
            std::size_t at = 0;
            for (const auto& run : line) {
                const std::size_t r0 = std::max(at, a), r1 = std::min(at + run.text.size(), b);
                at += run.text.size();
                if (r0 >= r1) continue;
                const std::string piece = UiMarkup::Escape(std::string_view(shown).substr(r0, r1 - r0));
                if (run.color == outside) {
                    out += piece;
                    continue;
                }
                const Color c = run.color.ToColor();
                char tag[16];
                std::snprintf(tag, sizeof tag, "[%02X%02X%02X%02X]", c.r, c.g, c.b, c.a);
                out += tag + piece + "[-]";
            }
        }
    }
    return out;
}

}  // namespace

void UiLabel::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_measured = false;
}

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

void UiLabel::SetWrapWidth(float width) {
    m_wrapWidth = std::isfinite(width) && width > 0 ? width : 0;
    m_measured = false;
}

const std::string& UiLabel::Shown() const {
    if (m_wrapWidth <= 0) return m_text;
    GetSize();
    return m_wrapped;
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
    if (!m_measured || m_measuredWith != now) {
        if (m_wrapWidth > 0) {
            const TextStyle style = Style();
            const Measure width = [&](std::string_view line) { return UiRoot::MeasureText(line, style).w; };
            m_wrapped = m_markup ? WrapMarkup(m_text, m_wrapWidth, width) : WrapPlain(m_text, m_wrapWidth, width);
        }
        const std::string& text = m_wrapWidth > 0 ? m_wrapped : m_text;
        const std::string shown = m_markup ? UiMarkup::Strip(text) : text;
        const Size s = UiRoot::MeasureText(shown, Style());
        m_size = {s.w, s.h};
        m_measured = true;
        m_measuredWith = now;
    }
    return m_size;
}

void UiLabel::Draw(Renderer& renderer, const Rect& screen, float alpha) {
    if (m_text.empty()) return;
    const std::string& text = Shown();
    TextStyle style = Style();
    const Vector2 pivot = PivotFactors(Pivot());
    const ColorF tint = GetColor().WithAlpha(1);  // its alpha is in alpha already
    const auto colorOf = [&](ColorF c) {
        return ColorF{c.r, c.g, c.b, c.a * alpha}.ToColor();
    };
    style.outlineColor = ColorF{m_outlineColor.r, m_outlineColor.g, m_outlineColor.b, m_outlineColor.a * alpha}.ToColor();
    const float scale = GetSize().y > 0 ? screen.h / GetSize().y : 1;
    style.size = m_fontSize * scale;
    style.outline = m_outline * scale;

    if (!m_markup) {
        style.color = colorOf(tint);
        style.align = pivot.x == 0 ? TextAlign::Left : pivot.x == 1 ? TextAlign::Right : TextAlign::Center;
        const float x = screen.x + screen.w * pivot.x;
        renderer.DrawText(text, x, screen.y, style);
        return;
    }
    // Lines are drawn one by one, each run of one colour after the other.
    const auto lines = UiMarkup::Parse(text, tint);
    const float oneLine = renderer.MeasureText("A", style).h;
    const float lineSkip = renderer.MeasureText("A\nA", style).h - oneLine;
    float y = screen.y;
    style.align = TextAlign::Left;
    for (const auto& line : lines) {
        std::string whole;
        for (const auto& run : line) whole += run.text;
        const float width = renderer.MeasureText(whole, style).w;
        float x = screen.x + (screen.w - width) * pivot.x;
        for (const auto& run : line) {
            style.color = colorOf(run.color);
            renderer.DrawText(run.text, x, y, style);
            x += renderer.MeasureText(run.text, style).w - 2 * style.outline;
        }
        y += lineSkip;
    }
}

}  // namespace engine
