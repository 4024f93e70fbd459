/*
 * Pairs table names with the CsvManager functions that parse them. Register hands over function
 * pointers and does not call a parser itself; two of the entries also bring a lambda that empties
 * a list and reserves room in it. The parsed rows end up in managers such as StageManager and
 * MonsterManager, where other code finds them, for monsters by id. Order matters where one table
 * adds to the list of another, so such a table stays below the one that starts the list.
 */
#include "model/ModelModule.h"

#include "data/CsvManager.h"
#include "model/MonsterManager.h"
#include "model/StageManager.h"

// The compiler checks that a parser exists, but the table name is a plain string, so a misspelled
// one still builds. The two do not always match in wording: "product_cnts" goes to
// ProductionSetting and "character_citizen_happiness_product" to
// CharacterCitizenHappinessCreateSetting. Search for the string to find which parser handles a
// table.
void ModelModule::Register() {
    // The tables whose records the world state holds; "map_stages" and "monsters" start the lists
    // that the tables after them add to, with room for the rows of both.
    CsvManager::RegisterTable("maps", &CsvManager::MapsSetting);
    // This second table of maps has a parser of its own, unlike the stages and monsters below,
    // where both tables of a pair share one.
    CsvManager::RegisterTable("maps_infinity", &CsvManager::AddMapsSetting);
    CsvManager::RegisterTable("map_themas", &CsvManager::MapThemasSetting);
    // The emptying sits in this lambda and not in MapStagesSetting, because that parser also
    // serves "map_stages_infinity": a clear inside it would drop the first table's stages when the
    // second is parsed.
    CsvManager::RegisterTable("map_stages", &CsvManager::MapStagesSetting, [] {
        // The manager is fetched when the lambda runs, so it captures nothing and holds no
        // reference from the time of registration.
        auto& stages = StageManager::GetInst().m_lStageDataList;
        // Without the clear, a repeated load would add the same stages again behind the old ones.
        // Pointers and references into the list are invalid from here on.
        stages.clear();
        // The count covers both tables: if they come to 120 and 30, room for 150 is made at once,
        // and appending up to that many rows moves none of those already stored.
        stages.reserve(CsvManager::LineCount({"map_stages", "map_stages_infinity"}));
    });
    // Registered without a lambda, since a second clear would throw away the rows "map_stages" has
    // just added.
    CsvManager::RegisterTable("map_stages_infinity", &CsvManager::MapStagesSetting);
    CsvManager::RegisterTable("map_unlock_conditions", &CsvManager::MapUnlockConditionsSetting);
    CsvManager::RegisterTable("shelter_rooms", &CsvManager::ShelterRoomSetting);
    CsvManager::RegisterTable("shelter_room_levels", &CsvManager::ShelterRoomLevelsSetting);
    CsvManager::RegisterTable("shelter_room_slots", &CsvManager::ShelterRoomSlotsSetting);
    CsvManager::RegisterTable("shelter_floors", &CsvManager::ShelterDefaultFloorsSetting);
    CsvManager::RegisterTable("shelter_floors_unlock_conditions", &CsvManager::ShelterFloorsUnlockConditions);
    CsvManager::RegisterTable("items", &CsvManager::ItemsSetting);
    CsvManager::RegisterTable("item_recipes", &CsvManager::ItemRecipesSetting);
    CsvManager::RegisterTable("item_grades", &CsvManager::ItemGradeSetting);
    CsvManager::RegisterTable("item_grades_material", &CsvManager::ItemGradeMaterialSetting);
    CsvManager::RegisterTable("item_suits", &CsvManager::ItemSuitsSetting);
    CsvManager::RegisterTable("item_suits_levels", &CsvManager::ItemSuitsLevelSetting);
    CsvManager::RegisterTable("item_masks", &CsvManager::ItemMasksSetting);
    CsvManager::RegisterTable("item_masks_levels", &CsvManager::ItemMaskLevelSetting);
    CsvManager::RegisterTable("item_bots", &CsvManager::ItemBotsSetting);
    CsvManager::RegisterTable("item_bots_levels", &CsvManager::ItemBotLevelSetting);
    CsvManager::RegisterTable("character_ability_cons", &CsvManager::CharacterAbilityConSetting);
    CsvManager::RegisterTable("character_ability_dexs", &CsvManager::CharacterAbilityDexSetting);
    CsvManager::RegisterTable("character_ability_strs", &CsvManager::CharacterAbilityStrSetting);
    CsvManager::RegisterTable("character_ability_lucks", &CsvManager::CharacterAbilityLuckSetting);
    CsvManager::RegisterTable("character_default_gens", &CsvManager::CharacterDefaultGenSetting);
    CsvManager::RegisterTable("character_mutation_gens", &CsvManager::CharacterMutationGenSetting);
    CsvManager::RegisterTable("character_mutation_gachas", &CsvManager::CharacterMutationGachaSetting);
    CsvManager::RegisterTable("character_mutation_pollution_levels", &CsvManager::CharacterMutationPollutionLevelSetting);
    CsvManager::RegisterTable("character_citizen_gens", &CsvManager::CharacterCitizenGenSetting);
    CsvManager::RegisterTable("character_citizen_gachas", &CsvManager::CharacterCitizenGachaSetting);
    CsvManager::RegisterTable("character_citizen_nameds", &CsvManager::CharacterCitizenNamedSetting);
    CsvManager::RegisterTable("character_citizen_named_gachas", &CsvManager::CharacterCitizenNamedGachaSetting);
    CsvManager::RegisterTable("character_citizen_hp_plus_happiness", &CsvManager::CharacterCitizenHpPlusHappinessSetting);
    CsvManager::RegisterTable("character_citizen_happiness_product", &CsvManager::CharacterCitizenHappinessCreateSetting);
    CsvManager::RegisterTable("character_citizen_happiness_desire", &CsvManager::CharacterCitizenHappinessDesireSetting);
    CsvManager::RegisterTable("character_mutation_cure_cnts", &CsvManager::CharacterMutationCureSetting);
    CsvManager::RegisterTable("character_citizen_levels", &CsvManager::CharacterCitizenLevelSetting);
    CsvManager::RegisterTable("character_citizen_rare_types", &CsvManager::CharacterCitizenRareTypeSetting);
    CsvManager::RegisterTable("character_hairs", &CsvManager::CharacterHairsSetting);
    CsvManager::RegisterTable("character_faces", &CsvManager::CharacterFacesSetting);
    CsvManager::RegisterTable("character_first_names", &CsvManager::CharacterFirstNamesListSetting);
    CsvManager::RegisterTable("character_last_names", &CsvManager::CharacterLastNamesListSetting);
    CsvManager::RegisterTable("buffs", &CsvManager::BuffSetting);
    CsvManager::RegisterTable("buff_packs", &CsvManager::BuffPackSetting);
    // Stands ahead of "monsters" because a monster's li_MonsterDrop shares the drop sets kept in
    // m_lMonsterDropDataList, and an id that finds no set there is left out.
    CsvManager::RegisterTable("monsters_drop", &CsvManager::MonsterDropSetting);
    // Same pattern as for the stages: the first of the two monster tables empties the shared list,
    // and MonsterSetting serves both.
    CsvManager::RegisterTable("monsters", &CsvManager::MonsterSetting, [] {
        auto& monsters = MonsterManager::GetInst().m_lMonsterDataList;
        monsters.clear();
        monsters.reserve(CsvManager::LineCount({"monsters", "monsters_infinity"}));
    });
    // These rows land behind those of "monsters". GetMonsterData returns the first match, so if
    // both tables held id 5, the row from "monsters" would be the one found.
    CsvManager::RegisterTable("monsters_infinity", &CsvManager::MonsterSetting);
    CsvManager::RegisterTable("monsters_move", &CsvManager::MonsterMoveSetting);
    CsvManager::RegisterTable("missions", &CsvManager::MissionSetting);
    CsvManager::RegisterTable("missions_open_condition", &CsvManager::MissionOpenConditionSetting);
    CsvManager::RegisterTable("inventory_levels", &CsvManager::InventorySetting);
    CsvManager::RegisterTable("missiles", &CsvManager::MissileSetting);
    CsvManager::RegisterTable("reward_packages", &CsvManager::RewardPackageSetting);
    CsvManager::RegisterTable("reward_gachas", &CsvManager::RewardGachaSetting);
    CsvManager::RegisterTable("product_cnts", &CsvManager::ProductionSetting);
    CsvManager::RegisterTable("market_sales", &CsvManager::MarketSaleSetting);
    // A set refers to monsters by id and weight: with [[5, 30], [8, 70]], monster 5 has 30 parts
    // in 100.
    CsvManager::RegisterTable("stage_monster_sets", &CsvManager::MonsterSetSetting);
    CsvManager::RegisterTable("guides", &CsvManager::GuideSetting);
    CsvManager::RegisterTable("daily_rewards", &CsvManager::DailyRewardSetting);
    CsvManager::RegisterTable("occupations", &CsvManager::OccupationSetting);
    CsvManager::RegisterTable("pvp_rank_rewards", &CsvManager::PvPRankRewardsSetting);
    CsvManager::RegisterTable("prepare_buffs", &CsvManager::PrepareBuffSetting);
    CsvManager::RegisterTable("ingame_ad_boxs", &CsvManager::InGameAdBoxSetting);
    CsvManager::RegisterTable("guide_steps", &CsvManager::GuideStepSetting);
    CsvManager::RegisterTable("character_collection", &CsvManager::CharacterCollectionSetting);
    CsvManager::RegisterTable("character_collection_set", &CsvManager::CharacterCollectionSet_Setting);
    // These monsters go to MonsterDefenceManager's own li_Monster, apart from the list filled by
    // "monsters", so the same id in both tables means two unrelated records. The stages registered
    // next name their monsters by ids of this list.
    CsvManager::RegisterTable("monsterdefence_monster", &CsvManager::MonsterDefence_Monster_Setting);
    CsvManager::RegisterTable("monsterdefence_stage", &CsvManager::MonsterDefence_Stage_Setting);
}
