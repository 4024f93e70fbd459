#pragma once
// The mailbox (layout kTemplate under the lobby's "StorageListPanel"): one row per post of
// StorageManager's list, in the server's order. Deleted posts leave the list at once and go to the
// server in one "post/removes" when the panel closes; the panel stays open until that answer.
//
// Named children: "Title", "CloseBtn", "ListScroll" (scroll view) with "Table".
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

class LobbyScene_Controller;
class LobbyScene_StorageContent;

class LobbyScene_StoragePanel : public engine::Cloneable<LobbyScene_StoragePanel> {
public:
    static constexpr std::string_view kTemplate = "ui/StoragePanel";
    static void RegisterLayout();

    // What closing does: send the deletions (the panel stays open), or hide the panel.
    enum class CloseStep { SendDeletions, Hide };
    static CloseStep CloseStepOf(std::size_t deletions) { return deletions ? CloseStep::SendDeletions : CloseStep::Hide; }

    // Shown with one row per post; the fetched list stands for the server's count from now on.
    void OpenPanel();
    void ClosePanel();
    bool IsShown() const;
    std::vector<LobbyScene_StorageContent*> Rows() const;

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;

protected:
    void Awake() override;

private:
    engine::GameObject* Shown() const;
    std::vector<engine::WeakRef<LobbyScene_StorageContent>> m_lRows;
};
