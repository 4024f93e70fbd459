// Parsing and writing answer documents, beside nlohmann-json (what most C++ code would use) and
// simdjson's parse (the practical limit). JsonTree_Ratios times the three on the same document in
// turns (Turns.h) and prints the medians of single parses side by side: x_simdjson is our tree's
// time over simdjson's, nlohmann_x nlohmann-json's time over ours.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

#include "Turns.h"

#include "data/json/JsonCollection.h"
#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonTextParser.h"
#include "platform/JsonArena.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace {

// An answer shaped like the login answer: the player, hundreds of citizen records of about thirty
// keys, items, floors, maps, mail with JSON texts inside, Korean names (raw and escaped); scale
// times the records.
std::string AnswerDocument(int scale) {
    const char* names[] = {"\\uae40\\ubbfc\\uc900", "\xEC\x9D\xB4\xEC\x84\x9C\xEC\x97\xB0", "Mira \\\"Ash\\\" Kole",
                           "\\ubc15\\uc9c0\\ud6c8", "Jon\\tDoe", "\xEC\xB5\x9C\xEC\x9C\xA0\xEB\x82\x98"};
    std::string s = R"({"err":0,"ret":{"user":{"userSrl":1234567890123,"nickName":"\ub2c9\ub124\uc784","gold":987654321,)"
                    R"("ruby":1200,"level":37,"exp":12345.5,"nation":"KR","sessId":"a1b2c3d4e5f60718293a4b5c6d7e8f90"},)";
    s += R"("characters":[)";
    for (int i = 0; i < 320 * scale; ++i) {
        if (i) s += ',';
        s += "{\"characterSrl\":" + std::to_string(100000000000 + i * 7919) + ",\"characterId\":" +
             std::to_string(1000 + i % 97) + ",\"name\":\"" + names[i % 6] + "\",\"rarity\":" +
             std::to_string(1 + i % 3) + ",\"sex\":" + std::to_string(1 + i % 2) + ",\"skin\":" +
             std::to_string(1 + i % 4) + ",\"hair\":" + std::to_string(i % 12) + ",\"face\":" +
             std::to_string(i % 9) + ",\"job\":" + std::to_string(i % 6) + ",\"grade\":2,\"con\":" +
             std::to_string(5 + i % 20) + ",\"dex\":" + std::to_string(3 + i % 17) + ",\"str\":" +
             std::to_string(4 + i % 13) + ",\"luck\":" + std::to_string(2 + i % 11) + ",\"level\":" +
             std::to_string(1 + i % 50) + ",\"exp\":" + std::to_string(i * 131) + ",\"hp\":" +
             std::to_string(80 + i % 40) + ",\"rp\":" + std::to_string(30 + i % 20) +
             ",\"happiness\":" + std::to_string(i % 100) + ".25,\"pollution\":0." + std::to_string(i % 10) +
             ",\"expeditionWaitType\":0,\"isBattle\":false,\"isDefence\":" + (i % 5 ? "false" : "true") +
             ",\"equipItems\":[" + std::to_string(20001 + i % 40) + "," + std::to_string(30001 + i % 40) +
             "],\"carryItems\":[],\"rescueList\":[],\"recipeId\":null,\"namedId\":" + std::to_string(i % 7) +
             ",\"cureCount\":0,\"workSlotStartTime\":\"2024-03-0" + std::to_string(1 + i % 9) +
             " 12:34:56\",\"desireType\":" + std::to_string(1 + i % 4) + ",\"desireCount\":" + std::to_string(i % 5) +
             ",\"lastQuestId\":" + std::to_string(10100 + i % 30) + "}";
    }
    s += R"(],"items":[)";
    for (int i = 0; i < 400 * scale; ++i) {
        if (i) s += ',';
        s += "{\"itemSrl\":" + std::to_string(i * 10000 + 1001 + i % 50) + ",\"count\":" + std::to_string(1 + i % 99) +
             ",\"exp\":" + std::to_string(i * 3) + "}";
    }
    s += R"(],"floors":[)";
    for (int i = 0; i < 60 * scale; ++i) {
        if (i) s += ',';
        s += "{\"id\":" + std::to_string(i) + ",\"roomId\":" + std::to_string(200 + i % 8) + ",\"level\":" +
             std::to_string(1 + i % 10) + ",\"slots\":{\"1\":" + std::to_string(100000000000 + i) +
             ",\"2\":0,\"3\":0},\"lock\":" + (i > 40 ? "true" : "false") + "}";
    }
    s += R"(],"maps":[)";
    for (int i = 0; i < 90 * scale; ++i) {
        if (i) s += ',';
        s += "{\"mapId\":" + std::to_string(10100 + i) + ",\"star\":" + std::to_string(i % 4) +
             ",\"clear\":" + (i % 3 ? "true" : "false") + ",\"bestTime\":" + std::to_string(30 + i) + ".125}";
    }
    s += R"(],"mails":[)";
    for (int i = 0; i < 40 * scale; ++i) {
        if (i) s += ',';
        s += "{\"mailSrl\":" + std::to_string(5000 + i) +
             ",\"title\":\"\\uc6b4\\uc601\\uc790 \\ubcf4\\uc0c1 #" + std::to_string(i) +
             "\",\"reward\":\"{\\\"type\\\":6,\\\"refId\\\":0,\\\"ref\\\":\\\"{\\\\\\\"name\\\\\\\":\\\\\\\"x\\\\\\\"}\\\"}\"" +
             ",\"expire\":\"2024-04-01 00:00:00\"}";
    }
    s += R"(],"global":{"gold":987654321,"ruby":1200,"fuel":35,"maxFuel":40,"pvpTicket":3,"serverTime":1711111111000}}})";
    return s;
}

