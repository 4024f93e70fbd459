/*
 * Recycles copies by moving weak references between a stack of free ones and a list of those in
 * use. A pop refills the stack only when it has run empty, and a push makes the copy available to
 * later pops.
 */
#include "explore/ObjPool.h"

#include <algorithm>

#include "engine/core/Log.h"

ObjPool::ObjPool(int ac, Initializer fn) : m_iAllocateCount(ac), initializer(std::move(fn)), m_isMade(true) {}

engine::GameObject* ObjPool::PopObject() {
    if (!m_isMade) {
        engine::Log::Error("a pool made without a template was popped");
        return nullptr;
    }
    // Copies destroyed from outside are dropped on the way.
    while (!m_pObjStack.empty() && (!m_pObjStack.back() || m_pObjStack.back()->IsDestroyPending())) m_pObjStack.pop_back();
    // With a batch size of 5, a pop on an empty stack makes five copies, hands out the last and
    // leaves four free.
    if (m_pObjStack.empty()) {
        for (int i = 0; i < m_iAllocateCount; ++i) {
            if (engine::GameObject* copy = initializer ? initializer() : nullptr) m_pObjStack.emplace_back(copy);
        }
    }
    if (m_pObjStack.empty()) return nullptr;
    engine::GameObject* copy = m_pObjStack.back().Get();
    m_pObjStack.pop_back();
    m_pObjList.emplace_back(copy);
    copy->SetActive(true);
    return copy;
}

void ObjPool::PushObject(engine::GameObject* copy) {
    if (!copy || copy->IsDestroyPending()) return;
    copy->SetActive(false);
    const auto it = std::find_if(m_pObjList.begin(), m_pObjList.end(), [copy](const Copy& c) { return c.Is(copy); });
    if (it != m_pObjList.end()) m_pObjList.erase(it);
    m_pObjStack.emplace_back(copy);
}

void ObjPool::AllPushObject() {
    for (const Copy& copy : m_pObjList) {
        // Copies destroyed meanwhile are not pushed; clearing the list drops them.
        if (engine::GameObject* object = copy.Get()) {
            object->SetActive(false);
            m_pObjStack.push_back(copy);
        }
    }
    m_pObjList.clear();
}

void ObjPool::Dispose() {
    if (!m_isMade) return;
    // Merged so that one loop destroys both kinds. The pool stays usable: a later pop makes a new
    // batch.
    for (const Copy& copy : m_pObjList) m_pObjStack.push_back(copy);
    m_pObjList.clear();
    for (const Copy& copy : m_pObjStack) engine::GameObject::Destroy(copy.Get());
    m_pObjStack.clear();
}
