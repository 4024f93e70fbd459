#pragma once
// Bump storage for the values and nodes of one parsed document. Every block taken counts once and
// is given back with Release; the memory goes when the maker has called Done and the last block is
// given back. Blocks are taken only while the document is built, by one thread; they may be
// given back later on any thread. A part of a document kept alive keeps the whole arena's memory.
// Chunks of freed arenas are kept for the next documents (up to a bound), so that a steady run
// of parses takes no new pages from the system.
// Views (JsonArenaView) are copies of a document's values made later, on demand (the node tree's
// collections): before a map or list of the document changes, every view still to be made is
// made, so that it holds the values as they were read.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

#include "platform/RefCount.h"

namespace platform {

class JsonArena;

// A part of a document made from its values on first use (see JsonArena::Watch).
class JsonArenaView {
public:
    JsonArenaView() = default;
    JsonArenaView(const JsonArenaView&) = delete;
    JsonArenaView& operator=(const JsonArenaView&) = delete;

protected:
    ~JsonArenaView() = default;
    // Makes the view from the document's values; called once, under the arena's lock.
    virtual void MakeView() = 0;

private:
    friend class JsonArena;
    JsonArenaView* m_prev = nullptr;
    JsonArenaView* m_next = nullptr;
};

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

    // Views: Watch enters a view still to be made; Ready makes it now (when it still waits); Unwatch
    // takes one out that will not be made (it goes first). Any thread may call them.
    void Watch(JsonArenaView& view);
    void Ready(JsonArenaView& view);
    void Unwatch(JsonArenaView& view) noexcept;
    // Called before a map or list of the document changes: every view waiting is made.
    void BeforeChange() {
        if (m_views.load(std::memory_order_acquire) != nullptr) [[unlikely]]
            ReadyAll();
    }

    // Bytes of the freed arenas' chunks kept for new ones; of the live arenas' chunks; of those,
    // the bytes their finished documents take.
    static std::size_t KeptBytes() noexcept;
    static std::size_t LiveChunkBytes() noexcept;
    static std::size_t LiveUsedBytes() noexcept;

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
        std::size_t size;  // bytes, this header included
    };
    static constexpr std::size_t kHeader = (sizeof(Chunk) + kAlign - 1) & ~(kAlign - 1);
    JsonArena() = default;
    void* AllocateInNewChunk(std::size_t size);
    void Free() noexcept;
    void ReadyAll();
    char* CurrentChunk() const noexcept;
    void Unlink(JsonArenaView& view) noexcept;

    // Blocks not yet given back: the maker's count stays out until Done, so that blocks given back
    // while the document is built never bring it to zero.
    static constexpr std::ptrdiff_t kHeld = PTRDIFF_MAX / 2;
    RefCount<std::ptrdiff_t> m_live{kHeld};
    std::ptrdiff_t m_taken = 0;
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::size_t m_chunkSize = 0;
    Chunk* m_chunks = nullptr;  // the first holds the arena itself
    std::size_t m_used = 0;     // bytes of the chunks filled, counted as each is left
    std::atomic<JsonArenaView*> m_views{nullptr};  // waiting to be made
    std::recursive_mutex m_viewLock;  // a view made may watch new ones
};

}  // namespace platform
