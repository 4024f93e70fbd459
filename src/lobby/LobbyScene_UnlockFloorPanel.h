#pragma once
// The floor unlock panel: for the driver's selected floor, the room it will hold with its
// explanation, its unlock conditions (job rows and item rows) and its gold price; the open button
// sends the unlock once the conditions are met and the gold suffices (gold is not part of the
// brightness), else offers the shop. During the tutorial the unlock happens on the client alone.
// The job explanation lists the themes of the maps whose stages offer the jobs required.
//
// The layout "ui/UnLockRoomPanel" (root "UnLockRoomBack", carrying this component), placed by the
// lobby's part under the lobby's "UnLockRoomPanel"; its row templates are the hidden children of
// "Templates".
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "model/RoomManager.h"

class LobbyScene_UnlockFloorPanel : public engine::Cloneable<LobbyScene_UnlockFloorPanel> {
public:
    using Object = engine::WeakRef<engine::GameObject>;
    static constexpr std::string_view kTemplate = "ui/UnLockRoomPanel";
    static constexpr std::string_view kObjectName = "UnLockRoomBack";
    static constexpr float kRowScale = 0.8f;

    // The layout type "LobbyScene_UnlockFloorPanel" and the lobby's part that fills its
    // "UnLockRoomPanel" with the layout.
    static void RegisterPart();

    // The maps (map 100 aside) whose stages offer one of those jobs through their mutant or citizen
    // sets, each once in table order, and their themes, each once in the order first met.
    struct JobMaps {
        std::vector<std::int32_t> maps, themas;
    };
    static JobMaps JobMapsOf(const std::vector<std::int32_t>& jobs);

    // Fills and shows the panel for the driver's selected floor.
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const;
    void UnLockFloorBtn();
    void OpenJobExplain();
    // The where-to-find popup for the floor's item conditions.
    void OpenItemExplain();
    void CloseJobExplain();

    std::shared_ptr<RoomManager::RoomFloorData> m_pRoomFloorData;
    Object m_pItemConditionContent, m_pJobConditionContent, m_pLabelContent;
    Object m_pItemConditionGrid, m_pJobConditionGrid;
    Object m_pJobConditionExplainPanel, m_pJobConditionExplainGrid, m_pJobConditionThemaGrid;

protected:
    void Awake() override;
    // Closes once its floor is open (the unlock's answer applied), whoever closes the lobby's panels.
    void Update() override;

private:
    engine::GameObject* Part(std::string_view path) const { return Owner()->FindChild(path); }
    // The client-side unlock of the tutorial.
    void TutorialUnlock();
};
