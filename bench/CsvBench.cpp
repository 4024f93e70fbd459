// Table load speed: CsvManager::CsvFileRead over generated language, "global", map, theme, stage
// and unlock-condition tables at realistic widths and thousands of rows, with the sample bundle's
// files standing in for the other tables. TableLoad_Ratios times the drop of the old tables and the
// load beside a plain split of the same bytes; TableGrowth_Ratios a quarter of the rows beside four
// times them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/InvasionManager.h"
#include "model/MonsterDefenceManager.h"
#include "data/CsvManager.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/BuffManager.h"
#include "model/MissileManager.h"
#include "model/MonsterManager.h"
#include "model/StageManager.h"
#include "model/CharacterManager.h"
#include "model/CollectionRewardManager.h"
#include "model/GuideManager.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/MissionManager.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "data/GameState.h"
#include "support/GameReset.h"

#include "Turns.h"

namespace {

std::string Grid(int seed, int rows) {
    std::string cell = "[";
    for (int r = 0; r < rows; ++r) {
        if (r) cell += ',';
        cell += '[' + std::to_string(100 + seed % 97 + r) + ',' + std::to_string(10 + (seed * 7 + r) % 90) + ']';
    }
    return cell + ']';
}

std::string List(int seed, int count) {
    std::string cell = "[";
    for (int i = 0; i < count; ++i) cell += (i ? "," : "") + std::to_string(seed * 10 + i);
    return cell + ']';
}

std::string Table(const std::string& header, int rows, std::string (*row)(int)) {
    std::string text = header + "\r\n";
    for (int i = 1; i <= rows; ++i) text += row(i) + "\r\n";
    return text;
}

std::string LanguageRow(int i, const char* prefix) {
    std::string row = std::string(prefix) + std::to_string(i) + ";보급품 상자를 열었습니다 #1 골드@획득 " + std::to_string(i);
    for (const char* word : {"You opened the supply crate", "Sie haben die Kiste geöffnet", "Kasayı açtınız",
                             "Você abriu a caixa", "Abriste la caja", "Вы открыли ящик", "Vous avez ouvert la caisse",
                             "你打开了补给箱", "你打開了補給箱", "คุณเปิดกล่อง", "Bạn đã mở hộp", "Anda membuka peti"})
        row += ";" + std::string(word) + " #1@" + std::to_string(i);
    return row;
}

const char* const kLanguageHeader =
    "id;korean;english;german;turkish;portuguese;spanish;russian;french;chineseSimplified;chineseTraditional;Thai;Viet;IDN";
const char* const kMapHeader =
    "id;nextId;name;themaId;isActive;challengeRecord;challengeJob;challengeLockPrepareBuff;challengeMask;challengeSuit;"
    "challengeBot;unlockConditionId;unlockGold;isDefaultUnlock;level;stage;adBoxRate;adBoxSetRate;bossMonsterRate;"
    "bossMonsterId;bossClearPackageId;firstClearItemCountRate;firstClearItemSetRate;secondClearItemCountRate;"
    "secondClearItemSetRate";
const char* const kStageHeader =
    "id;sizeX;sizeY;monsterSetRate;monsterItemCountRate;monsterItemSetRate;buffBoxCnt;boxBuffCountRate;boxBuffSetRate;"
    "buffCountRate;buffSetRate;itemBoxCnt;boxItemCountRate;boxItemSetRate;citizenCountRate;citizenSetRate;"
    "citizenDefaultSet;mutationCountRate;mutationSetRate;mutationDefaultSet;isGoldRate;minGold;maxGold;isRubyRate;"
    "minRuby;maxRuby;mapPieces;sufferDamageTime;sufferDamage;rescueExp;boxExp;itemBoxOpenTime;buffBoxOpenTime;"
    "rescueTime;revivalRuby";

std::string MapRow(int i) {
    return std::to_string(i) + ';' + std::to_string(i + 1) + ";Map " + std::to_string(i) + ';' + std::to_string(i % 20) +
           ";1;[180,120,90];[1,2,3];[4,7];" + std::to_string(10000 + i) + ';' + std::to_string(20000 + i) + ';' +
           std::to_string(30000 + i) + ';' + List(i, 2) + ';' + std::to_string(500 * i) + ";0;" + std::to_string(i % 50) +
           ';' + List(i, 5) + ";20;" + Grid(i, 3) + ";50;" + std::to_string(900 + i) + ';' + std::to_string(7000 + i) + ';' +
           Grid(i, 3) + ';' + Grid(i + 1, 6) + ';' + Grid(i + 2, 2) + ';' + Grid(i + 3, 6);
}

std::string ThemaRow(int i) {
    std::string rewards = "[";
    for (int r = 0; r < 6; ++r)
        rewards += std::string(r ? "," : "") + '[' + std::to_string(i * 10 + r) + ',' + std::to_string(3 * r + 3) + ",7," +
                   std::to_string(1000 + r) + ",1]";
    return std::to_string(i) + ";Theme " + std::to_string(i) + ';' + List(i, 4) + ';' + List(i, 3) + ';' + List(i, 5) +
           ";15;600;2;100;30;" + rewards + ']';
}

std::string StageRow(int i) {
    std::string row = std::to_string(i) + ";40;30";
    const int grids[] = {4, 3, 8, -1, 3, 6, 3, 6, -1, 3, 8, 3, 5, 4, 3, 5, 4};
    for (const int rows : grids) row += rows < 0 ? ';' + std::to_string(i % 4) : ';' + Grid(i, rows);
    return row + ";25;10;50;0.5;1;3;" + List(i, 6) + ";2.5;1.25;15;5;1.5;0.75;3;40";
}

std::string GlobalRow(int i) { return "CONST_" + std::to_string(i) + ';' + std::to_string(i * 3) + ".5"; }

// The generated tables with their rows times quarters / 4 (4: the realistic sizes).
std::vector<AssetBundle::Asset> Generated(int quarters = 4);

// The sample bundle's file of a table, for the tables without a generator here.
AssetBundle::Asset Fixture(std::string_view name) {
    std::ifstream in(std::string(DH_FIXTURES_DIR) + "/bundle/" + std::string(name) + ".csv", std::ios::binary);
    return {std::string(name), std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), true};
}

