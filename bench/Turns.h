#pragma once
// Side-by-side timing for the ratio benchmarks: each way of doing one job runs a turn of a few
// calls in its place in each iteration (so that one way's heap use does not land on the next
// one's first call), and the figures are medians of single calls.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

class Turns {
public:
    Turns(std::size_t ways, int callsPerTurn) : m_samples(ways), m_calls(callsPerTurn) {}

    // One turn of way: the calls' total seconds (for SetIterationTime).
    template <class Call>
    double Run(std::size_t way, Call call) {
        double total = 0;
        for (int i = 0; i < m_calls; ++i) {
            const auto start = std::chrono::steady_clock::now();
            call();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            m_samples[way].push_back(seconds);
            total += seconds;
        }
        return total;
    }

    bool Empty() const { return m_samples.empty() || m_samples[0].empty(); }
    // Seconds of the median single call of way.
    double Median(std::size_t way) {
        std::vector<double>& s = m_samples[way];
        std::nth_element(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2), s.end());
        return s[s.size() / 2];
    }
    int CallsPerTurn() const { return m_calls; }

private:
    std::vector<std::vector<double>> m_samples;
    int m_calls;
};
