#pragma once
// The table loader: reads the data bundle's tables in their fixed load order into the managers
// that hold them, one parser per table (XxxSetting, given the table's asset).
//
// Every parser empties its holder first (except those that add to a holder another table filled)
// and fills it only once all of its rows have read, so a fault leaves no half-filled holder.
// The first fault stops the load: CsvFileRead logs it and gives it back; the tables read before it
// keep their records.
//
// kLoadOrder names the tables; the module that holds a table's records registers its parser
// (RegisterTable, from its own folder's module registration), and the parsers are defined there,
// by group, in CsvManager<Group>Tables.cpp. A table of the load order with no parser registered is
// a fault of the load, but for "packages", which is never read.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/AssetBundle.h"
#include "data/CsvFault.h"
#include "data/SingleInstance.h"

class CsvManager : public SingleInstance<CsvManager> {
public:
    using Parser = void (CsvManager::*)(const AssetBundle::Asset& csv);

    // How a table is read: its parser, and a step run ahead of it (or none).
    struct Reader {
        Parser m_pParser = nullptr;
        void (*m_pBefore)() = nullptr;
    };
    // One table of the load order; "packages" is never read, not even looked up.
    struct Table {
        std::string_view m_strName;
        bool m_isRead = true;
    };
    static constexpr std::size_t kTableCount = 74;
    static const std::array<Table, kTableCount> kLoadOrder;

    // The reader of a table of the load order, registered by the module that holds its records.
    // Registering a table twice keeps the later reader (with a warning); a name outside the load
    // order is refused with an error.
    static void RegisterTable(std::string_view strName, Parser parser, void (*before)() = nullptr);
    // The registered reader, or null.
    static const Reader* FindReader(std::string_view strName);
    // Registers the parsers of the language tables and of "global".
    static void RegisterOwnTables();

    // The two language tables built into the application, read before the bundle arrives.
    static constexpr std::string_view kLanguageFixPath = "Csv_global/language_fix";
    static constexpr std::string_view kLanguageWebErrorPath = "Csv_global/language_web_error";

    // Every asset of the downloaded bundle, in the bundle's order; set just before CsvFileRead.
    std::vector<AssetBundle::Asset> m_pCsvs;

    // The first asset of that exact name, when it is a text asset; null otherwise.
    const AssetBundle::Asset* FindCsv(std::string_view strName) const;
    // The line feeds in the texts of the named tables (none for a table the bundle lacks): room for
    // the records of a list that several tables fill, reserved once ahead of the first of them.
    static std::size_t LineCount(std::initializer_list<std::string_view> names);
    // Reads every table of kLoadOrder from m_pCsvs. Empty when all loaded, else the fault that
    // stopped the load (also written to the log). A table missing from the bundle is a fault.
    std::optional<CsvFault> CsvFileRead();
    // Reads a built-in language table (a text resource by path) into the text store; empty or
    // the fault (also logged). The login scene reads kLanguageFixPath, then kLanguageWebErrorPath.
    std::optional<CsvFault> BuiltInLanguageSetting(std::string_view strPath);

    // Texts, constants, maps and stages
    void LanguageSystemSetting(const AssetBundle::Asset& csv);
    void LanguageItemSetting(const AssetBundle::Asset& csv);
    void LanguageMonsterSetting(const AssetBundle::Asset& csv);
    void GlobalSetting(const AssetBundle::Asset& csv);
    void MapsSetting(const AssetBundle::Asset& csv);
    void AddMapsSetting(const AssetBundle::Asset& csv);
    void MapThemasSetting(const AssetBundle::Asset& csv);
    void MapStagesSetting(const AssetBundle::Asset& csv);
    void MapUnlockConditionsSetting(const AssetBundle::Asset& csv);

