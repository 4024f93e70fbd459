/*
 * Manages the tree of game objects: creating, copying, finding, moving and destroying them, and
 * attaching their components. A parent owns its children, while an object without a parent is
 * either in one of the World's root lists or is a template held by its TemplatePtr. Which of these
 * homes a tree belongs to is read from its root. Changes to parent, active state or components are
 * passed on to the World, except inside templates, whose components stay unregistered. Destroy
 * only queues an object, and the frame loop flushes that queue at the end of the frame.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {

using detail::World;

// Splits "A/B/C" into "A" and "B/C".
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const auto slash = path.find('/');
    // "A" and "A/" would both come out with an empty rest, so Find and FindChild turn away a
    // trailing slash before they split.
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Destroy marks only the object it is given, so the ancestors have to be checked as well.
bool Doomed(const GameObject* o) {
    for (; o; o = o->Parent()) {
        if (o->IsDestroyPending()) return true;
    }
    return false;
}

// Searches depth first, trying the object itself before its children. An object waiting to be
// destroyed hides everything below it. The hit is checked with Doomed because FindChild pays no
// heed to pending destruction.
GameObject* FindIn(GameObject* o, std::string_view first, std::string_view rest, bool rootsOnly) {
    if (o->IsDestroyPending()) return nullptr;
    if (o->Name() == first) {
        GameObject* hit = rest.empty() ? o : o->FindChild(rest);
        if (hit && !Doomed(hit)) return hit;
    }
    if (rootsOnly) return nullptr;
    for (GameObject* child : o->Children()) {
        if (GameObject* hit = FindIn(child, first, rest, false)) return hit;
    }
    return nullptr;
}

}  // namespace

// Used by TemplatePtr. The destroyed flag is set before the delete, so it is already up while the
// children and components are being torn down.
void GameObject::Deleter::operator()(GameObject* object) const {
    if (!object) return;
    object->m_destroyed = true;
    delete object;
}

// Children are held as raw pointers but owned, so deleting one object frees the whole tree below
// it. Whoever deletes a child on its own must first take it out of its parent's list.
GameObject::~GameObject() {
    for (GameObject* child : m_children) delete child;
}

GameObject* GameObject::Create(std::string_view name, GameObject* parent) {
    if (parent && parent->Expired()) {
        Log::Error("GameObject \"" + std::string(name) + "\" created under a destroyed object; made a scene root");
        parent = nullptr;
    }
    // A child starts with its parent's home, but GetHome reads only the root's, so the child's own
    // field matters only once it becomes a root.
    auto* object = new GameObject(name, parent ? parent->GetHome() : Home::Scene);
    if (parent) {
        object->m_parent = parent;
        parent->m_children.push_back(object);
    } else {
        World::Get().sceneRoots.push_back(object);
    }
    return object;
}

// The object joins no root list, so Find never starts from it, and the returned pointer is its
// only owner.
GameObject::TemplatePtr GameObject::CreateTemplate(std::string_view name) {
    return TemplatePtr(new GameObject(name, Home::Template));
}

namespace {

struct CloneJob {
    CloneMap map;
    std::vector<Component*> copies;
};

}  // namespace

// Works in two passes. The first copies the tree and records each original with its copy; the
// second lets the copied components swap their references using that map. They cannot be joined,
// because a component may refer to an object that is copied after it. A null parent makes the copy
// a scene root.
GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || original->m_destroyed) {
        Log::Error("Instantiate: nothing to copy");
        return nullptr;
    }
    World& world = World::Get();
    world.BeginBuild();
    CloneJob job;
    struct Copier {
        CloneJob& job;
        GameObject* Copy(const GameObject& src, GameObject* parent) {
            // When the original is itself the new parent, Create adds the copy to src.m_children.
            // Walking the live list would then copy the copy too.
            const std::vector<GameObject*> children = src.m_children;  // before the copy may join them
            GameObject* copy = Create(src.m_name, parent);
            copy->m_tag = src.m_tag;
            copy->m_layer = src.m_layer;
            // Set before any component is attached, because Attach refreshes a component's state
            // in the World and the active flag should be right by then.
            copy->m_activeSelf = src.m_activeSelf;
            job.map.Add(&src, copy);
            for (std::size_t i = 0; i < src.m_components.size(); ++i) {
                const Component* from = src.m_components[i].get();
                std::unique_ptr<Component> made;
                try {  // the report's text made only when it is needed (a type name is demangled)
                    made = from->Clone();
                } catch (...) {
                    ExceptionReport::Report(std::current_exception(), "Clone of " + ExceptionReport::TypeName(typeid(*from)));
                }
                // Reached both when Clone returned null and when it threw. The component gets no
                // map entry, so references to it find no copy there.
                if (!made) {
                    Log::Warning(ExceptionReport::TypeName(typeid(*from)) + " on \"" + src.Path() +
                                 "\" cannot be copied; the copy goes without it");
                    continue;
                }
                Component* attached = copy->Attach(std::move(made));
                job.map.Add(from, attached);
                job.copies.push_back(attached);
            }
            for (const GameObject* child : children) Copy(*child, copy);
            return copy;
        }
    };
    GameObject* root = Copier{job}.Copy(*original, parent);
    // Only the root gets the suffix; children keep their names, so paths below the root work in
    // the copy as well.
    root->m_name += "(Clone)";
    for (Component* c : job.copies) {
        // Guarded one by one, so a component that throws does not keep the others from being
        // remapped or EndBuild from being called.
        try {
            c->RemapReferences(job.map);
        } catch (...) {
            ExceptionReport::Report(std::current_exception(), "RemapReferences of " + ExceptionReport::TypeName(typeid(*c)));
        }
    }
    world.EndBuild();
    return root;
}

void GameObject::Destroy(GameObject* object) {
    // The pending flag keeps an object from being queued twice.
    if (!object || object->m_destroyed || object->m_destroyPending) return;
    // A template root belongs to its TemplatePtr, and queueing it would give it a second owner. A
    // child inside a template may be queued.
    if (object->IsTemplate() && !object->m_parent) {
        Log::Error("a template root is destroyed by dropping its pointer, not by Destroy");
        return;
    }
    object->m_destroyPending = true;
    World::Get().pendingDestroy.emplace_back(object);
}

void GameObject::DestroyImmediate(GameObject* object) {
    World& world = World::Get();
    world.DestroyNow(object);
    world.FreeGraveyard();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->m_destroyed) return;
    // The whole tree moves, even when a child is given: passing "A/B" keeps A and everything under
    // it.
    GameObject* root = object->Root();
    if (root->m_home == Home::Template) {
        Log::Error("DontDestroyOnLoad: \"" + root->m_name + "\" is a template");
        return;
    }
    if (root->m_home == Home::Kept) return;
    World& world = World::Get();
    std::erase(world.sceneRoots, root);
    root->m_home = Home::Kept;
    world.keptRoots.push_back(root);
}

// A leading '/' ties the first name to a root, so "/A/B" matches only below a root A, while "A/B"
// may start at any depth. Scene roots are searched before kept ones, and the first hit wins.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool rootsOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rootsOnly) nameOrPath.remove_prefix(1);
    if (nameOrPath.empty() || nameOrPath.back() == '/') return nullptr;
    const auto [first, rest] = SplitFirst(nameOrPath);
    World& world = World::Get();
    for (const auto* roots : {&world.sceneRoots, &world.keptRoots}) {
        for (GameObject* root : *roots) {
            if (GameObject* hit = FindIn(root, first, rest, rootsOnly)) return hit;
        }
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = m_name;
    for (const GameObject* o = m_parent; o; o = o->m_parent) path = o->m_name + "/" + path;
    return path;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

// Only the root's m_home is kept up to date. After DontDestroyOnLoad the children still hold their
// old value, so code must ask here and not read the field of a child.
GameObject::Home GameObject::GetHome() const {
    const GameObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o->m_home;
}

bool GameObject::IsTemplate() const { return GetHome() == Home::Template; }
bool GameObject::IsKept() const { return GetHome() == Home::Kept; }

void GameObject::SetLayer(int layer, bool children) {
    // Layers run from 0 to 31; any other number leaves the object and its children unchanged.
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: \"" + m_name + "\" cannot go to layer " + std::to_string(layer));
        return;
    }
    m_layer = layer;
    if (!children) return;
    for (GameObject* child : m_children) child->SetLayer(layer, true);
}

// All refusals come before the first change, so a rejected move leaves the tree as it was. After
// that the order is: read the world placement, unlink, link, put the placement back, refresh.
void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (m_destroyed || parent == m_parent) return;
    const Home home = GetHome();
    if (parent) {
        if (parent->m_destroyed) {
            Log::Error("SetParent: \"" + m_name + "\" cannot move under a destroyed object");
            return;
        }
        // Moving an object below itself would close a loop of parents, and walks to the root such
        // as GetHome would never end.
        for (const GameObject* p = parent; p; p = p->m_parent) {
            if (p == this) {
                Log::Error("SetParent: \"" + m_name + "\" cannot move inside itself");
                return;
            }
        }
        // Both sides must be templates or neither, since template components are not registered
        // with the World.
        if ((home == Home::Template) != parent->IsTemplate()) {
            Log::Error("SetParent: \"" + m_name + "\" cannot move between a template and the world");
            return;
        }
    } else if (home == Home::Template) {
        Log::Error("SetParent: \"" + m_name + "\" cannot leave its template");
        return;
    }
    Transform* own = keepWorldPosition ? GetComponent<Transform>() : nullptr;
    // Has to be read while the old parent is still linked. Without a Transform, or with
    // keepWorldPosition false, nothing is restored later.
    const Vector3 worldPosition = own ? own->Position() : Vector3{};
    const Vector3 worldScale = own ? own->LossyScale() : Vector3{};
    const float worldRotation = own ? own->Rotation() : 0;
    World& world = World::Get();
    ++Transform::s_changes;
    if (m_parent) {
        std::erase(m_parent->m_children, this);
    } else {
        // Without a parent this object is a root, so its own m_home names the list that holds it.
        std::erase(world.RootsOf(m_home), this);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
    } else {
        // home was taken from the old root before unlinking, so a child pulled out of a kept tree
        // becomes a kept root.
        m_home = home;
        world.RootsOf(home).push_back(this);
    }
    if (own) own->PlaceInWorld(worldPosition, worldRotation, worldScale);
    // The new ancestors may be switched on or off differently from the old ones, which changes
    // ActiveInHierarchy for the whole subtree.
    if (home != Home::Template) world.RefreshTree(this);
}

// Runs the closing hooks first and detaches afterwards, so OnDisable and OnDestroy still find the
// component on its object. Returns false for null or for a component that is not in this object's
// list.
bool GameObject::RemoveComponent(Component* component) {
    if (!component || component->m_owner != this) return false;
    std::size_t i = 0;
    while (i < m_components.size() && m_components[i].get() != component) ++i;
    if (i == m_components.size()) return false;
    World& world = World::Get();
    if (component->m_live) {
        world.SetLive(component, false);
        world.Call(component, detail::Hook::OnDisable);
    }
    // OnDestroy goes only to components that were awake. Setting the flag before the call keeps a
    // hook that removes the same component again from running OnDestroy twice.
    if (component->m_awake && !component->m_destroyed) {
        component->m_destroyed = true;
        world.Call(component, detail::Hook::OnDestroy);
    }
    // Hooks may have changed the list: find it again.
    i = 0;
    while (i < m_components.size() && m_components[i].get() != component) ++i;
    // A hook has already taken the component out, so the work is done.
    if (i == m_components.size()) return true;
    component->m_destroyed = true;
    Tasks::StopStartedBy(component);
    world.Unregister(component);
    component->Expire();
    // Ownership moves to the graveyard first, so erasing the slot below does not delete the
    // component.
    world.componentGraveyard.push_back(std::move(m_components[i]));
    m_components.erase(m_components.begin() + static_cast<std::ptrdiff_t>(i));
    // m_types runs parallel to m_components, and the same index must leave both.
    m_types.erase(m_types.begin() + static_cast<std::ptrdiff_t>(i));
    world.FreeGraveyard();
    return true;
}

// Goes down one level per name and takes the first child that matches, without going back: if two
// children are called "B", "B/C" looks only in the first. Inactive and pending objects are found
// too.
GameObject* GameObject::FindChild(std::string_view path) const {
    if (path.empty() || path.back() == '/') return nullptr;
    const GameObject* o = this;
    while (o) {
        const auto [first, rest] = SplitFirst(path);
        // An empty part, as in "A//B" or a leading slash, matches nothing.
        if (first.empty()) return nullptr;
        const GameObject* next = nullptr;
        for (const GameObject* child : o->m_children) {
            if (child->m_name == first) {
                next = child;
                break;
            }
        }
        if (rest.empty()) return const_cast<GameObject*>(next);
        o = next;
        path = rest;
    }
    return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_parent) {
        if (!o->m_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // In a template or a destroyed object only the flag changes. Instantiate copies it, so a
    // template switched off gives copies that are switched off.
    if (!m_destroyed && !IsTemplate()) World::Get().RefreshTree(this);
}

// Takes ownership and returns the plain pointer. Owner and type are filled in before the World
// hears of the component. On a destroyed object it is stored but marked destroyed and not
// registered; in a template it is stored only, to be cloned later.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_owner = this;
    c->m_type = &c->Type();
    m_types.push_back(c->m_type);
    m_components.push_back(std::move(component));
    if (m_destroyed) {
        c->m_destroyed = true;
    } else if (!IsTemplate()) {
        World& world = World::Get();
        world.Register(c);
        world.Refresh(c);
    }
    return c;
}

}  // namespace engine
