#include "platform/JsonArena.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kMinChunk = 256;
constexpr std::size_t kMaxChunk = std::size_t{1} << 23;

// Chunk sizes come in classes an eighth of a power of two apart (2^k, 1.125 2^k, ... 1.875 2^k),
// so that a kept chunk fits the next document of about the same size.
constexpr std::size_t kCachedFrom = std::size_t{1} << 14;  // smaller chunks go back to the heap
constexpr std::size_t kCacheLimit = std::size_t{1} << 25;  // bytes kept at most
constexpr int kClassBits = 3;
constexpr int kClasses = (std::bit_width(kMaxChunk * 2) - 1) << kClassBits;

// The class of the smallest class size that holds size bytes, and that class size.
std::pair<int, std::size_t> ClassOf(std::size_t size) {
    const int top = std::bit_width(size) - 1;  // 2^top <= size
    if (top < kClassBits) return {top << kClassBits, std::size_t{1} << top};
    const std::size_t step = std::size_t{1} << (top - kClassBits);
    constexpr std::size_t kSteps = std::size_t{1} << kClassBits;
    std::size_t steps = (size - (std::size_t{1} << top) + step - 1) / step;  // 0 to kSteps
    int k = top;
    if (steps == kSteps) {
        ++k;
        steps = 0;
    }
    const std::size_t classSize = (std::size_t{1} << k) + steps * (std::size_t{1} << (k - kClassBits));
    return {(k << kClassBits) + static_cast<int>(steps), classSize};
}

// Chunks of freed arenas, by class: any thread may free an arena, any may make one.
struct ChunkCache {
    std::mutex lock;
    void* heads[kClasses] = {};
    std::size_t kept = 0;
    std::atomic<std::size_t> held{0};  // bytes of the live arenas' chunks
    std::atomic<std::size_t> used{0};  // of them, the bytes their finished documents took
};

ChunkCache& Cache() {
    static ChunkCache* cache = new ChunkCache;  // never destroyed: arenas may outlive statics
    return *cache;
}

// A chunk of at least size bytes (rounded up to its class), from the cache when it has one.
char* TakeChunk(std::size_t& size) {
    const auto [cls, classSize] = ClassOf(size);
    size = classSize;
    ChunkCache& cache = Cache();
    cache.held.fetch_add(size, std::memory_order_relaxed);
    if (size >= kCachedFrom && cls < kClasses) {
        const std::lock_guard<std::mutex> hold(cache.lock);
        if (void* head = cache.heads[cls]) {
            std::memcpy(&cache.heads[cls], head, sizeof(void*));
            cache.kept -= size;
            return static_cast<char*>(head);
        }
    }
    return static_cast<char*>(::operator new(size));
}

void GiveChunk(void* chunk, std::size_t size) noexcept {
    ChunkCache& cache = Cache();
    cache.held.fetch_sub(size, std::memory_order_relaxed);
    if (size >= kCachedFrom) {
        const auto [cls, classSize] = ClassOf(size);
        const std::lock_guard<std::mutex> hold(cache.lock);
        if (classSize == size && cls < kClasses && cache.kept + size <= kCacheLimit) {
            std::memcpy(chunk, &cache.heads[cls], sizeof(void*));
            cache.heads[cls] = chunk;
            cache.kept += size;
            return;
        }
    }
    ::operator delete(chunk);
}

}  // namespace

JsonArena* JsonArena::Create(std::size_t expected) {
    const std::size_t self = (sizeof(JsonArena) + kAlign - 1) & ~(kAlign - 1);
    std::size_t size = std::clamp(expected, kMinChunk, kMaxChunk) + kHeader + self;
    char* raw = TakeChunk(size);
    Chunk* chunk = new (raw) Chunk{nullptr, size};
    JsonArena* arena = new (raw + kHeader) JsonArena;
    arena->m_chunks = chunk;
    arena->m_next = raw + kHeader + self;
    arena->m_end = raw + size;
    arena->m_chunkSize = size;
    return arena;
}

