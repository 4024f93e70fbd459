/*
 * Makes and frees the counted blocks of texts longer than 15 bytes; the arena pointer kept in each
 * block decides how its memory goes back.
 */
#include "platform/JsonText.h"

#include <new>
#include <stdexcept>

#include "platform/JsonArena.h"

namespace platform {

JsonText::Heap* JsonText::NewBlock(std::string_view text, JsonArena* arena) {
    const std::size_t n = text.size();
    if (n > UINT32_MAX) throw std::length_error("JSON text too long");
    void* raw = arena != nullptr ? arena->Allocate(sizeof(Heap) + n) : ::operator new(sizeof(Heap) + n);
    Heap* h = new (raw) Heap;
    h->size = static_cast<std::uint32_t>(n);
    h->arena = arena;
    std::memcpy(h->Chars(), text.data(), text.size());
    return h;
}

void JsonText::MakeHeap(std::string_view text, JsonArena* arena) { SetBlock(NewBlock(text, arena)); }

void JsonText::SetBlock(Heap* h) noexcept {
    // Puts 0xFF in byte 15 on a little-endian machine, where an inline text has its length, 0 to
    // 15, so the two forms cannot be confused.
    const std::uint64_t high = std::uint64_t{kHeapTag} << 56;
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m_bytes),
                     _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(reinterpret_cast<std::uintptr_t>(h))));
#else
    std::memcpy(m_bytes, &h, sizeof h);
    std::memcpy(m_bytes + 8, &high, 8);
#endif
}

void JsonText::FreeHeap(Heap* h) noexcept {
    // Read first, since the header that holds it is destroyed next.
    JsonArena* arena = h->arena;
    h->~Heap();
    if (arena != nullptr)
        arena->Release();
    else
        ::operator delete(static_cast<void*>(h));
}

}  // namespace platform
