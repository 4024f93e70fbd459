#pragma once
// The engine's object world: scene and kept roots, the update list of components, queued
// destruction and the build bracket that defers Awake. Internal to the engine.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"

namespace engine::detail {

enum class Hook { Awake, OnEnable, OnDisable, Start, FixedUpdate, Update, LateUpdate, OnDestroy };

struct World {
    std::vector<GameObject*> sceneRoots;  // owned
    std::vector<GameObject*> keptRoots;   // owned
    std::vector<Component*> components;   // update list in creation order; null where removed
    std::size_t removed = 0;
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
    void RefreshTree(GameObject* root);
    void Register(Component* c);
    void Unregister(Component* c);
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    // Runs a per-frame hook on every component due for it.
    void RunHook(Hook hook);
    void DestroyNow(GameObject* object);
    void FlushDestroys();
    void DestroyRoots(std::vector<GameObject*>& roots);
    void FreeGraveyard();
    void Reset();

private:
    void Compact();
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
