#include "generate/SeededRandom.h"

namespace huevane {

double SeededRandom::unit() {
    constexpr double twoToMinus53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(m_engine() >> 11) * twoToMinus53;
}

double SeededRandom::between(double low, double high) {
    return low + (high - low) * unit();
}

int SeededRandom::below(int count) {
    // The remainder's bias is below 2^-57 for the small counts drawn here.
    return static_cast<int>(m_engine() % static_cast<std::uint64_t>(count));
}

bool SeededRandom::chance(double probability) {
    return unit() < probability;
}

} // namespace huevane
