/*
 * Sets up an engine host with a job board for tests and builds tasks to put on it. Board registers
 * a scene callback and then loads that scene; the callback creates the JobManager and stores its
 * address in jobs. The Make functions only build tasks and leave posting them to the test.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Jobs/JobManager.h"

namespace JobsTest {

using namespace Tolvaran;
using Jobs::CellCoord;
using Jobs::JobTask;
using Jobs::JobTaskPtr;
using Jobs::TaskType;

inline Engine::HostSettings QuietHost(std::uint64_t seed = 1) {
    Engine::HostSettings s;
    s.seed = seed;
    s.consoleLog = false;
    return s;
}

// A host with one scene holding a job board; time moves only when a test steps it.
struct Board {
    explicit Board(std::uint64_t seed = 1) : host(QuietHost(seed)) {
        // The callback captures this, so a Board must stay at its address for as long as the scene
        // can be loaded.
        host.scenes.Register("Jobs", [this](Engine::Scene& s) { jobs = &s.CreateObject("Jobs").AddComponent<Jobs::JobManager>(); });
        host.scenes.LoadScene("Jobs");
    }

    void Advance(float seconds) { host.Step(seconds); }
    float Now() const { return static_cast<float>(host.time.time); }

    Engine::Host host;
    Jobs::JobManager* jobs = nullptr;
};

inline JobTaskPtr MakeTask(TaskType type, CellCoord cell, int priority = 1) {
    return std::make_shared<JobTask>(type, cell, nullptr, priority, 1.0f);
}

inline JobTaskPtr MakeTaskWithCells(TaskType type, CellCoord cell, std::initializer_list<CellCoord> cells, int priority = 1) {
    // The list fills the argument that MakeTask leaves null.
    return std::make_shared<JobTask>(type, cell, std::make_shared<Jobs::WorkCellList>(cells), priority, 1.0f);
}

inline JobTaskPtr MakePersonal(TaskType type, CellCoord cell, int owner) {
    auto t = MakeTask(type, cell);
    t->OwnerPawnId = owner;
    t->IsPersonal = true;
    return t;
}

}  // namespace JobsTest
