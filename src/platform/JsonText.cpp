#include "platform/JsonText.h"

#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

JsonText::JsonText(std::string_view text) {
    const std::size_t n = text.size();
    if (n <= kInline) {
        // The 16 bytes are put together in registers and stored at once: a copy that reads them
        // right after would otherwise wait on a row of small stores.
        const char* p = text.data();
        std::uint64_t w0 = 0, w1 = 0;
        const auto load8 = [](const char* at) {
            std::uint64_t w;
            std::memcpy(&w, at, 8);
            return w;
        };
        const auto load4 = [](const char* at) {
            std::uint32_t w;
            std::memcpy(&w, at, 4);
            return static_cast<std::uint64_t>(w);
        };
        if (n >= 8) {
            w0 = load8(p);
            if (n > 8) w1 = load8(p + n - 8) >> (8 * (16 - n));
        } else if (n >= 4) {
            w0 = load4(p) | (load4(p + n - 4) << (8 * (n - 4)));
        } else {
            for (std::size_t i = 0; i < n; ++i) w0 |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        }
        w1 |= static_cast<std::uint64_t>(n) << 56;
#if defined(__SSE2__)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m_bytes), _mm_set_epi64x(static_cast<long long>(w1), static_cast<long long>(w0)));
#else
        std::memcpy(m_bytes, &w0, 8);
        std::memcpy(m_bytes + 8, &w1, 8);
#endif
        return;
    }
    void* raw = ::operator new(sizeof(Heap) + text.size());
    Heap* h = new (raw) Heap;
    h->refs.store(1, std::memory_order_relaxed);
    h->size = text.size();
    std::memcpy(h->Chars(), text.data(), text.size());
    std::memcpy(m_bytes, &h, sizeof h);
    m_bytes[kTag] = kHeapTag;
}

void JsonText::FreeHeap(Heap* h) noexcept {
    h->~Heap();
    ::operator delete(static_cast<void*>(h));
}

}  // namespace platform
