/*
 * Converts citizens between the server's key and value form and the game's record, and changes
 * what they wear. Creating and updating both read every key first and give nothing or change
 * nothing if the set is incomplete. Worn items sit in one list and are told apart by the type in
 * their table data, not by position. EquipItem and RemoveEquipItemByType can move pieces to and
 * from the inventory, while ReplaceEquipItem touches the record alone.
 */
#include "model/CharacterManager.h"

#include <algorithm>

#include "data/json/JsonRead.h"
#include "data/json/RequiredKeys.h"
#include "engine/core/Log.h"
#include "model/InventoryManager.h"
#include "model/PublicFunction.h"

namespace {

using TovikJson::JsonRead;
using TovikJson::RequiredKeys;


// An item without table data counts as type 0, so one unknown piece takes the place of another
// when equipped.
bool IsType(const ItemManager::Item& item, std::int32_t type) {
    return item.tableData ? item.tableData->m_iType == type : type == 0;
}

// The worn items of the three serials, in the order suit, mask, bot; 0 wears nothing.
ItemManager::ItemList WornItems(std::int64_t suit, std::int64_t mask, std::int64_t bot) {
    // Empty slots leave no gap: serials 0, 8, 9 give a list of two with the mask first, so an
    // index does not name a slot.
    ItemManager::ItemList list;
    for (const std::int64_t srl : {suit, mask, bot})
        if (srl != 0) list.push_back(std::make_shared<ItemManager::Item>(srl, 1));
    return list;
}

}  // namespace

// ---- The record ----

std::shared_ptr<ItemManager::Item> CharacterManager::CharacterOwn::GetEquipItem(std::int32_t itemType) const {
    // Pieces without table data are passed over, so asking for type 0 does not find them here,
    // unlike in IsType.
    for (const auto& item : m_lEquipItem)
        if (item->tableData && item->tableData->m_iType == itemType) return item;
    return nullptr;
}

std::shared_ptr<ItemManager::ItemData> CharacterManager::CharacterOwn::GetEquipItemData(std::int32_t itemType) const {
    const auto item = GetEquipItem(itemType);
    return item ? item->tableData : nullptr;
}

void CharacterManager::CharacterOwn::AddHaveItem(std::int64_t srl, std::int32_t count) {
    PublicFunction::AddItem(m_lHaveItem, srl, count);
}

// Writes every key that CreateCharacterOwn requires, so a key added there has to be added here
// too. The base data must be present, as it is dereferenced untested.
platform::JsonMap CharacterManager::CharacterOwn::ExportDictionary() const {
    const CharacterBaseData& base = *m_pData;
    platform::JsonMap map;
    map.Set("srl", m_iId);
    map.Set("ownerSrl", 0);
    map.Set("name", base.m_strName);
    map.Set("rareType", base.m_iRareType);
    map.Set("sexType", base.m_iSexType);
    map.Set("skinColorId", base.m_iSkinColorId);
    map.Set("hairId", base.m_iHairId);
    map.Set("jobId", base.m_iJobId);
    map.Set("grade", base.m_iGrade);
    map.Set("faceId", base.m_iFaceId);
    map.Set("str", base.m_iStr);
    map.Set("dex", base.m_iDex);
    map.Set("luck", base.m_iLuck);
    map.Set("con", base.m_iCon);
    map.Set("pollutionLevel", base.m_iStartPollutionLevel);
    map.Set("cureCnt", m_iCureCount);
    map.Set("exp", m_iExp);
    map.Set("hp", m_iHp);
    map.Set("rp", m_iRp);
    // A slot with nothing worn leaves its key out instead of writing 0; CreateCharacterOwn reads
    // these three as optional.
    for (const auto& item : m_lEquipItem) {
        if (!item->tableData) continue;
        switch (item->tableData->m_iType) {
            case ItemManager::kTypeSuit: map.Set("itemSuitId", item->m_iSrl); break;
            case ItemManager::kTypeMask: map.Set("itemMaskId", item->m_iSrl); break;
            case ItemManager::kTypeBot: map.Set("itemBotId", item->m_iSrl); break;
            default: break;
        }
    }
    // The whereabouts are fixed values, not the record's own: a citizen whose m_iExploreWaitType
    // is 1 is still written with isExplore false, and the slot's start time becomes 0.
    map.Set("shelterFloorId", 0);
    map.Set("shelterRoomSlot", 0);
    map.Set("shelterRoomTaskStartTs", 0);
    map.Set("itemRecipeId", m_iProductItemRecipeId);
    map.Set("isInside", true);
    map.Set("isExplore", false);
    map.Set("desireId", m_iDesireId);
    map.Set("desireCnt", m_iDesireCnt);
    map.Set("lastExploreMapId", m_iLastQuestId);
    map.Set("citizenNamedId", m_iNamedId);
    return map;
}

