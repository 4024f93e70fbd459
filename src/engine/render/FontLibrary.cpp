/*
 * Picks a font file, opens it once per pair of size and outline, and measures texts line by line.
 * The constructor settles whether a font is usable; after that Get fills the cache on demand and
 * Layout asks it for the plain font. When no font can be used, Layout estimates from the size
 * alone, so callers still get lines and a box.
 */
#include "engine/render/FontLibrary.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Config.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxSize = 512;
constexpr int kMaxOutline = 64;

bool IsFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte Hangul
// syllable counts as one.
int CodePoints(std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string FontLibrary::FindFont() {
    const std::string configured = Config::Get("font.path", "");
    if (IsFile(configured)) return configured;
    if (!configured.empty()) Log::Warning("font.path " + configured + " is not a file; looking for an installed font");
    for (const char* p : {
             "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
             "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
             "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
             "/usr/share/fonts/truetype/unfonts-core/UnDotum.ttf",
         }) {
        if (IsFile(p)) return p;
    }
    return {};
}

FontLibrary::FontLibrary(std::string path) : m_path(path.empty() ? FindFont() : std::move(path)) {
    if (m_path.empty()) {
        Log::Warning("no font with Korean glyphs found (install fonts-nanum or set font.path); texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("font library failed to start: ") + TTF_GetError());
        return;
    }
    // Must be set before the trial open below, since Get returns nullptr without it.
    m_ttf = true;
    m_ok = Get(32, 0) != nullptr;
}

FontLibrary::~FontLibrary() {
    // Fonts are closed before TTF_Quit shuts the library down; entries of failed opens are null
    // and skipped.
    for (auto& [key, font] : m_fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (m_ttf) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int size, int outline) {
    if (!m_ttf) return nullptr;
    // The outline is a setting on the opened font, so each width needs a font of its own.
    const auto key = std::pair{size, outline};
    if (const auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_path.c_str(), size);
    if (!font) {
        Log::Error("cannot open font " + m_path + ": " + TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    m_fonts[key] = font;  // a failure is remembered too, so it is reported once
    return font;
}

TextLayout FontLibrary::Layout(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    // A size that is not finite becomes 0 and is then raised to 1.
    layout.size = std::clamp(static_cast<int>(std::lround(std::isfinite(style.size) ? style.size : 0.0f)), 1, kMaxSize);
    layout.outline =
        std::clamp(static_cast<int>(std::lround(std::isfinite(style.outline) ? style.outline : 0.0f)), 0, kMaxOutline);
    if (text.empty()) return layout;

    // Measured without an outline; its width is added on both sides further down.
    TTF_Font* font = m_ok ? Get(layout.size, 0) : nullptr;
    const int height = font ? TTF_FontHeight(font) : layout.size;
    layout.lineSkip = font ? TTF_FontLineSkip(font) : layout.size;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == text.npos ? text.npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        int w = 0;
        if (font && !line.empty()) {
            // TTF_SizeUTF8 needs a terminated string, which a view into the text is not.
            const std::string z(line);
            int h = 0;
            if (TTF_SizeUTF8(font, z.c_str(), &w, &h) != 0) w = 0;
        } else if (!font) {
            // Estimates 0.6 of the size per code point: 5 at size 32 give 5 * 32 * 6 / 10 = 96.
            w = CodePoints(line) * layout.size * 6 / 10;
        }
        layout.lines.push_back({line, w + 2 * layout.outline});
        layout.box.w = std::max(layout.box.w, static_cast<float>(w + 2 * layout.outline));
        // Tested after the line is stored, so a text ending in a newline gets a last empty line.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Three lines with skip 40, height 36 and outline 2 give 2 * 40 + 36 + 4 = 120.
    layout.box.h =
        static_cast<float>((static_cast<int>(layout.lines.size()) - 1) * layout.lineSkip + height + 2 * layout.outline);
    return layout;
}

}  // namespace engine
