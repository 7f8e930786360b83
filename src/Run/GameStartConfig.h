#pragma once
#include <string>

#include "Engine/Json.h"
#include "Engine/Random.h"
#include "Run/RunDifficulty.h"

struct MapSize {
    int x = 80;
    int y = 80;
    bool operator==(const MapSize&) const = default;
};

// What the new-run screens decide; stored in the save file under "config".
struct GameStartConfig {
    std::string seedString;
    int seed = 0;
    DifficultyPreset difficulty = DifficultyPreset::UnstableEarth;
    MapSize mapSize;
    int crewRerollIndex = 0;

    void SetSeedFromString(const std::string& input);
    // A random 32-hex-digit seed text from the given source, and its hash.
    void SetRandomSeed(Tolvaran::Engine::Random& random);
};

void to_json(Tolvaran::Engine::Json& j, const MapSize& m);
void from_json(const Tolvaran::Engine::Json& j, MapSize& m);
void to_json(Tolvaran::Engine::Json& j, const GameStartConfig& c);
void from_json(const Tolvaran::Engine::Json& j, GameStartConfig& c);
