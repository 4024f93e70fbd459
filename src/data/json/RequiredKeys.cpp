/*
 * Turns the first recorded key fault into one log line and a yes or no answer.
 */
#include "data/json/RequiredKeys.h"

#include "engine/core/Log.h"

namespace TovikJson {

bool RequiredKeys::Complete(std::string_view what) const {
    if (m_missing.empty()) return true;
    engine::Log::Error(std::string(what) + ": the key \"" + m_missing + "\" is missing or not of its kind");
    return false;
}

}  // namespace TovikJson
