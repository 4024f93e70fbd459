/*
 * Draws laid-out text line by line from cached textures. Each line is rendered once per size and
 * outline width, in white, and coloured when drawn, so changing a colour needs no new texture.
 * Entries sit in a list with the most recently used first, and an index finds them by key; Find
 * moves hits to the front and destroys textures from the back once the capacity is exceeded.
 */
#include "engine/TextCache.h"

#include "engine/Log.h"

namespace engine {
namespace {

SDL_Texture* RenderLine(SDL_Renderer* renderer, TTF_Font* font, const std::string& line, int& w, int& h) {
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void DrawTinted(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, int w, int h, Color c) {
    if (!texture) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect dst{x, y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
}

}  // namespace

// A capacity of at least 1 keeps Find from evicting the entry it is about to return.
TextCache::TextCache(FontLibrary& fonts, SDL_Renderer* renderer, size_t capacity)
    : m_fonts(fonts), m_renderer(renderer), m_capacity(capacity < 1 ? 1 : capacity) {}

TextCache::~TextCache() {
    for (Entry& e : m_entries) {
        if (e.fill) SDL_DestroyTexture(e.fill);
        if (e.outline) SDL_DestroyTexture(e.outline);
    }
}

const TextCache::Entry* TextCache::Find(std::string_view line, int size, int outline) {
    // Keys look like "24:2:Hello"; with the numbers first, colons in the text cannot make two keys
    // collide.
    std::string key = std::to_string(size) + ':' + std::to_string(outline) + ':';
    key.append(line);
    if (const auto it = m_index.find(key); it != m_index.end()) {
        // Splicing relinks the node without copying it, so the iterators held in the index stay
        // valid.
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        return &*it->second;
    }
    Entry e;
    e.key = key;
    const std::string text(line);
    e.fill = RenderLine(m_renderer, m_fonts.Get(size, 0), text, e.fillW, e.fillH);
    if (outline > 0) e.outline = RenderLine(m_renderer, m_fonts.Get(size, outline), text, e.outlineW, e.outlineH);
    ++m_renders;
    if (!e.fill) Log::Warning(std::string("text line not rendered: ") + TTF_GetError());
    // A line that failed to render is cached as well, so it is neither retried nor warned about
    // again until evicted.
    m_entries.push_front(std::move(e));
    m_index[key] = m_entries.begin();
    while (m_entries.size() > m_capacity) {
        Entry& last = m_entries.back();
        if (last.fill) SDL_DestroyTexture(last.fill);
        if (last.outline) SDL_DestroyTexture(last.outline);
        m_index.erase(last.key);
        m_entries.pop_back();
    }
    return &m_entries.front();
}

void TextCache::Draw(std::string_view text, float x, float y, const TextStyle& style) {
    if (!m_fonts.Available()) return;
    const TextLayout layout = m_fonts.Layout(text, style);
    float lineY = y;
    for (const auto& line : layout.lines) {
        if (!line.text.empty()) {
            float lineX = x;
            if (style.align == TextAlign::Center) lineX -= line.width / 2.0f;
            if (style.align == TextAlign::Right) lineX -= static_cast<float>(line.width);
            if (const Entry* e = Find(line.text, layout.size, layout.outline)) {
                const float o = static_cast<float>(layout.outline);
                DrawTinted(m_renderer, e->outline, lineX, lineY, e->outlineW, e->outlineH, style.outlineColor);
                // The outlined glyphs extend by the outline width on each side, so the fill is
                // shifted by o to sit centred on top of them.
                DrawTinted(m_renderer, e->fill, lineX + o, lineY + o, e->fillW, e->fillH, style.color);
            }
        }
        // Empty lines draw nothing but still take up their height.
        lineY += static_cast<float>(layout.lineSkip);
    }
}

}  // namespace engine
