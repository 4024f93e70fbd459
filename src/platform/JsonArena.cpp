#include "platform/JsonArena.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kHeader = (sizeof(void*) + JsonArena::kAlign - 1) & ~(JsonArena::kAlign - 1);
constexpr std::size_t kMinChunk = 256;
constexpr std::size_t kMaxChunk = std::size_t{1} << 22;

}  // namespace

JsonArena* JsonArena::Create(std::size_t expected) {
    const std::size_t self = (sizeof(JsonArena) + kAlign - 1) & ~(kAlign - 1);
    const std::size_t size = std::clamp(expected, kMinChunk, kMaxChunk) + kHeader + self;
    char* raw = static_cast<char*>(::operator new(size));
    Chunk* chunk = new (raw) Chunk{nullptr};
    JsonArena* arena = new (raw + kHeader) JsonArena;
    arena->m_chunks = chunk;
    arena->m_next = raw + kHeader + self;
    arena->m_end = raw + size;
    arena->m_chunkSize = size;
    return arena;
}

void* JsonArena::AllocateInNewChunk(std::size_t size) {
    m_chunkSize = std::min(m_chunkSize * 2, kMaxChunk);
    const std::size_t chunkSize = std::max(m_chunkSize, size + kHeader);
    char* raw = static_cast<char*>(::operator new(chunkSize));
    // The first chunk stays first: it holds the arena and is freed last.
    Chunk* chunk = new (raw) Chunk{m_chunks->next};
    m_chunks->next = chunk;
    m_next = raw + kHeader + size;
    m_end = raw + chunkSize;
    return raw + kHeader;
}

void JsonArena::Done() noexcept {
    m_next = m_end = nullptr;
    if (m_live.AddAndGet(m_taken - kHeld) == 0) Free();
}

void JsonArena::Free() noexcept {
    Chunk* first = m_chunks;
    for (Chunk* c = first->next; c != nullptr;) {
        Chunk* next = c->next;
        ::operator delete(static_cast<void*>(c));
        c = next;
    }
    this->~JsonArena();
    ::operator delete(static_cast<void*>(first));
}

}  // namespace platform
