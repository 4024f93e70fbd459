#pragma once
// A silent WAV file (8-bit mono PCM) of a given length, for clips in tests.
#include <cstdint>
#include <string>

inline std::string SilentWav(float seconds, std::uint32_t rate = 8000) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string wav;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    wav += "RIFF";
    put(36 + samples, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(rate, 4);  // samples per second
    put(rate, 4);  // bytes per second
    put(1, 2);     // block align
    put(8, 2);     // bits per sample
    wav += "data";
    put(samples, 4);
    wav.append(samples, static_cast<char>(0x80));
    return wav;
}
