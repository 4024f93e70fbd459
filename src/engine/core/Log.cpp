/*
 * Echoes a log line to stderr, then hands it to the registered hooks in order. Writing and hook
 * registration share one state, built on first use and not locked, so calls must not overlap
 * across threads.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct HookEntry {
    int id;
    Log::Hook hook;
};

struct LogState {
    std::vector<HookEntry> hooks;
    int nextId = 1;
    bool echo = true;
    bool writing = false;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "log";
        case LogType::Exception: return "exception";
    }
    return "log";
}

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
    LogState& s = State();
    if (s.echo) {
        // The precision bounds the read, since a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
    }
    // A hook that logs again must not recurse into the hooks.
    if (s.writing) return;
    s.writing = true;
    const std::string msg(message);
    const std::string st(stack);
    // A hook removed during this pass still gets this message; one added gets its first on the
    // next write.
    const auto hooks = s.hooks;  // a hook may add or remove hooks
    for (const auto& h : hooks) {
        try {
            h.hook(msg, st, type);
        } catch (...) {
            // A failing hook never takes the logger down.
        }
    }
    s.writing = false;
}

int Log::AddHook(Hook hook) {
    LogState& s = State();
    // Ids count up from 1 and are not reused after removal, so an old id cannot remove a newer
    // hook.
    const int id = s.nextId++;
    s.hooks.push_back({id, std::move(hook)});
    return id;
}

void Log::RemoveHook(int id) {
    auto& hooks = State().hooks;
    // An unknown id removes nothing.
    std::erase_if(hooks, [id](const HookEntry& e) { return e.id == id; });
}

void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