// Number-heavy: a battle report of frames with coordinates, damage lists and serials, and a
// ranking of scores and rates.
std::string NumberDocument(int scale) {
    std::string s = R"({"err":0,"ret":{"battle":{"seed":3141592653,"mapId":10142,"frames":[)";
    for (int i = 0; i < 1500 * scale; ++i) {
        if (i) s += ',';
        s += "{\"t\":" + std::to_string(i / 60) + "." + std::to_string(100 + i % 60 * 16).substr(1) +
             ",\"x\":" + std::to_string(i * 37 % 2000 - 1000) + ".25,\"y\":-" + std::to_string(i * 53 % 900) +
             ".5,\"hp\":[" + std::to_string(100 - i % 100) + "," + std::to_string(95 - i % 90) + "," +
             std::to_string(80 - i % 80) + "],\"dmg\":" + std::to_string(i * 7 % 300) + ",\"srl\":" +
             std::to_string(100000000000 + i * 104729) + ",\"crit\":" + (i % 7 ? "false" : "true") + "}";
    }
    s += R"(]},"ranking":[)";
    for (int i = 0; i < 600 * scale; ++i) {
        if (i) s += ',';
        s += "{\"rank\":" + std::to_string(i + 1) + ",\"score\":" + std::to_string(9999999 - i * 12345) +
             ",\"userSrl\":" + std::to_string(1000000000000 + i * 7777) + ",\"rate\":0." +
             std::to_string(100000 + i * 991 % 900000).substr(1) + ",\"wins\":" + std::to_string(i * 3 % 500) +
             ",\"losses\":" + std::to_string(i * 5 % 400) + "}";
    }
    s += "]}}";
    return s;
}

