// The request envelope (line breaks stripped, enciphered, written as hex) beside the bare cipher on
// the same body. Envelope_Ratios times both in turns (Turns.h) and prints the medians of single
// calls side by side: x_cipher is the envelope's time over the cipher's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>

#include "Turns.h"

#include "engine/core/Config.h"
#include "platform/Aes128Cbc.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonWriter.h"
#include "shell/WireEnvelope.h"

namespace {

// A request body of about `size` bytes as the writer gives it: ids, counts and an escaped Korean
// text per entry.
std::string Body(std::size_t size) {
    platform::JsonMap body;
    body.Set("userSrl", std::int64_t{1234567890123});
    body.Set("sessId", "a1b2c3d4e5f60718293a4b5c6d7e8f90");
    platform::JsonList items;
    body.Set("items", items);
    std::string text;
    for (int i = 0; (text = platform::JsonWriter::Write(body)).size() < size; ++i) {
        platform::JsonMap item;
        item.Set("itemSrl", std::int64_t{100000000} + i * 7919);
        item.Set("count", i % 99);
        item.Set("memo", "\xEB\xB3\xB4\xEA\xB8\x89\xED\x92\x88 " + std::to_string(i));
        items.Add(item);
    }
    return text.substr(0, size - 1) + "}";  // the exact size; what the cipher sees need not parse
}

void Envelope_Ratios(benchmark::State& state) {
    const std::string body = Body(static_cast<std::size_t>(state.range(0)));
    const std::string key = engine::Config::Get("cipher.key", "PastelQuinoa&*()");
    const std::string iv = engine::Config::Get("cipher.iv", "5064018256401825");
    const auto bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    if (!WireEnvelope::Encode(body) || !platform::Aes128Cbc::Encrypt(bytes(key), bytes(iv), bytes(body)))
        state.SkipWithError("the body does not encipher");
    enum { kEnvelope, kCipher };
    Turns turns(2, 20);
    for (auto _ : state) {
        state.SetIterationTime(turns.Run(kEnvelope, [&] {
            auto hex = WireEnvelope::Encode(body);
            benchmark::DoNotOptimize(hex);
        }));
        turns.Run(kCipher, [&] {
            auto cipher = platform::Aes128Cbc::Encrypt(bytes(key), bytes(iv), bytes(body));
            benchmark::DoNotOptimize(cipher);
        });
    }
    if (turns.Empty()) return;
    const double envelope = turns.Median(kEnvelope), cipher = turns.Median(kCipher);
    state.counters["envelope_us"] = envelope * 1e6;
    state.counters["cipher_us"] = cipher * 1e6;
    state.counters["x_cipher"] = envelope / cipher;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * turns.CallsPerTurn() * body.size()));
}
BENCHMARK(Envelope_Ratios)->Arg(1024)->Arg(16384)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
