/*
 * Delivers lifecycle and per-frame hooks to components and carries out destruction. Refresh
 * compares an object's state with what a component has been told and sends Awake, OnEnable or
 * OnDisable; RunHook walks the slot lists for the per-frame ones; all go through Call. Because a
 * hook can add, disable or destroy objects, passes walk by index, removal leaves a null slot until
 * Compact, and trees destroyed during a hook wait in the graveyard. FreeGraveyard frees them once
 * no hook or task step is on the stack.
 */
#include "engine/core/detail/World.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/ExceptionReport.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"

namespace engine::detail {
namespace {

const char* HookName(Hook hook) {
    switch (hook) {
        case Hook::Awake: return "Awake";
        case Hook::OnEnable: return "OnEnable";
        case Hook::OnDisable: return "OnDisable";
        case Hook::Start: return "Start";
        case Hook::FixedUpdate: return "FixedUpdate";
        case Hook::Update: return "Update";
        case Hook::LateUpdate: return "LateUpdate";
        case Hook::OnDestroy: return "OnDestroy";
    }
    return "hook";
}

constexpr std::size_t kLookAhead = 4;  // components asked for ahead of their hook

// Lists parents before their children, so hooks run from the top down. The walk uses the child
// lists themselves, so nothing in it may run a hook.
void CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (GameObject* child : root->Children()) CollectTree(child, out);
}

}  // namespace

World& World::Get() {
    static World* world = new World;  // never destroyed: objects may outlive other statics at exit
    return *world;
}

void World::Call(Component* c, Hook hook) {
    // Outside the try, so the count still holds in the catch: a component that destroyed its own
    // object and then threw is still in memory for the report.
    BusyScope busyScope;
    try {
        switch (hook) {
            case Hook::Awake: c->Awake(); break;
            case Hook::OnEnable: c->OnEnable(); break;
            case Hook::OnDisable: c->OnDisable(); break;
            case Hook::Start: c->Start(); break;
            case Hook::FixedUpdate: c->FixedUpdate(); break;
            case Hook::Update: c->Update(); break;
            case Hook::LateUpdate: c->LateUpdate(); break;
            case Hook::OnDestroy: c->OnDestroy(); break;
        }
    } catch (...) {
        const std::string where = ExceptionReport::TypeName(typeid(*c)) + "." + HookName(hook) + " on \"" +
                                  (c->m_owner ? c->m_owner->Path() : std::string()) + "\"";
        ExceptionReport::Report(std::current_exception(), where);
    }
}

void World::Refresh(Component* c) {
    GameObject* owner = c->m_owner;
    if (c->m_destroyed || !owner || owner->m_destroyed || owner->IsTemplate()) return;
    // Awake needs only an active object; a disabled component gets it too, and OnEnable later.
    if (!c->m_awake && owner->ActiveInHierarchy()) {
        if (buildDepth > 0) {
            if (!c->m_awakeQueued) {
                c->m_awakeQueued = true;
                pendingAwake.emplace_back(c);
            }
            return;
        }
        // Set before the call so that a Refresh from inside Awake does not run Awake twice.
        c->m_awake = true;
        const WeakRef<Component> alive(c);
        Call(c, Hook::Awake);
        if (!alive || owner->m_destroyed) return;
    }
    const bool live = c->m_awake && c->m_enabled && owner->ActiveInHierarchy();
    if (live != c->m_live) {
        // The flag changes before the hook, so a nested Refresh sees the new state; if the hook
        // flips the state back, that Refresh sends the opposite hook.
        SetLive(c, live);
        Call(c, live ? Hook::OnEnable : Hook::OnDisable);
    }
}

void World::RefreshTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    if (!root->ActiveInHierarchy()) Tasks::StopAllOf(tree, true);
    // Weak references, since a hook run for one component may destroy those after it.
    std::vector<WeakRef<Component>> components;
    for (GameObject* o : tree) {
        for (const auto& c : o->Components()) components.emplace_back(c.get());
    }
    for (const auto& ref : components) {
        if (Component* c = ref.Get()) Refresh(c);
    }
}

