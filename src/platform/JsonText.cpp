#include "platform/JsonText.h"

#include <new>

namespace platform {

JsonText::JsonText(std::string_view text) {
    if (text.size() <= kInline) {
        std::memset(m_bytes, 0, sizeof m_bytes);
        if (!text.empty()) std::memcpy(m_bytes, text.data(), text.size());
        m_bytes[kTag] = static_cast<unsigned char>(text.size());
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
