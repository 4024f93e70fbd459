#pragma once
// Game code that throws during a frame must not end the process: the engine runs each hook,
// callback and task step through Guard, which reports an escaping exception to the log as
// LogType::Exception with "Type: what()" as the message and where it happened as the stack text.
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

class ExceptionReport {
public:
    // Reports the exception held by error. context says where it was thrown ("Foo.Update on \"A/B\"").
    static void Report(std::exception_ptr error, std::string_view context);

    // Runs fn; returns false when it threw (the exception is reported).
    template <class F>
    static bool Guard(std::string_view context, F&& fn) {
        try {
            std::forward<F>(fn)();
            return true;
        } catch (...) {
            Report(std::current_exception(), context);
            return false;
        }
    }

    // Readable type name ("std::runtime_error", "LobbyScene_Controller").
    static std::string TypeName(const std::type_info& type);
};

}  // namespace engine
