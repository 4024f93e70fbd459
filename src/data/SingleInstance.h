#pragma once
// A plain single instance: made on first use by GetInst, dropped by Destroy, so that the next GetInst
// makes a new one. A class takes it on as
//
//     class RoomManager : public SingleInstance<RoomManager> {
//         friend class SingleInstance<RoomManager>;
//         RoomManager();
//     };
//
// Main thread only, like the rest of the game.
#include <memory>

template <class T>
class SingleInstance {
public:
    static T& GetInst() {
        auto& slot = Slot();
        if (!slot) slot.reset(new T());
        return *slot;
    }
    static void Destroy() { Slot().reset(); }

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() = default;
    ~SingleInstance() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};
