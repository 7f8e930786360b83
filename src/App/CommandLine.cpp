/*
 * Turns the argument list into a filled Options, in two stages. ParseCommandLine first reads the
 * arguments left to right, storing each value and refusing it on the spot if its own form or range
 * is wrong. Once all are read, it refuses combinations that do not fit, so the order in which
 * options are typed does not matter there. CheckOptionsTogether ends the work and also sets
 * scenarioInWindow and headless, which follow from several options at once. The first problem
 * stops the parse with one message in `error`; `out` may then be half filled and is not to be
 * used.
 */
#include "App/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Headless/Scenario.h"
#include "UI/DockTab.h"

namespace Tolvaran::App {

namespace {

// The end pointer has to reach the end of the text, or "12x" would pass as 12. Empty text, a
// leading space or plus sign, and a number too large for 64 bits are refused as well.
bool ParseInt64(const std::string& text, std::int64_t& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// from_chars takes no minus sign for an unsigned type, so "-1" is refused here instead of wrapping
// round to a huge seed.
bool ParseUInt64(const std::string& text, std::uint64_t& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// from_chars also reads "inf" and "nan", hence the isfinite test: a NaN compares false with
// everything, so it would slip past a caller's check such as `seconds < 0`.
bool ParseDouble(const std::string& text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

// The three presets of a new run, by their short names or their preset names.
bool ParseDifficulty(const std::string& text, int& out) {
    // The cast to unsigned char matters: tolower is undefined for a negative char, which a byte
    // outside ASCII can be.
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The row number is the result, and main casts it to DifficultyPreset, so the rows must stay
    // in that enum's order. "Hard" and "CollapseImminent" both give 2.
    const char* const names[3][2] = {{"easy", "stableorbit"}, {"normal", "unstableearth"}, {"hard", "collapseimminent"}};
    for (int i = 0; i < 3; ++i)
        if (lower == names[i][0] || lower == names[i][1]) {
            out = i;
            return true;
        }
    return false;
}

// Only the map sizes the setup screen offers.
bool ParseMapSize(const std::string& text, int& width, int& height) {
    // The text is compared whole with "80x80", "100x100" and "120x120", so "100x80" or "080x080"
    // finds no match and both outputs stay as they were.
    for (int side : {80, 100, 120})
        if (text == std::to_string(side) + "x" + std::to_string(side)) {
            width = height = side;
            return true;
        }
    return false;
}

// Gives the place of the name in kOverlayNames, whatever its case: "Oxygen" gives 2. "none" gives
// 0, a real choice, which differs from the -1 that Options holds when no overlay was asked for.
bool ParseOverlay(const std::string& text, int& out) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < static_cast<int>(std::size(kOverlayNames)); ++i)
        if (lower == kOverlayNames[i]) {
            out = i;
            return true;
        }
    return false;
}

// Works as ParseOverlay does, but over the dock tab names. Only the typed text is lowered, so a
// name in kDockTabNames must be lower case to be found.
bool ParsePanel(const std::string& text, int& out) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Swapped before the search, so "crew" and "manage" give the same index.
    if (lower == "crew") lower = "manage";  // the crew panel is the Manage tab's
    for (int i = 0; i < UI::kDockTabCount; ++i)
        if (lower == UI::kDockTabNames[i]) {
            out = i;
            return true;
        }
    return false;
}

// Tells by the file name alone, in either case, so "shot.PNG" is accepted.
bool EndsWithImageType(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto endsWith = [&](const char* tail) {
        std::string t(tail);
        // The size test comes first because the subtraction is unsigned and would wrap for a name
        // shorter than the ending. It is strict, so a bare ".png" with nothing before the dot is
        // refused: its 4 characters are not more than 4.
        return lower.size() > t.size() && lower.compare(lower.size() - t.size(), t.size(), t) == 0;
    };
    return endsWith(".png") || endsWith(".bmp");
}

// Looks in the raw arguments, because an empty string in Options cannot tell an option left out
// from one given an empty value.
bool Given(const std::vector<std::string>& args, const char* option) {
    return std::find(args.begin(), args.end(), option) != args.end();
}

// What the options cannot do together, or with an empty value, is refused before anything runs.
bool CheckOptionsTogether(const std::vector<std::string>& args, Options& out, std::string& error) {
    // The checks further down take a non-empty field to mean that the option is in use, so options
    // given an empty value have to be refused rather than silently ignored.
    if (Given(args, "--scenario") && out.scenario.empty()) {
        error = "--scenario needs a file name";
        return false;
    }
    if (Given(args, "--load") && out.load.empty()) {
        error = "--load needs a save file";
        return false;
    }
    if (!out.load.empty() && !out.scenario.empty()) {
        error = "--load and --scenario cannot be used together (a saved run brings its own ship)";
        return false;
    }
    // A scenario opens in the window when the game scene is asked for and no --headless.
    out.scenarioInWindow = !out.scenario.empty() && out.scene == "Main" && !out.headless;
    // Needs scenarioInWindow from the line above. With --scene Main and --scenario, --monkey is
    // refused here; adding --headless makes scenarioInWindow false and the same line passes.
    if (out.scenarioInWindow && (out.monkey || Given(args, "--report"))) {
        error = "--report and --monkey need a headless run: leave out --scene Main to run the scenario headless";
        return false;
    }
    if (!out.load.empty() && out.monkey) {
        error = "--monkey goes with --scenario FILE, not with --load";
        return false;
    }
    if (Given(args, "--record") && out.record.empty()) {
        error = "--record needs a file name";
        return false;
    }
    if (out.scenarioInWindow && !out.record.empty()) {
        error = "--record goes with a headless run; the window records every run into the data folder's replays/";
        return false;
    }
    if (Given(args, "--report") && out.report.empty()) {
        error = "--report needs a file name";
        return false;
    }
    if (Given(args, "--assets") && out.assetDir.empty()) {
        error = "--assets needs a folder";
        return false;
    }
    if (Given(args, "--data-dir") && out.dataDir.empty()) {
        error = "--data-dir needs a folder";
        return false;
    }
    if (Given(args, "--screenshot")) {
        if (out.screenshot.empty()) {
            error = "--screenshot needs a file name";
            return false;
        }
        if (!EndsWithImageType(out.screenshot)) {
            error = "--screenshot saves PNG or BMP images: the name must end in .png or .bmp, not '" + out.screenshot + "'";
            return false;
        }
        if (!out.scenario.empty() && !out.scenarioInWindow) {
            error = "--screenshot cannot be used with --scenario alone (a scenario runs headless, with no frame to "
                    "save); add --scene Main to open the window on the scenario's ship";
            return false;
        }
        if (out.headless) {
            error = "--screenshot needs the window; it cannot be used with --headless";
            return false;
        }
    }
    // A scenario that does not open in the window, and a continued save, run headless even when
    // --headless was not typed. This has to come after scenarioInWindow is worked out, which
    // depends on the flag as the player gave it.
    if ((!out.scenario.empty() && !out.scenarioInWindow) || !out.load.empty()) out.headless = true;
    // Days start at -1, so --days 0 counts as given and is refused too when there is neither a
    // scenario nor a save to run.
    if (out.scenario.empty() && out.load.empty() &&
        (out.days >= 0 || !out.report.empty() || out.monkey || !out.record.empty())) {
        error = "--days, --report, --record and --monkey go with --scenario FILE (--days, --report and --record "
                "also with --load FILE)";
        return false;
    }
    return true;
}

}  // namespace

// Written by hand, apart from the parser: a new option, a changed range or a new default in
// Options (such as 1600x900, or 1/60 shown as 0.016667) has to be changed here as well.
std::string HelpText() {
    return "Usage: skyvane [options]\n"
           "\n"
           "Skyvane: build and provision an escape ship before Earth collapses.\n"
           "With no options the game opens in a window at the title screen.\n"
           "\n"
           "Options:\n"
           "  --headless          run without a window or sound (as fast as possible)\n"
           "  --scene NAME        start in the named scene (Boot, MainMenu, Main)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --dt S              fixed frame time in seconds (default 0.016667)\n"
           "  --seed N            seed the simulation's random source (default: from the OS)\n"
           "  --data-dir DIR      where saves are kept (default $XDG_DATA_HOME/skyvane\n"
           "                      or ~/.local/share/skyvane)\n"
           "  --assets DIR        the game's asset folder\n"
           "  --screenshot FILE   save the last frame as a PNG (or .bmp) image\n"
           "  --ui-scale X        interface scale (default: fits the window)\n"
           "  --size WxH          window size in pixels (default 1600x900)\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --scenario FILE     run a scenario file headless (see assets/Scenarios/README.md);\n"
           "                      with --scene Main: open the window on its ship after --days N days\n"
           "                      (default 0), played at full speed before the first frame\n"
           "  --load FILE         continue a saved run headless at its saved frame time and speed\n"
           "                      (with --days N: N more days, default 10)\n"
           "  --days N            with --scenario: run N game days\n"
           "  --report FILE       with --scenario: write a JSON report of the run's end\n"
           "  --record FILE       with --scenario or --load: write every command the run carries out\n"
           "                      as a scenario file that plays the run again (a continued save is\n"
           "                      recorded from a save of itself, FILE's name with .start.json)\n"
           "  --monkey            with --scenario: add random legal player actions and check\n"
           "                      the game's invariants after every frame\n"
           "  --difficulty NAME   with --scene Main: easy, normal or hard\n"
           "  --map-size WxH      with --scene Main: 80x80, 100x100 or 120x120\n"
           "  --overlay NAME      with --scene Main: start with an overlay on (none, rooms, oxygen,\n"
           "                      waste, water or power)\n"
           "  --panel NAME        with --scene Main: start with a dock tab open (build, history,\n"
           "                      zones, missions, overlays, or manage, also called crew)\n"
           "  --verbose           print info log lines\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

// Expects the arguments without the program name. When an option is repeated, its last value
// stays. --help and --version only set a flag, so a bad option after them still fails the parse.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves `i` onto it, so the loop does not read it
        // again as an option. Whatever comes next is taken, even with a leading dash: in
        // "--seconds -1" the -1 reaches the range check. `a` is bound to the option's own string,
        // so messages still name the option after `i` has moved.
        auto needValue = [&](std::string& value) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // Holds the raw text of values that need converting, so a message can quote what was
        // typed. Plain text values go straight into `out`.
        std::string v;
        if (a == "--headless") out.headless = true;
        else if (a == "--help" || a == "-h") out.showHelp = true;
        else if (a == "--version") out.showVersion = true;
        else if (a == "--verbose") out.verbose = true;
        else if (a == "--fullscreen") out.fullscreen = true;
        else if (a == "--monkey") out.monkey = true;
        else if (a == "--scenario") {
            if (!needValue(out.scenario)) return false;
        } else if (a == "--load") {
            if (!needValue(out.load)) return false;
        } else if (a == "--report") {
            if (!needValue(out.report)) return false;
        } else if (a == "--record") {
            if (!needValue(out.record)) return false;
        } else if (a == "--days") {
            if (!needValue(v)) return false;
            std::int64_t days = 0;
            // The range is tested on the 64-bit number before it is narrowed to int, so a huge
            // count is refused and not cut down to some other number. "3.5" fails in ParseInt64,
            // which stops at the dot.
            if (!ParseInt64(v, days) || days < 0 || days > Headless::kMaxScenarioDays) {
                error = "--days needs a whole number from 0 to " + std::to_string(Headless::kMaxScenarioDays) + ", not '" + v + "'";
                return false;
            }
            out.days = static_cast<int>(days);
        }
        else if (a == "--scene") {
            if (!needValue(out.scene)) return false;
            // An empty scene in Options means the boot scene, so an empty value would quietly
            // start there. Whether the name exists is checked in main, once the scenes are
            // registered.
            if (out.scene.empty()) { error = "--scene needs a scene name"; return false; }
        } else if (a == "--frames") {
            if (!needValue(v)) return false;
            // The default of -1 marks the option as not given, so a negative number must not get
            // through; 0 is accepted.
            if (!ParseInt64(v, out.frames) || out.frames < 0) { error = "--frames needs a whole number >= 0, not '" + v + "'"; return false; }
        } else if (a == "--seconds") {
            if (!needValue(v)) return false;
            // main treats 0 or more as a run timed in game seconds, which does not wait for a
            // player to start it.
            if (!ParseDouble(v, out.seconds) || out.seconds < 0) { error = "--seconds needs a number >= 0, not '" + v + "'"; return false; }
        } else if (a == "--dt") {
            if (!needValue(v)) return false;
            double dt = 0;
            // Compared as the float the loop runs with (0.001 read as a double lies just below
            // 0.001f), so both ends of the stated range are taken.
            if (!ParseDouble(v, dt) || !(static_cast<float>(dt) >= Headless::kMinFrameTime &&
                                         static_cast<float>(dt) <= Headless::kMaxFrameTime)) {
                error = "--dt needs a frame time in seconds from 0.001 to 1, not '" + v + "'";
                return false;
            }
            out.dt = static_cast<float>(dt);
        } else if (a == "--seed") {
            if (!needValue(v)) return false;
            if (!ParseUInt64(v, out.seed)) { error = "--seed needs a whole number >= 0, not '" + v + "'"; return false; }
            // Seed 0 is valid and is also the field's default, so this flag is what keeps main
            // from drawing a seed of its own.
            out.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!needValue(out.dataDir)) return false;
        } else if (a == "--assets") {
            if (!needValue(out.assetDir)) return false;
        } else if (a == "--screenshot") {
            if (!needValue(out.screenshot)) return false;
        } else if (a == "--ui-scale") {
            if (!needValue(v)) return false;
            double s = 0;
            // The lower limit also keeps out 0, which in Options means a scale chosen from the
            // window size.
            if (!ParseDouble(v, s) || s < 0.5 || s > 4.0) { error = "--ui-scale needs a number from 0.5 to 4, not '" + v + "'"; return false; }
            out.uiScale = static_cast<float>(s);
        } else if (a == "--size") {
            if (!needValue(v)) return false;
            auto x = v.find('x');
            std::int64_t w = 0, h = 0;
            // Split at the first x, with the missing-x test first because the substr calls rely on
            // a real position. "800x600x2" leaves "600x2" as the height, which ParseInt64 refuses,
            // and "800x" leaves an empty one. The width may run from 320 to 8192 and the height
            // from 240 to 8192, so both fit an int.
            if (x == std::string::npos || !ParseInt64(v.substr(0, x), w) || !ParseInt64(v.substr(x + 1), h) ||
                w < 320 || h < 240 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT in pixels (at least 320x240), not '" + v + "'";
                return false;
            }
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
        } else if (a == "--difficulty") {
            if (!needValue(v)) return false;
            if (!ParseDifficulty(v, out.difficulty)) {
                error = "--difficulty needs easy, normal or hard, not '" + v + "'";
                return false;
            }
        } else if (a == "--overlay") {
            if (!needValue(v)) return false;
            if (!ParseOverlay(v, out.overlay)) {
                error = "--overlay needs none, rooms, oxygen, waste, water or power, not '" + v + "'";
                return false;
            }
        } else if (a == "--panel") {
            if (!needValue(v)) return false;
            if (!ParsePanel(v, out.panel)) {
                error = "--panel needs build, history, zones, missions, overlays or manage (crew), not '" + v + "'";
                return false;
            }
        } else if (a == "--map-size") {
            if (!needValue(v)) return false;
            if (!ParseMapSize(v, out.mapWidth, out.mapHeight)) {
                error = "--map-size needs 80x80, 100x100 or 120x120 (the sizes a new run offers), not '" + v + "'";
                return false;
            }
        } else {
            // A stray word that follows no option, such as a bare file name, ends here too.
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Tested after the loop because --scene or --scenario may come later on the line than these
    // options. The width stands for both sides, since ParseMapSize sets the two together.
    if ((out.difficulty >= 0 || out.mapWidth > 0) && (out.scene != "Main" || !out.scenario.empty())) {
        error = "--difficulty and --map-size go with --scene Main (a scenario sets its own)";
        return false;
    }
    // Unlike difficulty and map size, an overlay or a panel may go with a scenario opened in the
    // window, so only the scene is tested.
    if (out.overlay >= 0 && out.scene != "Main") {
        error = "--overlay goes with --scene Main (the game screen)";
        return false;
    }
    if (out.panel >= 0 && out.scene != "Main") {
        error = "--panel goes with --scene Main (the game screen)";
        return false;
    }
    // Comes last because it needs every option in place; only after it returns true are headless
    // and scenarioInWindow settled for main to choose the kind of run.
    return CheckOptionsTogether(args, out, error);
}

}  // namespace Tolvaran::App
