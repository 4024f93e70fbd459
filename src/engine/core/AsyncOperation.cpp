/*
 * Guards the state changes so that the first completion is final.
 */
#include "engine/core/AsyncOperation.h"

#include <algorithm>

namespace engine {

void AsyncOperation::SetProgress(float progress) {
    // The self-comparison fails only for not-a-number.
    if (m_done || !(progress == progress)) return;
    m_progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete(std::string_view error) {
    if (m_done) return;
    m_done = true;
    m_error = error;
    // A failed operation keeps its last progress.
    if (m_error.empty()) m_progress = 1;
}

}  // namespace engine
