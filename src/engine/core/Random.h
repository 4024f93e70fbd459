#pragma once
// The client's own uniform random draws, from one shared generator (seeded from the system at start;
// tests seed it to repeat a sequence). Not for anything that must replay identically across clients.
#include <cstdint>

namespace engine {

class Random {
public:
    // An integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included (the order of the two bounds does not matter).
    static float Range(float min, float max);

    static void Seed(uint32_t seed);
    // Seeds from the system's entropy source again.
    static void Reseed();
};

}  // namespace engine
