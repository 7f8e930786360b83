#pragma once
#include <unordered_map>
#include <vector>

#include "Engine/CellCoord.h"
#include "Jobs/JobTask.h"

namespace Tolvaran::Construction {

// The job board's tasks grouped by cell, in board order, as they stood when Rebuild was called.
// A validation pass looks up every blueprint's tasks; one pass over the board up front replaces
// a pass over the whole board per blueprint.
class CellTaskIndex {
public:
    void Rebuild(const std::vector<Jobs::JobTaskPtr>& tasks) {
        _byCell.clear();
        for (const Jobs::JobTaskPtr& task : tasks)
            if (task) _byCell[task->Cell].push_back(task);
    }
    // The same for the tasks at the cells `keep` accepts only.
    template <typename KeepCell>
    void Rebuild(const std::vector<Jobs::JobTaskPtr>& tasks, KeepCell keep) {
        _byCell.clear();
        for (const Jobs::JobTaskPtr& task : tasks)
            if (task && keep(task->Cell)) _byCell[task->Cell].push_back(task);
    }
    void Clear() { _byCell.clear(); }

    // The tasks at `cell`, in board order; empty when there are none.
    const std::vector<Jobs::JobTaskPtr>& At(Engine::CellCoord cell) const {
        static const std::vector<Jobs::JobTaskPtr> kNone;
        auto it = _byCell.find(cell);
        return it == _byCell.end() ? kNone : it->second;
    }

private:
    std::unordered_map<Engine::CellCoord, std::vector<Jobs::JobTaskPtr>> _byCell;
};

}  // namespace Tolvaran::Construction
