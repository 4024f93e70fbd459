#include "data/CsvManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/LanguageManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "explore/StageManager.h"

namespace {

// Runs body; a fault it throws is logged and given back. Any other exception counts as a fault of
// the table as a whole.
template <class Body>
std::optional<CsvFault> Guarded(std::string_view table, Body&& body) {
    try {
        body();
        return std::nullopt;
    } catch (const CsvFault& fault) {
        engine::Log::Error(fault.what());
        return fault;
    } catch (const std::exception& e) {
        CsvFault fault(std::string(table), 0, "", e.what());
        engine::Log::Error(fault.what());
        return fault;
    }
}

}  // namespace

// The tables in load order. "packages" has no parser: it is never read, not even looked up.
const std::array<CsvManager::Table, CsvManager::kTableCount> CsvManager::kLoadOrder = {{
    // texts, constants, maps and stages
    {"language_system", &CsvManager::LanguageSystemSetting, &CsvManager::ReserveTextStore},
    {"language_item", &CsvManager::LanguageItemSetting},
    {"language_monster", &CsvManager::LanguageMonsterSetting},
    {"global", &CsvManager::GlobalSetting},
    {"maps", &CsvManager::MapsSetting},
    {"maps_infinity", &CsvManager::AddMapsSetting},
    {"map_themas", &CsvManager::MapThemasSetting},
    {"map_stages", &CsvManager::MapStagesSetting, &CsvManager::EmptyStageList},
    {"map_stages_infinity", &CsvManager::MapStagesSetting},
    {"map_unlock_conditions", &CsvManager::MapUnlockConditionsSetting},
    // shelter and items
    {"shelter_rooms", &CsvManager::ShelterRoomSetting},
    {"shelter_room_levels", &CsvManager::ShelterRoomLevelsSetting},
    {"shelter_room_slots", &CsvManager::ShelterRoomSlotsSetting},
    {"shelter_floors", &CsvManager::ShelterDefaultFloorsSetting},
    {"shelter_floors_unlock_conditions", &CsvManager::ShelterFloorsUnlockConditions},
    {"items", &CsvManager::ItemsSetting},
    {"item_recipes", &CsvManager::ItemRecipesSetting},
    {"item_grades", &CsvManager::ItemGradeSetting},
    {"item_grades_material", &CsvManager::ItemGradeMaterialSetting},
    {"item_suits", &CsvManager::ItemSuitsSetting},
    {"item_suits_levels", &CsvManager::ItemSuitsLevelSetting},
    {"item_masks", &CsvManager::ItemMasksSetting},
    {"item_masks_levels", &CsvManager::ItemMaskLevelSetting},
    {"item_bots", &CsvManager::ItemBotsSetting},
    {"item_bots_levels", &CsvManager::ItemBotLevelSetting},
    // citizens
    {"character_ability_cons", &CsvManager::CharacterAbilityConSetting},
    {"character_ability_dexs", &CsvManager::CharacterAbilityDexSetting},
    {"character_ability_strs", &CsvManager::CharacterAbilityStrSetting},
    {"character_ability_lucks", &CsvManager::CharacterAbilityLuckSetting},
    {"character_default_gens", &CsvManager::CharacterDefaultGenSetting},
    {"character_mutation_gens", &CsvManager::CharacterMutationGenSetting},
    {"character_mutation_gachas", &CsvManager::CharacterMutationGachaSetting},
    {"character_mutation_pollution_levels", &CsvManager::CharacterMutationPollutionLevelSetting},
    {"character_citizen_gens", &CsvManager::CharacterCitizenGenSetting},
    {"character_citizen_gachas", &CsvManager::CharacterCitizenGachaSetting},
    {"character_citizen_nameds", &CsvManager::CharacterCitizenNamedSetting},
    {"character_citizen_named_gachas", &CsvManager::CharacterCitizenNamedGachaSetting},
    {"character_citizen_hp_plus_happiness", &CsvManager::CharacterCitizenHpPlusHappinessSetting},
    {"character_citizen_happiness_product", &CsvManager::CharacterCitizenHappinessCreateSetting},
    {"character_citizen_happiness_desire", &CsvManager::CharacterCitizenHappinessDesireSetting},
    {"character_mutation_cure_cnts", &CsvManager::CharacterMutationCureSetting},
    {"character_citizen_levels", &CsvManager::CharacterCitizenLevelSetting},
    {"character_citizen_rare_types", &CsvManager::CharacterCitizenRareTypeSetting},
    {"character_hairs", &CsvManager::CharacterHairsSetting},
    {"character_faces", &CsvManager::CharacterFacesSetting},
    {"character_first_names", &CsvManager::CharacterFirstNamesListSetting},
    {"character_last_names", &CsvManager::CharacterLastNamesListSetting},
    // buffs, monsters, missiles and missions
    {"buffs", &CsvManager::BuffSetting},
    {"buff_packs", &CsvManager::BuffPackSetting},
    {"monsters_drop", &CsvManager::MonsterDropSetting},
    {"monsters", &CsvManager::MonsterSetting, &CsvManager::EmptyMonsterList},
    {"monsters_infinity", &CsvManager::MonsterSetting},
    {"monsters_move", &CsvManager::MonsterMoveSetting},
    {"missions", &CsvManager::MissionSetting},
    {"missions_open_condition", &CsvManager::MissionOpenConditionSetting},
    {"inventory_levels", &CsvManager::InventorySetting},
    {"missiles", &CsvManager::MissileSetting},
    // not read
    {"packages", nullptr},  // never read
    // rewards, shop, guides, events and defence
    {"reward_packages", &CsvManager::RewardPackageSetting},
    {"reward_gachas", &CsvManager::RewardGachaSetting},
    {"product_cnts", &CsvManager::ProductionSetting},
    {"market_sales", &CsvManager::MarketSaleSetting},
    // buffs, monsters, missiles and missions
    {"stage_monster_sets", &CsvManager::MonsterSetSetting},
    // rewards, shop, guides, events and defence
    {"guides", &CsvManager::GuideSetting},
    {"daily_rewards", &CsvManager::DailyRewardSetting},
    {"occupations", &CsvManager::OccupationSetting},
    {"pvp_rank_rewards", &CsvManager::PvPRankRewardsSetting},
    // buffs, monsters, missiles and missions
    {"prepare_buffs", &CsvManager::PrepareBuffSetting},
    // rewards, shop, guides, events and defence
    {"ingame_ad_boxs", &CsvManager::InGameAdBoxSetting},
    {"guide_steps", &CsvManager::GuideStepSetting},
    {"character_collection", &CsvManager::CharacterCollectionSetting},
    {"character_collection_set", &CsvManager::CharacterCollectionSet_Setting},
    {"monsterdefence_monster", &CsvManager::MonsterDefence_Monster_Setting},
    {"monsterdefence_stage", &CsvManager::MonsterDefence_Stage_Setting},
}};

