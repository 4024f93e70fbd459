// The draws that SdlRenderer writes into a band of a canvas in memory itself (detail/BandOrder).
#include "engine/render/SdlRenderer.h"

#include "engine/render/detail/BandCanvas.h"
#include "engine/render/detail/FillBlender.h"
#include "engine/render/detail/TextBlender.h"

namespace engine {

// A text qualifies only when each outline and fill that Lines reports has a pixel image and a tint
// the text blender takes.
bool SdlRenderer::Splits(const detail::DrawCommand& c) {
    switch (c.kind) {
        case detail::DrawCommand::Kind::Clear:
        case detail::DrawCommand::Kind::Fill:
            return c.opaque || m_blender->Takes(c.color);
        case detail::DrawCommand::Kind::Text: {
            if (!m_texts) return false;
            // Starting from true accepts a text with nothing to draw; ExecuteInBand then walks the
            // same Lines and writes nothing.
            bool all = true;
            m_texts->Lines(m_textLines[c.first], c.x, c.y, c.style,
                           [&](const TextCache::Line& l) { all = (l.image && m_textBlender->Takes(l.tint)) && all; });
            return all;
        }
        default:
            return false;
    }
}

// Expects a command that Splits accepted, since the text branch relies on m_texts and on each
// line's image.
void SdlRenderer::ExecuteInBand(const detail::DrawCommand& c, const SDL_Rect* pieces, std::uint32_t count, SDL_Surface* band,
                                int originY) {
    if (c.kind == detail::DrawCommand::Kind::Text) {
        m_texts->Lines(m_textLines[c.first], c.x, c.y, c.style, [&](const TextCache::Line& l) {
            m_textBlender->Copy(band, originY, c.clip, l.image, l.x, l.y, l.tint);
        });
        return;
    }
    // Without pieces the command's whole reach is the single box, and count is not read.
    const SDL_Rect* boxes = pieces ? pieces : &c.reach;
    const std::uint32_t n = pieces ? count : 1;
    const bool opaque = c.kind == detail::DrawCommand::Kind::Clear || c.color.a == 255;
    const Uint32 pixel = SDL_MapRGBA(band->format, c.color.r, c.color.g, c.color.b, c.color.a);
    for (std::uint32_t k = 0; k < n; ++k) {
        // Canvas rows become band rows: with originY 64, a box at y 70 starts at band row 6. x
        // stays as it is.
        const SDL_Rect box{boxes[k].x, boxes[k].y - originY, boxes[k].w, boxes[k].h};
        if (opaque) {
            detail::BandCanvas::Solid(band, box, pixel);
        } else {
            m_blender->Fill(band, box, c.color);
        }
    }
}

}  // namespace engine
