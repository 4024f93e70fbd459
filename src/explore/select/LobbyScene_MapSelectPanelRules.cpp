// The map selection panel's rules: stars, theme buttons, icons, the next map, what a map offers
// and its unlock conditions.
#include <algorithm>
#include <string>

#include "data/LanguageManager.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"
#include "model/StageManager.h"

namespace {

// Keeps the order in which values were first seen, so the lists built through it need no later
// pass to drop repeats. The search is linear, which suits the short lists of one map.
void AddOnce(std::vector<std::int32_t>& list, std::int32_t value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The first value of each row of a table cell.
template <class Fn>
void EachFirst(const IntGrid& grid, Fn fn) {
    // The column check guards the read of column 0, so a grid with rows but no columns yields
    // nothing.
    for (int row = 0; row < grid.Rows(); ++row)
        if (grid.Columns() > 0) fn(grid.At(row, 0));
}

// An id without item data counts as no material, so such ids never reach a material list.
bool IsMaterial(std::int32_t itemId) {
    const auto item = ItemManager::GetInst().GetItemData(itemId);
    return item && item->m_iType == 1;
}

void AddMaterial(std::vector<std::int32_t>& list, std::int32_t itemId) {
    if (IsMaterial(itemId)) AddOnce(list, itemId);
}

}  // namespace

// Integer division does the rounding up: 4 records give 6 / 2 = 3 slots, 5 records give 7 / 2 = 3,
// and no records still give 1.
int LobbyScene_MapSelectPanel::StarSlotCount(std::size_t records) { return static_cast<int>((records + 2) / 2); }

std::vector<std::string> LobbyScene_MapSelectPanel::StarSprites(int slots, std::int32_t halfStars) {
    std::vector<std::string> sprites;
    // Halves are exact in a float, so the comparisons below need no tolerance. With 3 half stars
    // and 3 slots the value runs 1.5, 0.5, -0.5: full, half, hidden. Half stars beyond two per
    // slot are not shown.
    float value = static_cast<float>(halfStars) * 0.5f;
    for (int i = 0; i < slots; ++i, value -= 1) {
        if (value >= 1) sprites.emplace_back("challenge_star_full");
        else if (value > 0) sprites.emplace_back("challenge_star_half");
        else sprites.emplace_back();
    }
    return sprites;
}

std::vector<LobbyScene_MapSelectPanel::Point> LobbyScene_MapSelectPanel::RewardStarPositions(int slots) {
    std::vector<Point> points;
    // Both loops test the size, so the last row stops as soon as the slots run out, and zero slots
    // give an empty list.
    for (int row = 0; static_cast<int>(points.size()) < slots; ++row) {
        const int width = row % 2 == 0 ? 4 : 5;
        // The left edge centres a full row on x = 0: four stars run from -90 to 90, five from -120
        // to 120. A part-filled last row still starts at its left edge: with 6 slots, the last two
        // stand at -120 and -60, y = 160.
        const float left = width == 4 ? -90.0f : -120.0f;
        for (int i = 0; i < width && static_cast<int>(points.size()) < slots; ++i)
            points.push_back({left + kRewardStarStep * static_cast<float>(i), kRewardStarTop - kRewardStarStep * static_cast<float>(row)});
    }
    return points;
}

LobbyScene_MapSelectPanel::ThemaButton LobbyScene_MapSelectPanel::ThemaButtonOf(const MapManager::ThemaData& thema) {
    // The clear check comes first, so a theme not cleared shows red even if a character is set on
    // it.
    if (!thema.m_isClear) return {"lobby_btn_autored", "AUTO_EXPLORE_IMPOSSIBLE"};
    if (thema.m_iAECharacterSrl != 0) return {"lobby_btn_autoyellow", "AUTO_EXPLORE_TRACE"};
    return {"lobby_btn_autogreen", "AUTO_EXPLORE_START"};
}

std::string_view LobbyScene_MapSelectPanel::MapIconSprite(const Map& map) {
    // A lock hides the clear state, and only boss maps have a separate cleared icon; a plain open
    // map looks the same before and after its clear.
    const bool boss = map.m_iBossRate != 0;
    if (map.m_isLock) return boss ? "lobby_map_boss_lockstage_icon" : "lobby_map_lockstage_icon";
    if (!boss) return "lobby_map_stage_icon";
    return map.m_isClear ? "lobby_map_boss_clearstage_icon" : "lobby_map_boss_stage_icon";
}

std::shared_ptr<LobbyScene_MapSelectPanel::Map> LobbyScene_MapSelectPanel::NextMap() {
    const MapManager& maps = MapManager::GetInst();
    // Read anew on each call, so the answer moves on as soon as the manager's last open map
    // changes.
    const auto last = maps.GetLastOpenMapData();
    return last ? maps.GetMapData(last->m_iNextId) : nullptr;
}

bool LobbyScene_MapSelectPanel::IsNextMap(const Map& map) {
    const auto next = NextMap();
    return next && next->m_iId == map.m_iId;
}

bool LobbyScene_MapSelectPanel::IconPulses(const Map& map) {
    // Gold equal to the price is enough, the same bound as in UnlockActionOf, so a pulsing icon is
    // one whose unlock button would send the request.
    return map.m_isLock && IsNextMap(map) && PlayerManager::GetInst().GetGold() >= map.m_iUnlockGold &&
           MapManager::GetInst().IsUnlockConditionCheck(map);
}

std::vector<std::int32_t> LobbyScene_MapSelectPanel::GetAppearJob(const Map& map) {
    std::vector<std::int32_t> jobs;
    const CharacterManager& characters = CharacterManager::GetInst();
    const auto addJobs = [&](std::int32_t genId) {
        if (const auto* gen = characters.GetDefaultGenData(genId))
            for (const std::int32_t job : gen->m_aJobId)
                if (job != 0) AddOnce(jobs, job);
    };
    for (const std::int32_t stageId : map.m_aStageData) {
        const auto* stage = StageManager::GetInst().GetStageById(stageId);
        if (!stage) continue;
        // Mutants are read before citizens, which puts their jobs first within each stage.
        EachFirst(stage->m_aMutationDefault, addJobs);
        EachFirst(stage->m_aCitizenDefault, addJobs);
    }
    return jobs;
}

std::vector<std::int32_t> LobbyScene_MapSelectPanel::GetAppearStageMonster(std::int32_t stageId) {
    std::vector<std::int32_t> monsters;
    const auto* stage = StageManager::GetInst().GetStageById(stageId);
    if (!stage) return monsters;
    EachFirst(stage->m_aMonsterSetRate, [&](std::int32_t setId) {
        // A set id of -1 stands for no monster set.
        if (setId == -1) return;
        if (const auto* set = MonsterManager::GetInst().GetMonsterSetData(setId))
            EachFirst(set->m_aSet, [&](std::int32_t monster) { AddOnce(monsters, monster); });
    });
    return monsters;
}

std::vector<std::int32_t> LobbyScene_MapSelectPanel::GetMonsterDropItem(std::int32_t monsterId) {
    std::vector<std::int32_t> items;
    const auto* monster = MonsterManager::GetInst().GetMonsterData(monsterId);
    if (!monster) return items;
    // Entries of the drop list may be null. Repeats can stay here because GetAppearItem drops them
    // through AddMaterial.
    for (const auto& drop : monster->li_MonsterDrop)
        if (drop) EachFirst(drop->m_aMonsterItemSetRate, [&](std::int32_t item) { items.push_back(item); });
    return items;
}

std::vector<std::int32_t> LobbyScene_MapSelectPanel::GetAppearItem(const Map& map) {
    std::vector<std::int32_t> items, monsters;
    for (const std::int32_t stageId : map.m_aStageData) {
        const auto* stage = StageManager::GetInst().GetStageById(stageId);
        if (!stage) continue;
        EachFirst(stage->m_aBoxItemSetRate, [&](std::int32_t item) { AddMaterial(items, item); });
        EachFirst(stage->m_aMonsterItemSetRate, [&](std::int32_t item) { AddMaterial(items, item); });
        // Monsters are only gathered here and their drops read after the loop, so a monster met on
        // several stages has its drop sets walked once.
        for (const std::int32_t monster : GetAppearStageMonster(stageId)) AddOnce(monsters, monster);
    }
    // The clear drops and the boss count only with a boss rate other than 0; without one, the
    // map's boss id is not read.
    if (map.m_iBossRate != 0) {
        EachFirst(map.m_aFirstClearItemSetRate, [&](std::int32_t item) { AddMaterial(items, item); });
        EachFirst(map.m_aSecondClearItemSetRate, [&](std::int32_t item) { AddMaterial(items, item); });
        AddOnce(monsters, map.m_iBossId);
    }
    for (const std::int32_t monster : monsters)
        for (const std::int32_t item : GetMonsterDropItem(monster)) AddMaterial(items, item);
    const ItemManager& itemTable = ItemManager::GetInst();
    const auto grade = [&](std::int32_t id) {
        const auto item = itemTable.GetItemData(id);
        return item ? item->m_iGrade : 0;
    };
    // The stable sort keeps materials of equal grade in the order found: stage finds first, then
    // clear drops, then monster drops.
    std::stable_sort(items.begin(), items.end(), [&](std::int32_t a, std::int32_t b) { return grade(a) < grade(b); });
    return items;
}

LobbyScene_MapSelectPanel::ConditionRow LobbyScene_MapSelectPanel::ConditionRowOf(std::int32_t conditionId) {
    const MapManager& maps = MapManager::GetInst();
    const MapManager::UnlockConditionData* condition = maps.GetUnlockConditionData(conditionId);
    // A missing condition and an unknown type both give an empty text with no tick.
    if (!condition) return {};
    const LanguageManager& texts = LanguageManager::GetInst();
    const std::string room =
        texts.GetText(condition->m_iRefId == 0 ? "TOTAL" : "SHELTER_ROOM_NAME_" + std::to_string(condition->m_iRefId));
    const std::string need = std::to_string(condition->m_iRef);
    std::string text;
    switch (condition->m_iType) {
        case 1: text = texts.GetText("MAP_UNLOCK_CONDITION_1", room, need); break;
        case 2: text = texts.GetText("MAP_UNLOCK_CONDITION_2", room, need); break;
        case 3: text = texts.GetText("MAP_UNLOCK_CONDITION_3", need); break;
        case 4:
            text = texts.GetText("MAP_UNLOCK_CONDITION_4", texts.GetText("JOB_" + std::to_string(condition->m_iRefId)), need);
            break;
        default: return {};
    }
    // A condition for which the manager has no count shows as 0. With 3 of 5 reached the text ends
    // in " (3/5)" and the tick stays off; at 5 it shows.
    const std::int32_t count = maps.ConditionCount(*condition).value_or(0);
    return {text + " (" + std::to_string(count) + "/" + need + ")", count >= condition->m_iRef};
}

LobbyScene_MapSelectPanel::UnlockAction LobbyScene_MapSelectPanel::UnlockActionOf(const Map* map) {
    // The null test must stay first, as the later ones read the map. Gold is compared only once
    // the conditions hold, so LackGold always means that gold alone is missing.
    if (!map || !map->m_isLock || !IsNextMap(*map) || !MapManager::GetInst().IsUnlockConditionCheck(*map))
        return UnlockAction::None;
    return PlayerManager::GetInst().GetGold() >= map->m_iUnlockGold ? UnlockAction::Send : UnlockAction::LackGold;
}
