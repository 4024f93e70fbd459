#pragma once
// A plain single instance: made on first use by GetInst, dropped by Destroy, so that the next GetInst
// makes a new one. A class takes it on as
//
//     class RoomManager : public SingleInstance<RoomManager> {
//         friend class SingleInstance<RoomManager>;
//         RoomManager();
//     };
//
// Every instance is tracked by GameState: the login drops it unless its class says it lives for the
// whole run with `static constexpr GameState::Life kLife = GameState::Life::Run;`.
// Main thread only, like the rest of the game.
#include <memory>

#include "data/GameState.h"
#include "data/TypeName.h"

template <class T>
class SingleInstance {
public:
    static T& GetInst() {
        auto& slot = Slot();
        if (!slot) {
            slot.reset(new T());
            GameState::Track(TypeName<T>(), LifeOf(), &Destroy);
        }
        return *slot;
    }
    static void Destroy() {
        // Out of the slot first, so that a destructor asking for the instance makes a new one.
        std::unique_ptr<T> old = std::move(Slot());
        GameState::Untrack(&Destroy);
        old.reset();
    }
    // The instance when one exists, without making one.
    static T* Existing() { return Slot().get(); }

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() = default;
    ~SingleInstance() = default;

private:
    static constexpr GameState::Life LifeOf() {
        if constexpr (requires { T::kLife; }) {
            return T::kLife;
        } else {
            return GameState::Life::Login;
        }
    }
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};
