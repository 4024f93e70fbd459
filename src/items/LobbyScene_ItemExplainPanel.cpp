/*
 * Turns a requirement into a list of item ids and counts, then draws one row for each. The three
 * public openers differ only in their heading and in the rule that builds the list; all of them
 * end in Open, which fills the grid and fits the background to it. Awake must have found the named
 * children before an opening. Nothing is kept between openings but the rows in the grid, which the
 * next one clears.
 */
#include "items/LobbyScene_ItemExplainPanel.h"

#include "data/LanguageManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiWidget.h"
#include "lobby/LobbyScene_UnlockFloorItemContent.h"
#include "lobby/PanelParts.h"
#include "model/PublicFunction.h"

namespace {

using P = PanelParts;
constexpr std::int32_t kItemCondition = 2;  // RoomManager::FloorUnlockCondition::m_iType
constexpr float kHeadingTop = 75, kCloseInset = 50;

// Moves a part in x and y only and keeps its z from the layout; a missing part is skipped.
void Place(engine::GameObject* part, float x, float y) {
    if (!part) return;
    engine::Transform* t = engine::Transform::Of(part);
    t->SetLocalPosition({x, y, t->LocalPosition().z});
}

}  // namespace

void LobbyScene_ItemExplainPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ItemExplainPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_ItemExplainPanel>();
    });
}

// ---- Rules ----

std::vector<LobbyScene_ItemExplainPanel::Need> LobbyScene_ItemExplainPanel::RoomNeeds(const RoomManager::RoomFloorData& floor) {
    std::vector<Need> needs;
    const RoomManager& rooms = RoomManager::GetInst();
    for (const std::int32_t id : floor.m_aUnlockConditionId) {
        // An id without a condition row is skipped like a condition of another type, so the list
        // can be shorter than the floor's ids, or empty.
        const RoomManager::FloorUnlockCondition* condition = rooms.GetFloorUnlockCondition(id);
        if (condition && condition->m_iType == kItemCondition) needs.emplace_back(condition->m_iRefId, condition->m_iRef);
    }
    return needs;
}

std::vector<LobbyScene_ItemExplainPanel::Need> LobbyScene_ItemExplainPanel::RecipeNeeds(const ItemManager::ItemRecipeData& recipe) {
    std::vector<Need> needs;
    // Column 0 is read as the item id and column 1 as the count, so a narrower table gives no
    // needs instead of a read past its columns.
    if (recipe.m_aNeedItems.Columns() < 2) return needs;
    for (int row = 0; row < recipe.m_aNeedItems.Rows(); ++row) needs.emplace_back(recipe.m_aNeedItems.At(row, 0), recipe.m_aNeedItems.At(row, 1));
    return needs;
}

std::vector<LobbyScene_ItemExplainPanel::Need> LobbyScene_ItemExplainPanel::EventNeeds(const CollectionEventManager::EventItem& event) {
    std::vector<Need> needs;
    for (const CollectionEventManager::NeedItem& need : event.li_NeedItem) needs.emplace_back(need.id, need.count);
    return needs;
}

// ---- The popup ----

void LobbyScene_ItemExplainPanel::Awake() {
    engine::GameObject* popup = Owner();
    go_ItemConditionThemaContent = popup->FindChild("Templates/ItemRow");
    gr_Item = popup->FindChild("Grid");
    lb_Desc = popup->FindChild("Desc");
    sp_BG = popup->FindChild("BG");
    P::Show(popup->FindChild("Templates"), false);
    P::OnClick(popup->FindChild("CloseBtn"), [this] { Hide(); });
}

// The popup is switched through its parent when it has one, so whatever else hangs under that
// parent appears and goes with it.
engine::GameObject* LobbyScene_ItemExplainPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

void LobbyScene_ItemExplainPanel::Show() {
    // Both objects are activated because IsShown needs the whole chain active; Hide turns off just
    // the outer one.
    Shown()->SetActive(true);
    Owner()->SetActive(true);
}

void LobbyScene_ItemExplainPanel::Hide() { Shown()->SetActive(false); }

bool LobbyScene_ItemExplainPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

void LobbyScene_ItemExplainPanel::OpenRoomItemExplain(const RoomManager::RoomFloorData& floor) {
    Open("UNLOCK_ROOM_ITEM_EXPLAIN", RoomNeeds(floor));
}

void LobbyScene_ItemExplainPanel::OpenCreftItemExplain(const ItemManager::ItemRecipeData& recipe) {
    Open("CREFT_ITEM_EXPLAIN", RecipeNeeds(recipe));
}

void LobbyScene_ItemExplainPanel::OpenCollectionEventExplain(const CollectionEventManager::EventItem& event) {
    Open("COLLECTION_EVENT_ITEM_EXPLAIN", EventNeeds(event));
}

void LobbyScene_ItemExplainPanel::Open(std::string_view heading, const std::vector<Need>& needs) {
    Show();
    P::SetText(lb_Desc.Get(), LanguageManager::GetInst().GetText(heading));
    engine::GameObject* grid = gr_Item.Get();
    P::Clear(grid);
    std::size_t rows = 0;
    for (const auto& [id, count] : needs) {
        engine::GameObject* row = P::AddCopy(go_ItemConditionThemaContent, grid, 1);
        // Rows are counted as they are made, not taken from the needs, so the background fits what
        // is really in the grid if a copy fails.
        if (!row) break;
        auto* content = row->GetComponent<LobbyScene_UnlockFloorItemContent>();
        if (!content) content = row->AddComponent<LobbyScene_UnlockFloorItemContent>();
        content->Init(id, count, PublicFunction::FindAppearMap(id));
        ++rows;
    }
    // Three rows give 200 * 3 + 250 = 850. Measured from the centre, the heading then sits at y
    // 425 - 75 = 350 and the close button at 425 - 50 = 375. No rows still leave the frame's 250.
    const float height = BackgroundHeight(rows);
    float width = 0;
    if (auto* background = sp_BG.Get() ? sp_BG->GetComponent<engine::UiWidget>() : nullptr) {
        background->SetSize({background->Width(), height});
        width = background->Width();
    }
    // The heading and the close button keep to the top of the background.
    Place(lb_Desc.Get(), 0, height / 2 - kHeadingTop);
    Place(Owner()->FindChild("CloseBtn"), width / 2 - kCloseInset, height / 2 - kCloseInset);
    P::Reposition(grid);
}
