/*
 * Turns a caught exception into a log entry, with a readable type name in the message and the
 * context and frame number as its stack text.
 */
#include "engine/core/ExceptionReport.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::string ExceptionReport::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free. When it fails, the raw name is
    // used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void ExceptionReport::Report(std::exception_ptr error, std::string_view context) {
    if (!error) return;
    std::string message;
    try {
        // An exception_ptr cannot be inspected directly; throwing it again lets the handlers sort
        // it by type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // typeid on the reference gives the thrown class, not std::exception.
        message = TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        // Covers thrown values such as an int, which have no what().
        const std::type_info* type = abi::__cxa_current_exception_type();
        message = (type ? TypeName(*type) : std::string("unknown")) + ": (not a std::exception)";
    }
    std::string stack = "at ";
    stack.append(context.empty() ? std::string_view("engine") : context);
    stack += "\nframe " + std::to_string(Time::FrameCount());
    Log::Write(LogType::Exception, message, stack);
}

}  // namespace engine
