#pragma once
// Scene objects: a named tree of GameObjects, each carrying components.
//
// Objects live in one of three homes, decided by their root:
//   the loaded scene  (destroyed when another scene loads),
//   the kept objects  (DontDestroyOnLoad; they outlive scene loads),
//   a template        (CreateTemplate; owned by its pointer, never updated, only copied by Instantiate).
// The engine owns scene and kept objects; hold a WeakRef<GameObject> for anything kept past the
// current call. All of it runs on the main thread.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"

namespace engine {

namespace detail {
struct World;
}

class GameObject final : public Object {
public:
    struct Deleter {
        void operator()(GameObject* object) const;
    };
    using TemplatePtr = std::unique_ptr<GameObject, Deleter>;

    // A new active object: a root of the loaded scene, or the last child of parent (sharing its home).
    // Children made under an object while it is being destroyed (in its OnDestroy) go with it.
    static GameObject* Create(std::string_view name = "GameObject", GameObject* parent = nullptr);
    // A new template root, outside the world.
    static TemplatePtr CreateTemplate(std::string_view name);
    // Deep copy of original's subtree with its components, named original's name + "(Clone)",
    // placed under parent or, without one, as a root of the loaded scene. The copies' Awake and
    // OnEnable run after the whole copy is built (when the copy is active).
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    // Destroys the object and its subtree at the end of the current frame (or of the next frame
    // when called outside a frame). Null and already destroyed objects are ignored.
    static void Destroy(GameObject* object);
    // Destroys at once: OnDisable/OnDestroy hooks run, the object's tasks end, WeakRefs read null.
    static void DestroyImmediate(GameObject* object);
    // Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // First object named name in the loaded scene, then in the kept objects, inactive ones
    // included, depth first. A path "A/B/C" finds an object named A anywhere, then its child B and
    // B's child C; a leading "/" asks for A to be a root. Objects waiting for Destroy are skipped.
    static GameObject* Find(std::string_view nameOrPath);

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    // "Untagged" unless set.
    static constexpr std::string_view kUntagged = "Untagged";
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    // The drawing layer (0..31, default 0) that cameras select by (Camera::SetCullingMask); with
    // children, the whole subtree goes to it. Values outside 0..31 are refused.
    int Layer() const { return m_layer; }
    void SetLayer(int layer, bool children = false);
    // Names from the root down, joined by "/".
    std::string Path() const;

    GameObject* Parent() const { return m_parent; }
    GameObject* Root();
    // Moves the object to be the last child of parent, or a root of its current home for nullptr.
    // Refused (with an error) for a parent in another kind of home or inside the object itself.
    // With keepWorldPosition its Transform is changed so that its world position, rotation and
    // scale stay where they were (as far as the new parent's scale allows); else the local
    // values are kept.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    // Copy the list before destroying children while going through it.
    const std::vector<GameObject*>& Children() const { return m_children; }
    std::size_t ChildCount() const { return m_children.size(); }
    GameObject* Child(std::size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    // Descendant by name or by path of names ("FeedbackPanel/Error"), inactive ones included.
    GameObject* FindChild(std::string_view path) const;

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    bool IsTemplate() const;
    bool IsKept() const;
    bool IsDestroyPending() const { return m_destroyPending; }

    // Adds a component constructed from args. On an active object its Awake and OnEnable run
    // before this returns, unless a scene build or Instantiate is in progress.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // First component of type T (or derived from it) on this object.
    template <class T>
    T* GetComponent() const {
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            if (T* t = Match<T>(i)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            if (T* t = Match<T>(i)) found.push_back(t);
        }
        return found;
    }
    // This object first, then its descendants depth first; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const GameObject* child : m_children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Takes a component off at once: OnDisable and OnDestroy run as on destruction, WeakRefs to
    // it read null, the tasks it started (Component::StartTask) end, and it is freed at the next
    // safe point (it may remove itself in a hook).
    // False for null or a component of another object.
    bool RemoveComponent(Component* component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // Components()[index] as a T, or nullptr (also past the end).
    template <class T>
    T* ComponentAt(std::size_t index) const {
        return index < m_components.size() ? Match<T>(index) : nullptr;
    }

    // Tasks owned by this object; they end when it is destroyed or deactivated (see Tasks).
    TaskHandle StartTask(Task task) { return Tasks::Start(this, std::move(task)); }
    void StopTask(TaskHandle handle) { Tasks::Stop(handle); }
    void StopAllTasks() { Tasks::StopAll(this); }

private:
    friend struct detail::World;
    friend class Component;
    friend class Tasks;
    enum class Home : unsigned char { Scene, Kept, Template };

    GameObject(std::string_view name, Home home) : m_name(name), m_home(home) {}
    ~GameObject();

    Component* Attach(std::unique_ptr<Component> component);
    Home GetHome() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            if (T* t = Match<T>(i)) found.push_back(t);
        }
        for (const GameObject* child : m_children) child->CollectInChildren(found, includeInactive);
    }
    // The component at index i as a T, or nullptr; typed classes are matched on the list of types
    // alone, so components of other types are not touched.
    template <class T>
    T* Match(std::size_t i) const {
        if constexpr (detail::OwnComponentType<T>) {
            for (const ComponentType* t = m_types[i]; t; t = t->base) {
                if (t == &T::StaticType()) return static_cast<T*>(m_components[i].get());
            }
            return nullptr;
        } else {
            return dynamic_cast<T*>(m_components[i].get());
        }
    }

    std::string m_name;
    std::string m_tag{kUntagged};
    int m_layer = 0;
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;  // owned
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<const ComponentType*> m_types;  // of m_components, index by index
    Home m_home;  // meaningful on roots only
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    bool m_destroyed = false;
};

template <class T>
T* Component::GetComponent() const {
    return m_owner ? m_owner->GetComponent<T>() : nullptr;
}

}  // namespace engine