char* JsonArena::CurrentChunk() const noexcept {
    return reinterpret_cast<char*>(m_chunks->next != nullptr ? m_chunks->next : m_chunks);
}

void* JsonArena::AllocateInNewChunk(std::size_t size) {
    m_used += static_cast<std::size_t>(m_next - CurrentChunk());
    // Small chunks double; a large first chunk was sized for the document, so what it lacks is
    // taken in chunks of its size.
    if (m_chunkSize < kCachedFrom) m_chunkSize = std::min(m_chunkSize * 2, kMaxChunk);
    std::size_t chunkSize = std::max(m_chunkSize, size + kHeader);
    char* raw = TakeChunk(chunkSize);
    // The first chunk stays first: it holds the arena and is freed last.
    Chunk* chunk = new (raw) Chunk{m_chunks->next, chunkSize};
    m_chunks->next = chunk;
    m_next = raw + kHeader + size;
    m_end = raw + chunkSize;
    return raw + kHeader;
}

void JsonArena::Done() noexcept {
    m_used += static_cast<std::size_t>(m_next - CurrentChunk());
    Cache().used.fetch_add(m_used, std::memory_order_relaxed);
    m_next = m_end = nullptr;
    if (m_live.AddAndGet(m_taken - kHeld) == 0) Free();
}

void JsonArena::Free() noexcept {
    Cache().used.fetch_sub(m_used, std::memory_order_relaxed);
    Chunk* first = m_chunks;
    for (Chunk* c = first->next; c != nullptr;) {
        Chunk* next = c->next;
        GiveChunk(c, c->size);
        c = next;
    }
    const std::size_t size = first->size;
    this->~JsonArena();
    GiveChunk(first, size);
}

std::size_t JsonArena::LiveChunkBytes() noexcept { return Cache().held.load(std::memory_order_relaxed); }
std::size_t JsonArena::LiveUsedBytes() noexcept { return Cache().used.load(std::memory_order_relaxed); }

std::size_t JsonArena::KeptBytes() noexcept {
    ChunkCache& cache = Cache();
    const std::lock_guard<std::mutex> hold(cache.lock);
    return cache.kept;
}

void JsonArena::Watch(JsonArenaView& view) {
    const std::lock_guard<std::recursive_mutex> hold(m_viewLock);
    JsonArenaView* head = m_views.load(std::memory_order_relaxed);
    view.m_prev = nullptr;
    view.m_next = head;
    if (head != nullptr) head->m_prev = &view;
    m_views.store(&view, std::memory_order_release);
}

void JsonArena::Unlink(JsonArenaView& view) noexcept {
    if (view.m_prev != nullptr)
        view.m_prev->m_next = view.m_next;
    else
        m_views.store(view.m_next, std::memory_order_release);
    if (view.m_next != nullptr) view.m_next->m_prev = view.m_prev;
    view.m_prev = view.m_next = nullptr;
}

// A view is in the list exactly while it waits: its links, or being the head, say so.
void JsonArena::Ready(JsonArenaView& view) {
    const std::lock_guard<std::recursive_mutex> hold(m_viewLock);
    if (view.m_prev == nullptr && m_views.load(std::memory_order_relaxed) != &view) return;  // made already
    view.MakeView();  // may watch new views, ahead of this one
    Unlink(view);
}

void JsonArena::Unwatch(JsonArenaView& view) noexcept {
    const std::lock_guard<std::recursive_mutex> hold(m_viewLock);
    if (view.m_prev == nullptr && m_views.load(std::memory_order_relaxed) != &view) return;
    Unlink(view);
}

void JsonArena::ReadyAll() {
    const std::lock_guard<std::recursive_mutex> hold(m_viewLock);
    // Views made here may watch new ones (their parts), which this loop makes in turn.
    while (JsonArenaView* view = m_views.load(std::memory_order_relaxed)) {
        view->MakeView();
        Unlink(*view);
    }
}

}  // namespace platform
