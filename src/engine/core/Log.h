#pragma once
// Engine log sink. Every log line goes through Log::Write; hooks see (message, stack, type).
// Lines are echoed to stderr unless echo is switched off (tests switch it off to keep output quiet).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

class Log {
public:
    using Hook = std::function<void(const std::string& message, const std::string& stack, LogType type)>;

    static void Write(LogType type, std::string_view message, std::string_view stack = {});
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Info(std::string_view message) { Write(LogType::Log, message); }

    // Returns an id for RemoveHook. Hooks run in the order they were added.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);
    static void SetEcho(bool echo);
};

// Adds a hook for the lifetime of the object (handy in tests).
class ScopedLogHook {
public:
    explicit ScopedLogHook(Log::Hook hook) : m_id(Log::AddHook(std::move(hook))) {}
    ~ScopedLogHook() { Log::RemoveHook(m_id); }
    ScopedLogHook(const ScopedLogHook&) = delete;
    ScopedLogHook& operator=(const ScopedLogHook&) = delete;

private:
    int m_id;
};

}  // namespace engine
