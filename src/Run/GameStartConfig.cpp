/*
 * Sets a run's seed from typed or random text and converts the start configuration to and from
 * JSON. The number is a hash of the text, so both are set together.
 */
#include "Run/GameStartConfig.h"

#include "Run/SeedUtil.h"

void GameStartConfig::SetSeedFromString(const std::string& input) {
    seedString = input;
    seed = SeedUtil::HashToInt(seedString);
}

void GameStartConfig::SetRandomSeed(Tolvaran::Engine::Random& random) {
    seedString = Tolvaran::Engine::NewGuidHex(random);
    seed = SeedUtil::HashToInt(seedString);
}

void to_json(Tolvaran::Engine::Json& j, const MapSize& m) { j = {{"x", m.x}, {"y", m.y}}; }

// Missing coordinates fall back to 80, the same as the struct's defaults.
void from_json(const Tolvaran::Engine::Json& j, MapSize& m) {
    m.x = j.value("x", 80);
    m.y = j.value("y", 80);
}

void to_json(Tolvaran::Engine::Json& j, const GameStartConfig& c) {
    j = Tolvaran::Engine::Json{{"seedString", c.seedString},
                               {"seed", c.seed},
                               {"difficulty", static_cast<int>(c.difficulty)},
                               {"mapSize", c.mapSize},
                               {"crewRerollIndex", c.crewRerollIndex}};
}

void from_json(const Tolvaran::Engine::Json& j, GameStartConfig& c) {
    c.seedString = j.value("seedString", std::string());
    // The stored number is taken as it is, not hashed again from the text.
    c.seed = j.value("seed", 0);
    // A missing difficulty becomes 1, UnstableEarth. The cast does not check the range;
    // RunDifficulty::For maps unknown values to UnstableEarth's tuning.
    c.difficulty = static_cast<DifficultyPreset>(j.value("difficulty", 1));
    c.mapSize = j.contains("mapSize") ? j.at("mapSize").get<MapSize>() : MapSize{};
    c.crewRerollIndex = j.value("crewRerollIndex", 0);
}