// Generated tables of realistic size, and the sample file of every other table the loader reads.
std::vector<AssetBundle::Asset> TableSet() {
    std::vector<AssetBundle::Asset> assets = Generated();
    for (const auto& table : CsvManager::kLoadOrder) {
        if (!table.m_isRead) continue;
        const bool generated = std::any_of(assets.begin(), assets.end(), [&](const auto& a) { return a.m_strName == table.m_strName; });
        if (!generated) assets.push_back(Fixture(table.m_strName));
    }
    return assets;
}

std::vector<AssetBundle::Asset> Generated(int quarters) {
    const auto rows = [quarters](int realistic) { return realistic * quarters / 4; };
    return {
        {"language_system", Table(kLanguageHeader, rows(4000), [](int i) { return LanguageRow(i, "LOBBY_POPUP_TEXT_"); }), true},
        {"language_item", Table(kLanguageHeader, rows(2000), [](int i) { return LanguageRow(i, "ITEM_NAME_"); }), true},
        {"language_monster", Table(kLanguageHeader, rows(1000), [](int i) { return LanguageRow(i, "MONSTER_NAME_"); }), true},
        {"global", Table("key;value", rows(600), GlobalRow), true},
        {"maps", Table(kMapHeader, rows(2000), MapRow), true},
        {"maps_infinity", Table(kMapHeader, rows(1000), [](int i) { return MapRow(i + 1000000); }), true},
        {"map_themas", Table("id;name;itemBoxIds;buffBoxIds;jobs;damageValue;eventDelayTime;fuel;gold;rivavalRuby;challengeReward",
                             rows(300), ThemaRow),
         true},
        {"map_stages", Table(kStageHeader, rows(6000), StageRow), true},
        {"map_stages_infinity", Table(kStageHeader, rows(3000), [](int i) { return StageRow(i + 1000000); }), true},
        {"map_unlock_conditions", Table("id;type;refId;ref", rows(2000), [](int i) {
             return std::to_string(i) + ';' + std::to_string(i % 5) + ';' + std::to_string(i * 2) + ';' + std::to_string(i % 9);
         }),
         true},
    };
}

std::int64_t Bytes(const std::vector<AssetBundle::Asset>& assets) {
    std::int64_t total = 0;
    for (const auto& asset : assets) total += static_cast<std::int64_t>(asset.m_strText.size());
    return total;
}

// What the login scene does before a load: drop the holders (the loader too; its input stays).
void DropHolders() {
    auto assets = std::move(CsvManager::GetInst().m_pCsvs);
    GameState::DropLoginState();
    CsvManager::GetInst().m_pCsvs = std::move(assets);
    LanguageManager::GetInst();
}

void Prepare() {
    engine::Log::SetEcho(false);
    engine::Settings::Open("/tmp/dh_csvbench_settings_unused.json");
    ResetGame();
}

// The old tables dropped, then these tables (the loader's input while they load) read by their
// registered readers, in their order.
void DropAndLoad(std::vector<AssetBundle::Asset>& assets, benchmark::State& state) {
    GameState::DropLoginState();
    LanguageManager::GetInst();
    CsvManager& loader = CsvManager::GetInst();
    loader.m_pCsvs = std::move(assets);
    for (const auto& asset : loader.m_pCsvs) {
        const CsvManager::Reader* reader = CsvManager::FindReader(asset.m_strName);
        if (!reader) {
            state.SkipWithError("a table without a reader");
            break;
        }
        try {
            if (reader->m_pBefore) reader->m_pBefore();
            (loader.*reader->m_pParser)(asset);
        } catch (const CsvFault& fault) {
            state.SkipWithError(fault.what());
            break;
        }
    }
    assets = std::move(loader.m_pCsvs);
}

