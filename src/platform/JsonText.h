#pragma once
// Immutable text shared between copies: up to 15 bytes are held inline, longer texts live in one
// counted block (on the heap or in a document's arena), so copying a key or a text value never
// copies its bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/RefCount.h"

namespace platform {

class JsonArena;

class JsonText {
public:
    JsonText() noexcept { std::memset(m_bytes, 0, sizeof m_bytes); }
    JsonText(std::string_view text) : JsonText(text, nullptr) {}
    // A text longer than the inline room takes its block from the arena (the heap when null).
    JsonText(std::string_view text, JsonArena* arena) {
        if (text.size() <= kInline)
            SetInline(text.data(), text.size());
        else
            MakeHeap(text, arena);
    }
    JsonText(const char* text) : JsonText(std::string_view(text)) {}
    JsonText(const std::string& text) : JsonText(std::string_view(text)) {}
    JsonText(const JsonText& other) noexcept {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        if (IsHeap()) HeapBlock()->refs.Add();
    }
    JsonText(JsonText&& other) noexcept {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        std::memset(other.m_bytes, 0, sizeof m_bytes);
    }
    JsonText& operator=(const JsonText& other) noexcept {
        if (this != &other) {
            JsonText copy(other);
            Swap(copy);
        }
        return *this;
    }
    JsonText& operator=(JsonText&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            std::memset(other.m_bytes, 0, sizeof m_bytes);
        }
        return *this;
    }
    ~JsonText() { Release(); }

    std::string_view View() const noexcept {
        if (IsHeap()) {
            const Heap* h = HeapBlock();
            return {h->Chars(), h->size};
        }
        return {reinterpret_cast<const char*>(m_bytes), static_cast<std::size_t>(m_bytes[kTag])};
    }
    operator std::string_view() const noexcept { return View(); }
    std::string Str() const { return std::string(View()); }
    std::size_t Size() const noexcept { return View().size(); }
    bool Empty() const noexcept { return Size() == 0; }
    // True when the text has a counted block (longer than kInline); an inline one frees nothing.
    bool HasBlock() const noexcept { return IsHeap(); }

    void Swap(JsonText& other) noexcept {
        unsigned char tmp[sizeof m_bytes];
        std::memcpy(tmp, m_bytes, sizeof m_bytes);
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        std::memcpy(other.m_bytes, tmp, sizeof m_bytes);
    }

    // Hash of the text; HashOf gives the same for the same bytes. Inline texts are zero-padded, so
    // their hash reads two words and no byte loop.
    std::size_t Hash() const noexcept {
        if (IsHeap()) return HashOf(View());
        std::uint64_t w0, w1;
        std::memcpy(&w0, m_bytes, 8);
        std::memcpy(&w1, m_bytes + 8, 8);
        return Mix(w0, w1);
    }
    static std::size_t HashOf(std::string_view text) noexcept {
        if (text.size() <= kInline) {
            unsigned char buf[16] = {};
            std::memcpy(buf, text.data(), text.size());
            buf[kTag] = static_cast<unsigned char>(text.size());
            std::uint64_t w0, w1;
            std::memcpy(&w0, buf, 8);
            std::memcpy(&w1, buf + 8, 8);
            return Mix(w0, w1);
        }
        std::uint64_t h = text.size();
        const char* p = text.data();
        std::size_t n = text.size();
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            h = Mix(h, w);
        }
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        return Mix(h, w);
    }

    // A cheaper hash than Hash(), with its best bits at the top: for filters in front of a search.
    std::uint64_t QuickHash() const noexcept {
        std::uint64_t w0, w1;
        if (IsHeap()) {
            const std::string_view v = View();  // longer than 15 bytes
            std::memcpy(&w0, v.data(), 8);
            std::memcpy(&w1, v.data() + v.size() - 8, 8);
            w1 ^= v.size();
        } else {
            std::memcpy(&w0, m_bytes, 8);
            std::memcpy(&w1, m_bytes + 8, 8);
        }
        return (w0 ^ (w1 * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    }

    friend bool operator==(const JsonText& a, const JsonText& b) noexcept {
        if (!a.IsHeap() && !b.IsHeap()) return a.InlineWords() == b.InlineWords();
        return a.View() == b.View();
    }
    friend bool operator==(const JsonText& a, std::string_view b) noexcept { return a.View() == b; }

    static constexpr std::size_t kInline = 15;  // the longest text held without a block
    friend bool operator==(const JsonText& a, const char* b) noexcept { return a.View() == b; }

private:
    friend class JsonKey;
    struct Heap {
        RefCount<std::uint32_t> refs;
        std::uint32_t size;
        JsonArena* arena;  // null for the heap
        const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
        char* Chars() { return reinterpret_cast<char*>(this + 1); }
    };
    static constexpr std::size_t kTag = 15;
    static constexpr unsigned char kHeapTag = 0xFF;

    static std::size_t Mix(std::uint64_t a, std::uint64_t b) noexcept {
        std::uint64_t h = (a ^ 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 31) ^ b) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    // The 16 bytes are put together in registers and stored at once: a copy that reads them right
    // after would otherwise wait on a row of small stores.
    void SetInline(const char* p, std::size_t n) noexcept {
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
    }
    void MakeHeap(std::string_view text, JsonArena* arena);
    // A block holding text, with one count.
    static Heap* NewBlock(std::string_view text, JsonArena* arena);
    // Takes over one count of h, a block of more than kInline bytes.
    void SetBlock(Heap* h) noexcept;
    // Inline texts are zero-padded with their length last: equal texts have equal words.
    std::pair<std::uint64_t, std::uint64_t> InlineWords() const noexcept {
        std::uint64_t w0, w1;
        std::memcpy(&w0, m_bytes, 8);
        std::memcpy(&w1, m_bytes + 8, 8);
        return {w0, w1};
    }
    bool IsHeap() const noexcept { return m_bytes[kTag] == kHeapTag; }
    Heap* HeapBlock() const noexcept {
        Heap* h;
        std::memcpy(&h, m_bytes, sizeof h);
        return h;
    }
    void Release() noexcept {
        if (IsHeap()) {
            Heap* h = HeapBlock();
            if (h->refs.Sub() == 0) FreeHeap(h);
            std::memset(m_bytes, 0, sizeof m_bytes);
        }
    }
    static void FreeHeap(Heap* h) noexcept;

    alignas(8) unsigned char m_bytes[16];
};

}  // namespace platform