// ---- Reading ----

std::shared_ptr<CharacterManager::CharacterOwn> CharacterManager::CreateCharacterOwn(const TovikJson::JsonObjectCollection& character) {
    return CreateCharacterOwn(JsonRead::MapOf(character));
}

std::shared_ptr<CharacterManager::CharacterOwn> CharacterManager::CreateCharacterOwn(const platform::JsonMap& character) {
    RequiredKeys keys(character);
    auto own = std::make_shared<CharacterOwn>();
    CharacterBaseData& base = *own->m_pData;
    base.m_strName = keys.Text("name");
    base.m_iRareType = keys.Int("rareType");
    base.m_iSexType = keys.Int("sexType");
    base.m_iSkinColorId = keys.Int("skinColorId");
    base.m_iHairId = keys.Int("hairId");
    base.m_iFaceId = keys.Int("faceId");
    base.m_iJobId = keys.Int("jobId");
    base.m_iGrade = keys.Int("grade");
    base.m_iCon = keys.Int("con");
    base.m_iDex = keys.Int("dex");
    base.m_iStr = keys.Int("str");
    base.m_iLuck = keys.Int("luck");
    base.m_iStartPollutionLevel = keys.Int("pollutionLevel");
    own->m_iId = keys.Int("srl");
    own->m_iCureCount = keys.Int("cureCnt");
    own->m_iHp = keys.Int("hp");
    own->m_iRp = keys.Int("rp");
    own->m_isSlotStart = false;
    own->m_iSlotStartTime = keys.Int("shelterRoomTaskStartTs");
    // The flag becomes wait type 1 or 0; UpdateCharacterOwn later sets it back to 0.
    own->m_iExploreWaitType = keys.Bool("isExplore") ? 1 : 0;
    own->m_iProductItemRecipeId = keys.Int("itemRecipeId");
    own->m_iLastQuestId = keys.Int("lastExploreMapId");
    own->m_iDesireId = keys.Int("desireId");
    own->m_iDesireCnt = keys.Int("desireCnt");
    own->m_iNamedId = keys.Int("citizenNamedId");
    own->SetExp(keys.Int("exp"));
    const std::int64_t suit = keys.OptionalSerial("itemSuitId");
    const std::int64_t mask = keys.OptionalSerial("itemMaskId");
    const std::int64_t bot = keys.OptionalSerial("itemBotId");
    // The verdict on all the reads above. Until it passes, the record may be only partly filled,
    // so it is dropped whole and the caller gets null.
    if (!keys.Complete("citizen")) return nullptr;
    own->m_lEquipItem = WornItems(suit, mask, bot);
    return own;
}

