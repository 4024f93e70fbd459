#pragma once
// Wall time since it was made, per round of a loop: for the baselines a figure is divided by.
#include <chrono>

class Stopwatch {
public:
    double NanosPer(double rounds) const {
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - m_start).count() / rounds;
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
