/*
 * Shows the mailbox and keeps its rows in step with StorageManager's list. OpenPanel rebuilds the
 * rows from scratch each time, so reopening also serves as a refresh after a deletion. ClosePanel
 * either goes the way of the pending deletions and leaves the panel up, or hides it. The row
 * copies live under the table, and the panel holds weak references to them.
 */
#include "items/LobbyScene_StoragePanel.h"

#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyScene_StorageContent.h"
#include "items/MailboxRequests.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/StorageManager.h"

using namespace sheetwidgets;

void LobbyScene_StoragePanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_StoragePanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_StoragePanel>();
    });
}

void LobbyScene_StoragePanel::Awake() { OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); }); }

// The parent is switched when there is one, so that the holder of the layout copy shows and hides
// with it.
engine::GameObject* LobbyScene_StoragePanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_StoragePanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

std::vector<LobbyScene_StorageContent*> LobbyScene_StoragePanel::Rows() const {
    std::vector<LobbyScene_StorageContent*> rows;
    for (const auto& row : m_lRows)
        if (LobbyScene_StorageContent* live = row.Get()) rows.push_back(live);
    return rows;
}

void LobbyScene_StoragePanel::OpenPanel() {
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->StorageNewUpdate(false);
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    StorageManager& storage = StorageManager::GetInst();
    storage.OpenMailbox();

    engine::GameObject* table = Part(Owner(), "ListScroll/Table");
    // Without clearing, a second opening would add its rows to the earlier ones.
    PanelParts::Clear(table);
    m_lRows.clear();
    for (const StorageManager::StorageData& post : storage.m_lStorageDataList) {
        engine::GameObject* copy = table ? engine::UiTemplates::Instantiate(LobbyScene_StorageContent::kTemplate, table) : nullptr;
        auto* row = copy ? copy->GetComponent<LobbyScene_StorageContent>() : nullptr;
        if (!row) {
            engine::Log::Warning("the mailbox's row did not load");
            // The rows share one template and one table, so a failure here would most likely
            // repeat for the remaining posts; rows already built stay.
            break;
        }
        row->Init(post);
        m_lRows.emplace_back(row);
    }
    // The rows are laid out once they are all in, and the scroll view is reset afterwards so that
    // it starts from the finished layout.
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* view = PartOf<engine::UiScrollView>(Owner(), "ListScroll")) view->ResetPosition();
}

void LobbyScene_StoragePanel::ClosePanel() {
    const StorageManager& storage = StorageManager::GetInst();
    // With two ids pending the function returns before the hiding below; with none it skips the
    // request and falls through to it.
    if (CloseStepOf(storage.m_lDeleteStorageIdList.size()) == CloseStep::SendDeletions) {
        if (MailboxRequests* requests = SceneController::Find<MailboxRequests>())
            requests->RemovePosts(storage.m_lDeleteStorageIdList);
        else
            engine::Log::Warning("post/removes: the lobby has no mailbox requests; nothing sent");
        return;
    }
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    Shown()->SetActive(false);
}
