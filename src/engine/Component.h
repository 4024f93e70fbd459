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
#include <cstddef>
#include <memory>

#include "engine/Object.h"
#include "engine/Tasks.h"

namespace engine {

class CloneMap;
class GameObject;
namespace detail {
struct World;
}

class Component : public Object {
public:
    virtual ~Component() = default;

    GameObject* Owner() const { return m_owner; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy of the running world (not a template).
    bool IsActiveAndEnabled() const;

    // Component lookup on the owner object (defined in engine/GameObject.h).
    template <class T>
    T* GetComponent() const;
    // Starts a task owned by the owner object (it ends when the object is destroyed).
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

    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    GameObject* m_owner = nullptr;
    std::size_t m_slot = kNoSlot;  // index in the world's update list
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
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
