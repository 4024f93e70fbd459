#pragma once
// The growable array of the JSON values and nodes: its first storage may come from a document's
// JsonArena (given back there when it is left), any later growth comes from the heap. Elements
// must move without throwing.
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/JsonArena.h"

namespace platform {

template <class T>
class JsonVector {
    static_assert(std::is_nothrow_move_constructible_v<T>);

public:
    JsonVector() noexcept = default;
    // Empty, with room for capacity elements taken from the arena (the heap when it is null).
    JsonVector(JsonArena* arena, std::size_t capacity) {
        if (capacity == 0) return;
        CheckSize(capacity);
        if (arena != nullptr) {
            m_data = static_cast<T*>(arena->Allocate(capacity * sizeof(T)));
            m_arena = arena;
        } else {
            m_data = static_cast<T*>(::operator new(capacity * sizeof(T)));
        }
        m_capacity = static_cast<std::uint32_t>(capacity);
    }
    JsonVector(JsonVector&& other) noexcept
        : m_data(other.m_data), m_size(other.m_size), m_capacity(other.m_capacity), m_arena(other.m_arena) {
        other.m_data = nullptr;
        other.m_size = other.m_capacity = 0;
        other.m_arena = nullptr;
    }
    JsonVector& operator=(JsonVector&& other) noexcept {
        if (this != &other) {
            JsonVector gone(std::move(*this));
            Swap(other);
        }
        return *this;
    }
    JsonVector(const JsonVector&) = delete;
    JsonVector& operator=(const JsonVector&) = delete;
    ~JsonVector() {
        clear();
        FreeStorage();
    }

    std::size_t size() const noexcept { return m_size; }
    std::size_t capacity() const noexcept { return m_capacity; }
    bool empty() const noexcept { return m_size == 0; }
    T* data() noexcept { return m_data; }
    const T* data() const noexcept { return m_data; }
    T* begin() noexcept { return m_data; }
    T* end() noexcept { return m_data + m_size; }
    const T* begin() const noexcept { return m_data; }
    const T* end() const noexcept { return m_data + m_size; }
    T& operator[](std::size_t i) noexcept { return m_data[i]; }
    const T& operator[](std::size_t i) const noexcept { return m_data[i]; }
    T& back() noexcept { return m_data[m_size - 1]; }

    void reserve(std::size_t n) {
        if (n > m_capacity) Regrow(n);
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (m_size == m_capacity) [[unlikely]]
            return GrowAndAppend(T(std::forward<Args>(args)...));  // made first: args may refer to an element
        return *new (m_data + m_size++) T(std::forward<Args>(args)...);
    }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    void push_back(const T& value) { emplace_back(value); }
    T* insert(const T* pos, T value) {
        const std::size_t at = static_cast<std::size_t>(pos - m_data);
        if (m_size == m_capacity) Regrow(Grown());
        if (at == m_size) {
            new (m_data + m_size++) T(std::move(value));
            return m_data + at;
        }
        new (m_data + m_size) T(std::move(m_data[m_size - 1]));
        for (std::size_t i = m_size - 1; i > at; --i) m_data[i] = std::move(m_data[i - 1]);
        m_data[at] = std::move(value);
        ++m_size;
        return m_data + at;
    }
    T* erase(const T* pos) {
        const std::size_t at = static_cast<std::size_t>(pos - m_data);
        for (std::size_t i = at; i + 1 < m_size; ++i) m_data[i] = std::move(m_data[i + 1]);
        m_data[--m_size].~T();
        return m_data + at;
    }
    // Drops the elements from n on.
    void truncate(std::size_t n) noexcept {
        while (m_size > n) m_data[--m_size].~T();
    }
    // Drops the elements from n on without running their destructors: only for elements that
    // were moved from and so hold nothing.
    void forget_moved_from(std::size_t n) noexcept {
        if (n < m_size) m_size = static_cast<std::uint32_t>(n);
    }
    void clear() noexcept { truncate(0); }
    // Grows to n elements, each new one a copy of fill.
    void resize(std::size_t n, const T& fill) {
        reserve(n);
        T* const data = m_data;
        for (std::size_t i = m_size; i < n; ++i) new (data + i) T(fill);
        if (n > m_size) m_size = static_cast<std::uint32_t>(n);
        truncate(n);
    }

private:
    static void CheckSize(std::size_t n) {
        if (n > UINT32_MAX / sizeof(T)) throw std::length_error("JSON array too long");
    }
    std::size_t Grown() const { return m_capacity < 4 ? 4 : std::size_t{m_capacity} * 2; }
    [[gnu::noinline]] T& GrowAndAppend(T&& value) {
        Regrow(Grown());
        return *new (m_data + m_size++) T(std::move(value));
    }
    void Regrow(std::size_t capacity) {
        CheckSize(capacity);
        T* data = static_cast<T*>(::operator new(capacity * sizeof(T)));
        for (std::size_t i = 0; i < m_size; ++i) {
            new (data + i) T(std::move(m_data[i]));
            m_data[i].~T();
        }
        FreeStorage();
        m_data = data;
        m_capacity = static_cast<std::uint32_t>(capacity);
    }
    void FreeStorage() noexcept {
        if (m_data == nullptr) return;
        if (m_arena != nullptr)
            m_arena->Release();
        else
            ::operator delete(static_cast<void*>(m_data));
        m_data = nullptr;
        m_capacity = 0;
        m_arena = nullptr;
    }
    void Swap(JsonVector& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_arena, other.m_arena);
    }

    T* m_data = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = 0;
    JsonArena* m_arena = nullptr;  // where the storage came from; null for the heap
};

}  // namespace platform
