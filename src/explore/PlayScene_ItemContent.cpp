/*
 * Fills a row with either a picked-up item or a reward. Bind, run from Awake, finds the parts by
 * name and keeps weak references to them; InitContent and InitReward then write to the parts that
 * are there, so the row has to wake before it is filled. Both leave the icon and the name to
 * PublicFunction, the ability line to ItemManager and the price to ShowPrice.
 */
#include "explore/PlayScene_ItemContent.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTemplates.h"
#include "model/ItemManager.h"
#include "model/PublicFunction.h"

namespace {

constexpr std::int32_t kItemReward = 7;

// Gives null for a missing child as well as for a child without the component, so a layout may
// leave parts out.
template <class T>
T* PartOf(engine::GameObject* owner, std::string_view path) {
    engine::GameObject* part = owner->FindChild(path);
    return part ? part->GetComponent<T>() : nullptr;
}

// An atlas set on the template, or none.
std::optional<std::string_view> Atlas(const std::string& name) {
    // The view points into the string passed in, here a member of the row, so it must not be kept
    // after that member changes or goes.
    return name.empty() ? std::nullopt : std::optional<std::string_view>(name);
}

void Clear(engine::UiLabel* label) {
    if (label) label->SetText("");
}

}  // namespace

void PlayScene_ItemContent::RegisterTemplateType() {
    engine::UiTemplates::Register("PlayScene_ItemContent", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* row = object.AddComponent<PlayScene_ItemContent>();
        row->m_pInvenAtlas = f.String("invenAtlas", "");
        row->m_pItemAtlas = f.String("itemAtlas", "");
        row->m_pLobbyAtlas = f.String("lobbyAtlas", "");
    });
}

void PlayScene_ItemContent::Bind() {
    engine::GameObject* owner = Owner();
    sp_BG = PartOf<engine::UiSprite>(owner, "ItemImg");
    sp_Icon = PartOf<engine::UiSprite>(owner, "ItemImg/Img");
    lb_Count = PartOf<engine::UiLabel>(owner, "Count");
    lb_Name = PartOf<engine::UiLabel>(owner, "Name");
    lb_AblilityName = PartOf<engine::UiLabel>(owner, "AbilityName1");
    lb_AblilityValue = PartOf<engine::UiLabel>(owner, "AbilityValue1");
    newAlram = owner->FindChild("NewAlram");
    gold = PartOf<engine::UiLabel>(owner, "Gold");
    goldIcon = PartOf<engine::UiSprite>(owner, "Sprite");
}

// The text is emptied as well as hidden, so an old price cannot reappear on a row that is filled
// again.
void PlayScene_ItemContent::ShowPrice(std::int32_t price, bool shown) {
    if (engine::UiLabel* label = gold.Get()) {
        label->Owner()->SetActive(shown);
        label->SetText(shown ? std::to_string(price) : "");
    }
    if (engine::UiSprite* icon = goldIcon.Get()) icon->Owner()->SetActive(shown);
}

void PlayScene_ItemContent::InitContent(std::int32_t itemId, std::int32_t count) {
    const ItemManager& items = ItemManager::GetInst();
    if (engine::GameObject* mark = newAlram.Get()) mark->SetActive(items.isNewCollectItem(itemId));
    PublicFunction::IconSetting(kItemReward, itemId, count, sp_BG.Get(), sp_Icon.Get(), lb_Count.Get(), Atlas(m_pItemAtlas),
                                Atlas(m_pInvenAtlas), Atlas(m_pLobbyAtlas));
    PublicFunction::IconSetting_Upgrade(itemId, Owner());
    if (engine::UiLabel* name = lb_Name.Get())
        name->SetPlainText("[" + PublicFunction::GetItemDesc(kItemReward, itemId, count) + "]");
    items.SetAbilityDesc(itemId, lb_AblilityName.Get(), lb_AblilityValue.Get(), nullptr);
    // The price sits in the grade row, found by the item's type, grade and grade level. It is
    // shown only when the item exists, is sellable and has such a row; a sellable item without one
    // shows no price instead of 0.
    const auto row = items.GetItemData(itemId);
    const ItemManager::ItemGrade* grade = row ? items.GetItemGrade(row->m_iType, row->m_iGrade, row->m_iGradeLevel) : nullptr;
    ShowPrice(grade ? grade->m_iSellGold : 0, row && row->m_isSell && grade);
}

void PlayScene_ItemContent::InitReward(std::int32_t rewardType, std::int64_t refId, std::int32_t ref) {
    if (engine::GameObject* mark = newAlram.Get()) mark->SetActive(false);
    // The cast picks the overload that takes an item pointer. Passing no item here and emptying
    // the ability texts matters for rewards that aren't items, since nothing further down would
    // replace what an earlier filling left.
    PublicFunction::IconSetting_Upgrade(static_cast<const ItemManager::Item*>(nullptr), Owner());
    Clear(lb_AblilityName.Get());
    Clear(lb_AblilityValue.Get());
    PublicFunction::IconSetting(rewardType, refId, ref, sp_BG.Get(), sp_Icon.Get(), lb_Count.Get(), Atlas(m_pItemAtlas),
                                Atlas(m_pInvenAtlas), Atlas(m_pLobbyAtlas));
    // Only for this type is refId an item id that can be looked up for abilities and marks.
    if (rewardType == kItemReward) {
        ItemManager::GetInst().SetAbilityDesc(refId, lb_AblilityName.Get(), lb_AblilityValue.Get(), nullptr);
        PublicFunction::IconSetting_Upgrade(refId, Owner());
    }
    if (engine::UiLabel* name = lb_Name.Get())
        name->SetPlainText("[" + PublicFunction::GetItemDesc(rewardType, refId, ref) + "]");
    ShowPrice(0, false);
}
