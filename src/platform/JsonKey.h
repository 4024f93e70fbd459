#pragma once
// The key of a JSON map member: 8 bytes. Up to 7 bytes are held inline; a longer key refers to a
// counted block shared with the JsonTexts made from it, so that copying a key never copies its
// bytes. A document's reader makes one block per distinct long key (a Pool), which its maps share.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JsonText.h"

namespace platform {

class JsonArena;

class JsonKey {
public:
    JsonKey() noexcept : m_word(kEmpty) {}
    JsonKey(std::string_view text) : JsonKey(text, nullptr) {}
    // A key longer than the inline room takes its block from the arena (the heap when null).
    JsonKey(std::string_view text, JsonArena* arena) {
        if (text.size() <= kInline)
            m_word = InlineWord(text.data(), text.size());
        else
            m_word = reinterpret_cast<std::uintptr_t>(JsonText::NewBlock(text, arena));
    }
    JsonKey(const char* text) : JsonKey(std::string_view(text)) {}
    JsonKey(const std::string& text) : JsonKey(std::string_view(text)) {}
    // Shares the text's block when it has one.
    JsonKey(const JsonText& text);
    JsonKey(const JsonKey& other) noexcept : m_word(other.m_word) {
        if (HasBlock()) Block()->refs.Add();
    }
    JsonKey(JsonKey&& other) noexcept : m_word(other.m_word) { other.m_word = kEmpty; }
    JsonKey& operator=(const JsonKey& other) noexcept {
        JsonKey copy(other);
        Swap(copy);
        return *this;
    }
    JsonKey& operator=(JsonKey&& other) noexcept {
        if (this != &other) {
            Release();
            m_word = other.m_word;
            other.m_word = kEmpty;
        }
        return *this;
    }
    ~JsonKey() { Release(); }

    std::string_view View() const noexcept {
        if (HasBlock()) {
            const JsonText::Heap* h = Block();
            return {h->Chars(), h->size};
        }
        return {reinterpret_cast<const char*>(&m_word), static_cast<std::size_t>((m_word >> 56) & 0x7F)};
    }
    operator std::string_view() const noexcept { return View(); }
    // The key as a text value; shares the block when the text is too long to be held inline.
    operator JsonText() const;
    std::string Str() const { return std::string(View()); }
    std::size_t Size() const noexcept { return View().size(); }
    bool Empty() const noexcept { return m_word == kEmpty; }
    bool HasBlock() const noexcept { return (m_word >> 63) == 0; }
    void Swap(JsonKey& other) noexcept {
        const std::uint64_t w = m_word;
        m_word = other.m_word;
        other.m_word = w;
    }

    // The same as JsonText::HashOf(View()).
    std::size_t Hash() const noexcept { return JsonText::HashOf(View()); }
    // A cheaper hash with its best bits at the top, for filters in front of a search.
    std::uint64_t QuickHash() const noexcept {
        std::uint64_t w = m_word;
        if (HasBlock()) {
            const std::string_view v = View();  // longer than 7 bytes
            std::uint64_t a, b;
            std::memcpy(&a, v.data(), 8);
            std::memcpy(&b, v.data() + v.size() - 8, 8);
            w = a ^ (b * 0x9E3779B97F4A7C15ull) ^ v.size();
        }
        return (w ^ (w >> 29)) * 0xBF58476D1CE4E5B9ull;
    }
    // The key's word when text is short enough to be held inline (at most kInline bytes): equal
    // short keys have equal words, and no long key has one.
    static std::uint64_t InlineWord(const char* p, std::size_t n) noexcept {
        std::uint64_t w = 0;
        if (n >= 4) {
            std::uint32_t a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            w = a | (static_cast<std::uint64_t>(b) << (8 * (n - 4)));
        } else {
            for (std::size_t i = 0; i < n; ++i) w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        }
        return w | (static_cast<std::uint64_t>(0x80 | n) << 56);
    }
    std::uint64_t Word() const noexcept { return m_word; }

    friend bool operator==(const JsonKey& a, const JsonKey& b) noexcept {
        if (a.m_word == b.m_word) return true;
        if (!a.HasBlock() || !b.HasBlock()) return false;
        return a.View() == b.View();
    }
    friend bool operator==(const JsonKey& a, std::string_view b) noexcept { return a.View() == b; }
    friend bool operator==(const JsonKey& a, const char* b) noexcept { return a.View() == b; }
    friend bool operator==(const JsonKey& a, const std::string& b) noexcept { return a.View() == b; }

    static constexpr std::size_t kInline = 7;  // the longest key held without a block

    // The keys of one document being read: each distinct long key gets one block from the arena,
    // shared by every member that has it. Used by one thread while the document is built.
    class Pool {
    public:
        explicit Pool(JsonArena& arena) : m_arena(arena) {}
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;
        ~Pool();
        JsonKey Get(std::string_view text) {
            const std::size_t n = text.size();
            if (n <= kInline) return JsonKey(InlineWord(text.data(), n));
            if (n <= 16 && !m_slots.empty()) {  // a key seen before, in its first slot: two words
                std::uint64_t a, b;
                std::memcpy(&a, text.data(), 8);
                std::memcpy(&b, text.data() + n - 8, 8);
                JsonText::Heap* h = m_slots[Hash(a, b, n) & (m_slots.size() - 1)];
                if (h != nullptr && h->size == n) {
                    std::uint64_t ha, hb;
                    std::memcpy(&ha, h->Chars(), 8);
                    std::memcpy(&hb, h->Chars() + n - 8, 8);
                    if (ha == a && hb == b) {
                        h->refs.AddUnshared();
                        return JsonKey(reinterpret_cast<std::uintptr_t>(h));
                    }
                }
            }
            return Shared(text);
        }
        // The slot hash of a key of n > 7 bytes, a its first 8 and b its last 8.
        static std::uint64_t Hash(std::uint64_t a, std::uint64_t b, std::size_t n) noexcept {
            const std::uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15ull) ^ n) * 0xBF58476D1CE4E5B9ull;
            return h ^ (h >> 31);
        }

    private:
        JsonKey Shared(std::string_view text);
        void Grow();
        JsonArena& m_arena;
        std::vector<JsonText::Heap*> m_slots;  // open addressing; null empty
        std::size_t m_count = 0;
    };

private:
    static constexpr std::uint64_t kEmpty = std::uint64_t{0x80} << 56;
    explicit JsonKey(std::uint64_t word) noexcept : m_word(word) {}
    JsonText::Heap* Block() const noexcept { return reinterpret_cast<JsonText::Heap*>(m_word); }
    void Release() noexcept {
        if (HasBlock()) {
            JsonText::Heap* h = Block();
            if (h->refs.Sub() == 0) JsonText::FreeHeap(h);
            m_word = kEmpty;
        }
    }

    std::uint64_t m_word;  // inline: 0x80 + length in the top byte, the bytes below; else the block
};
static_assert(sizeof(JsonKey) == 8);

}  // namespace platform