void World::SetLive(Component* c, bool live) {
    c->m_live = live;
    for (int list = 0; list < Component::kHookLists; ++list) {
        if (const std::uint32_t slot = c->m_slots[list]; slot != Component::kNoSlot) lists[list].live[slot] = live;
    }
}

void World::Add(List list, Component* c) {
    HookList& l = lists[list];
    c->m_slots[list] = static_cast<std::uint32_t>(l.items.size());
    l.items.push_back(c);
    l.live.push_back(c->m_live);
}

void World::Remove(List list, Component* c) {
    std::uint32_t& slot = c->m_slots[list];
    if (slot == Component::kNoSlot) return;
    HookList& l = lists[list];
    // Slots are emptied, not erased: a running pass keeps its index and other components their
    // slots.
    l.items[slot] = nullptr;
    l.live[slot] = false;
    slot = Component::kNoSlot;
    ++l.removed;
}

void World::Register(Component* c) {
    c->m_hooks = c->FrameHooks();
    if (c->m_hooks == 0) return;
    // Listed even without a Start hook, since RunStart sets m_started and RunHook skips components
    // that lack it.
    if (!c->m_started) Add(kStartList, c);
    if (c->m_hooks & kFixedUpdateHook) Add(kFixedUpdateList, c);
    if (c->m_hooks & kUpdateHook) Add(kUpdateList, c);
    if (c->m_hooks & kLateUpdateHook) Add(kLateUpdateList, c);
}

void World::Unregister(Component* c) {
    for (int list = 0; list < Component::kHookLists; ++list) Remove(static_cast<List>(list), c);
}

void World::Compact() {
    for (int list = 0; list < Component::kHookLists; ++list) {
        HookList& l = lists[list];
        if (l.removed == 0) continue;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < l.items.size(); ++i) {
            Component* c = l.items[i];
            if (!c) continue;
            // Items slide down in order and their slots follow: {A, null, C} becomes {A, C}, and
            // C's slot goes from 2 to 1.
            c->m_slots[list] = static_cast<std::uint32_t>(kept);
            l.items[kept] = c;
            l.live[kept] = l.live[i];
            ++kept;
        }
        l.items.resize(kept);
        l.live.resize(kept);
        l.removed = 0;
    }
}

void World::EndBuild() {
    // Only the outermost bracket drains the queue; the loop below also picks up whatever hooks
    // queue meanwhile.
    if (--buildDepth > 0) return;
    while (!pendingAwake.empty()) {
        const auto due = std::move(pendingAwake);
        pendingAwake.clear();
        for (const auto& ref : due) {
            if (Component* c = ref.Get()) {
                c->m_awakeQueued = false;
                Refresh(c);
            }
        }
    }
}

void World::RunStart() {
    HookList& due = lists[kStartList];
    // Fixed up front: components added by a Start hook wait for the next pass.
    const std::size_t count = due.items.size();
    bool started = false;
    for (std::size_t i = 0; i < count; ++i) {
        // One that is not live keeps its place and gets Start in the first pass after it goes
        // live.
        if (!due.live[i]) continue;
        Component* c = due.items[i];
        if (c->m_started) continue;
        c->m_started = true;
        started = true;
        if (c->m_hooks & kStartHook) Call(c, Hook::Start);
    }
    if (!started) return;
    // Hooks may have removed some (the lists are compacted only outside a pass).
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = due.items[i]; c && c->m_started) Remove(kStartList, c);
    }
}

