#pragma once
// Pools of copies of object templates, one pool per template resource path (see UiTemplates).
// Pop hands out a copy, the one pushed back last when there is one, else a new one; Push takes a
// copy back: it is deactivated and kept under a hidden holder object until it is popped again.
// Copies keep their state from use to use: Awake runs once, OnEnable and OnDisable at each pop
// and push. They live in the loaded scene, so a scene load destroys them and the pools forget them.
#include <string_view>

namespace engine {

class GameObject;

class ObjectPools {
public:
    // An active copy under parent (a scene root without one), or nullptr when the template cannot be loaded.
    static GameObject* Pop(std::string_view path, GameObject* parent = nullptr);
    // Takes a copy back; false (with a warning) for an object that no pool handed out, or one
    // already back.
    static bool Push(GameObject* object);
    // Makes idle copies until the pool holds at least count of them.
    static void Prewarm(std::string_view path, int count);
    static int IdleCount(std::string_view path);
    // Destroys the idle copies (at the end of the frame); copies handed out stay where they are.
    static void Clear();

private:
    friend class Engine;
    static void Reset();
};

}  // namespace engine
