// Parsing and writing a login-answer-sized document, beside nlohmann-json (what most C++ code
// would use) and simdjson's parse (the practical limit).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <string>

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

const std::string& Document() {
    static const std::string doc = AnswerDocument();
    return doc;
}

void Tovik_Parse(benchmark::State& state) {
    const std::string& doc = Document();
    const TovikJson::JsonTextParser parser;
    for (auto _ : state) {
        auto root = parser.Parse(doc);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
    state.counters["doc_KB"] = static_cast<double>(doc.size()) / 1024.0;
}
BENCHMARK(Tovik_Parse);

void Tovik_ReadRawOnly(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto value = platform::JsonReader::Read(doc);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(Tovik_ReadRawOnly);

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
