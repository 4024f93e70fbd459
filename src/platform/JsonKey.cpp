/*
 * Converts between keys and JsonText values and gives a document's long keys one block each. Keys,
 * texts and the pool share counted blocks instead of copying bytes; the pool keeps its own count
 * on each block in its table, so a block lasts until its last holder lets go.
 */
#include "platform/JsonKey.h"

namespace platform {
namespace {

// Keys of 8 to 15 bytes are read as two overlapping words. Longer keys alike in length and at both
// ends collide, so Shared compares all the bytes.
std::uint64_t PoolHash(const char* p, std::size_t n) noexcept {  // n > 7
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + n - 8, 8);
    return JsonKey::Pool::Hash(a, b, n);
}

}  // namespace

JsonKey::JsonKey(const JsonText& text) {
    const std::string_view view = text.View();
    // Short text goes inline even when it has a block, because short keys are matched by word
    // alone.
    if (view.size() <= kInline) {
        m_word = InlineWord(view.data(), view.size());
    } else if (text.HasBlock()) {
        JsonText::Heap* h = text.HeapBlock();
        h->refs.Add();
        m_word = reinterpret_cast<std::uintptr_t>(h);
    } else {
        m_word = reinterpret_cast<std::uintptr_t>(JsonText::NewBlock(view, nullptr));
    }
}

JsonKey::operator JsonText() const {
    if (!HasBlock() || Block()->size <= JsonText::kInline) return JsonText(View(), nullptr);
    JsonText text;
    Block()->refs.Add();
    text.SetBlock(Block());
    return text;
}

JsonKey::Pool::~Pool() {
    for (JsonText::Heap* h : m_slots)
        if (h != nullptr && h->refs.Sub() == 0) JsonText::FreeHeap(h);
}

JsonKey JsonKey::Pool::Shared(std::string_view text) {
    if (m_slots.empty()) m_slots.assign(64, nullptr);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t s = PoolHash(text.data(), text.size()) & mask;
    for (;; s = (s + 1) & mask) {
        JsonText::Heap* h = m_slots[s];
        if (h == nullptr) break;
        if (h->size == text.size() && std::memcmp(h->Chars(), text.data(), text.size()) == 0) {
            h->refs.AddUnshared();
            return JsonKey(reinterpret_cast<std::uintptr_t>(h));
        }
    }
    JsonText::Heap* h = JsonText::NewBlock(text, &m_arena);  // its one count is the pool's
    h->refs.AddUnshared();
    m_slots[s] = h;
    // At most half the slots stay filled, so a probe always meets a null one: the 33rd key turns
    // 64 slots into 128.
    if (++m_count * 2 > m_slots.size()) Grow();
    return JsonKey(reinterpret_cast<std::uintptr_t>(h));
}

void JsonKey::Pool::Grow() {
    std::vector<JsonText::Heap*> slots(m_slots.size() * 2, nullptr);
    const std::size_t mask = slots.size() - 1;
    for (JsonText::Heap* h : m_slots) {
        if (h == nullptr) continue;
        std::size_t s = PoolHash(h->Chars(), h->size) & mask;
        while (slots[s] != nullptr) s = (s + 1) & mask;
        slots[s] = h;
    }
    m_slots.swap(slots);
}

}  // namespace platform
