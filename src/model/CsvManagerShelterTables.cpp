// Parsers of the shelter tables (rooms, room levels and slots, floors, floor unlock conditions)
// and of the item tables.
#include <memory>

#include "data/CsvFill.h"
#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "model/ItemManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"

namespace {

RoomManager::RoomsData ReadRoom(CsvRowReader& row) {
    // plusHappiness is also a column of the room level table. The two values are kept in separate
    // records and are not added up here.
    return {
        .m_iId = row.Int("id"),
        .m_iType = row.Int("type"),
        .m_iTypeKind = row.Int("typeKind"),
        .m_iRelationJobId = row.Int("relationJobId"),
        .m_iPlusHappiness = row.Int("plusHappiness"),
        .m_iRelationAbilityType = row.Int("relationAbilityType"),
        .m_iPlusExp = row.Int("plusExp"),
    };
}

RoomManager::RoomLevelData ReadRoomLevel(CsvRowReader& row) {
    // The room id is not stored in the record: it is only the key that ShelterRoomLevelsSetting
    // groups by, so a level on its own does not tell its room. Two columns land in fields with
    // quite different names, productGold in m_iCreateGold and plusMaxInsideCharacterCnt in
    // m_iPlusCitizenLive.
    return {
        .m_iLevel = row.Int("level"),
        .m_iCreateGold = row.Int("productGold"),
        .m_iPlusHappiness = row.Int("plusHappiness"),
        .m_iPlusCitizenLive = row.Int("plusMaxInsideCharacterCnt"),
        .m_iUpgradeGold = row.Int("upgradeGold"),
        .m_iHp = row.Int("hp"),
        .m_aSlot = row.IntArray("slots"),
        .m_strSkinName = row.Text("skinName"),
    };
}

RoomManager::RoomSlotData ReadRoomSlot(CsvRowReader& row) {
    // Like a level, a slot carries no room id and is found through its group. The number of values
    // in position is not checked here.
    return {
        .m_iSlot = row.Int("slot"),
        .m_iAnimationtype = row.Int("animationType"),
        .m_iDirection = row.Int("direction"),
        .m_aPosition = row.FloatArray("position"),
    };
}

// Level 1, locked, no citizen in a slot.
std::shared_ptr<RoomManager::RoomFloorData> ReadFloor(CsvRowReader& row) {
    // The starting state is not read from the table: level, lock and citizens are left out of the
    // initialiser and take the defaults declared in RoomFloorData. Changing a default there
    // changes each floor read from then on.
    return std::make_shared<RoomManager::RoomFloorData>(RoomManager::RoomFloorData{
        .m_iId = row.Int("id"),
        .m_iNowFloor = row.Int("floor"),
        .m_iShelterRoomId = row.Int("shelterRoomId"),
        .m_iUnlockGold = row.Int("unlockGold"),
        .m_aUnlockConditionId = row.IntArray("unlockConditionIds"),
    });
}

RoomManager::FloorUnlockCondition ReadFloorUnlockCondition(CsvRowReader& row) {
    // The columns are the same as for the map unlock conditions, but the record type and the list
    // are separate, so an id has to be looked up in the list of its own table.
    return {
        .m_iId = row.Int("id"),
        .m_iType = row.Int("type"),
        .m_iRefId = row.Int("refId"),
        .m_iRef = row.Int("ref"),
    };
}

// Not collected.
std::shared_ptr<ItemManager::ItemData> ReadItem(CsvRowReader& row) {
    // Whether an item has been collected is not a column; it comes from the default in ItemData.
    // The flags use FlagOne, unlike the BoolWord used for the suits' sexSharing.
    return std::make_shared<ItemManager::ItemData>(ItemManager::ItemData{
        .m_iId = row.Int("id"),
        .m_iType = row.Int("type"),
        .m_iGrade = row.Int("grade"),
        .m_iGradeLevel = row.Int("gradeLevel"),
        .m_iUseGrade = row.Int("useGrade"),
        .m_strResName = row.Text("resName"),
        .m_aDecomposeCountRate = row.Grid("decomposeCountRate", 2),
        .m_aDecomposeItemRate = row.Grid("decomposeItemRate", 2),
        .m_isSell = row.FlagOne("isSell"),
        .m_isCollectionShow = row.FlagOne("isCollectionShow"),
        .m_isPillage = row.FlagOne("isPillage"),
        .m_isEvent = row.FlagOne("isEvent"),
        .m_isAD = row.FlagOne("isAD"),
        .m_isDaily = row.FlagOne("isDaily"),
        .m_isInven = row.FlagOne("isInven"),
        .m_iGradesMaterialId = row.Int("gradesMaterialId"),
    });
}

// Locked.
std::shared_ptr<ItemManager::ItemRecipeData> ReadRecipe(CsvRowReader& row) {
    // The lock state is left to the default in ItemRecipeData. needSecs goes into m_iNeedTime
    // unchanged, so the field counts seconds: 90 means a minute and a half. needItems is read as
    // pairs of numbers.
    return std::make_shared<ItemManager::ItemRecipeData>(ItemManager::ItemRecipeData{
        .m_iId = row.Int("id"),
        .m_iRecipeIemId = row.Int("recipeItemId"),
        .m_iProductItemId = row.Int("productItemId"),
        .m_aNeedItems = row.Grid("needItems", 2),
        .m_iNeedTime = row.Int("needSecs"),
        .m_iNeedGold = row.Int("needGold"),
    });
}

ItemManager::ItemGrade ReadGrade(CsvRowReader& row) {
    // The fuel column fills m_iSellFuel, so a search for the field's name will not find the
    // column.
    return {
        .m_iId = row.Int("id"),
        .m_iType = row.Int("type"),
        .m_iGrade = row.Int("grade"),
        .m_iGradeLevel = row.Int("gradeLevel"),
        .m_iSellGold = row.Int("sellGold"),
        .m_iClearRuby = row.Int("clearRuby"),
        .m_iSellFuel = row.Int("fuel"),
        .m_iExpWeight = row.Int("expWeight"),
        .m_iMaterialExpWeight = row.Int("materialExpWeight"),
        .m_iGoldWeight = row.Int("goldWeight"),
    };
}

ItemManager::ItemGradeMaterial ReadGradeMaterial(CsvRowReader& row) {
    // needKitCnt is read as rows of two numbers, so code using m_aNeedKitCount has to walk it in
    // pairs.
    return {
        .m_iId = row.Int("id"),
        .m_iITemLevel = row.Int("itemLevel"),
        .m_aNeedKitCount = row.Grid("needKitCnt", 2),
        .m_iNeedGold = row.Int("needGold"),
        .m_iUpgradePer = row.Int("upgradePer"),
    };
}

ItemManager::ItemSuitData ReadSuit(CsvRowReader& row) {
    return {
        .m_iId = row.Int("id"),
        .m_iSuitItemId = row.Int("suitItemId"),
        .m_isSexSharing = row.BoolWord("sexSharing"),
        .m_iCon = row.Int("con"),
        .m_iDex = row.Int("dex"),
        .m_iLuck = row.Int("luck"),
        .m_iStr = row.Int("str"),
        .m_iPlusSpeed = row.Int("plusSpeed"),
        .m_iPlusRp = row.Int("plusRp"),
    };
}

ItemManager::ItemMaskData ReadMask(CsvRowReader& row) {
    // The bonus columns match those of the suits, but masks have no sexSharing, so the two readers
    // stay separate.
    return {
        .m_iId = row.Int("id"),
        .m_iMaskItemId = row.Int("maskItemId"),
        .m_iCon = row.Int("con"),
        .m_iDex = row.Int("dex"),
        .m_iLuck = row.Int("luck"),
        .m_iStr = row.Int("str"),
        .m_iPlusSpeed = row.Int("plusSpeed"),
        .m_iPlusRp = row.Int("plusRp"),
    };
}

// The suit and mask level tables.
template <class Level>
Level ReadRpLevel(CsvRowReader& row) {
    // The braces build whatever Level is, so that type needs m_iGrade, m_iLevel and m_iPlusRp,
    // declared in this order. A row names no suit or mask, so the bonus is tied to grade and level
    // alone. A column wanted for just one of the two tables calls for a reader of its own.
    return {
        .m_iGrade = row.Int("grade"),
        .m_iLevel = row.Int("level"),
        .m_iPlusRp = row.Int("plusRp"),
    };
}

ItemManager::ItemBotData ReadBot(CsvRowReader& row) {
    // Range and delay are floats and keep their fractions, while the damage is a whole number.
    return {
        .m_iId = row.Int("id"),
        .m_iBotItemId = row.Int("botItemId"),
        .m_fDetectRagne = row.Float("detectRange"),
        .m_iAttackDamage = row.Int("attackDamage"),
        .m_fAttackDelay = row.Float("attackDelay"),
        .m_iMissileId = row.Int("missileId"),
    };
}

ItemManager::ItemBotLevelData ReadBotLevel(CsvRowReader& row) {
    // ReadRpLevel does not fit here, because the third column is plusAtk and goes into m_iPlusDmg.
    // As there, the row names no bot.
    return {
        .m_iGrade = row.Int("grade"),
        .m_iLevel = row.Int("level"),
        .m_iPlusDmg = row.Int("plusAtk"),
    };
}

}  // namespace