const AssetBundle::Asset* CsvManager::FindCsv(std::string_view strName) const {
    for (const auto& asset : m_pCsvs)
        if (asset.m_strName == strName) return asset.m_isText ? &asset : nullptr;
    return nullptr;
}

std::optional<CsvFault> CsvManager::CsvFileRead() {
    for (const Table& table : kLoadOrder) {
        if (!table.m_pParser) continue;
        auto fault = Guarded(table.m_strName, [&] {
            if (table.m_pBefore) table.m_pBefore();
            // A missing asset reaches the parser as an empty asset that is not text: the parser
            // empties its holder, then its row reader reports the fault.
            const AssetBundle::Asset* csv = FindCsv(table.m_strName);
            const AssetBundle::Asset missing{std::string(table.m_strName), {}, false};
            (this->*table.m_pParser)(csv ? *csv : missing);
        });
        if (fault) return fault;
    }
    return std::nullopt;
}

std::optional<CsvFault> CsvManager::BuiltInLanguageSetting(std::string_view strPath) {
    return Guarded(strPath, [&] {
        const auto text = engine::Resources::LoadText(strPath);
        const AssetBundle::Asset csv{std::string(strPath), text ? *text : std::string(), text != nullptr};
        LanguageTableSetting(csv, false);
    });
}

void CsvManager::EmptyStageList() { StageManager::GetInst().m_lStageDataList.clear(); }

void CsvManager::ReserveTextStore() {
    std::size_t rows = 0;
    for (const char* name : {"language_system", "language_item", "language_monster"})
        if (const AssetBundle::Asset* csv = GetInst().FindCsv(name))
            rows += static_cast<std::size_t>(std::count(csv->m_strText.begin(), csv->m_strText.end(), '\n'));
    LanguageManager& store = LanguageManager::GetInst();
    for (const auto& language : LanguageManager::kLanguages) {
        PooledTextMap& table = store.*language.table;
        ReserveAtLeast(table, table.size() + rows);
    }
}