    // Shelter and items
    void ShelterRoomSetting(const AssetBundle::Asset& csv);
    void ShelterRoomLevelsSetting(const AssetBundle::Asset& csv);
    void ShelterRoomSlotsSetting(const AssetBundle::Asset& csv);
    void ShelterDefaultFloorsSetting(const AssetBundle::Asset& csv);
    void ShelterFloorsUnlockConditions(const AssetBundle::Asset& csv);
    void ItemsSetting(const AssetBundle::Asset& csv);
    void ItemRecipesSetting(const AssetBundle::Asset& csv);
    void ItemGradeSetting(const AssetBundle::Asset& csv);
    void ItemGradeMaterialSetting(const AssetBundle::Asset& csv);
    void ItemSuitsSetting(const AssetBundle::Asset& csv);
    void ItemSuitsLevelSetting(const AssetBundle::Asset& csv);
    void ItemMasksSetting(const AssetBundle::Asset& csv);
    void ItemMaskLevelSetting(const AssetBundle::Asset& csv);
    void ItemBotsSetting(const AssetBundle::Asset& csv);
    void ItemBotLevelSetting(const AssetBundle::Asset& csv);

    // Citizens
    void CharacterAbilityConSetting(const AssetBundle::Asset& csv);
    void CharacterAbilityDexSetting(const AssetBundle::Asset& csv);
    void CharacterAbilityStrSetting(const AssetBundle::Asset& csv);
    void CharacterAbilityLuckSetting(const AssetBundle::Asset& csv);
    void CharacterDefaultGenSetting(const AssetBundle::Asset& csv);
    void CharacterMutationGenSetting(const AssetBundle::Asset& csv);
    void CharacterMutationGachaSetting(const AssetBundle::Asset& csv);
    void CharacterMutationPollutionLevelSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenGenSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenGachaSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenNamedSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenNamedGachaSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenHpPlusHappinessSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenHappinessCreateSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenHappinessDesireSetting(const AssetBundle::Asset& csv);
    void CharacterMutationCureSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenLevelSetting(const AssetBundle::Asset& csv);
    void CharacterCitizenRareTypeSetting(const AssetBundle::Asset& csv);
    void CharacterHairsSetting(const AssetBundle::Asset& csv);
    void CharacterFacesSetting(const AssetBundle::Asset& csv);
    void CharacterFirstNamesListSetting(const AssetBundle::Asset& csv);
    void CharacterLastNamesListSetting(const AssetBundle::Asset& csv);

    // Buffs, monsters, missiles and missions
    void BuffSetting(const AssetBundle::Asset& csv);
    void BuffPackSetting(const AssetBundle::Asset& csv);
    void MonsterDropSetting(const AssetBundle::Asset& csv);
    void MonsterSetting(const AssetBundle::Asset& csv);
    void MonsterMoveSetting(const AssetBundle::Asset& csv);
    void MissionSetting(const AssetBundle::Asset& csv);
    void MissionOpenConditionSetting(const AssetBundle::Asset& csv);
    void InventorySetting(const AssetBundle::Asset& csv);
    void MissileSetting(const AssetBundle::Asset& csv);
    void MonsterSetSetting(const AssetBundle::Asset& csv);
    void PrepareBuffSetting(const AssetBundle::Asset& csv);

    // Rewards, shop, guides, events and defence
    void RewardPackageSetting(const AssetBundle::Asset& csv);
    void RewardGachaSetting(const AssetBundle::Asset& csv);
    void ProductionSetting(const AssetBundle::Asset& csv);
    void MarketSaleSetting(const AssetBundle::Asset& csv);
    void GuideSetting(const AssetBundle::Asset& csv);
    void DailyRewardSetting(const AssetBundle::Asset& csv);
    void OccupationSetting(const AssetBundle::Asset& csv);
    void PvPRankRewardsSetting(const AssetBundle::Asset& csv);
    void InGameAdBoxSetting(const AssetBundle::Asset& csv);
    void GuideStepSetting(const AssetBundle::Asset& csv);
    void CharacterCollectionSetting(const AssetBundle::Asset& csv);
    void CharacterCollectionSet_Setting(const AssetBundle::Asset& csv);
    void MonsterDefence_Monster_Setting(const AssetBundle::Asset& csv);
    void MonsterDefence_Stage_Setting(const AssetBundle::Asset& csv);

private:
    friend class SingleInstance<CsvManager>;
    CsvManager() = default;

    // Sizes the text store once for the rows of the three language tables, with four buckets per
    // key: the later tables' keys then mostly land in empty buckets and touch no node of the earlier
    // ones (each such touch is a cache miss once the store outgrows the cache).
    static void ReserveTextStore();
    // One language table added to the text store; with logIndex, a fault's line index is logged.
    void LanguageTableSetting(const AssetBundle::Asset& csv, bool logIndex);
};