// ---- Shelter ----

void CsvManager::ShelterRoomSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(RoomManager::GetInst().m_lRoomsData, csv, ReadRoom);
}

void CsvManager::ShelterRoomLevelsSetting(const AssetBundle::Asset& csv) {
    CsvFill::ReplaceGrouped(RoomManager::GetInst().m_dRoomLevelData, csv, "shelterRoomId", ReadRoomLevel);
}

void CsvManager::ShelterRoomSlotsSetting(const AssetBundle::Asset& csv) {
    // Grouped by the same column as the levels, so one room id finds both the levels and the slots
    // of a room.
    CsvFill::ReplaceGrouped(RoomManager::GetInst().m_dRoomSlotData, csv, "shelterRoomId", ReadRoomSlot);
}

// Both floor lists get the same records; the tutorial gets records of its own.
void CsvManager::ShelterDefaultFloorsSetting(const AssetBundle::Asset& csv) {
    RoomManager& rooms = RoomManager::GetInst();
    auto& tutorial = TutorialManager::Instance()->m_lTutoRoomFloorData;
    // All three lists are emptied before the reader is made, so a failure while reading leaves
    // them empty and not filled from an earlier table.
    rooms.m_lRoomFloorData.clear();
    rooms.m_lOriginalRoomFloorData.clear();
    tutorial.clear();
    CsvRowReader row(csv);
    auto floors = row.ReadAll(ReadFloor);
    // The rows are read a second time so that ReadFloor makes new objects. Copying the floors list
    // instead would only copy its pointers, and a change made to a floor in the tutorial would
    // then show in the shelter.
    tutorial = row.ReadAll(ReadFloor);
    // Copies the pointers, not the floors. With 3 rows there are 6 records: 3 shared by the two
    // shelter lists and 3 for the tutorial. A change to a floor is seen through both shelter
    // lists, but adding or removing an entry in one leaves the other as it was.
    rooms.m_lOriginalRoomFloorData = floors;
    // The move comes last because it gives up the contents of floors, which the line above still
    // needs.
    rooms.m_lRoomFloorData = std::move(floors);
}

