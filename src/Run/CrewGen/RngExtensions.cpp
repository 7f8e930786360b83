/*
 * Turns seeded draws into single-precision rolls and weighted choices.
 */
#include "Run/CrewGen/RngExtensions.h"

namespace RngExtensions {

float NextFloat01(Tolvaran::Engine::SeededRandom& rng) { return static_cast<float>(rng.NextDouble()); }

int WeightedIndexAt(const std::vector<float>& weights, float r) {
    if (weights.empty()) return -1;
    float sum = 0.0f;
    for (float w : weights) sum += w;
    const float target = sum * r;
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // Weights 1 and 3 with r 0.5 give target 2: the total 1 falls short, 4 reaches it, so
        // index 1.
        if (target <= running) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace RngExtensions
