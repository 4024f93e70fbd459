/*
 * Draws one citizen set as a card and decides what its claim button does. Init makes the citizen
 * rows once; each Fill reuses them, counts the rewarded citizens and copies the player's record of
 * the set. A click is judged by that stored count and record, so it matches what the card last
 * showed. The rules are static functions that work on plain values, apart from the texts, which
 * come from LanguageManager.
 */
#include "items/CollectionRewardContent.h"

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "items/CollectionRewardCharacterContent.h"
#include "items/LobbyRewardRequests.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/PublicFunction.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

// Without a lobby controller no dialog opens and the click ends silently.
void OkDialog(std::string_view key) {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->OpenOkPanel(Txt(key), UI_Ok::State::Normal, false);
}

}  // namespace

// Set 3 with 2 of 4 citizens rewarded gives the text of "COLLECTION_REWARD_3" followed by "
// (2/4)".
std::string CollectionRewardContent::TitleText(std::int32_t setId, std::int32_t rewarded, std::size_t count) {
    return Txt("COLLECTION_REWARD_" + std::to_string(setId)) + "  (" + std::to_string(rewarded) + "/" + std::to_string(count) + ")";
}

// A player without a record of the set gets "GET", as nothing was taken yet.
std::string CollectionRewardContent::ReciveLabel(const Record* record) {
    return Txt(record && record->rewardComplete != 0 ? "COMPLETE" : "GET");
}

// With a record and two citizens, one rewarded gives NotYet; both rewarded gives Send while
// rewardComplete is 0 and AlreadyTaken once it is 1. The null test must come first, because the
// last line reads the record.
CollectionRewardContent::Claim CollectionRewardContent::ClaimOf(const Record* record, std::int32_t rewarded, std::size_t count) {
    // The cast keeps the comparison between signed numbers.
    if (!record || rewarded < static_cast<std::int32_t>(count)) return Claim::NotYet;
    return record->rewardComplete != 1 ? Claim::Send : Claim::AlreadyTaken;
}

void CollectionRewardContent::Init(const engine::WeakRef<engine::GameObject>& rowTemplate, const RewardIconAtlases& atlases) {
    m_atlases = atlases;
    engine::GameObject* card = Owner();
    lb_Title = PartOf<engine::UiLabel>(card, "Title/Label_Title");
    sp_BG = PartOf<engine::UiSprite>(card, "BG");
    sp_itemBG = PartOf<engine::UiSprite>(card, "BG/ItemImg");
    sp_itemIcon = PartOf<engine::UiSprite>(card, "BG/ItemImg/Img");
    lb_itemCount = PartOf<engine::UiLabel>(card, "BG/ItemImg/Count");
    lb_itemDesc = PartOf<engine::UiLabel>(card, "BG/ItemDesc");
    lb_Recive = PartOf<engine::UiLabel>(card, "BG/ResiveButton/Label");
    gr_Character = Part(card, "BG/Grid");
    OnClick(card, "BG/ResiveButton", [this] { OnClick_Recive(); });
    li_Content.clear();
    // The rows are made once and get their citizens later from Fill. If a copy fails the loop
    // stops, and Fill works with the rows there are.
    for (std::size_t k = 0; k < kRows; ++k) {
        engine::GameObject* copy = PanelParts::AddCopy(rowTemplate, gr_Character.Get(), 1);
        if (!copy) break;
        auto* row = copy->AddComponent<CollectionRewardCharacterContent>();
        row->Init();
        li_Content.emplace_back(row);
    }
}

// A null set clears data, which turns the claim button off, and leaves the old drawing in place.
void CollectionRewardContent::Fill(const std::shared_ptr<Set>& set) {
    data = set;
    if (!set) return;
    const CollectionRewardManager& manager = CollectionRewardManager::Instance();
    const Record* record = manager.GetServerData(set->id);
    // Stored as a copy, so a later click does not depend on the manager's record staying where it
    // is.
    findServerData = record ? std::optional<Record>(*record) : std::nullopt;
    // Starts from zero at each fill, since the rows are counted anew below.
    getRewardCount = 0;
    for (std::size_t k = 0; k < li_Content.size(); ++k) {
        CollectionRewardCharacterContent* row = li_Content[k].Get();
        if (!row) continue;
        // A null entry in the set's list hides its row just as a missing one does, and must be
        // ruled out before c is read below.
        const bool shown = k < set->list_Character.size() && set->list_Character[k];
        row->Owner()->SetActive(shown);
        if (!shown) continue;
        const auto& c = set->list_Character[k];
        // The answer comes from the manager, and one value serves both the count and the row, so
        // the title's number agrees with the done marks.
        const bool rewarded = manager.IsCharacterRewarded(set->id, c->characterId);
        if (rewarded) ++getRewardCount;
        row->Fill(c, rewarded);
    }
    const std::size_t count = set->list_Character.size();
    if (engine::UiLabel* title = lb_Title.Get()) title->SetText(TitleText(set->id, getRewardCount, count));
    if (engine::UiLabel* label = lb_Recive.Get()) label->SetText(ReciveLabel(record));
    // Keeps the width and changes the height alone: three citizens give 546, two give 350.
    if (engine::UiSprite* back = sp_BG.Get()) back->SetSize({back->Width(), CardHeight(count)});
    // Laid out after the rows were shown or hidden and the background has its new height.
    PanelParts::Reposition(gr_Character.Get());
    m_atlases.Icon(set->reward_Type, set->reward_RefId, set->reward_Ref, sp_itemBG.Get(), sp_itemIcon.Get(), lb_itemCount.Get());
    if (engine::UiLabel* desc = lb_itemDesc.Get()) desc->SetText(PublicFunction::GetItemDesc(set->reward_Type, set->reward_RefId, set->reward_Ref));
}

// Uses the count and record of the last Fill, so the card must be filled again before a new reward
// changes the outcome. Send is the one case that sends a request; the other two explain themselves
// in a dialog.
void CollectionRewardContent::OnClick_Recive() {
    if (!data) return;
    const Record* record = findServerData ? &*findServerData : nullptr;
    switch (ClaimOf(record, getRewardCount, data->list_Character.size())) {
        case Claim::Send: LobbyRewardRequests::GetSetCharacterReward(data->id); return;
        case Claim::AlreadyTaken: OkDialog("CHARACTER_REWARD_ALLREADY_GET_REWARD"); return;
        case Claim::NotYet: OkDialog("CHARACTER_REWARD_NOT_CONDITION"); return;
    }
}
