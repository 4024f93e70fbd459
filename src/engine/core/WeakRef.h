#pragma once
// A non-owning reference to a GameObject or Component that reads null once the target is destroyed.
// Hold these instead of raw pointers for anything kept past the current call.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target)  // NOLINT: implicit on purpose, like a pointer
        : m_target(target), m_life(target ? static_cast<const Object*>(target)->m_life : nullptr) {}

    T* Get() const { return m_life.expired() ? nullptr : m_target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !m_life.expired(); }
    // Same target, whether or not it still lives.
    bool Is(const T* target) const { return target == m_target; }

private:
    T* m_target = nullptr;
    std::weak_ptr<char> m_life;
};

}  // namespace engine
