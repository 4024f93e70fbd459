#pragma once
// Base of every behaviour attached to a GameObject.
//
// Hooks, all optional (override the ones you need):
//   Awake       once, when the component first sits on an object that is active in the hierarchy
//               (for objects built by a scene builder or Instantiate: after the whole build).
//   OnEnable    each time the component becomes enabled on an active object (after Awake);
//   OnDisable   the reverse, also before OnDestroy.
//   Start       once, at the start of the first frame in which the component is active and enabled,
//               before its first FixedUpdate/Update.
//   FixedUpdate each fixed step (Time::FixedDeltaTime of scaled time); Update once a frame;
//               LateUpdate once a frame after Update and the frame's task steps.
//   OnDestroy   when its object is destroyed (only for components that had their Awake).
// Hooks run only while the component is enabled and its object is active in the hierarchy.
// An exception thrown by a hook is reported to the log (LogType::Exception) and the frame goes on.
//
// Components are copied by Instantiate through Clone; derive from Cloneable<YourType> to get a
// Clone made by the copy constructor, and override RemapReferences to point references into the
// copied tree.
//
// Cloneable also gives the class a ComponentType, so that GetComponent<YourType> finds it by a walk
// up a short chain of types instead of a dynamic_cast. A class that is not declared through
// Cloneable (an abstract base, a class derived from a Cloneable one) is still found, by
// dynamic_cast; an abstract base can declare a type of its own with DH_COMPONENT_TYPE.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Tasks.h"

namespace engine {

class CloneMap;
class GameObject;
namespace detail {
struct World;

// The per-frame hooks a component class has (bits), so that each hook runs over the components
// that have it.
inline constexpr std::uint8_t kStartHook = 1;
inline constexpr std::uint8_t kFixedUpdateHook = 2;
inline constexpr std::uint8_t kUpdateHook = 4;
inline constexpr std::uint8_t kLateUpdateHook = 8;
inline constexpr std::uint8_t kAllFrameHooks = 15;
}  // namespace detail

// The type of a component class: a node that points at its base class's node.
struct ComponentType {
    const ComponentType* base = nullptr;
};

// In the public part of an abstract component class Name derived from Base: gives it a type.
#define DH_COMPONENT_TYPE(Name, Base)                                               \
    using TypeOwner = Name;                                                         \
    static constexpr ::engine::ComponentType kComponentType{&Base::kComponentType}; \
    static const ::engine::ComponentType& StaticType() { return kComponentType; }

class Component : public Object {
public:
    virtual ~Component() = default;

    using TypeOwner = Component;
    static constexpr ComponentType kComponentType{};
    static const ComponentType& StaticType() { return kComponentType; }
    // Whether this component's class is the one of type or derives from it (for classes with a type).
    bool IsA(const ComponentType& type) const {
        for (const ComponentType* t = m_type; t; t = t->base) {
            if (t == &type) return true;
        }
        return false;
    }

    GameObject* Owner() const { return m_owner; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy of the running world (not a template).
    bool IsActiveAndEnabled() const;

    // Component lookup on the owner object (defined in engine/GameObject.h).
    template <class T>
    T* GetComponent() const;
    // Starts a task owned by the owner object (it ends when the object is destroyed, or when this
    // component is removed from it).
    TaskHandle StartTask(Task task);

    // A copy for Instantiate, not yet attached; nullptr when this component cannot be copied
    // (the copy then goes without it, with a warning).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Called on each copy made by Instantiate once the whole tree is copied, before any Awake.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

protected:
    Component() = default;
    // Copies the enabled flag only: the copy has no owner and has run no hook.
    Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

    // The type of the most derived class that has one (Cloneable overrides it).
    virtual const ComponentType& Type() const { return StaticType(); }
    // The per-frame hooks of this object's class (detail::k...Hook bits): every one unless its
    // class tells (Cloneable does).
    virtual std::uint8_t FrameHooks() const { return detail::kAllFrameHooks; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend struct detail::World;

    static constexpr std::uint32_t kNoSlot = static_cast<std::uint32_t>(-1);
    static constexpr int kHookLists = 4;  // Start (until started), FixedUpdate, Update, LateUpdate

    GameObject* m_owner = nullptr;
    const ComponentType* m_type = &StaticType();  // Type(), taken when it is attached
    std::uint32_t m_slots[kHookLists] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot};  // in the world's hook lists
    std::uint8_t m_hooks = 0;  // FrameHooks(), taken when it is attached
    bool m_enabled = true;
    bool m_awake = false;
    bool m_awakeQueued = false;
    bool m_started = false;
    bool m_live = false;  // OnEnable delivered and OnDisable not yet
    bool m_destroyed = false;
};

// Clone through the copy constructor: class Foo : public engine::Cloneable<Foo> { ... };
// To derive from another component: class Bar : public engine::Cloneable<Bar, Foo> { ... };
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    using TypeOwner = Derived;
    static constexpr ComponentType kComponentType{&Base::kComponentType};
    static const ComponentType& StaticType() { return kComponentType; }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // The per-frame hooks Derived has (detail::k...Hook bits). A hook Derived names as Component's
    // is the empty default; one that Derived or a base between declares, or that cannot be named
    // from here (private, or protected in Derived, or overloaded), is there.
    static constexpr std::uint8_t ClassFrameHooks() {
        using Default = void (Component::*)();
        std::uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&Derived::Start), Default>; }) hooks |= detail::kStartHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&Derived::FixedUpdate), Default>; })
            hooks |= detail::kFixedUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&Derived::Update), Default>; }) hooks |= detail::kUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&Derived::LateUpdate), Default>; })
            hooks |= detail::kLateUpdateHook;
        return hooks;
    }

protected:
    const ComponentType& Type() const override { return StaticType(); }
    // A class derived from Derived without a Cloneable of its own may have other hooks: all count.
    std::uint8_t FrameHooks() const override {
        return typeid(*this) == typeid(Derived) ? ClassFrameHooks() : detail::kAllFrameHooks;
    }
};

namespace detail {
// Classes whose type is their own: GetComponent finds them without a dynamic_cast.
template <class T>
concept OwnComponentType = std::is_same_v<typename T::TypeOwner, T>;
}  // namespace detail

// c as a T, or nullptr (also for a null c).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (detail::OwnComponentType<T>) {
        return c->IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace engine
