/*
 * Turns calls that carry arguments into text lines and answers yes-or-no questions from lists
 * filled beforehand. The numeric and figure forms of Record share one line format and append to
 * m_lCalls, so the lines stay in call order.
 */
#include "lobby/LobbyCallRecorder.h"

#include <algorithm>

#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Room.h"

namespace {

bool Holds(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool LobbyCallRecorder::ShowCureEffect(std::int32_t srl) {
    Record("ShowCureEffect", srl);
    return Holds(m_lCureCellSerials, srl);
}

void LobbyCallRecorder::GuideFocusOff(LobbyScene_Room& room) {
    Record("GuideFocusOff", room.m_pFloorData ? room.m_pFloorData->m_iId : 0);
}

// Leaves no line in m_lCalls, unlike ShowCureEffect, which records the question before answering
// it.
bool LobbyCallRecorder::HasAlarm(std::int32_t alarm) { return Holds(m_lShownAlarms, alarm); }

void LobbyCallRecorder::Record(std::string_view call, std::int64_t value) {
    m_lCalls.push_back(std::string(call) + " " + std::to_string(value));
}

void LobbyCallRecorder::Record(std::string_view call, const LobbyScene_CharacterUnit& figure) {
    // A figure without a citizen is still recorded, with serial 0.
    Record(call, figure.m_pCharacterOwn ? figure.m_pCharacterOwn->m_iId : 0);
}
