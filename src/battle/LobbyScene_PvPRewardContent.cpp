/*
 * Turns reward rows of type, reference id and amount into icons for the PvP panels. AddIcons makes
 * one icon per row from the template and passes the three numbers to Init, which picks the picture
 * and label by type. Goods and boxes use the plain sprite, while items use the frame, coloured by
 * grade, with a picture from one of two atlases. The atlas names come from the layout through
 * RegisterLayout, so they are in place before Init runs.
 */
#include "battle/LobbyScene_PvPRewardContent.h"

#include "citizens/OccupationRules.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/PanelParts.h"
#include "model/ItemManager.h"
#include "model/RewardManager.h"

using namespace sheetwidgets;

namespace {

// Values of the item data's m_iType; they decide both the atlas and the prefix of the picture's
// name in Init.
constexpr std::int32_t kMaterial = 1, kSuit = 2, kMask = 3, kBot = 4, kRecipe = 5;

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

// Init hides this sprite first, so it is switched on again here. The scale applies to the picture
// alone and multiplies with the icon's own from AddIcons: 0.5 in an icon at 0.8 shows at 0.4.
void ShowSprite(engine::GameObject* root, const std::string& name, float scale) {
    engine::GameObject* sprite = Part(root, "Sprite");
    if (!sprite) return;
    sprite->SetActive(true);
    Sprite(root, "Sprite", name);
    engine::Transform::Of(sprite)->SetLocalScale({scale, scale, 1});
}

}  // namespace

void LobbyScene_PvPRewardContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_PvPRewardContent", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* icon = object.AddComponent<LobbyScene_PvPRewardContent>();
        icon->m_pItemAtlas = f.String("itemAtlas", "");
        icon->m_pInvenAtlas = f.String("invenAtlas", "");
    });
}

bool LobbyScene_PvPRewardContent::AddIcons(engine::GameObject* grid, const IntGrid& rewards, float scale) {
    // A missing grid counts as success, so a caller looping over brackets carries on; false is
    // kept for a template that did not load.
    if (!grid) return true;
    for (const auto& reward : rewards) {
        // Rows shorter than three numbers are skipped without an icon; in longer ones the extra
        // numbers are ignored.
        if (reward.size() < 3) continue;
        engine::GameObject* icon = engine::UiTemplates::Instantiate(kTemplate, grid);
        auto* content = icon ? icon->GetComponent<LobbyScene_PvPRewardContent>() : nullptr;
        if (!content) {
            engine::Log::Warning("the PvP reward icon did not load");
            return false;
        }
        content->Init(reward[0], reward[1], reward[2]);
        engine::Transform::Of(icon)->SetLocalScale({scale, scale, 1});
    }
    PanelParts::Reposition(grid);
    return true;
}

// Starts with both pictures hidden, so each type switches on just the one it uses. An unknown type
// leaves both hidden and the label untouched.
void LobbyScene_PvPRewardContent::Init(std::int32_t iType, std::int32_t iRefId, std::int32_t iRef) {
    engine::GameObject* root = Owner();
    Show(root, "Sprite", false);
    Show(root, "ItemImg", false);
    const std::string amount = " x " + std::to_string(iRef);
    using Type = RewardManager::Type;
    switch (static_cast<Type>(iType)) {
        case Type::Gold:
            ShowSprite(root, "lobby_icon_gold", 1);
            Text(root, "Label", Txt("NORMAL_GOODS") + amount);
            return;
        case Type::Ruby:
            ShowSprite(root, "lobby_icon_ruby", 1);
            Text(root, "Label", Txt("SPECIAL_GOODS") + amount);
            return;
        case Type::Gacha: {
            // The boxes look as the occupation's reward slots show them.
            const OccupationRules::RewardLook box = OccupationRules::RewardLookOf(iType, iRefId, iRef);
            ShowSprite(root, box.sprite, 0.5f);
            Text(root, "Label", box.name + amount);
            return;
        }
        case Type::Item: break;
        default: return;
    }
    Show(root, "ItemImg", true);
    const ItemManager& items = ItemManager::GetInst();
    Text(root, "Label", items.GetItemName(iRefId) + amount);
    // Frame and label are already set at this point, so an item without data still shows its name
    // and amount, only without grade or picture.
    const auto data = items.GetItemData(iRefId);
    if (!data) return;
    switch (data->m_iGrade) {
        case 3: Sprite(root, "ItemImg", "lobby_content_profilebox_uniq"); break;
        case 2: Sprite(root, "ItemImg", "lobby_content_profilebox_rare"); break;
        case 1: Sprite(root, "ItemImg", "lobby_content_profilebox"); break;
        // Other grades keep the frame sprite the layout came with.
        default: break;
    }
    const bool itemAtlas = data->m_iType == kMaterial || data->m_iType == kRecipe;
    // The atlas is set before the sprite name, since the names chosen below belong to that atlas.
    if (auto* picture = PartOf<engine::UiSprite>(root, "ItemImg/Img")) picture->SetAtlas(itemAtlas ? m_pItemAtlas : m_pInvenAtlas);
    // The prefix depends on the type: a resource name "a" becomes "inven_a" for a suit,
    // "inven_mask_a" for a mask and "item_a" for a material or recipe.
    switch (data->m_iType) {
        case kSuit: Sprite(root, "ItemImg/Img", "inven_" + data->m_strResName); break;
        case kMask: Sprite(root, "ItemImg/Img", "inven_mask_" + data->m_strResName); break;
        case kBot: Sprite(root, "ItemImg/Img", "inven_pet_" + data->m_strResName); break;
        case kMaterial:
        case kRecipe: Sprite(root, "ItemImg/Img", "item_" + data->m_strResName); break;
        default: break;
    }
}
