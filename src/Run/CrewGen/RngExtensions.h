#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "Engine/Random.h"

// Draw helpers over the seeded generator; every draw goes through the generator passed in.
namespace RngExtensions {

// rng.NextDouble() in single precision (one draw).
float NextFloat01(Tolvaran::Engine::SeededRandom& rng);

// The index that a unit roll r selects: the first item whose running weight total reaches
// sum * r, else the last. All in single precision. -1 for an empty list.
int WeightedIndexAt(const std::vector<float>& weights, float r);

// One of the values, picked with odds proportional to its weight (one draw). An empty list
// takes no draw and yields a default value, so a caller's bad table cannot crash the pick.
template <typename T>
T PickWeighted(Tolvaran::Engine::SeededRandom& rng, const std::vector<std::pair<T, float>>& items) {
    if (items.empty()) return T{};
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const auto& item : items) weights.push_back(item.second);
    int index = WeightedIndexAt(weights, NextFloat01(rng));
    return items[static_cast<std::size_t>(index)].first;
}

}  // namespace RngExtensions
