#pragma once
// Bump storage for the values and nodes of one parsed document. Every block taken counts once and
// is given back with Release; the memory goes when the maker has called Done and the last block is
// given back. Blocks are taken only while the document is built, by one thread; they may be
// given back later on any thread. A part of a document kept alive keeps the whole arena's memory.
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/RefCount.h"

namespace platform {

class JsonArena {
public:
    // An arena whose first chunk holds about `expected` bytes.
    static JsonArena* Create(std::size_t expected);

    // A block of size bytes, aligned to kAlign, counted until Release.
    void* Allocate(std::size_t size) {
        size = (size + kAlign - 1) & ~(kAlign - 1);
        ++m_taken;
        if (static_cast<std::size_t>(m_end - m_next) < size) return AllocateInNewChunk(size);
        void* p = m_next;
        m_next += size;
        return p;
    }
    // One block taken by Allocate is no longer used.
    void Release() noexcept {
        if (m_live.Sub() == 0) Free();
    }
    // The maker takes no more blocks; the arena goes once every block is given back.
    void Done() noexcept;

    // A new arena held while one document is built: Done when this goes.
    struct Making {
        explicit Making(std::size_t expected) : arena(*Create(expected)) {}
        ~Making() { arena.Done(); }
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;
        JsonArena& arena;
    };

    // A std allocator over the arena; what it frees is given back with Release.
    template <class T>
    struct Allocator {
        using value_type = T;
        explicit Allocator(JsonArena* a) noexcept : arena(a) {}
        template <class U>
        Allocator(const Allocator<U>& other) noexcept : arena(other.arena) {}
        T* allocate(std::size_t n) {
            static_assert(alignof(T) <= kAlign);
            return static_cast<T*>(arena->Allocate(n * sizeof(T)));
        }
        void deallocate(T*, std::size_t) noexcept { arena->Release(); }
        template <class U>
        bool operator==(const Allocator<U>& other) const noexcept { return arena == other.arena; }
        JsonArena* arena;
    };

    static constexpr std::size_t kAlign = 8;  // the widest the values and nodes need

private:
    struct Chunk {
        Chunk* next;
    };
    JsonArena() = default;
    void* AllocateInNewChunk(std::size_t size);
    void Free() noexcept;

    // Blocks not yet given back: the maker's count stays out until Done, so that blocks given back
    // while the document is built never bring it to zero.
    static constexpr std::ptrdiff_t kHeld = PTRDIFF_MAX / 2;
    RefCount<std::ptrdiff_t> m_live{kHeld};
    std::ptrdiff_t m_taken = 0;
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::size_t m_chunkSize = 0;
    Chunk* m_chunks = nullptr;  // the first holds the arena itself
};

}  // namespace platform
