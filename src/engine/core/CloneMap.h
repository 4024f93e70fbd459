#pragma once
// What Instantiate copied: original object or component -> its copy. Components use it in
// RemapReferences to point their references at the copies; references to anything outside the
// copied tree are left as they are.
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CloneMap {
public:
    GameObject* Map(GameObject* original) const;
    template <class T>
    T* Map(T* original) const {
        return static_cast<T*>(MapComponent(original));
    }
    template <class T>
    void Remap(T*& reference) const {
        reference = Map(reference);
    }

    void Add(const GameObject* original, GameObject* copy) { m_objects[original] = copy; }
    void Add(const Component* original, Component* copy) { m_components[original] = copy; }

private:
    Component* MapComponent(Component* original) const;

    std::unordered_map<const GameObject*, GameObject*> m_objects;
    std::unordered_map<const Component*, Component*> m_components;
};

}  // namespace engine
