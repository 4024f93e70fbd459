#pragma once
// A shared count that skips the atomic operations while the process has a single thread, as the
// standard library's shared pointers do (the first new thread makes every later change atomic).
#include <atomic>

#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define DH_SINGLE_THREADED() (::__libc_single_threaded != 0)
#else
#define DH_SINGLE_THREADED() false
#endif

namespace platform {

template <class T>
class RefCount {
public:
    explicit RefCount(T start = 1) noexcept : m_count(start) {}

    void Add(T n = 1) noexcept {
        if (DH_SINGLE_THREADED())
            m_count.store(m_count.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
        else
            m_count.fetch_add(n, std::memory_order_relaxed);
    }
    // For a count no other thread can see yet (an object still being made by its thread).
    void AddUnshared(T n = 1) noexcept { m_count.store(m_count.load(std::memory_order_relaxed) + n, std::memory_order_relaxed); }
    // The count after taking n off.
    T Sub(T n = 1) noexcept {
        if (DH_SINGLE_THREADED()) {
            const T left = m_count.load(std::memory_order_relaxed) - n;
            m_count.store(left, std::memory_order_relaxed);
            return left;
        }
        return m_count.fetch_sub(n, std::memory_order_acq_rel) - n;
    }
    // Adds n (which may be negative) and gives the new count.
    T AddAndGet(T n) noexcept {
        if (DH_SINGLE_THREADED()) {
            const T now = m_count.load(std::memory_order_relaxed) + n;
            m_count.store(now, std::memory_order_relaxed);
            return now;
        }
        return m_count.fetch_add(n, std::memory_order_acq_rel) + n;
    }
    T Get() const noexcept { return m_count.load(std::memory_order_relaxed); }

private:
    std::atomic<T> m_count;
};

}  // namespace platform
