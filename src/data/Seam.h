#pragma once
// A seam is an interface that a lower folder calls and a higher one implements; the game binds each
// one when its modules register (a component a module's scene part puts on "SceneController", a
// hook set by a module). A call of a seam that may be unbound goes through here: when the scene
// has no binding, Unbound logs an error naming the seam and the call, and counts it, so that a play
// test of the whole game can ask for none.
//
//     Seam::Call<LobbySceneSteps>("OpenMonsterDefenceGiveUp", [](LobbySceneSteps& s) { s.OpenMonsterDefenceGiveUp(); });
//     if (auto* steps = Seam::Find<LobbyItemSteps>("InventoryPanelState")) ...
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/SceneController.h"
#include "data/TypeName.h"

class Seam {
public:
    // The first T on "SceneController"; null after reporting the call unbound.
    template <class T>
    static T* Find(std::string_view call) {
        T* bound = SceneController::Find<T>();
        if (!bound) Unbound(TypeName<T>(), call);
        return bound;
    }
    // fn(the first T on "SceneController"), or the call reported unbound; whether it ran.
    template <class T, class Fn>
    static bool Call(std::string_view call, Fn&& fn) {
        T* bound = Find<T>(call);
        if (bound) fn(*bound);
        return bound != nullptr;
    }

    // The error line "unbound seam <seam>: <call> dropped", counted.
    static void Unbound(std::string_view seam, std::string_view call);
    // The unbound calls since the last reset, as "<seam>: <call>", in order.
    static const std::vector<std::string>& UnboundCalls();
    static std::size_t UnboundCount() { return UnboundCalls().size(); }

private:
    static std::vector<std::string>& Calls();
};
