#pragma once
// Base of everything the engine destroys (objects and components): carries the liveness token
// that WeakRef watches, so a reference held across frames reads null once its target is destroyed.
#include <memory>

namespace engine {

template <class T>
class WeakRef;

class Object {
public:
    Object& operator=(const Object&) = delete;

protected:
    Object() : m_life(std::make_shared<char>(0)) {}
    // A copy is a new object with its own token.
    Object(const Object&) : m_life(std::make_shared<char>(0)) {}
    ~Object() = default;

    // Every WeakRef to this object reads null from now on.
    void Expire() { m_life.reset(); }
    bool Expired() const { return m_life == nullptr; }

private:
    template <class T>
    friend class WeakRef;
    std::shared_ptr<char> m_life;
};

}  // namespace engine
