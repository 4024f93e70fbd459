/*
 * Draws one row of a recycled work-slot list. The list hands UpdateData a cell record; the row
 * writes the slot number and asks the record's Worker for the name to show. The row itself stores
 * nothing, so a redraw picks up whoever the record or the floor names at that moment.
 */
#include "lobby/LobbyScene_RoomSlotContent.h"

#include <string>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTemplates.h"

namespace {

void SetText(const engine::GameObject* owner, std::string_view path, const std::string& text) {
    const engine::GameObject* child = owner->FindChild(path);
    if (auto* label = child ? child->GetComponent<engine::UiLabel>() : nullptr) label->SetPlainText(text);
}

}  // namespace

// A worker set on the record wins over the floor. Otherwise the slot number is looked up in the
// floor's work slots, and a slot without an entry there gives null.
std::shared_ptr<CharacterManager::CharacterOwn> LobbyScene_RoomSlotContent::CellData::Worker() const {
    if (m_pCharacterOwn) return m_pCharacterOwn;
    if (!m_pFloorData || !m_pSlotData) return nullptr;
    const auto it = m_pFloorData->m_dWorkSlotList.find(m_pSlotData->m_iSlot);
    return it == m_pFloorData->m_dWorkSlotList.end() ? nullptr : it->second;
}

void LobbyScene_RoomSlotContent::RegisterTemplateType() {
    engine::UiTemplates::Register("LobbyScene_RoomSlotContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_RoomSlotContent>();
    });
}

void LobbyScene_RoomSlotContent::UpdateData(const std::shared_ptr<engine::UiCellData>& data) {
    const auto* cell = dynamic_cast<const CellData*>(data.get());
    // A null record or one of another cell type leaves the row's old texts standing.
    if (!cell) return;
    const LanguageManager& texts = LanguageManager::GetInst();
    SetText(Owner(), "Slot", cell->m_pSlotData ? texts.GetText("SLOT") + " " + std::to_string(cell->m_pSlotData->m_iSlot) : "");
    const auto worker = cell->Worker();
    SetText(Owner(), "Name", worker && worker->m_pData ? worker->m_pData->m_strName : texts.GetText("ROOM_SLOT_EMPTY"));
}
