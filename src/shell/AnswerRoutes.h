#pragma once
// Where the answer of each request path goes: its parser (which changes the game's state), its
// success handlers and its fail handlers. The module that owns a path (the one whose request
// catalogue sends it) registers it from its own folder, in its module registration at start; the
// server client's answer routing looks the path up.
//
// A handler belongs to a component of the scene (found at the time of the answer, on
// "SceneController" or elsewhere) and tells whether it was there: the handlers of a path are tried
// in registration order until one is, and when none is, nothing is called (the scene has changed;
// the parser has still run). OnScene makes such a handler from a component type.
//
//     AnswerRoutes::SetParser("group/path", [](Request& r) { Manager::GetInst()... });
//     AnswerRoutes::AddSuccess("group/path", AnswerRoutes::OnScene<GroupAnswers>(
//         [](GroupAnswers& panel, Request& r) { panel.PathComplete(r.m_dData); }));
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/SceneController.h"
#include "shell/WebServer.h"

class AnswerRoutes {
public:
    using Request = WebServer::RequestData;
    // Reads the request's "ret" (m_pRecvData, may be null) and body (m_dData).
    using Parser = std::function<void(Request& request)>;
    // False when its component is absent.
    using Success = std::function<bool(Request& request)>;
    using Fail = std::function<bool(Request& request, std::int32_t failType)>;

    // What a path's answer does beside its parser and handlers, set by the module that owns it.
    enum Flag : unsigned {
        // The "global" block's gold and ruby are left unapplied (the reward reveal adds them).
        kKeepsCurrencies = 1u << 0,
        // The loading panel stays open after the answer (until the next scene has loaded).
        kKeepsLoadingPanel = 1u << 1,
        // The gold the block brings is a production's: reported to the game service.
        kProducedGold = 1u << 2,
        // The gold the block brings is a random event's: kept for its reveal.
        kRandomEventGold = 1u << 3,
        // A store purchase: its body's "id" names the shop sale; a cancelled retry of one bought with
        // real money ends in the purchase failure message.
        kStorePurchase = 1u << 4,
    };
    // Adds flags to the path (they add up).
    static void SetFlags(std::string_view path, unsigned flags);
    // Whether the path has all of the flags.
    static bool Has(std::string_view path, unsigned flags);

    // One parser per path; setting it again replaces it (with a warning).
    static void SetParser(std::string_view path, Parser parser);
    static void AddSuccess(std::string_view path, Success handler);
    static void AddFail(std::string_view path, Fail handler);
    // The three at once; an empty one is left out.
    static void Add(std::string_view path, Parser parser, Success success, Fail fail);

    // The answer's "ret", or an empty object when it had none.
    static const TovikJson::JsonObjectCollection& Ret(const Request& request);

    // A handler of the first T on "SceneController"; false when there is none.
    template <class T>
    static Success OnScene(std::function<void(T&, Request&)> call) {
        return [call = std::move(call)](Request& request) {
            T* target = SceneController::Find<T>();
            if (target) call(*target, request);
            return target != nullptr;
        };
    }
    template <class T>
    static Fail OnSceneFail(std::function<void(T&, Request&, std::int32_t)> call) {
        return [call = std::move(call)](Request& request, std::int32_t failType) {
            T* target = SceneController::Find<T>();
            if (target) call(*target, request, failType);
            return target != nullptr;
        };
    }
    // The same for a handler that takes nothing, and for a fail handler that takes the type alone.
    template <class T>
    static Success OnScene(void (T::*call)()) {
        return OnScene<T>([call](T& target, Request&) { (target.*call)(); });
    }
    template <class T>
    static Fail OnSceneFail(void (T::*call)(std::int32_t)) {
        return OnSceneFail<T>([call](T& target, Request&, std::int32_t failType) { (target.*call)(failType); });
    }

    // Dispatch, used by the answer routing: each does nothing for a path with no entry.
    static bool HasParser(std::string_view path);
    static void Parse(Request& request);
    static void Succeed(Request& request);
    static void Failed(Request& request, std::int32_t failType);
    // The paths that have any entry, in name order.
    static std::vector<std::string> Paths();
};