void CsvManager::ShelterFloorsUnlockConditions(const AssetBundle::Asset& csv) {
    CsvFill::Replace(RoomManager::GetInst().m_lFloorUnlockConditionData, csv, ReadFloorUnlockCondition);
}

// ---- Items ----

void CsvManager::ItemsSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemDataList, csv, ReadItem);
}

void CsvManager::ItemRecipesSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemRecipeDataList, csv, ReadRecipe);
}

void CsvManager::ItemGradeSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemGrade, csv, ReadGrade);
}

void CsvManager::ItemGradeMaterialSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemGradeMat, csv, ReadGradeMaterial);
}

void CsvManager::ItemSuitsSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemSuitDataList, csv, ReadSuit);
}

void CsvManager::ItemSuitsLevelSetting(const AssetBundle::Asset& csv) {
    // The template argument has to be written out: Level appears only in the return type of
    // ReadRpLevel, so it cannot be deduced from the reader's parameter.
    CsvFill::Replace(ItemManager::GetInst().m_lItemSuitLevelDataList, csv, ReadRpLevel<ItemManager::ItemSuitLevelData>);
}

void CsvManager::ItemMasksSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemMaskDataList, csv, ReadMask);
}

void CsvManager::ItemMaskLevelSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemMaskLevelDataList, csv, ReadRpLevel<ItemManager::ItemMaskLevelData>);
}

void CsvManager::ItemBotsSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemBotDataList, csv, ReadBot);
}

void CsvManager::ItemBotLevelSetting(const AssetBundle::Asset& csv) {
    CsvFill::Replace(ItemManager::GetInst().m_lItemBotLevelDataList, csv, ReadBotLevel);
}
