#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Construction/BuildController.h"
#include "Engine/Json.h"
#include "Engine/Random.h"
#include "Run/RunStateList.h"
#include "Save/SaveGameFixture.h"
#include "Zones/ZoneManager.h"

using namespace Tolvaran;
using Engine::Json;
using Save::Testing::FreshDataDir;
using Save::Testing::SaveHost;

namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// A node somewhere in the tree: each level goes one child deeper or stops there.
Json* RandomNode(Json& root, Engine::Random& random) {
    Json* node = &root;
    while ((node->is_object() || node->is_array()) && !node->empty() && random.Range(0, 4) != 0) {
        const int index = random.Range(0, static_cast<int>(node->size()));
        auto it = node->begin();
        std::advance(it, index);
        node = &*it;
    }
    return node;
}

Json OtherValue(Engine::Random& random) {
    switch (random.Range(0, 9)) {
        case 0: return "x";
        case 1: return nullptr;
        case 2: return true;
        case 3: return Json::array();
        case 4: return Json::object();
        case 5: return -2147483648LL;
        case 6: return 1LL << 40;
        case 7: return 1e300;
        default: return -1;
    }
}

// One corrupted copy of a good save: a byte changed, the text cut short, a value of another
// type or an extreme number, or a list blown up far past what a ship holds.
std::string Mutate(const std::string& good, const Json& parsed, Engine::Random& random) {
    switch (random.Range(0, 4)) {
        case 0: {
            std::string text = good;
            for (int n = random.Range(1, 4); n > 0; --n)
                text[static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())))] =
                    static_cast<char>(random.Range(0, 256));
            return text;
        }
        case 1: return good.substr(0, static_cast<std::size_t>(random.Range(0, static_cast<int>(good.size()))));
        case 2: {
            Json j = parsed;
            *RandomNode(j, random) = OtherValue(random);
            return j.dump(1);
        }
        default: {
            Json j = parsed;
            Json* node = RandomNode(j, random);
            Json copy = node->is_array() && !node->empty() ? (*node)[0] : *node;
            if (copy.dump().size() > 400) copy = Json::object();  // the list is what is huge, not its entry
            Json huge = Json::array();
            for (int i = 0; i < 8000; ++i) huge.push_back(copy);  // more entries than an 80 x 80 map has cells
            *node = std::move(huge);
            return j.dump();
        }
    }
}

}  // namespace

// Corrupted copies of the save of a real run, each queued and, when it passes the checks,
// applied to the running scene and run for a few frames: no crash, no hang, no sanitizer
// report, and every refusal comes with a reason; a refusal while queuing leaves the scene as it was. CI runs a
// short round; scripts/fuzz-save runs long ones (SKYVANE_SAVE_MUTATIONS, SKYVANE_SAVE_MUTATION_SEED).
TEST(SaveMutation, CorruptedSavesAreRefusedOrLoadSafely) {
    SaveHost h(FreshDataDir());
    h.Start(1.0f);
    h.game.zones->SetZone({2, 2, 0}, Zones::ZoneType::Cargo, true);
    h.game.build->Designate(*h.game.build->FindBuildItemById("wall"), {6, 6, 0}, Construction::Rot4::R0);
    std::string reason;
    ASSERT_TRUE(h.game.save->SaveGame(reason)) << reason;
    std::string good;
    {
        std::ifstream in(h.SavePath(), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    Json parsed;
    ASSERT_TRUE(Engine::ParseJson(good, parsed, reason));

    const std::uint64_t seed = EnvNumber("SKYVANE_SAVE_MUTATION_SEED", 20261223);
    const std::uint64_t count = EnvNumber("SKYVANE_SAVE_MUTATIONS", 40);
    Engine::Random random;
    random.Seed(seed);
    int accepted = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        SCOPED_TRACE("mutation " + std::to_string(i) + " of seed " + std::to_string(seed));
        const std::string text = Mutate(good, parsed, random);
        std::ofstream(h.SavePath(), std::ios::binary | std::ios::trunc) << text;
        const std::string hash = h.game.runState->StateHash();
        if (!h.Service().QueueLoadFromDisk(reason)) {
            ASSERT_FALSE(reason.empty());
            ASSERT_EQ(h.game.runState->StateHash(), hash);
            continue;
        }
        ++accepted;
        // Only a run-state entry, which its own system checks as it takes it, may still refuse.
        if (!h.Service().ApplyPendingToScene(*h.game.runState, reason)) {
            ASSERT_EQ(reason.rfind("runState.", 0), 0u) << reason;
        }
        h.Run(0.05f);
    }
    EXPECT_GT(accepted, 0);  // some changes leave a loadable save: the apply path is exercised too
}
