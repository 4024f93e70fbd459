/*
 * Loads the bundle's tables by walking kLoadOrder and handing each table's text to the parser
 * registered for it. The name-to-reader map lives in this file and is shared by registration and
 * load, so every table that is read needs its parser registered before CsvFileRead starts. m_pCsvs
 * must be filled by then too, since parsers and the room estimate find their text there. Parsers
 * report trouble by throwing; Guarded turns that into a returned CsvFault, which ends the load.
 * Built-in language tables take the same guarded path but get their text from the resources.
 */
#include "data/CsvManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>

#include "data/CsvRowReader.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "data/GameState.h"

namespace {

// Runs body; a fault it throws is logged and given back. Any other exception counts as a fault of
// the table as a whole.
template <class Body>
std::optional<CsvFault> Guarded(std::string_view table, Body&& body) {
    // CsvFault is itself a std::exception, so its handler has to come first; behind the general
    // one, the fault's line and column would be lost.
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

// The tables in load order.
const std::array<CsvManager::Table, CsvManager::kTableCount> CsvManager::kLoadOrder = {{
    {"language_system"},
    {"language_item"},
    {"language_monster"},
    {"global"},
    {"maps"},
    {"maps_infinity"},
    {"map_themas"},
    {"map_stages"},
    {"map_stages_infinity"},
    {"map_unlock_conditions"},
    {"shelter_rooms"},
    {"shelter_room_levels"},
    {"shelter_room_slots"},
    {"shelter_floors"},
    {"shelter_floors_unlock_conditions"},
    {"items"},
    {"item_recipes"},
    {"item_grades"},
    {"item_grades_material"},
    {"item_suits"},
    {"item_suits_levels"},
    {"item_masks"},
    {"item_masks_levels"},
    {"item_bots"},
    {"item_bots_levels"},
    {"character_ability_cons"},
    {"character_ability_dexs"},
    {"character_ability_strs"},
    {"character_ability_lucks"},
    {"character_default_gens"},
    {"character_mutation_gens"},
    {"character_mutation_gachas"},
    {"character_mutation_pollution_levels"},
    {"character_citizen_gens"},
    {"character_citizen_gachas"},
    {"character_citizen_nameds"},
    {"character_citizen_named_gachas"},
    {"character_citizen_hp_plus_happiness"},
    {"character_citizen_happiness_product"},
    {"character_citizen_happiness_desire"},
    {"character_mutation_cure_cnts"},
    {"character_citizen_levels"},
    {"character_citizen_rare_types"},
    {"character_hairs"},
    {"character_faces"},
    {"character_first_names"},
    {"character_last_names"},
    {"buffs"},
    {"buff_packs"},
    {"monsters_drop"},
    {"monsters"},
    {"monsters_infinity"},
    {"monsters_move"},
    {"missions"},
    {"missions_open_condition"},
    {"inventory_levels"},
    {"missiles"},
    {"packages", false},
    {"reward_packages"},
    {"reward_gachas"},
    {"product_cnts"},
    {"market_sales"},
    {"stage_monster_sets"},
    {"guides"},
    {"daily_rewards"},
    {"occupations"},
    {"pvp_rank_rewards"},
    {"prepare_buffs"},
    {"ingame_ad_boxs"},
    {"guide_steps"},
    {"character_collection"},
    {"character_collection_set"},
    {"monsterdefence_monster"},
    {"monsterdefence_stage"},
}};

namespace {

// Built on the first call, so registration does not depend on the order in which static objects of
// different files are set up.
std::map<std::string_view, CsvManager::Reader>& Readers() {
    static std::map<std::string_view, CsvManager::Reader> readers;
    return readers;
}

void ClearReaders() { Readers().clear(); }

}  // namespace

void CsvManager::RegisterTable(std::string_view strName, Parser parser, void (*before)()) {
    // An entry marked as not read fails this test as well, so "packages" is refused just like an
    // unknown name.
    const auto table = std::find_if(kLoadOrder.begin(), kLoadOrder.end(),
                                    [&](const Table& t) { return t.m_strName == strName && t.m_isRead; });
    if (table == kLoadOrder.end()) {
        engine::Log::Error("no table \"" + std::string(strName) + "\" is read by the load, so it takes no parser");
        return;
    }
    GameState::TrackRegistry(&ClearReaders);
    // Asked before the assignment below, which replaces an earlier reader without a trace.
    if (Readers().contains(table->m_strName))
        engine::Log::Warning("the table \"" + std::string(strName) + "\" is registered again; the later parser reads it");
    // The key is the view held by kLoadOrder, which points at a string literal. strName may view a
    // caller's temporary, and the map would then keep a dangling key.
    Readers()[table->m_strName] = Reader{parser, before};
}

// The reserve step hangs on "language_system" because that is the first language table in
// kLoadOrder. If the order changes, the step has to move to whichever comes first.
void CsvManager::RegisterOwnTables() {
    RegisterTable("language_system", &CsvManager::LanguageSystemSetting, &CsvManager::ReserveTextStore);
    RegisterTable("language_item", &CsvManager::LanguageItemSetting);
    RegisterTable("language_monster", &CsvManager::LanguageMonsterSetting);
    RegisterTable("global", &CsvManager::GlobalSetting);
}

// The pointer leads into the map itself: later registrations leave it valid, clearing the readers
// does not.
const CsvManager::Reader* CsvManager::FindReader(std::string_view strName) {
    const auto it = Readers().find(strName);
    return it == Readers().end() ? nullptr : &it->second;
}

// The first asset of the name decides: if it is not text the result is null, even when a later one
// of the same name is. The pointer is into m_pCsvs and ends with any change that moves its
// elements.
const AssetBundle::Asset* CsvManager::FindCsv(std::string_view strName) const {
    for (const auto& asset : m_pCsvs)
        if (asset.m_strName == strName) return asset.m_isText ? &asset : nullptr;
    return nullptr;
}

std::optional<CsvFault> CsvManager::CsvFileRead() {
    for (const Table& table : kLoadOrder) {
        if (!table.m_isRead) continue;
        const Reader* reader = FindReader(table.m_strName);
        // Checked only when the table's turn comes, so the tables ahead of it are already loaded
        // by then.
        if (!reader) {
            CsvFault fault(std::string(table.m_strName), 0, "", "no parser is registered for the table");
            engine::Log::Error(fault.what());
            return fault;
        }
        auto fault = Guarded(table.m_strName, [&] {
            // Runs inside the guard, so an exception from this step is reported as a fault of the
            // table it precedes.
            if (reader->m_pBefore) reader->m_pBefore();
            // A missing asset reaches the parser as an empty asset that is not text: the parser
            // empties its holder, then its row reader reports the fault.
            const AssetBundle::Asset* csv = FindCsv(table.m_strName);
            const AssetBundle::Asset missing{std::string(table.m_strName), {}, false};
            (this->*reader->m_pParser)(csv ? *csv : missing);
        });
        if (fault) return fault;
    }
    return std::nullopt;
}

std::optional<CsvFault> CsvManager::BuiltInLanguageSetting(std::string_view strPath) {
    return Guarded(strPath, [&] {
        const auto text = engine::Resources::LoadText(strPath);
        // The path serves as the table name in fault messages. A resource that did not load
        // becomes an asset that is not text, the same form CsvFileRead gives a missing table.
        const AssetBundle::Asset csv{std::string(strPath), text ? *text : std::string(), text != nullptr};
        LanguageTableSetting(csv, false);
    });
}

// An estimate for reserving, not a row count: a header and three rows that all end in a line feed
// give 4, one more than the records.
std::size_t CsvManager::LineCount(std::initializer_list<std::string_view> names) {
    std::size_t lines = 0;
    for (const std::string_view name : names)
        if (const AssetBundle::Asset* csv = GetInst().FindCsv(name))
            lines += CsvRowReader::CountLineFeeds(csv->m_strText);
    return lines;
}

void CsvManager::ReserveTextStore() {
    const std::size_t rows = LineCount({"language_system", "language_item", "language_monster"});
    LanguageManager::GetInst().ReserveKeys(rows);
}
