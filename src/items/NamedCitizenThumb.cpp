/*
 * Builds a citizen's portrait by turning ids into picture names and handing each name to the
 * matching child of a frame. SuitSprite and MaskSprite yield no name when the id does not fit, and
 * Layer turns that into a hidden child. Draw goes through the layers one by one, so a frame reused
 * for another citizen has its old pictures replaced or hidden. DrawAbilities is separate from the
 * portrait and fills a grid of labelled bars.
 */
#include "items/NamedCitizenThumb.h"

#include "citizens/LobbyScene_CharacterExplainPanel.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"
#include "model/ItemManager.h"
#include "model/PublicFunction.h"

using namespace sheetwidgets;

namespace {

constexpr std::int32_t kCitizen = 2;  // GetCharacterSkinName's grade

// The item row of id when it is of that type.
std::shared_ptr<ItemManager::ItemData> ItemOfType(std::int32_t id, std::int32_t type) {
    // Id 0 means nothing is worn, so the item table is not asked. A row of another type also
    // counts as none, which keeps a wrong id from drawing a picture under the wrong prefix.
    if (id == 0) return nullptr;
    auto row = ItemManager::GetInst().GetItemData(id);
    return row && row->m_iType == type ? row : nullptr;
}

// The layer shown with that picture at its own size, or hidden without one.
void Layer(engine::GameObject* frame, std::string_view path, const std::optional<std::string>& sprite,
           std::optional<std::string_view> atlas = std::nullopt) {
    engine::GameObject* part = Part(frame, path);
    if (!part) return;
    // Visibility is set before the sprite check, so a layer without a picture is hidden even when
    // the child carries no sprite component.
    part->SetActive(sprite.has_value());
    auto* image = part->GetComponent<engine::UiSprite>();
    if (!sprite || !image) return;
    // The atlas goes in before the name that is to be found in it, and the resize comes last
    // because it takes its size from the picture just set.
    if (atlas) image->SetAtlas(std::string(*atlas));
    image->SetSpriteName(*sprite);
    image->MakePixelPerfect();
}

}  // namespace

std::string NamedCitizenThumb::FrameOf(std::int32_t rareType) {
    switch (rareType) {
        case 3: return "lobby_content_profilebox_uniq";
        case 2: return "lobby_content_profilebox_rare";
        default: return "lobby_content_profilebox";
    }
}

std::optional<std::string> NamedCitizenThumb::SuitSprite(const Named& named) {
    const auto suit = ItemOfType(named.m_iSuitItemId, ItemManager::kTypeSuit);
    if (!suit) return std::nullopt;
    const ItemManager::ItemSuitData* row = ItemManager::GetInst().GetSuitItemDataByItemId(suit->m_iId);
    // Without a suit row the suit counts as not shared, so sex type 2 still gets the suffix:
    // resource name "abc" gives "thumbnail_abc_w" for sex type 2 and "thumbnail_abc" for any
    // other.
    const bool shared = row && row->m_isSexSharing;
    return "thumbnail_" + suit->m_strResName + (named.m_iSexType == 2 && !shared ? "_w" : "");
}

std::optional<std::string> NamedCitizenThumb::MaskSprite(const Named& named) {
    const auto mask = ItemOfType(named.m_iMaskItemId, ItemManager::kTypeMask);
    if (!mask) return std::nullopt;
    return "thumbnail_mask_" + mask->m_strResName;
}

void NamedCitizenThumb::Draw(engine::GameObject* frame, const Named& named, std::optional<std::string_view> hairAtlas) {
    if (!frame) return;
    if (auto* box = frame->GetComponent<engine::UiSprite>()) box->SetSpriteName(FrameOf(named.m_iRareType));
    const CharacterManager& characters = CharacterManager::GetInst();
    const CharacterManager::FaceData* face = characters.GetFaceData(named.m_iFaceId);
    Layer(frame, "Face", "thumbnail_" + (face ? face->m_strCitizenResName : std::string()) + "_happy");
    Layer(frame, "Body", PublicFunction::GetCharacterSkinName(named.m_iSkinColorId, named.m_iSexType, kCitizen));
    // Hair id 0 skips the lookup. An id without a row ends the same way, with the layer hidden.
    const CharacterManager::HairData* hair = named.m_iHairId != 0 ? characters.GetHairData(named.m_iHairId) : nullptr;
    Layer(frame, "Hair", hair ? std::optional("thumbnail_hair_" + hair->m_strCitizenResName) : std::nullopt, hairAtlas);
    Layer(frame, "Suit", SuitSprite(named));
    Layer(frame, "Mask", MaskSprite(named));
}

void NamedCitizenThumb::DrawAbilities(engine::GameObject* grid, const Named& named, std::string_view label,
                                      std::string_view separator) {
    const struct {
        const char* child;
        std::int32_t value;
        const char* maxName;
    } abilities[] = {{"Con", named.m_iCon, "ABILITY_CON_MAX"},
                     {"Dex", named.m_iDex, "ABILITY_DEX_MAX"},
                     {"Str", named.m_iStr, "ABILITY_STR_MAX"},
                     {"Luck", named.m_iLuck, "ABILITY_LUCK_MAX"}};
    for (const auto& ability : abilities) {
        engine::GameObject* row = Part(grid, ability.child);
        // The maximum stays text: the label prints it as it is and Fill takes the same string.
        // With value 30, separator "/" and maximum "100" the label reads "30/100".
        const std::string max = GlobalManager::GetInst().GetConstValue(ability.maxName);
        Text(row, label, std::to_string(ability.value) + std::string(separator) + max);
        if (auto* bar = PartOf<engine::UiSprite>(row, "Slider"))
            bar->SetFillAmount(LobbyScene_CharacterExplainPanel::Fill(ability.value, max));
    }
}
