#pragma once
// The counted storage of a map's members or a list's elements: a 24-byte header, followed in the
// same block by the elements when they were made at their final size (a parsed document's, in its
// arena), else by a pointer to a heap block of them. An indexed array (a map's) of more than
// kLinearLimit capacity keeps its hash table of positions right after the elements.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/JsonArena.h"
#include "platform/RefCount.h"

namespace platform::detail {

struct JsonShared {
    RefCount<std::uint32_t> refs;
    std::uint32_t size = 0;       // elements
    JsonArena* arena = nullptr;  // where the header lives; null for the heap
};

template <class T, bool kIndexed>
struct JsonSharedArray : JsonShared {
    static_assert(std::is_nothrow_move_constructible_v<T> && alignof(T) <= JsonArena::kAlign);

    // Up to this capacity a map is searched in order, with no hash table.
    static constexpr std::size_t kLinearLimit = 64;

    // An empty array on the heap.
    static JsonSharedArray* New() {
        void* raw = ::operator new(sizeof(JsonSharedArray) + sizeof(T*));
        auto* rep = new (raw) JsonSharedArray;
        rep->SetPointer(nullptr);
        return rep;
    }
    // An array of room for n elements (none made yet) in one block of the arena.
    static JsonSharedArray* New(JsonArena& arena, std::size_t n) {
        CheckCapacity(n);
        const std::size_t bytes = StorageBytes(n);
        auto* rep = new (arena.Allocate(sizeof(JsonSharedArray) + (bytes < sizeof(T*) ? sizeof(T*) : bytes))) JsonSharedArray;
        rep->arena = &arena;
        rep->capacity = static_cast<std::uint32_t>(n);
        rep->inlined = 1;
        return rep;
    }
    // Frees the array made by New once its count has gone.
    static void Free(JsonSharedArray* rep) noexcept {
        JsonArena* a = rep->arena;
        rep->~JsonSharedArray();
        if (a != nullptr)
            a->Release();
        else
            ::operator delete(static_cast<void*>(rep));
    }

    JsonSharedArray() = default;
    JsonSharedArray(const JsonSharedArray&) = delete;
    JsonSharedArray& operator=(const JsonSharedArray&) = delete;
    ~JsonSharedArray() {
        T* data = Data();
        for (std::uint32_t i = 0; i < size; ++i) data[i].~T();
        if (!inlined) ::operator delete(static_cast<void*>(data));
    }

    T* Data() const noexcept {
        char* after = reinterpret_cast<char*>(const_cast<JsonSharedArray*>(this) + 1);
        if (inlined) return reinterpret_cast<T*>(after);
        T* p;
        std::memcpy(&p, after, sizeof p);
        return p;
    }
    T* begin() const noexcept { return Data(); }
    T* end() const noexcept { return Data() + size; }
    // The hash table (slots, a power of two) when the capacity has one; 0 empty, else position + 1.
    std::size_t Slots() const noexcept { return SlotsFor(capacity); }
    std::uint32_t* SlotData() const noexcept { return reinterpret_cast<std::uint32_t*>(Data() + capacity); }

    // Room for n elements in all; the hash table, when there is one, is left empty.
    void Regrow(std::size_t n) {
        CheckCapacity(n);
        T* data = static_cast<T*>(::operator new(StorageBytes(n)));
        T* old = Data();
        for (std::uint32_t i = 0; i < size; ++i) {
            new (data + i) T(std::move(old[i]));
            old[i].~T();
        }
        if (!inlined) ::operator delete(static_cast<void*>(old));
        inlined = 0;
        SetPointer(data);
        capacity = static_cast<std::uint32_t>(n);
    }
    std::size_t Grown() const noexcept { return capacity < 4 ? 4 : std::size_t{capacity} * 2; }

    static std::size_t SlotsFor(std::size_t capacity) noexcept {
        if (!kIndexed || capacity <= kLinearLimit) return 0;
        std::size_t slots = kLinearLimit * 4;
        while (slots < capacity * 2) slots *= 2;
        return slots;
    }

    std::uint32_t capacity = 0;
    std::uint32_t inlined = 0;  // the elements follow the header

private:
    static void CheckCapacity(std::size_t n) {
        if (n > UINT32_MAX / 4) throw std::length_error("JSON map or list too large");
    }
    static std::size_t StorageBytes(std::size_t n) noexcept { return n * sizeof(T) + SlotsFor(n) * sizeof(std::uint32_t); }
    void SetPointer(T* p) noexcept { std::memcpy(reinterpret_cast<char*>(this + 1), &p, sizeof p); }
};

}  // namespace platform::detail