// The baseline: every byte looked at once in a plain loop, each line cut at ";" into views of its
// cells, which are counted and measured.
std::size_t PlainSplit(const std::vector<AssetBundle::Asset>& assets) {
    std::size_t seen = 0;
    std::vector<std::string_view> cells;
    for (const auto& asset : assets) {
        const char* p = asset.m_strText.data();
        const char* const end = p + asset.m_strText.size();
        const char* start = p;
        for (; p != end; ++p) {
            if (*p != ';' && *p != '\n') continue;
            cells.emplace_back(start, static_cast<std::size_t>(p - start));
            start = p + 1;
            if (*p == '\n') {
                seen += cells.size() + cells.back().size();
                cells.clear();
            }
        }
        cells.emplace_back(start, static_cast<std::size_t>(p - start));
        seen += cells.size();
        cells.clear();
    }
    return seen;
}

// The whole load as the login scene runs it (the old tables dropped, then CsvFileRead) beside the
// plain split of the same bytes: x_split is our time over the split's (goal: at most 3).
void BM_TableLoad_Ratios(benchmark::State& state) {
    Prepare();
    auto assets = TableSet();
    const std::int64_t bytes = Bytes(assets);
    CsvManager::Destroy();
    CsvManager::GetInst().m_pCsvs = assets;
    enum { kOurs, kSplit };
    Turns turns(2, 3);
    for (auto _ : state) {
        state.SetIterationTime(turns.Run(kOurs, [&] {
            DropHolders();
            if (CsvManager::GetInst().CsvFileRead()) state.SkipWithError("the table set does not load");
        }));
        turns.Run(kSplit, [&] { benchmark::DoNotOptimize(PlainSplit(assets)); });
    }
    if (turns.Empty()) return;
    const double ours = turns.Median(kOurs), split = turns.Median(kSplit);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["split_ms"] = split * 1e3;
    state.counters["ours_MBps"] = static_cast<double>(bytes) / 1e6 / ours;
    state.counters["x_split"] = ours / split;
    state.SetBytesProcessed(state.iterations() * turns.CallsPerTurn() * bytes);
}
BENCHMARK(BM_TableLoad_Ratios)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// Growth: the drop and load of the generated tables (0) or of the three language tables (1) at a
// quarter of their realistic rows and at four times them. x16 is the time of sixteen times the
// rows over the time of one, split_x16 the same of the plain split, x_growth the one over the other
// (goal: at most 1.1); x_split compares each size with its plain split (goal: at most 3).
void BM_TableGrowth_Ratios(benchmark::State& state) {
    Prepare();
    const auto pick = [&](int quarters) {
        std::vector<AssetBundle::Asset> assets = Generated(quarters);
        if (state.range(0) == 1) std::erase_if(assets, [](const auto& a) { return !a.m_strName.starts_with("language_"); });
        return assets;
    };
    std::vector<AssetBundle::Asset> small = pick(1), large = pick(16);
    enum { kSmall, kLarge, kSmallSplit, kLargeSplit };
    Turns turns(4, 3);
    for (auto _ : state) {
        double seconds = turns.Run(kSmall, [&] { DropAndLoad(small, state); });
        seconds += turns.Run(kLarge, [&] { DropAndLoad(large, state); });
        state.SetIterationTime(seconds);
        turns.Run(kSmallSplit, [&] { benchmark::DoNotOptimize(PlainSplit(small)); });
        turns.Run(kLargeSplit, [&] { benchmark::DoNotOptimize(PlainSplit(large)); });
    }
    if (turns.Empty()) return;
    const double t1 = turns.Median(kSmall), t16 = turns.Median(kLarge);
    state.SetLabel(state.range(0) == 1 ? "language tables" : "generated tables");
    state.counters["MB_1x"] = static_cast<double>(Bytes(small)) / 1e6;
    state.counters["ms_1x"] = t1 * 1e3;
    state.counters["ms_16x"] = t16 * 1e3;
    state.counters["x16"] = t16 / t1;
    state.counters["x_split_1x"] = t1 / turns.Median(kSmallSplit);
    state.counters["x_split_16x"] = t16 / turns.Median(kLargeSplit);
    const double split16 = turns.Median(kLargeSplit) / turns.Median(kSmallSplit);
    state.counters["split_x16"] = split16;
    state.counters["x_growth"] = t16 / t1 / split16;
}
BENCHMARK(BM_TableGrowth_Ratios)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// One table alone: 1 "maps" (with its tutorial copies), 2 "map_stages".
void BM_OneTable(benchmark::State& state) {
    Prepare();
    const char* const names[] = {"", "maps", "map_stages"};
    const char* const name = names[state.range(0)];
    AssetBundle::Asset csv;
    for (auto& asset : Generated())
        if (asset.m_strName == name) csv = std::move(asset);
    state.SetLabel(name);
    for (auto _ : state) {
        state.PauseTiming();
        DropHolders();
        state.ResumeTiming();
        if (state.range(0) == 1) CsvManager::GetInst().MapsSetting(csv);
        else CsvManager::GetInst().MapStagesSetting(csv);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(csv.m_strText.size()));
}
BENCHMARK(BM_OneTable)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);

}  // namespace
