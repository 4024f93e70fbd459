#pragma once
// Immutable text shared between copies: up to 15 bytes are held inline, longer texts live in one
// counted heap block, so copying a key or a text value never copies its bytes.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

class JsonText {
public:
    JsonText() noexcept { m_bytes[kTag] = 0; }
    JsonText(std::string_view text);
    JsonText(const char* text) : JsonText(std::string_view(text)) {}
    JsonText(const std::string& text) : JsonText(std::string_view(text)) {}
    JsonText(const JsonText& other) noexcept {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        if (IsHeap()) HeapBlock()->refs.fetch_add(1, std::memory_order_relaxed);
    }
    JsonText(JsonText&& other) noexcept {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.m_bytes[kTag] = 0;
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
            other.m_bytes[kTag] = 0;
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

    void Swap(JsonText& other) noexcept {
        unsigned char tmp[sizeof m_bytes];
        std::memcpy(tmp, m_bytes, sizeof m_bytes);
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        std::memcpy(other.m_bytes, tmp, sizeof m_bytes);
    }

    friend bool operator==(const JsonText& a, const JsonText& b) noexcept { return a.View() == b.View(); }
    friend bool operator==(const JsonText& a, std::string_view b) noexcept { return a.View() == b; }
    friend bool operator==(const JsonText& a, const char* b) noexcept { return a.View() == b; }

private:
    struct Heap {
        std::atomic<std::uint32_t> refs;
        std::size_t size;
        const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
        char* Chars() { return reinterpret_cast<char*>(this + 1); }
    };
    static constexpr std::size_t kInline = 15;
    static constexpr std::size_t kTag = 15;
    static constexpr unsigned char kHeapTag = 0xFF;

    bool IsHeap() const noexcept { return m_bytes[kTag] == kHeapTag; }
    Heap* HeapBlock() const noexcept {
        Heap* h;
        std::memcpy(&h, m_bytes, sizeof h);
        return h;
    }
    void Release() noexcept {
        if (IsHeap()) {
            Heap* h = HeapBlock();
            if (h->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) FreeHeap(h);
            m_bytes[kTag] = 0;
        }
    }
    static void FreeHeap(Heap* h) noexcept;

    alignas(8) unsigned char m_bytes[16];
};

}  // namespace platform
