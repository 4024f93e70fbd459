#pragma once
// The recipes a run has just taught (layout kTemplate under the lobby's "ItemRecipeGetPanel"), one
// at a time: each opening shows the first of ItemManager::m_lNewItemRecipeDataList (its product's
// name in "ITEM_RECIPE_GET", icon and ability lines) and takes it off the queue; the close shows the
// next one, and hides the panel and the black back once none is left.
//
// Named children: "Label", "ItemImg" ("Img"), "AbilityName", "AbilityValue", "CloseBtn". Layouts
// name it "LobbyScene_ItemRecipeGetPanel" with the atlases "lobbyAtlas", "invenAtlas", "itemAtlas".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "items/RewardIconAtlases.h"

class LobbyScene_Controller;

class LobbyScene_ItemRecipeGetPanel : public engine::Cloneable<LobbyScene_ItemRecipeGetPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/ItemRecipeGetPanel";
    static void RegisterLayout();

    void OpenPanel();
    void ClosePanel();
    bool IsShown() const;

    RewardIconAtlases m_atlases;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;

protected:
    void Awake() override;

private:
    engine::GameObject* Shown() const;
};
