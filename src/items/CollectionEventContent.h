#pragma once
// One event row of the collection events panel: up to four needed items (the lobby's item
// condition slots, LobbyScene_UnlockFloorItemContent: owned against needed, red or green, the event
// mark, the ad or daily button), the reward's icon, amount and text, and the claim button, whose
// label carries the claims against the cap. A claim is sent only while the event is below its cap
// and every shown slot holds enough; otherwise the button does nothing.
//
// Named children: "Grid" (the slots), "ItemImg" with "Img" and "Count", "ItemDesc",
// "ResiveButton" with "Label", "FindButton".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "items/RewardIconAtlases.h"
#include "model/CollectionEventManager.h"

namespace engine {
class UiLabel;
class UiSprite;
}  // namespace engine

class LobbyScene_UnlockFloorItemContent;

class CollectionEventContent : public engine::Cloneable<CollectionEventContent> {
public:
    using Event = CollectionEventManager::EventItem;
    static constexpr std::size_t kSlots = 4;
    // The where-to-find popup's requirement of a collection event (LobbyHubPanel::Args' type).
    static constexpr int kExplainEvent = 2;

    // ---- Rules ----
    // "GET" for a cap of 0, else "GET", a line break and "count / cap".
    static std::string ClaimLabel(const Event& event);
    // Below its cap, and each shown slot holds enough.
    static bool CanClaim(const Event& event, const std::vector<bool>& enough);

    // The four slots made from the template under the grid, their ad buttons bound.
    void Init(const engine::WeakRef<engine::GameObject>& slotTemplate, const RewardIconAtlases& atlases);
    void Fill(const Event& event);
    // "lobby/rewardCollection" when CanClaim.
    void OnClick_Recive();
    // The where-to-find popup of the event's needed items.
    void OnClick_FindGet();
    // The shown slots' IsHaveItem, in order.
    std::vector<bool> Enough() const;
    const std::vector<engine::WeakRef<LobbyScene_UnlockFloorItemContent>>& Slots() const { return li_Content; }

    std::int32_t srl = 0;  // its event
    std::vector<engine::WeakRef<LobbyScene_UnlockFloorItemContent>> li_Content;
    engine::WeakRef<engine::GameObject> gr_NeedItem;
    engine::WeakRef<engine::UiSprite> sp_itemBG, sp_itemIcon;
    engine::WeakRef<engine::UiLabel> lb_itemCount, lb_itemDesc, lb_ReciveBtn;
    RewardIconAtlases m_atlases;
};