bool CharacterManager::UpdateCharacterOwn(CharacterOwn& character, const TovikJson::JsonObjectCollection& data) {
    RequiredKeys keys(JsonRead::MapOf(data));
    // Values are gathered here and in locals first, so an incomplete answer leaves the live
    // character untouched.
    CharacterBaseData read;
    read.m_iRareType = keys.Int("rareType");
    read.m_iGrade = keys.Int("grade");
    read.m_iCon = keys.Int("con");
    read.m_iDex = keys.Int("dex");
    read.m_iStr = keys.Int("str");
    read.m_iLuck = keys.Int("luck");
    const std::int32_t hp = keys.Int("hp");
    const std::int32_t rp = keys.Int("rp");
    // Read as required keys, unlike at creation: an empty slot must arrive as 0, and a missing key
    // fails the whole update.
    const std::int64_t suit = keys.Int64("itemSuitId");
    const std::int64_t mask = keys.Int64("itemMaskId");
    const std::int64_t bot = keys.Int64("itemBotId");
    if (!keys.Complete("citizen update")) return false;

    // Only these fields are taken over; name, looks, job, pollution level and experience stay as
    // they were.
    CharacterBaseData& base = *character.m_pData;
    base.m_iRareType = read.m_iRareType;
    base.m_iGrade = read.m_iGrade;
    base.m_iCon = read.m_iCon;
    base.m_iDex = read.m_iDex;
    base.m_iStr = read.m_iStr;
    base.m_iLuck = read.m_iLuck;
    character.m_iHp = hp;
    character.m_iRp = rp;
    character.m_isSlotStart = false;
    character.m_iSlotStartTime = 0;
    character.m_iExploreWaitType = 0;
    character.m_lEquipItem = WornItems(suit, mask, bot);
    // Carried items and rescued characters are dropped with the update, so whatever is still
    // needed from them must be taken before this call.
    character.m_lHaveItem.clear();
    character.m_lRescueCharacter.clear();
    return true;
}

// ---- Equipment ----

void CharacterManager::EquipItem(CharacterOwn& characterOwn, std::int64_t srl, bool isGoInventory) {
    auto item = std::make_shared<ItemManager::Item>(srl, 1);
    const std::int32_t type = item->tableData ? item->tableData->m_iType : 0;
    // The old piece goes before the new one is added. With the order reversed and nothing of that
    // type worn, the search would find and remove the new piece.
    RemoveEquipItemByType(characterOwn, type, isGoInventory);
    characterOwn.m_lEquipItem.push_back(std::move(item));
    // The new piece leaves the inventory whatever isGoInventory says, as that flag governs only
    // the old one. Changing suit A for B with true adds one A and takes one B; with false, A is
    // gone.
    InventoryManager::GetInst().MinusItem(srl, 1);
}

void CharacterManager::RemoveEquipItemByType(CharacterOwn& characterOwn, std::int32_t iItemType, bool isGoInventory) {
    auto& worn = characterOwn.m_lEquipItem;
    // Takes off the first match only; wearing nothing of that type is no error and changes
    // nothing.
    const auto it = std::find_if(worn.begin(), worn.end(), [&](const auto& item) { return IsType(*item, iItemType); });
    if (it == worn.end()) return;
    // Holds its own reference, since the erase below ends the iterator and drops the list's share,
    // while the serial and count are still needed.
    const std::shared_ptr<ItemManager::Item> removed = *it;
    worn.erase(it);
    if (isGoInventory) InventoryManager::GetInst().AddItems(removed->m_iSrl, removed->m_iCount);
}

// Swaps the piece in place, keeping its position in the list. The inventory is not touched: the
// old piece is not returned and the new one is not taken out, so callers must settle both.
void CharacterManager::ReplaceEquipItem(CharacterOwn& characterOwn, std::int64_t srl) {
    auto item = std::make_shared<ItemManager::Item>(srl, 1);
    const std::int32_t type = item->tableData ? item->tableData->m_iType : 0;
    auto& worn = characterOwn.m_lEquipItem;
    const auto it = std::find_if(worn.begin(), worn.end(), [&](const auto& piece) { return IsType(*piece, type); });
    if (it == worn.end()) {
        worn.push_back(std::move(item));
    } else {
        *it = std::move(item);
    }
}

// Null entries are skipped. The result shares the list's record, so changes made through it show
// in the list; null means no such serial.
std::shared_ptr<CharacterManager::CharacterOwn> CharacterManager::FindCharacter(const CharacterList& list, std::int32_t srl) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& own) { return own && own->m_iId == srl; });
    return it == list.end() ? nullptr : *it;
}
