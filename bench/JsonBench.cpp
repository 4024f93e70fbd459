// Parsing and writing answer documents, beside nlohmann-json (what most C++ code would use) and
// simdjson's parse (the practical limit). JsonTree_Ratios times the three on the same document in
// turns (Turns.h) and prints the medians of single parses side by side: x_simdjson is our tree's
// time over simdjson's, nlohmann_x nlohmann-json's time over ours.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cstdint>
#include <string>

#include "Turns.h"

#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonTextParser.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace {

// An answer shaped like the login answer: the player, hundreds of citizen records of about thirty
// keys, items, floors, maps, mail with JSON texts inside, Korean names (raw and escaped).
std::string AnswerDocument() {
    const char* names[] = {"\\uae40\\ubbfc\\uc900", "\xEC\x9D\xB4\xEC\x84\x9C\xEC\x97\xB0", "Mira \\\"Ash\\\" Kole",
                           "\\ubc15\\uc9c0\\ud6c8", "Jon\\tDoe", "\xEC\xB5\x9C\xEC\x9C\xA0\xEB\x82\x98"};
    std::string s = R"({"err":0,"ret":{"user":{"userSrl":1234567890123,"nickName":"\ub2c9\ub124\uc784","gold":987654321,)"
                    R"("ruby":1200,"level":37,"exp":12345.5,"nation":"KR","sessId":"a1b2c3d4e5f60718293a4b5c6d7e8f90"},)";
    s += R"("characters":[)";
    for (int i = 0; i < 320; ++i) {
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
    for (int i = 0; i < 400; ++i) {
        if (i) s += ',';
        s += "{\"itemSrl\":" + std::to_string(i * 10000 + 1001 + i % 50) + ",\"count\":" + std::to_string(1 + i % 99) +
             ",\"exp\":" + std::to_string(i * 3) + "}";
    }
    s += R"(],"floors":[)";
    for (int i = 0; i < 60; ++i) {
        if (i) s += ',';
        s += "{\"id\":" + std::to_string(i) + ",\"roomId\":" + std::to_string(200 + i % 8) + ",\"level\":" +
             std::to_string(1 + i % 10) + ",\"slots\":{\"1\":" + std::to_string(100000000000 + i) +
             ",\"2\":0,\"3\":0},\"lock\":" + (i > 40 ? "true" : "false") + "}";
    }
    s += R"(],"maps":[)";
    for (int i = 0; i < 90; ++i) {
        if (i) s += ',';
        s += "{\"mapId\":" + std::to_string(10100 + i) + ",\"star\":" + std::to_string(i % 4) +
             ",\"clear\":" + (i % 3 ? "true" : "false") + ",\"bestTime\":" + std::to_string(30 + i) + ".125}";
    }
    s += R"(],"mails":[)";
    for (int i = 0; i < 40; ++i) {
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
std::string NumberDocument() {
    std::string s = R"({"err":0,"ret":{"battle":{"seed":3141592653,"mapId":10142,"frames":[)";
    for (int i = 0; i < 1500; ++i) {
        if (i) s += ',';
        s += "{\"t\":" + std::to_string(i / 60) + "." + std::to_string(100 + i % 60 * 16).substr(1) +
             ",\"x\":" + std::to_string(i * 37 % 2000 - 1000) + ".25,\"y\":-" + std::to_string(i * 53 % 900) +
             ".5,\"hp\":[" + std::to_string(100 - i % 100) + "," + std::to_string(95 - i % 90) + "," +
             std::to_string(80 - i % 80) + "],\"dmg\":" + std::to_string(i * 7 % 300) + ",\"srl\":" +
             std::to_string(100000000000 + i * 104729) + ",\"crit\":" + (i % 7 ? "false" : "true") + "}";
    }
    s += R"(]},"ranking":[)";
    for (int i = 0; i < 600; ++i) {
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
std::string KoreanDocument() {
    std::string s = R"({"err":0,"ret":{"notices":[)";
    for (int i = 0; i < 120; ++i) {
        if (i) s += ',';
        const bool escaped = i % 2 == 1;
        s += "{\"noticeSrl\":" + std::to_string(7000 + i) + ",\"title\":\"" + KoreanText(i, 24, escaped) +
             "\",\"body\":\"" + KoreanText(i + 1000, 220 + i % 5 * 40, escaped) +
             "\",\"startTime\":\"2024-03-01 00:00:00\",\"lang\":\"ko\"}";
    }
    s += R"(],"mails":[)";
    for (int i = 0; i < 80; ++i) {
        if (i) s += ',';
        s += "{\"mailSrl\":" + std::to_string(5000 + i) + ",\"title\":\"" + KoreanText(i + 2000, 16, i % 2 == 0) +
             "\",\"text\":\"" + KoreanText(i + 3000, 120, i % 2 == 0) + "\",\"expire\":\"2024-04-01 00:00:00\"}";
    }
    s += "]}}";
    return s;
}

enum Doc { kLogin, kNumbers, kKorean };
const char* const kDocNames[] = {"login", "numbers", "korean"};

const std::string& Document(int which = kLogin) {
    static const std::string docs[] = {AnswerDocument(), NumberDocument(), KoreanDocument()};
    return docs[which];
}

// Our node tree (built and dropped), simdjson's DOM and nlohmann-json's tree on the same document,
// in turns; the iteration time is our turn's.
void JsonTree_Ratios(benchmark::State& state) {
    const std::string& doc = Document(static_cast<int>(state.range(0)));
    const simdjson::padded_string padded(doc);
    simdjson::dom::parser simd;
    const TovikJson::JsonTextParser parser;
    if (!parser.Parse(doc) || simd.parse(padded).error() || nlohmann::json::parse(doc, nullptr, false).is_discarded())
        state.SkipWithError("the document does not parse");
    enum { kOurs, kSimdjson, kNlohmann };
    Turns turns(3, 5);
    for (auto _ : state) {
        state.SetIterationTime(turns.Run(kOurs, [&] {
            auto root = parser.Parse(doc);
            benchmark::DoNotOptimize(root);
        }));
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
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * turns.CallsPerTurn() * doc.size()));
}
BENCHMARK(JsonTree_Ratios)->DenseRange(kLogin, kKorean)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
