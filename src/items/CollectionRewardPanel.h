#pragma once
// The citizen-collection rewards (layout kTemplate under the lobby's "CollectionRewardPanel"): one
// card per set of CollectionRewardManager, in table order, made at the first show and refilled at
// every show from the manager and the named-citizen table. Shown with the lobby's black back.
//
// Named children: "Back", "Title", "CloseBtn", "Scroll View" with "Table", and the hidden templates
// "Obj/CollectionReward/CollectionRewardContent" (a card) and
// "Obj/CollectionReward/CollectionRewardCharacterContent" (a citizen row).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "items/RewardIconAtlases.h"

class CollectionRewardContent;
class LobbyScene_Controller;

class CollectionRewardPanel : public engine::Cloneable<CollectionRewardPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/CollectionRewardPanel";
    static void RegisterLayout();

    // The panel and the black back shown, its cards made at the first show, then Refersh.
    void Show();
    void Hide();
    bool IsShown() const;
    // Card i refilled with set i; the table laid out now and again a frame later.
    void Refersh();
    void OnClick_Close() { Hide(); }
    const std::vector<engine::WeakRef<CollectionRewardContent>>& Cards() const { return li_Content; }

    engine::WeakRef<LobbyScene_Controller> lobbyScene;
    engine::WeakRef<engine::GameObject> tb_Content, go_Content, go_CharacterContent;
    std::vector<engine::WeakRef<CollectionRewardContent>> li_Content;
    RewardIconAtlases m_atlases;

protected:
    void Awake() override;

private:
    void Reposition() const;
    engine::GameObject* Holder() const;
    bool m_isBuilt = false;
};
