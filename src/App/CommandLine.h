#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Tolvaran::App {

struct Options {
    bool headless = false;
    bool showHelp = false;
    bool showVersion = false;
    std::string scene;             // start scene; empty: the boot scene
    std::int64_t frames = -1;      // stop after N frames
    double seconds = -1.0;         // stop after S seconds of game time
    float dt = 1.0f / 60.0f;       // fixed frame time
    bool seedGiven = false;
    std::uint64_t seed = 0;
    std::string dataDir;
    std::string assetDir;
    std::string screenshot;        // save the last frame here (desktop)
    bool verbose = false;
    float uiScale = 0.0f;          // 0: chosen from the window size
    bool fullscreen = false;
    int width = 1600;
    int height = 900;
    std::string scenario;          // run this scenario headless
    std::string load;              // continue this saved run headless
    int days = -1;                 // scenario length override
    std::string report;            // write the run's JSON report here
    std::string record;            // write every command the headless run carries out here
    bool monkey = false;           // random legal actions with invariant checks
    int difficulty = -1;           // with --scene Main: the preset index; -1 keeps the default
    int mapWidth = 0;              // with --scene Main: the map size; 0 keeps the default
    int mapHeight = 0;
    // With --scene Main and --scenario FILE: the window opens on the scenario's ship after its
    // first --days N days, played at full speed before the first frame.
    bool scenarioInWindow = false;
    int overlay = -1;              // with --scene Main: the overlay shown at the start (OverlayMode); -1 none chosen
    int panel = -1;                // with --scene Main: the dock tab open at the start (DockTab); -1 none
};

// The overlay names --overlay takes, in OverlayMode order.
inline constexpr const char* kOverlayNames[] = {"none", "rooms", "oxygen", "waste", "water", "power"};

// Parses argv. On a bad option or value returns false with a message for the player.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);

std::string HelpText();

}  // namespace Tolvaran::App