// Korean text of about `syllables` syllables with spaces and a line break now and then, as raw
// UTF-8 or as the \u escapes our own writer gives.
std::string KoreanText(int seed, int syllables, bool escaped) {
    std::string s;
    std::uint32_t x = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
    for (int i = 0; i < syllables; ++i) {
        x = x * 1664525u + 1013904223u;
        if (i % 7 == 6) {
            s += (i % 91 == 90) ? "\\n" : " ";
            continue;
        }
        const std::uint32_t cp = 0xAC00 + (x >> 8) % 11172;
        if (escaped) {
            static constexpr char kHex[] = "0123456789abcdef";
            s += "\\u";
            for (int k = 12; k >= 0; k -= 4) s += kHex[(cp >> k) & 15];
        } else {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return s;
}

// Long Korean texts: notices and mails with titles and bodies of hundreds of syllables, every
// other record escaped.
std::string KoreanDocument(int scale) {
    std::string s = R"({"err":0,"ret":{"notices":[)";
    for (int i = 0; i < 120 * scale; ++i) {
        if (i) s += ',';
        const bool escaped = i % 2 == 1;
        s += "{\"noticeSrl\":" + std::to_string(7000 + i) + ",\"title\":\"" + KoreanText(i, 24, escaped) +
             "\",\"body\":\"" + KoreanText(i + 1000, 220 + i % 5 * 40, escaped) +
             "\",\"startTime\":\"2024-03-01 00:00:00\",\"lang\":\"ko\"}";
    }
    s += R"(],"mails":[)";
    for (int i = 0; i < 80 * scale; ++i) {
        if (i) s += ',';
        s += "{\"mailSrl\":" + std::to_string(5000 + i) + ",\"title\":\"" + KoreanText(i + 2000, 16, i % 2 == 0) +
             "\",\"text\":\"" + KoreanText(i + 3000, 120, i % 2 == 0) + "\",\"expire\":\"2024-04-01 00:00:00\"}";
    }
    s += "]}}";
    return s;
}

enum Doc { kLogin, kNumbers, kKorean };
const char* const kDocNames[] = {"login", "numbers", "korean"};

// The document at 1x or 16x its records.
const std::string& Document(int which = kLogin, int scale = 1) {
    static const std::string docs[] = {AnswerDocument(1), NumberDocument(1), KoreanDocument(1)};
    static const std::string large[] = {AnswerDocument(16), NumberDocument(16), KoreanDocument(16)};
    return scale == 16 ? large[which] : docs[which];
}

std::int64_t MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Bytes of the heap in use, the arenas' chunks kept for reuse left out.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd - platform::JsonArena::KeptBytes();
}

// Every node under node made (the tree walked whole).
std::size_t Walk(const TovikJson::JsonNode& node) {
    const auto* collection = dynamic_cast<const TovikJson::JsonCollection*>(node.get());
    if (collection == nullptr) return 1;
    std::size_t n = 1;
    for (const TovikJson::JsonNode& child : *collection)
        if (child) n += Walk(child);
    return n;
}

// Our node tree (built and dropped), simdjson's DOM and nlohmann-json's tree on the same document,
// in turns; the iteration time is our turn's. /doc/scale: the document at 1x or 16x its records.
// tree_x: the memory the tree takes (its heap blocks and its part of its arena's chunks) over the
// text's size, right after the parse (nodes are made as they are used); tree_walked_x: once every
// node is made; held_x: the heap and whole chunks held right after the parse; faults: page faults
// per parse of ours.
void JsonTree_Ratios(benchmark::State& state) {
    const std::string& doc = Document(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const simdjson::padded_string padded(doc);
    simdjson::dom::parser simd;
    const TovikJson::JsonTextParser parser;
    if (!parser.Parse(doc) || simd.parse(padded).error() || nlohmann::json::parse(doc, nullptr, false).is_discarded())
        state.SkipWithError("the document does not parse");
    // The tree's bytes: the heap's, less the arenas' chunks, plus what the documents take of them.
    const auto treeBytes = [] {
        return static_cast<double>(HeapInUse() - platform::JsonArena::LiveChunkBytes() + platform::JsonArena::LiveUsedBytes());
    };
    double treeX = 0, heldX = 0, walkedX = 0;
    for (int pass = 0; pass < 2; ++pass) {  // the second with the first one's chunks kept
        const double tree = treeBytes(), held = static_cast<double>(HeapInUse());
        const auto root = parser.Parse(doc);
        const auto size = static_cast<double>(doc.size());
        treeX = (treeBytes() - tree) / size;
        heldX = (static_cast<double>(HeapInUse()) - held) / size;
        Walk(root);
        walkedX = (treeBytes() - tree) / size;
    }
    enum { kOurs, kSimdjson, kNlohmann };
    Turns turns(3, 5);
    std::int64_t faults = 0, parses = 0;
    for (auto _ : state) {
        const std::int64_t faultsBefore = MinorFaults();
        state.SetIterationTime(turns.Run(kOurs, [&] {
            auto root = parser.Parse(doc);
            benchmark::DoNotOptimize(root);
        }));
        faults += MinorFaults() - faultsBefore;
        parses += turns.CallsPerTurn();
        turns.Run(kSimdjson, [&] {
            auto element = simd.parse(padded);
            benchmark::DoNotOptimize(element);
        });
        turns.Run(kNlohmann, [&] {
            auto j = nlohmann::json::parse(doc, nullptr, false);
            benchmark::DoNotOptimize(j);
        });
    }
    if (turns.Empty()) return;
    const double our = turns.Median(kOurs), simdjson = turns.Median(kSimdjson), nlohmann = turns.Median(kNlohmann);
    state.SetLabel(kDocNames[state.range(0)]);
    state.counters["doc_KB"] = static_cast<double>(doc.size()) / 1024.0;
    state.counters["ours_us"] = our * 1e6;
    state.counters["simdjson_us"] = simdjson * 1e6;
    state.counters["nlohmann_us"] = nlohmann * 1e6;
    state.counters["x_simdjson"] = our / simdjson;
    state.counters["nlohmann_x"] = nlohmann / our;
    state.counters["tree_x"] = treeX;
    state.counters["tree_walked_x"] = walkedX;
    state.counters["held_x"] = heldX;
    state.counters["faults"] = static_cast<double>(faults) / static_cast<double>(parses);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * turns.CallsPerTurn() * doc.size()));
}
BENCHMARK(JsonTree_Ratios)
    ->ArgsProduct({{kLogin, kNumbers, kKorean}, {1, 16}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Growth with the document: our tree and simdjson's DOM at 1x and at 16x the records, in turns.
// ours_x16 and simdjson_x16: the 16x parse's time over the 1x one's; x_growth: ours over
// simdjson's (goal: at most 1.1).
void JsonGrowth_Ratios(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const std::string* docs[] = {&Document(which, 1), &Document(which, 16)};
    const simdjson::padded_string padded[] = {simdjson::padded_string(*docs[0]), simdjson::padded_string(*docs[1])};
    simdjson::dom::parser simd;
    const TovikJson::JsonTextParser parser;
    Turns turns(4, 3);
    for (auto _ : state) {
        double seconds = 0;
        for (int size = 0; size < 2; ++size) {
            seconds += turns.Run(size, [&] {
                auto root = parser.Parse(*docs[size]);
                benchmark::DoNotOptimize(root);
            });
            turns.Run(2 + size, [&] {
                auto element = simd.parse(padded[size]);
                benchmark::DoNotOptimize(element);
            });
        }
        state.SetIterationTime(seconds);
    }
    if (turns.Empty()) return;
    const double ours = turns.Median(1) / turns.Median(0), simdjson = turns.Median(3) / turns.Median(2);
    state.SetLabel(kDocNames[which]);
    state.counters["ours_x16"] = ours;
    state.counters["simdjson_x16"] = simdjson;
    state.counters["x_growth"] = ours / simdjson;
}
BENCHMARK(JsonGrowth_Ratios)->DenseRange(kLogin, kKorean)->UseManualTime()->Unit(benchmark::kMillisecond);

void Tovik_Parse(benchmark::State& state) {
    const std::string& doc = Document(static_cast<int>(state.range(0)));
    const TovikJson::JsonTextParser parser;
    for (auto _ : state) {
        auto root = parser.Parse(doc);
        benchmark::DoNotOptimize(root);
    }
    state.SetLabel(kDocNames[state.range(0)]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(Tovik_Parse)->DenseRange(kLogin, kKorean);

// The raw values alone, as JsonReader gives them to request handling and the stand-in server.
void Tovik_ReadRawOnly(benchmark::State& state) {
    const std::string& doc = Document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto value = platform::JsonReader::Read(doc);
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(kDocNames[state.range(0)]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(Tovik_ReadRawOnly)->DenseRange(kLogin, kKorean);

void Tovik_Write(benchmark::State& state) {
    const auto root = TovikJson::JsonTextParser().Parse(Document());
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = root->ToString();
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(Tovik_Write);

void Tovik_ParseAndWrite(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        std::string text = TovikJson::JsonTextParser().Parse(doc)->ToString();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(Tovik_ParseAndWrite);

void Nlohmann_Parse(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto j = nlohmann::json::parse(doc, nullptr, false);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(Nlohmann_Parse);

void Nlohmann_Dump(benchmark::State& state) {
    const auto j = nlohmann::json::parse(Document(), nullptr, false);
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = j.dump(-1, ' ', true);  // ASCII only, like the request bodies
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(Nlohmann_Dump);

void Nlohmann_ParseAndDump(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        std::string text = nlohmann::json::parse(doc, nullptr, false).dump(-1, ' ', true);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(Nlohmann_ParseAndDump);

void Simdjson_Parse(benchmark::State& state) {
    const simdjson::padded_string doc(Document());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto element = parser.parse(doc);
        benchmark::DoNotOptimize(element);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(Simdjson_Parse);

}  // namespace
