#include "Headless/RunReport.h"

#include "Engine/Format.h"
#include "Run/RunStateList.h"

namespace Tolvaran::Headless {

using Engine::Json;

namespace {

// The sections readers and tools know, in the order they read them: time, hull and rooms,
// structure, crew, stock, tasks. Sections of other participants follow in the list's order.
constexpr const char* kSectionOrder[] = {"day",   "collapse",  "gameSeconds", "hull", "rooms", "cells", "objects",
                                         "blueprintsPending", "crew", "resources", "bank",  "tasks"};

}  // namespace

Json BuildRunReport(const Run::RunStateList& runState) {
    Json report = BuildRunFigures(runState);
    report["stateHash"] = runState.StateHash();
    return report;
}

Json BuildRunFigures(const Run::RunStateList& runState) {
    Json sections = Json::object();
    runState.AddToRunReport(sections);
    Json report = Json::object();
    for (const char* key : kSectionOrder)
        if (sections.contains(key)) report[key] = std::move(sections[key]);
    for (auto& [key, value] : sections.items())
        if (!report.contains(key)) report[key] = std::move(value);
    return report;
}

std::string DaySummaryLine(const Json& report) {
    int structures = 0;
    const Json cells = report.value("cells", Json::object());
    for (auto& [type, count] : cells.items()) {
        (void)type;
        structures += count.get<int>();
    }
    int alive = report.contains("crew") ? report["crew"].value("alive", 0) : 0;
    std::string line =
        Engine::Format("day {0} | collapse {1:0.0}% | crew {2} alive | hull {3} | blueprints {4} | structures {5}",
                       {report.value("day", 0), report.value("collapse", 0.0f) * 100.0f, alive,
                        report.value("hull", std::string("LEAKING")), report.value("blueprintsPending", 0), structures});
    // What the day's hazards brought, only on a day that brought something.
    const std::string hazards = report.contains("hazards") ? report["hazards"].value("today", std::string()) : "";
    if (!hazards.empty()) line += " | hazards: " + hazards;
    return line;
}

}  // namespace Tolvaran::Headless
