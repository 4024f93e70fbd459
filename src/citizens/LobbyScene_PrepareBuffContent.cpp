/*
 * Draws a prepare buff's cell and handles the tap on it. The cell keeps the buff's id and fetches
 * the row from BuffManager whenever it needs the count, so CountUpdate and Select see the current
 * number. The selected and locked states have no fields: they are read back from whether their
 * markers are visible, so showing or hiding a marker changes the state itself.
 */
#include "citizens/LobbyScene_PrepareBuffContent.h"

#include <memory>
#include <string>

#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/json/JsonObjectCollection.h"
#include "data/SceneController.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "platform/JsonMap.h"
#include "platform/JsonText.h"

using namespace sheetwidgets;

void LobbyScene_PrepareBuffContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_PrepareBuffContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_PrepareBuffContent>();
    });
}

void LobbyScene_PrepareBuffContent::Awake() {
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) button->SetOnClick([this] { Select(); });
}

const BuffManager::PrepareBuff* LobbyScene_PrepareBuffContent::Row() const {
    return BuffManager::GetInst().GetPrepareBuffData(m_iId);
}

void LobbyScene_PrepareBuffContent::Init(const BuffManager::PrepareBuff& row, LobbyScene_CitizenInfoPanel* sheet) {
    m_iId = row.m_iId;
    m_pCitizenInfoPanel = sheet;
    engine::GameObject* cell = Owner();
    // The button gets the picture as its normal sprite too, so that the button and the sprite
    // component agree on it.
    if (auto* button = cell->GetComponent<engine::UiButton>()) button->SetNormalSprite(row.m_strResName);
    if (auto* sprite = cell->GetComponent<engine::UiSprite>()) {
        sprite->SetSpriteName(row.m_strResName);
        sprite->MakePixelPerfect();
    }
    // Besides clearing the looks, this resets the cell's state: hiding "Select" drops the choice
    // and hiding "Lock" unlocks it. CountUpdate must follow, as it shows "Count" again.
    for (const char* part : {"Count", "Select", "Lock", "Minus"}) Show(cell, part, false);
    CountUpdate();
}

void LobbyScene_PrepareBuffContent::CountUpdate() {
    const BuffManager::PrepareBuff* row = Row();
    // A row that can't be found counts as none owned, so the cell shows "X 0" and the "Ad" marker.
    const std::int32_t count = row ? row->m_iCount : 0;
    Show(Owner(), "Count", true);
    Text(Owner(), "Count", "X " + std::to_string(count));
    Show(Owner(), "Ad", count == 0);
}

bool LobbyScene_PrepareBuffContent::IsSelected() const { return IsShown(Owner(), "Select"); }
bool LobbyScene_PrepareBuffContent::IsLocked() const { return IsShown(Owner(), "Lock"); }
void LobbyScene_PrepareBuffContent::SetLock(bool locked) { Show(Owner(), "Lock", locked); }

void LobbyScene_PrepareBuffContent::Select() {
    if (IsLocked()) return;
    // Called before the count is looked at, so the explanation also appears for a buff of which
    // none is owned.
    if (LobbyScene_CitizenInfoPanel* sheet = m_pCitizenInfoPanel.Get()) sheet->PrepareBuffExplain(*this);
    const BuffManager::PrepareBuff* row = Row();
    if (row && row->m_iCount > 0) {
        // A toggle on the marker: a second tap takes the choice back. The count is not touched
        // here.
        Show(Owner(), "Select", !IsSelected());
        return;
    }
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    const LanguageManager& texts = LanguageManager::GetInst();
    platform::JsonMap params;
    // The id travels with the dialog, so its answer can be matched to this buff without the cell.
    params.Set("id", m_iId);
    lobby->OpenOkCancelPanel(texts.GetText("PREPARE_BUFF_AD", texts.GetText("PREPARE_BUFF_NAME_" + std::to_string(m_iId))),
                             UI_OkCancel::State::PrepareBuffAd, true,
                             std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
}
