#pragma once
// The engine's object world: scene and kept roots, the hook lists of components, queued
// destruction and the build bracket that defers Awake. Internal to the engine.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

namespace engine::detail {

enum class Hook { Awake, OnEnable, OnDisable, Start, FixedUpdate, Update, LateUpdate, OnDestroy };

struct World {
    std::vector<GameObject*> sceneRoots;  // owned
    std::vector<GameObject*> keptRoots;   // owned
    // Per hook, in creation order (null where removed): the components still to start, and those
    // that have FixedUpdate, Update and LateUpdate. A component without any per-frame hook is in
    // none. Beside each its live flag, so that a pass skips the others without touching them.
    enum List { kStartList, kFixedUpdateList, kUpdateList, kLateUpdateList };
    struct HookList {
        std::vector<Component*> items;
        std::vector<std::uint8_t> live;
        std::size_t removed = 0;
    };
    HookList lists[Component::kHookLists];
    std::vector<WeakRef<GameObject>> pendingDestroy;
    int buildDepth = 0;
    std::vector<WeakRef<Component>> pendingAwake;
    int busy = 0;                       // hooks or task steps on the call stack
    std::vector<GameObject*> graveyard;  // destroyed while busy; freed at the next safe point
    std::vector<std::unique_ptr<Component>> componentGraveyard;  // removed components, the same way

    static World& Get();

    std::vector<GameObject*>& RootsOf(GameObject::Home home) {
        return home == GameObject::Home::Kept ? keptRoots : sceneRoots;
    }

    // Runs one hook on a component, reporting an exception instead of passing it on.
    void Call(Component* c, Hook hook);
    // Brings a component's Awake/OnEnable/OnDisable in line with its object's state.
    void Refresh(Component* c);
    // Sets the component's live flag (OnEnable delivered, OnDisable not) here and in its lists.
    void SetLive(Component* c, bool live);
    void RefreshTree(GameObject* root);
    void Register(Component* c);
    void Unregister(Component* c);
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    // Runs a per-frame hook (Start, FixedUpdate, Update or LateUpdate) on every component due for it.
    void RunHook(Hook hook);
    void DestroyNow(GameObject* object);
    void FlushDestroys();
    void DestroyRoots(std::vector<GameObject*>& roots);
    void FreeGraveyard();
    void Reset();

private:
    void Compact();
    void Add(List list, Component* c);
    void Remove(List list, Component* c);
    void RunStart();
};

// Counts a hook or task step on the call stack for as long as it lives.
class BusyScope {
public:
    BusyScope() { ++World::Get().busy; }
    ~BusyScope() { --World::Get().busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace engine::detail
