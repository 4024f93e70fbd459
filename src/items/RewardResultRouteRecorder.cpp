/*
 * Logs each route call and keeps its line, in call order.
 */
#include "items/RewardResultRouteRecorder.h"

#include "engine/core/Log.h"

void RewardResultRouteRecorder::Record(std::string call) {
    engine::Log::Info("reward reveal closed: " + call + " (not built yet)");
    // Moved only after the log line has used the text.
    m_lCalls.push_back(std::move(call));
}
