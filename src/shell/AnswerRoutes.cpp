/*
 * Keeps a table from request path to parser, success handlers, fail handlers and flags, and runs
 * them when an answer arrives. Registering goes through Entry, which creates a missing path;
 * lookups and dispatch go through Find, which never does. Parse, Succeed and Failed are separate
 * steps that the caller orders, and each copies what it runs, so that handlers may themselves
 * register routes.
 */
#include "shell/AnswerRoutes.h"

#include <map>
#include <vector>

#include "data/GameState.h"
#include "engine/core/Log.h"

namespace {

struct Route {
    AnswerRoutes::Parser parser;
    std::vector<AnswerRoutes::Success> success;
    std::vector<AnswerRoutes::Fail> fail;
    unsigned flags = 0;
};

// Created on first use, so registration works however early it starts. The transparent comparison
// lets a string_view be looked up without building a string.
std::map<std::string, Route, std::less<>>& Routes() {
    static std::map<std::string, Route, std::less<>> routes;
    return routes;
}

void Clear() { Routes().clear(); }

// Hands Clear to GameState on each registration, so that the table can be emptied from there. The
// reference returned stays valid when other paths are added, as map nodes do not move.
Route& Entry(std::string_view path) {
    GameState::TrackRegistry(&Clear);
    auto it = Routes().find(path);
    if (it == Routes().end()) it = Routes().emplace(std::string(path), Route{}).first;
    return it->second;
}

const Route* Find(std::string_view path) {
    const auto it = Routes().find(path);
    return it == Routes().end() ? nullptr : &it->second;
}

}  // namespace

void AnswerRoutes::SetFlags(std::string_view path, unsigned flags) { Entry(path).flags |= flags; }

bool AnswerRoutes::Has(std::string_view path, unsigned flags) {
    const Route* route = Find(path);
    // With flags 1 and 4 set, asking for 1 is true and asking for 1 and 2 together is false. An
    // unknown path is false even for no flags.
    return route && (route->flags & flags) == flags;
}

void AnswerRoutes::SetParser(std::string_view path, Parser parser) {
    Route& route = Entry(path);
    if (route.parser) engine::Log::Warning("the answer parser of " + std::string(path) + " is registered again");
    route.parser = std::move(parser);
}

void AnswerRoutes::AddSuccess(std::string_view path, Success handler) { Entry(path).success.push_back(std::move(handler)); }

void AnswerRoutes::AddFail(std::string_view path, Fail handler) { Entry(path).fail.push_back(std::move(handler)); }

void AnswerRoutes::Add(std::string_view path, Parser parser, Success success, Fail fail) {
    if (parser) SetParser(path, std::move(parser));
    if (success) AddSuccess(path, std::move(success));
    if (fail) AddFail(path, std::move(fail));
}

// The result refers into the request's own data when there is some, so it must not outlive the
// request.
const TovikJson::JsonObjectCollection& AnswerRoutes::Ret(const Request& request) {
    static const TovikJson::JsonObjectCollection empty;
    return request.m_pRecvData ? *request.m_pRecvData : empty;
}

bool AnswerRoutes::HasParser(std::string_view path) {
    const Route* route = Find(path);
    return route && route->parser;
}

void AnswerRoutes::Parse(Request& request) {
    if (const Route* route = Find(request.m_strApi); route && route->parser) {
        const Parser parser = route->parser;  // a parser may register routes
        parser(request);
    }
}

void AnswerRoutes::Succeed(Request& request) {
    const Route* route = Find(request.m_strApi);
    if (!route) return;
    // A copy, because a handler that adds another to this path could move the vector's storage
    // during the loop.
    const std::vector<Success> handlers = route->success;
    // The first handler that returns true ends the search; one whose component is absent returns
    // false and passes the answer on.
    for (const Success& handler : handlers)
        if (handler(request)) return;
}

void AnswerRoutes::Failed(Request& request, std::int32_t failType) {
    const Route* route = Find(request.m_strApi);
    if (!route) return;
    const std::vector<Fail> handlers = route->fail;
    for (const Fail& handler : handlers)
        if (handler(request, failType)) return;
}

std::vector<std::string> AnswerRoutes::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, route] : Routes()) paths.push_back(path);
    return paths;
}
