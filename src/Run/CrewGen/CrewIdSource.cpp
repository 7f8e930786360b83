/*
 * Makes crew ids from a random source, either the caller's or one shared by the whole process and
 * seeded on first use.
 */
#include "Run/CrewGen/CrewIdSource.h"

#include <cstdint>
#include <random>

namespace CrewIdSource {

Tolvaran::Engine::Random& ProcessWide() {
    static Tolvaran::Engine::Random source = [] {
        std::random_device device;
        // Two device draws fill the seed's high and low 32 bits.
        const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        return Tolvaran::Engine::Random(seed);
    }();
    return source;
}

std::string NewId(Tolvaran::Engine::Random& source) {
    return ("crew_" + Tolvaran::Engine::NewGuidHex(source)).substr(0, 12);
}

}  // namespace CrewIdSource
