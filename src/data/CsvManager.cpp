#include "data/CsvManager.h"

#include <exception>
#include <string>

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

// The tables in load order. Without a parser a table is not read: "packages" never, and the tables
// whose parsers are not built yet (temporary: skipped, not even looked up).
const std::array<CsvManager::Table, CsvManager::kTableCount> CsvManager::kLoadOrder = {{
    // texts, constants, maps and stages
    {"language_system", &CsvManager::LanguageSystemSetting},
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
    {"shelter_rooms", nullptr},  // not built yet: ShelterRoomSetting
    {"shelter_room_levels", nullptr},  // not built yet: ShelterRoomLevelsSetting
    {"shelter_room_slots", nullptr},  // not built yet: ShelterRoomSlotsSetting
    {"shelter_floors", nullptr},  // not built yet: ShelterDefaultFloorsSetting
    {"shelter_floors_unlock_conditions", nullptr},  // not built yet: ShelterFloorsUnlockConditions
    {"items", nullptr},  // not built yet: ItemsSetting
    {"item_recipes", nullptr},  // not built yet: ItemRecipesSetting
    {"item_grades", nullptr},  // not built yet: ItemGradeSetting
    {"item_grades_material", nullptr},  // not built yet: ItemGradeMaterialSetting
    {"item_suits", nullptr},  // not built yet: ItemSuitsSetting
    {"item_suits_levels", nullptr},  // not built yet: ItemSuitsLevelSetting
    {"item_masks", nullptr},  // not built yet: ItemMasksSetting
    {"item_masks_levels", nullptr},  // not built yet: ItemMaskLevelSetting
    {"item_bots", nullptr},  // not built yet: ItemBotsSetting
    {"item_bots_levels", nullptr},  // not built yet: ItemBotLevelSetting
    // citizens
    {"character_ability_cons", nullptr},  // not built yet: CharacterAbilityConSetting
    {"character_ability_dexs", nullptr},  // not built yet: CharacterAbilityDexSetting
    {"character_ability_strs", nullptr},  // not built yet: CharacterAbilityStrSetting
    {"character_ability_lucks", nullptr},  // not built yet: CharacterAbilityLuckSetting
    {"character_default_gens", nullptr},  // not built yet: CharacterDefaultGenSetting
    {"character_mutation_gens", nullptr},  // not built yet: CharacterMutationGenSetting
    {"character_mutation_gachas", nullptr},  // not built yet: CharacterMutationGachaSetting
    {"character_mutation_pollution_levels", nullptr},  // not built yet: CharacterMutationPollutionLevelSetting
    {"character_citizen_gens", nullptr},  // not built yet: CharacterCitizenGenSetting
    {"character_citizen_gachas", nullptr},  // not built yet: CharacterCitizenGachaSetting
    {"character_citizen_nameds", nullptr},  // not built yet: CharacterCitizenNamedSetting
    {"character_citizen_named_gachas", nullptr},  // not built yet: CharacterCitizenNamedGachaSetting
    {"character_citizen_hp_plus_happiness", nullptr},  // not built yet: CharacterCitizenHpPlusHappinessSetting
    {"character_citizen_happiness_product", nullptr},  // not built yet: CharacterCitizenHappinessCreateSetting
    {"character_citizen_happiness_desire", nullptr},  // not built yet: CharacterCitizenHappinessDesireSetting
    {"character_mutation_cure_cnts", nullptr},  // not built yet: CharacterMutationCureSetting
    {"character_citizen_levels", nullptr},  // not built yet: CharacterCitizenLevelSetting
    {"character_citizen_rare_types", nullptr},  // not built yet: CharacterCitizenRareTypeSetting
    {"character_hairs", nullptr},  // not built yet: CharacterHairsSetting
    {"character_faces", nullptr},  // not built yet: CharacterFacesSetting
    {"character_first_names", nullptr},  // not built yet: CharacterFirstNamesListSetting
    {"character_last_names", nullptr},  // not built yet: CharacterLastNamesListSetting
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
    {"product_cnts", nullptr},  // not built yet: ProductionSetting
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

CsvManager& CsvManager::GetInst() {
    if (!m_pInst) m_pInst = std::make_unique<CsvManager>();
    return *m_pInst;
}

void CsvManager::Destroy() { m_pInst.reset(); }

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
