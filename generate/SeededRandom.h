#pragma once

#include <cstdint>
#include <random>

namespace huevane {

// Draws that a seed fixes on every platform: the 64-bit Mersenne twister, whose
// sequence the C++ standard defines, with our own arithmetic on its numbers (the
// standard library's distributions differ between implementations).
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}

    // A number in [0, 1) from the top 53 bits of one draw.
    double unit();

    // A number in [low, high).
    double between(double low, double high);

    // A whole number in [0, count), count > 0.
    int below(int count);

    // True with the given probability.
    bool chance(double probability);

private:
    std::mt19937_64 m_engine;
};

} // namespace huevane
