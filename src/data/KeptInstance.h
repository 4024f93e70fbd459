#pragma once
// A service object that lives for the whole run across scene changes: a component on its own kept
// object, made with it on first use by Instance. A class takes it on as
//
//     class AdManager : public KeptInstance<AdManager> {
//     public:
//         static constexpr std::string_view kObjectName = "AdvertisementHandler";
//     };
//
// Destroying the object (or resetting the engine) forgets the instance; the next Instance makes a
// new one. There is one per process, so Instantiate copies none.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

template <class T>
class KeptInstance : public engine::Component {
public:
    static T* Instance() {
        if (T* instance = Slot().Get()) return instance;
        engine::GameObject* object = engine::GameObject::Create(T::kObjectName);
        engine::GameObject::DontDestroyOnLoad(object);
        T* instance = object->template AddComponent<T>();
        Slot() = instance;
        return instance;
    }
    // The instance when one lives, without making one (null otherwise).
    static T* Existing() { return Slot().Get(); }

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

protected:
    KeptInstance() = default;
    // Lets the next Instance make a new object; this one stays until its owner destroys it.
    static void Forget() { Slot() = engine::WeakRef<T>(); }

private:
    static engine::WeakRef<T>& Slot() {
        static engine::WeakRef<T> slot;
        return slot;
    }
};
