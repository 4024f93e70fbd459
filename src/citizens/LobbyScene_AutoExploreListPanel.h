#pragma once
// The expedition list: one row per theme below id 100, in theme-table order
// ("ui/AutoExploreListPanel" under the lobby's "AutoExploreListPanel"; rows are copies of
// "Templates/Row" in the table "List/Table").
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/MapManager.h"

class LobbyScene_AutoExploreListPanel : public engine::Cloneable<LobbyScene_AutoExploreListPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/AutoExploreListPanel";
    static constexpr std::int32_t kFirstUnlistedThema = 100;
    static void RegisterLayout();

    // The themes listed, in order.
    static std::vector<std::shared_ptr<MapManager::ThemaData>> Listed(const std::vector<std::shared_ptr<MapManager::ThemaData>>& themes);

    void OpenPanel();
    // Hides the list and the dark background; opens nothing.
    void ClosePanel();
    bool IsShown() const;
    engine::GameObject* Table() const;

private:
    engine::GameObject* Shown() const;
};
