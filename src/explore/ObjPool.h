#pragma once
// One pool of interchangeable copies of one template. A copy is free (hidden, on the stack) or
// handed out (shown, in the list) until the pool is disposed. When the stack runs dry, a pop makes
// a batch of m_iAllocateCount copies with the initializer; the copy returned last is handed out
// first. Copies destroyed from outside (a scene load) are skipped.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

class ObjPool {
public:
    // Makes one new hidden copy, or null when none can be made.
    using Initializer = std::function<engine::GameObject*()>;

    // A pool with neither stack nor list: safe to dispose, never to pop.
    ObjPool() = default;
    ObjPool(int ac, Initializer fn);

    // A shown copy, appended to the handed-out list; null when no copy can be made.
    engine::GameObject* PopObject();
    // Hides the copy, takes it out of the list (its first entry) and pushes it on the stack. The
    // copy is not checked: callers return each copy once.
    void PushObject(engine::GameObject* copy);
    // Every handed-out copy hidden and pushed, in list order.
    void AllPushObject();
    // Destroys every copy, on screen or free; nothing for a pool made without arguments.
    void Dispose();

    int FreeCount() const { return static_cast<int>(m_pObjStack.size()); }
    int HandedOutCount() const { return static_cast<int>(m_pObjList.size()); }

private:
    using Copy = engine::WeakRef<engine::GameObject>;

    int m_iAllocateCount = 0;
    Initializer initializer;
    bool m_isMade = false;
    std::vector<Copy> m_pObjStack;  // top at the back
    std::vector<Copy> m_pObjList;
};
