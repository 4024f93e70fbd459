/*
 * Draws one entry of the book into a cell that carries three alternative child sets, of which Init
 * shows at most one. Init first puts the cell back to a neutral look, then passes the id to the
 * drawer of its kind. That drawer fetches the row from its manager, shows its set, picks the frame
 * by grade or rarity, and draws either the full entry or a placeholder with the lock. The atlas
 * names come from the layout and have to be there before Init, because the drawers read them for
 * each picture.
 */
#include "items/LobbyScene_CollectionContent.h"

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "items/NamedCitizenThumb.h"
#include "model/CharacterManager.h"
#include "model/MonsterManager.h"
#include "model/PublicFunction.h"
#include "model/RewardManager.h"

using namespace sheetwidgets;

namespace {

constexpr std::int32_t kRewardItem = static_cast<std::int32_t>(RewardManager::Type::Item);

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

// The cell's frame by rarity (1 and anything else the plain one).
std::string CellFrameOf(std::int32_t rarity) {
    switch (rarity) {
        case 3: return "lobby_content_box_small_uniq";
        case 2: return "lobby_content_box_small_rare";
        default: return "lobby_content_box_small";
    }
}

// Atlas and name are set together because one sprite draws from different atlases: the lobby's for
// a placeholder, another for a collected entry. A missing child is skipped.
void SpriteIn(const engine::GameObject* root, std::string_view path, std::string_view atlas, std::string name) {
    if (auto* sprite = PartOf<engine::UiSprite>(root, path)) {
        sprite->SetAtlas(std::string(atlas));
        sprite->SetSpriteName(std::move(name));
    }
}

// Call it after SpriteIn, so that it works on the picture just chosen and not on the one before.
void PixelPerfect(const engine::GameObject* root, std::string_view path) {
    if (auto* sprite = PartOf<engine::UiSprite>(root, path)) sprite->MakePixelPerfect();
}

}  // namespace

void LobbyScene_CollectionContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_CollectionContent", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* cell = object.AddComponent<LobbyScene_CollectionContent>();
        cell->m_pLobbyAtlas = f.String("lobbyAtlas");
        cell->m_pCharacterThumbnailAtlas = f.String("characterThumbnailAtlas");
        cell->m_pInvenAtlas = f.String("invenAtlas");
        cell->m_pItemAtlas = f.String("itemAtlas");
        cell->m_pMonsterThumbnilaAtlas = f.String("monsterThumbnailAtlas");
    });
}

std::string LobbyScene_CollectionContent::PlaceholderOf(std::int32_t itemType) {
    switch (itemType) {
        case ItemManager::kTypeMaterial: return "lobby_collection_material";
        case ItemManager::kTypeSuit: return "lobby_collection_clothing";
        case ItemManager::kTypeMask: return "lobby_collection_mask";
        case ItemManager::kTypeBot: return "lobby_collection_bot";
        // An empty name tells InitItem to leave the sprite as it is.
        default: return {};
    }
}

std::string LobbyScene_CollectionContent::ItemName(std::int32_t itemId) {
    return "[" + PublicFunction::GetRewardName(kRewardItem, itemId, 0) + "]";
}

void LobbyScene_CollectionContent::Init(int cellType, std::int32_t id) {
    m_iRefId = id;
    engine::GameObject* cell = Owner();
    // The plain frame is the fallback. When the type is unknown or the row isn't found, no drawer
    // replaces it, and a cell drawn before doesn't keep the frame of its earlier entry.
    if (auto* frame = cell->GetComponent<engine::UiSprite>()) frame->SetSpriteName(CellFrameOf(1));
    m_pItemSet = Part(cell, "Item");
    m_pNamedCitizenSet = Part(cell, "NamedCitizen");
    m_pMonsterSet = Part(cell, "Monster");
    // All three sets are hidden before one is chosen, so drawing the same cell again with another
    // type can't leave two sets on top of each other. A set the layout lacks is passed over here
    // and reported by its drawer.
    for (const auto* set : {&m_pItemSet, &m_pNamedCitizenSet, &m_pMonsterSet})
        if (engine::GameObject* part = set->Get()) part->SetActive(false);
    switch (static_cast<CellType>(cellType)) {
        case CellType::Item: return InitItem(id);
        case CellType::NamedCitizen: return InitNamedCitizen(id);
        case CellType::Monster: return InitMonster(id);
    }
}

