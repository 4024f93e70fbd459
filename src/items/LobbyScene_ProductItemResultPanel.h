#pragma once
// The factory's product (layout kTemplate under the lobby's "ProductItemResultPanel"): the item a
// work slot has just made, with its name, icon and ability lines, and the collection book's new
// mark until this panel has shown it once.
//
// Named children: "NewAlram", "Label", "ItemImg" (with "Img", "GradeLevel", "Level"),
// "AbilityName", "AbilityValue", "CloseBtn". Layouts name it "LobbyScene_ProductItemResultPanel"
// with the atlases "lobbyAtlas", "invenAtlas" and "itemAtlas".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "items/RewardIconAtlases.h"

class LobbyScene_Controller;

class LobbyScene_ProductItemResultPanel : public engine::Cloneable<LobbyScene_ProductItemResultPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/ProductItemResultPanel";
    static void RegisterLayout();

    void OpenPanel(std::int32_t itemId);
    // The item counts as collected from now on; the panel and the lobby's black back hide.
    void ClosePanel();
    bool IsShown() const;

    std::int32_t itemIdSave = 0;
    RewardIconAtlases m_atlases;  // the layout's lobby, inventory and item atlases
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;

protected:
    void Awake() override;

private:
    engine::GameObject* Shown() const;
};
