#pragma once
// Components of one type in the order they were last enabled; the first one active and enabled
// leads (the main camera, the active light). Internal to the engine.
#include <algorithm>
#include <vector>

#include "engine/core/WeakRef.h"

namespace engine::detail {

template <class T>
class EnabledList {
public:
    T* First() const {
        for (const auto& ref : m_refs) {
            if (T* t = ref.Get(); t && t->IsActiveAndEnabled()) return t;
        }
        return nullptr;
    }
    void Enable(T* t) {
        Disable(t);
        m_refs.emplace_back(t);
    }
    // Also forgets the destroyed.
    void Disable(const T* t) {
        std::erase_if(m_refs, [t](const auto& r) { return !r || r.Is(t); });
    }

private:
    std::vector<WeakRef<T>> m_refs;
};

}  // namespace engine::detail