void LobbyScene_CollectionContent::InitItem(std::int32_t id) {
    engine::GameObject* cell = Owner();
    engine::GameObject* set = m_pItemSet.Get();
    const auto row = ItemManager::GetInst().GetItemData(id);
    // The warning covers two cases, an id without a row and a layout without the "Item" child.
    // Either way the cell stays in the neutral look from Init.
    if (!set || !row) return engine::Log::Warning("collection book: no item " + std::to_string(id));
    set->SetActive(true);
    // The mark starts hidden and comes back only in the collected branch, so a locked entry
    // doesn't reveal whether raids can take the item.
    Show(set, "Pillage", false);
    // Item frames come from PublicFunction by grade, while named citizens and monsters use
    // CellFrameOf above.
    if (auto* frame = cell->GetComponent<engine::UiSprite>()) frame->SetSpriteName(PublicFunction::GetGradeBG_Big(row->m_iGrade));
    Sprite(set, "ImgBack", PublicFunction::GetGradeBG(row->m_iGrade));
    const bool collected = row->m_isCollect;
    Show(set, "Name", collected);
    Show(set, "AbilityName1", collected);
    Show(set, "AbilityValue1", collected);
    Show(cell, "Lock", !collected);
    if (collected) {
        // The flag is inverted: the mark appears when m_isPillage is false.
        Show(set, "Pillage", !row->m_isPillage);
        Text(set, "Name", ItemName(id));
        ItemManager::GetInst().SetAbilityDesc(id, PartOf<engine::UiLabel>(set, "AbilityName1"),
                                              PartOf<engine::UiLabel>(set, "AbilityValue1"), nullptr);
        // Materials build their picture name from the row's resource name in the item atlas, so a
        // resource called "wood" would give "item_wood". The other types ask PublicFunction for
        // the icon name and use the inventory atlas.
        if (row->m_iType == ItemManager::kTypeMaterial)
            SpriteIn(set, "ImgBack/Img", m_pItemAtlas, "item_" + row->m_strResName);
        else
            SpriteIn(set, "ImgBack/Img", m_pInvenAtlas, PublicFunction::GetIconName(kRewardItem, id));
    } else if (const std::string placeholder = PlaceholderOf(row->m_iType); !placeholder.empty()) {
        SpriteIn(set, "ImgBack/Img", m_pLobbyAtlas, placeholder);
    }
    // Done once after both branches, because the placeholder and the real icon share this sprite
    // and may differ in size.
    PixelPerfect(set, "ImgBack/Img");
}

void LobbyScene_CollectionContent::InitNamedCitizen(std::int32_t id) {
    engine::GameObject* cell = Owner();
    engine::GameObject* set = m_pNamedCitizenSet.Get();
    const auto named = CharacterManager::GetInst().GetCitizenNamedData(id);
    if (!set || !named) return engine::Log::Warning("collection book: no named citizen " + std::to_string(id));
    set->SetActive(true);
    // "CitizenImg" is both the sprite of the rarity frame and the parent of the portrait layers,
    // so it is used by path below and as an object here.
    engine::GameObject* portrait = Part(set, "CitizenImg");
    if (auto* frame = cell->GetComponent<engine::UiSprite>()) frame->SetSpriteName(CellFrameOf(named->m_iRareType));
    Sprite(set, "CitizenImg", NamedCitizenThumb::FrameOf(named->m_iRareType));
    Show(cell, "Lock", !named->m_isCollect);
    Show(set, "Name", named->m_isCollect);
    Show(set, "Job", named->m_isCollect);
    Show(set, "AbilityGrid", named->m_isCollect);
    if (named->m_isCollect) {
        NamedCitizenThumb::Draw(portrait, *named, m_pCharacterThumbnailAtlas);
        Text(set, "Name", Txt("NAME") + " : " + named->m_strName);
        // The job's text key is made from its id: job 3 reads "JOB_3".
        Text(set, "Job", Txt("JOB") + " : " + Txt("JOB_" + std::to_string(named->m_iJobId)));
        NamedCitizenThumb::DrawAbilities(Part(set, "AbilityGrid"), *named, "Label", "/");
        return;
    }
    // The placeholder is a single picture drawn on the "Hair" layer. The other layers are hidden
    // so that parts of a portrait don't show around it, and "Hair" is switched on explicitly
    // because it may have been off.
    for (const char* layer : {"Body", "Suit", "Mask", "Face"}) Show(portrait, layer, false);
    Show(portrait, "Hair", true);
    SpriteIn(portrait, "Hair", m_pLobbyAtlas, "lobby_collection_citizen");
    PixelPerfect(portrait, "Hair");
}

void LobbyScene_CollectionContent::InitMonster(std::int32_t id) {
    engine::GameObject* cell = Owner();
    engine::GameObject* set = m_pMonsterSet.Get();
    const MonsterManager::MonsterData* monster = MonsterManager::GetInst().GetMonsterData(id);
    if (!set || !monster) return engine::Log::Warning("collection book: no monster " + std::to_string(id));
    set->SetActive(true);
    if (auto* frame = cell->GetComponent<engine::UiSprite>()) frame->SetSpriteName(CellFrameOf(monster->m_iGrade));
    Sprite(set, "MonsterImg", NamedCitizenThumb::FrameOf(monster->m_iGrade));
    // For a monster m_isKill plays the part that m_isCollect has for the other two kinds: one that
    // hasn't been killed is locked and nameless.
    Show(set, "Name", monster->m_isKill);
    Show(cell, "Lock", !monster->m_isKill);
    if (monster->m_isKill) {
        Text(set, "Name", Txt("MONSTER_" + std::to_string(id)));
        // The picture name is a fixed prefix and the row's thumbnail name, looked up in the
        // monster atlas; the placeholder below is in the lobby atlas instead.
        SpriteIn(set, "MonsterImg/Img", m_pMonsterThumbnilaAtlas, "thumbnail_monster_" + monster->m_strThumbnailName);
    } else {
        SpriteIn(set, "MonsterImg/Img", m_pLobbyAtlas, "lobby_collection_monster");
    }
}
