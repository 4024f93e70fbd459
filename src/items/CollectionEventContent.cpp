/*
 * Draws one collection event as a row and turns its clicks into a claim request or the
 * where-to-find popup. The panel calls Init once to find the parts and make the slots, then Fill
 * at each refresh in which the row is shown. Fill keeps just the event's serial, so a click looks
 * the event up again in CollectionEventManager and judges its present counts. The needed items are
 * judged through the slots, whose active flags, set by Fill, decide which of them count.
 */
#include "items/CollectionEventContent.h"

#include <algorithm>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "items/CollectionEventPanel.h"
#include "items/LobbyRewardRequests.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_UnlockFloorItemContent.h"
#include "lobby/PanelParts.h"
#include "model/PublicFunction.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

// With a cap of 5 and 2 claims made, the label reads "GET" in the player's language with "2 / 5"
// on the line below.
std::string CollectionEventContent::ClaimLabel(const Event& event) {
    if (event.maxCount == 0) return Txt("GET");
    return Txt("GET") + "\n" + std::to_string(event.currentCount) + " / " + std::to_string(event.maxCount);
}

// An empty list passes all_of, so an event that needs no items is held back by its cap alone.
bool CollectionEventContent::CanClaim(const Event& event, const std::vector<bool>& enough) {
    return !CollectionEventPanel::IsCappedOut(event) && std::all_of(enough.begin(), enough.end(), [](bool held) { return held; });
}

void CollectionEventContent::Init(const engine::WeakRef<engine::GameObject>& slotTemplate, const RewardIconAtlases& atlases) {
    m_atlases = atlases;
    engine::GameObject* row = Owner();
    gr_NeedItem = Part(row, "Grid");
    sp_itemBG = PartOf<engine::UiSprite>(row, "ItemImg");
    sp_itemIcon = PartOf<engine::UiSprite>(row, "ItemImg/Img");
    lb_itemCount = PartOf<engine::UiLabel>(row, "ItemImg/Count");
    lb_itemDesc = PartOf<engine::UiLabel>(row, "ItemDesc");
    lb_ReciveBtn = PartOf<engine::UiLabel>(row, "ResiveButton/Label");
    OnClick(row, "ResiveButton", [this] { OnClick_Recive(); });
    OnClick(row, "FindButton", [this] { OnClick_FindGet(); });
    li_Content.clear();
    // Stops at the first copy that can't be made. Fill and Enough go by the size of li_Content, so
    // a shorter list is handled there.
    for (std::size_t k = 0; k < kSlots; ++k) {
        engine::GameObject* copy = PanelParts::AddCopy(slotTemplate, gr_NeedItem.Get(), 1);
        if (!copy) break;
        auto* slot = copy->AddComponent<LobbyScene_UnlockFloorItemContent>();
        OnClick(copy, "AD", [slot] { slot->OnClick_AD(); });
        li_Content.emplace_back(slot);
    }
}

// Needs Init first, since it fills existing slots and makes none. Slots are reused between
// refreshes: with two needed items, slots 0 and 1 are shown and filled, while 2 and 3 are hidden
// and keep whatever they held before.
void CollectionEventContent::Fill(const Event& event) {
    srl = event.srl;
    for (std::size_t k = 0; k < li_Content.size(); ++k) {
        LobbyScene_UnlockFloorItemContent* slot = li_Content[k].Get();
        if (!slot) continue;
        const bool shown = k < event.li_NeedItem.size();
        slot->Owner()->SetActive(shown);
        if (!shown) continue;
        slot->Init(event.li_NeedItem[k].id, event.li_NeedItem[k].count);
        slot->SetEventContentSrl(event.srl);
    }
    // Comes after the loop, so that the grid is laid out with this event's slots already shown or
    // hidden.
    PanelParts::Reposition(gr_NeedItem.Get());
    m_atlases.Icon(event.rewardType, event.rewardRefID, event.rewardRef, sp_itemBG.Get(), sp_itemIcon.Get(), lb_itemCount.Get());
    if (engine::UiLabel* desc = lb_itemDesc.Get()) desc->SetText(PublicFunction::GetItemDesc(event.rewardType, event.rewardRefID, event.rewardRef));
    if (engine::UiLabel* label = lb_ReciveBtn.Get()) label->SetText(ClaimLabel(event));
}

std::vector<bool> CollectionEventContent::Enough() const {
    std::vector<bool> enough;
    for (const auto& ref : li_Content) {
        const LobbyScene_UnlockFloorItemContent* slot = ref.Get();
        // Tests the slot's own flag, as set by Fill, so that a hidden slot's old item can't block
        // or allow a claim.
        if (slot && slot->Owner()->ActiveSelf()) enough.push_back(slot->IsHaveItem());
    }
    return enough;
}

void CollectionEventContent::OnClick_Recive() {
    const Event* event = CollectionEventManager::Instance().FindEvent(srl);
    // The serial may no longer match an event, and the count may have moved since the last Fill,
    // so both are checked at the click.
    if (!event || !CanClaim(*event, Enough())) return;
    LobbyRewardRequests::GetCollectionReward(srl);
}

void CollectionEventContent::OnClick_FindGet() {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->OpenHubPanel(LobbyHubPanel::Id::ItemExplain, {.type = kExplainEvent, .id = srl});
}