void World::RunHook(Hook hook) {
    Compact();
    if (hook == Hook::Start) {
        RunStart();
        return;
    }
    const List list = hook == Hook::FixedUpdate ? kFixedUpdateList : hook == Hook::Update ? kUpdateList : kLateUpdateList;
    const HookList& due = lists[list];
    const std::size_t count = due.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The components lie apart in memory: the next ones are asked for while this one runs.
        if (const std::size_t next = i + kLookAhead; next < count && due.live[next]) {
            const auto* ahead = reinterpret_cast<const char*>(due.items[next]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (!due.live[i]) continue;
        Component* c = due.items[i];
        // One that went live since the last Start pass gets no update before its Start.
        if (c->m_started) Call(c, hook);
    }
}

void World::DestroyNow(GameObject* object) {
    if (!object || object->m_destroyed) return;
    const bool inWorld = !object->IsTemplate();
    if (!inWorld && !object->m_parent) {
        Log::Error("a template root is destroyed by dropping its pointer, not by Destroy");
        return;
    }
    // Hooks may add objects under the dying tree; repeat until none is new.
    std::vector<GameObject*> tree;
    for (;;) {
        tree.clear();
        CollectTree(object, tree);
        std::vector<GameObject*> fresh;
        for (GameObject* o : tree) {
            if (!o->m_destroyed) {
                // Marked before the hooks run, so a hook that destroys part of this tree again
                // returns at the top of DestroyNow.
                o->m_destroyed = true;
                fresh.push_back(o);
            }
        }
        if (fresh.empty()) break;
        if (!inWorld) continue;
        for (GameObject* o : fresh) {
            // By index, since a hook may add components and reallocate the vector.
            for (std::size_t i = 0; i < o->m_components.size(); ++i) {
                Component* c = o->m_components[i].get();
                if (c->m_live) {
                    SetLive(c, false);
                    Call(c, Hook::OnDisable);
                }
            }
        }
        // A second sweep, so that OnDisable has reached the whole batch before the first
        // OnDestroy.
        for (GameObject* o : fresh) {
            for (std::size_t i = 0; i < o->m_components.size(); ++i) {
                Component* c = o->m_components[i].get();
                if (c->m_awake && !c->m_destroyed) {
                    c->m_destroyed = true;
                    Call(c, Hook::OnDestroy);
                }
            }
        }
        Tasks::StopAllOf(fresh, false);
    }
    for (GameObject* o : tree) {
        for (const auto& c : o->m_components) {
            c->m_destroyed = true;
            Unregister(c.get());
            // Only now do weak references read null, so the hooks above could still reach the tree
            // through them.
            c->Expire();
        }
        o->Expire();
    }
    if (GameObject* parent = object->m_parent) {
        std::erase(parent->m_children, object);
        object->m_parent = nullptr;
    } else {
        std::erase(RootsOf(object->m_home), object);
    }
    // The calls made above have left the count again, so this sees only hooks or task steps
    // further up the stack, which may still be using the object.
    if (busy > 0) {
        graveyard.push_back(object);
    } else {
        delete object;
    }
}

void World::FlushDestroys() {
    while (!pendingDestroy.empty()) {
        const auto due = std::move(pendingDestroy);
        pendingDestroy.clear();
        // A reference queued twice, or whose object went with its parent, reads null and is
        // ignored.
        for (const auto& ref : due) DestroyNow(ref.Get());
    }
}

void World::DestroyRoots(std::vector<GameObject*>& roots) {
    // DestroyNow erases from the root list itself, so the walk needs a copy.
    const auto due = roots;
    std::vector<WeakRef<GameObject>> refs(due.begin(), due.end());
    for (const auto& ref : refs) DestroyNow(ref.Get());
}

void World::FreeGraveyard() {
    while (busy == 0 && !graveyard.empty()) {
        const auto due = std::move(graveyard);
        graveyard.clear();
        for (GameObject* o : due) delete o;
    }
    if (busy == 0) componentGraveyard.clear();
    if (busy == 0) Compact();
}

void World::Reset() {
    DestroyRoots(sceneRoots);
    DestroyRoots(keptRoots);
    // Emptied only after the roots have gone, since their hooks can still queue entries.
    pendingDestroy.clear();
    pendingAwake.clear();
    buildDepth = 0;
    FreeGraveyard();
}

}  // namespace engine::detail
