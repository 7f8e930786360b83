/*
 * Checks how the resource bank works out its opening stock from the difficulty preset and how
 * spending and adding change it. The order of setup matters. The scene is loaded first, which
 * creates the run context, then the preset is stored in it, and only then is a bank built with its
 * starting amounts. The bank seeds itself when the build ends, so amounts set later would miss the
 * seeding.
 */
#include <gtest/gtest.h>

#include "Core/ResourceBank.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"

using namespace Tolvaran::Core;
using Tolvaran::Engine::Host;
using Tolvaran::Engine::HostSettings;
using Tolvaran::Engine::Scene;

namespace {

// An empty {} in the case table means these amounts. Under UnstableEarth they reach the bank
// unchanged.
struct Bases {
    int alloys = 600, electronics = 250, substrate = 200, fuel = 150;
};

// A bank created in a scene whose run context has the given preset.
class BankScene {
public:
    // LoadScene runs the registered function, which creates the run context. The preset can only
    // be set after that, because Instance looks the context up in this host.
    explicit BankScene(DifficultyPreset preset) : _host(Quiet()) {
        _host.scenes.Register("Bank", [](Scene& s) { GameRunContext::Ensure(s); });
        _host.scenes.LoadScene("Bank");
        GameRunContext::Instance(_host)->Config().difficulty = preset;
    }

    // Returns a reference to a component in the scene held by _host, so the BankScene has to live
    // as long as the bank is used.
    ResourceBank& MakeBank(const Bases& b) {
        Scene& scene = *_host.scenes.ActiveScene();
        scene.BeginBuild();  // settings are in place before the bank wakes and seeds itself
        auto& bank = scene.CreateObject("Bank").AddComponent<ResourceBank>();
        bank.startingAlloys = b.alloys;
        bank.startingElectronics = b.electronics;
        bank.startingSubstrate = b.substrate;
        bank.startingFuel = b.fuel;
        scene.EndBuild();
        return bank;
    }

private:
    // Static, because it is called to construct _host before the object is complete.
    static HostSettings Quiet() {
        HostSettings s;
        s.seed = 1;
        s.consoleLog = false;
        return s;
    }
    Host _host;
};

}  // namespace

// CollapseImminent multiplies by 0.75, so 600 becomes 450. The small amounts land on halves on
// both sides: 7.5 goes up to 8 but 4.5 goes down to 4, so plain rounding up or down would fail one
// of them. The flat fuel change can push the result below zero, where it is held at 0.
TEST(ResourceBank, SeedsFromEachPresetRoundingHalvesToEven) {
    struct Case {
        DifficultyPreset preset;
        Bases bases;
        int alloys, electronics, substrate, fuel;
    };
    const Case cases[] = {
        {DifficultyPreset::UnstableEarth, {}, 600, 250, 200, 150},
        {DifficultyPreset::StableOrbit, {}, 900, 375, 300, 275},         // x1.5, fuel +50
        {DifficultyPreset::CollapseImminent, {}, 450, 188, 150, 92},     // 187.5 -> 188, 112.5 -> 112, -20
        {DifficultyPreset::StableOrbit, {5, 3, 1, 7}, 8, 4, 2, 60},      // 7.5 -> 8, 4.5 -> 4, 1.5 -> 2, 10.5 -> 10
        {DifficultyPreset::CollapseImminent, {2, 6, 10, 10}, 2, 4, 8, 0},  // 1.5, 4.5, 7.5; 8 - 20 -> 0
        {DifficultyPreset::UnstableEarth, {-5, 0, 1, -3}, 0, 0, 1, 0},   // never negative
    };
    for (const auto& c : cases) {
        // A new host per case keeps one preset from leaking into the next.
        BankScene scene(c.preset);
        ResourceBank& bank = scene.MakeBank(c.bases);
        SCOPED_TRACE(DifficultyPresetName(c.preset));
        EXPECT_EQ(bank.Get(ResourceType::Alloys), c.alloys);
        EXPECT_EQ(bank.Get(ResourceType::Electronics), c.electronics);
        EXPECT_EQ(bank.Get(ResourceType::Substrate), c.substrate);
        EXPECT_EQ(bank.Get(ResourceType::Fuel), c.fuel);
        // Kinds without a starting amount begin at 0.
        EXPECT_EQ(bank.Get(ResourceType::RawFood), 0);
        EXPECT_EQ(bank.Get(ResourceType::MealLuxury), 0);
    }
}

// UnstableEarth leaves the amounts as given, so the numbers can be followed directly. A refused
// Spend takes nothing, and spending the exact stock is allowed.
TEST(ResourceBank, SpendAddAndText) {
    BankScene scene(DifficultyPreset::UnstableEarth);
    ResourceBank& bank = scene.MakeBank({9, 1, 0, 2});
    EXPECT_FALSE(bank.Spend(ResourceType::Alloys, 10));
    EXPECT_EQ(bank.Get(ResourceType::Alloys), 9);
    EXPECT_TRUE(bank.CanAfford(ResourceType::Alloys, 9));
    EXPECT_FALSE(bank.CanAfford(ResourceType::Alloys, 10));
    EXPECT_TRUE(bank.Spend(ResourceType::Alloys, 9));
    EXPECT_EQ(bank.Get(ResourceType::Alloys), 0);
    EXPECT_TRUE(bank.Spend(ResourceType::RawFood, 0));  // a kind without an entry counts 0
    EXPECT_FALSE(bank.Spend(ResourceType::RawFood, 1));
    bank.Add(ResourceType::RawFood, 3);
    bank.Add(ResourceType::Electronics, -4);  // no bounds
    EXPECT_EQ(bank.Get(ResourceType::RawFood), 3);
    // Electronics went from 1 to -3, as Add applies no lower limit. The 3 raw food is held but
    // does not appear in this text, which lists four kinds.
    EXPECT_EQ(bank.ToString(), "Alloys:0 Elec:-3 Sub:0 Fuel:2");
}
