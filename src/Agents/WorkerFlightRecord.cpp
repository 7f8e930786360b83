/*
 * Turns a worker's in-flight state into a JSON record and back, so that a saved game can resume in
 * the middle of a task. The writer and the reader mirror each other through small helper pairs for
 * the task, the path, the carried units, the banned cells and the air plan. A held task is
 * normally stored as its position on the job board, so the board's tasks must be restored first
 * and handed to the reader in the same order. Reading stops at the first bad field, puts the cause
 * in `reason` and returns false; the state may then be half filled and must be thrown away.
 */
#include "Agents/WorkerFlightRecord.h"

#include "Engine/JsonRead.h"
#include "Jobs/JobManager.h"
#include "Jobs/JobTaskRecord.h"

namespace Tolvaran::Agents {

using Engine::CellRecord;
using Engine::Json;
using Engine::ReadMember;

namespace {

// Longer than any path over the largest ship: a longer list is a damaged record.
constexpr std::size_t kMaxPathCells = 512 * 512;
// The limit itself still loads: 4096 entries pass, 4097 are refused before any entry is read.
constexpr std::size_t kMaxBannedCells = 4096;

// Keeps the order of the cells, because the saved pathIndex counts into this list.
Json CellList(const std::vector<Engine::CellCoord>& cells) {
    Json out = Json::array();
    for (Engine::CellCoord c : cells) out.push_back(CellRecord(c));
    return out;
}

Json MotionRecord(const PawnMotion& m) {
    return {{"x", m.position.x},          {"y", m.position.y},     {"cell", CellRecord(m.cell)},
            {"target", CellRecord(m.targetCell)}, {"moving", m.moving}, {"wander", m.allowWander},
            {"suit", m.suitVisual},       {"path", CellList(m.path)}, {"pathIndex", m.pathIndex}};
}

// Gives one of three forms, which the reader tells apart by JSON type: null for no task, a number
// for a task on the board, a whole record otherwise. The third task on the board becomes 2. The
// number keeps the link: after loading, worker and board share one task object again instead of
// two copies.
Json TaskReference(const Jobs::JobTaskPtr& task, const Jobs::JobManager& board) {
    if (!task) return nullptr;
    const int index = board.IndexOf(task.get());
    if (index >= 0) return index;
    return Jobs::TaskRecord(*task);  // dropped by the board while the worker still holds it
}

bool ReadTaskReference(const Json& r, const std::vector<Jobs::JobTaskPtr>& tasks, Jobs::JobTaskPtr& out,
                       std::string& reason) {
    if (!r.contains("task")) {
        reason = "field \"task\" is missing";
        return false;
    }
    const Json& v = r.at("task");
    // Null is a valid answer, not damage: the worker held no task, so any task already in `out` is
    // released.
    if (v.is_null()) {
        out.reset();
        return true;
    }
    // A task the board had dropped is rebuilt from its own record and is not added to `tasks`.
    if (v.is_object()) return Jobs::ReadTaskRecord(v, out, reason);
    int index = -1;
    if (!ReadMember(r, "task", index, reason)) return false;
    // With three tasks, 0 to 2 are accepted, while 3 or -1 falls through to the error below.
    if (index >= 0 && index < static_cast<int>(tasks.size())) {
        out = tasks[static_cast<std::size_t>(index)];
        return true;
    }
    reason = "field \"task\" names no task on the board: " + std::to_string(index);
    return false;
}

bool ReadCellList(const Json& r, const char* member, std::size_t max, std::vector<Engine::CellCoord>& out,
                  std::string& reason) {
    const Json* list = r.is_object() && r.contains(member) ? &r.at(member) : nullptr;
    // The size is checked before any cell is read, so a damaged record cannot make the loop below
    // build a huge list.
    if (!list || !list->is_array() || list->size() > max) {
        reason = std::string("field \"") + member + "\" is missing, not a list or too long";
        return false;
    }
    out.clear();
    for (const Json& item : *list) {
        Engine::CellCoord c;
        if (!Engine::ReadCell(item, c, reason)) return false;
        out.push_back(c);
    }
    return true;
}

bool ReadMotion(const Json& r, PawnMotion& m, std::string& reason) {
    if (!r.is_object()) {
        reason = "field \"pawn\" is not a record";
        return false;
    }
    // The path must be read before the check below, which measures pathIndex against its length.
    if (!ReadMember(r, "x", m.position.x, reason) || !ReadMember(r, "y", m.position.y, reason) ||
        !ReadMember(r, "cell", m.cell, reason) || !ReadMember(r, "target", m.targetCell, reason) ||
        !ReadMember(r, "moving", m.moving, reason) || !ReadMember(r, "wander", m.allowWander, reason) ||
        !ReadMember(r, "suit", m.suitVisual, reason) || !ReadCellList(r, "path", kMaxPathCells, m.path, reason) ||
        !ReadMember(r, "pathIndex", m.pathIndex, reason))
        return false;
    // An index equal to the length is allowed and points just past the last cell. A path of 5
    // cells accepts 0 to 5, and an empty path accepts 0 alone.
    if (m.pathIndex < 0 || m.pathIndex > static_cast<int>(m.path.size())) {
        reason = "field \"pathIndex\" lies outside the path";
        return false;
    }
    return true;
}

// Each entry is a pair of kind number and units. The kind is the enum's numeric value, so
// reordering ResourceType would change what existing saves mean.
Json CarriedRecord(const std::vector<std::pair<Core::ResourceType, int>>& carried) {
    Json out = Json::array();
    for (const auto& [type, units] : carried) out.push_back(Json::array({static_cast<int>(type), units}));
    return out;
}

bool ReadCarried(const Json& r, std::vector<std::pair<Core::ResourceType, int>>& out, std::string& reason) {
    const Json* list = r.contains("carried") ? &r.at("carried") : nullptr;
    if (!list || !list->is_array() || list->size() > static_cast<std::size_t>(Core::kResourceTypeCount)) {
        reason = "field \"carried\" is missing, not a list or too long";
        return false;
    }
    out.clear();
    for (const Json& entry : *list) {
        int type = 0, units = 0;
        // The entry's shape is tested first, so both elements exist by the time they are read. The
        // kind is bounded here because it is cast to the enum without a further check.
        if (!entry.is_array() || entry.size() != 2 || !Engine::ReadInt(entry[0], type, reason, 0,
                                                                        Core::kResourceTypeCount - 1) ||
            !Engine::ReadInt(entry[1], units, reason, 0)) {
            // Replaces any reason ReadInt gave, so a wrong shape and a number out of range report
            // alike.
            reason = "in \"carried\": a kind and a count of units expected";
            return false;
        }
        out.emplace_back(static_cast<Core::ResourceType>(type), units);
    }
    return true;
}

// `until` is stored as the plain time value the worker holds, not as the time remaining.
Json BannedRecord(const std::vector<std::pair<Engine::CellCoord, float>>& banned) {
    Json out = Json::array();
    for (const auto& [cell, until] : banned) out.push_back({{"cell", CellRecord(cell)}, {"until", until}});
    return out;
}

bool ReadBanned(const Json& r, std::vector<std::pair<Engine::CellCoord, float>>& out, std::string& reason) {
    const Json* list = r.contains("dumpBanned") ? &r.at("dumpBanned") : nullptr;
    if (!list || !list->is_array() || list->size() > kMaxBannedCells) {
        reason = "field \"dumpBanned\" is missing, not a list or too long";
        return false;
    }
    out.clear();
    for (const Json& entry : *list) {
        Engine::CellCoord cell;
        float until = 0.0f;
        if (!ReadMember(entry, "cell", cell, reason) || !ReadMember(entry, "until", until, reason)) return false;
        out.emplace_back(cell, until);
    }
    return true;
}

Json AirRecord(const WorkerFlightState& s) {
    return {{"returning", s.airReturning}, {"cutOff", s.airCutOff},
            {"nextPlanAt", s.airNextPlanAt}};
}

// Saves from before crew went back to air have no record: nobody was heading back then.
bool ReadAir(const Json& r, WorkerFlightState& s, std::string& reason) {
    // Returning early leaves the air fields of `s` as they were, so the caller should pass a
    // freshly made state to get their defaults.
    if (!r.contains("air")) return true;
    const Json& air = r.at("air");
    if (!air.is_object()) {
        reason = "field \"air\" is not a record";
        return false;
    }
    return ReadMember(air, "returning", s.airReturning, reason) &&
           ReadMember(air, "cutOff", s.airCutOff, reason) && ReadMember(air, "nextPlanAt", s.airNextPlanAt, reason);
}

}  // namespace

// The keys here must match those in ReadWorkerFlightRecord, so a new field has to be added to
// both. If older saves must still load, the reader also has to accept its absence, as it does for
// "air".
Json WorkerFlightRecord(const WorkerFlightState& s, const Jobs::JobManager& board) {
    return {{"pawnId", s.pawnId},
            {"task", TaskReference(s.task, board)},
            {"walkNextRepath", s.walkNextRepathTime},
            {"walkFails", s.walkFailedAttempts},
            {"haulPathFails", s.haulPathFails},
            {"haulNextRepath", s.haulNextRepathTime},
            {"dumpTarget", CellRecord(s.dumpTarget)},
            {"dumpType", static_cast<int>(s.dumpTargetType)},
            {"dumpRetryAt", s.dumpRetryAt},
            {"dumpBanned", BannedRecord(s.dumpBannedUntil)},
            {"dumpNextAttemptAt", s.dumpNextAttemptAt},
            {"needsNextCheck", s.needsNextCheck},
            {"nextStarvingLabelAt", s.needsNextStarvingLabelAt},
            {"suppressXpLabelUntil", s.needsSuppressXpLabelUntil},
            {"commitUntil", s.taskCommitUntil},
            {"wasOnBreak", s.wasOnBreak},
            {"air", AirRecord(s)},
            {"carried", CarriedRecord(s.carried)},
            {"pawn", MotionRecord(s.motion)}};
}

// `tasks` must follow the order of the board the record was written from, since a saved index is
// looked up in it directly.
bool ReadWorkerFlightRecord(const Json& r, const std::vector<Jobs::JobTaskPtr>& tasks, WorkerFlightState& s,
                            std::string& reason) {
    if (!r.is_object()) {
        reason = "a worker is not a record";
        return false;
    }
    // Read as a plain number first and turned into a resource kind after its range has been
    // checked.
    int dumpType = 0;
    if (!ReadMember(r, "pawnId", s.pawnId, reason) || !ReadTaskReference(r, tasks, s.task, reason) ||
        !ReadMember(r, "walkNextRepath", s.walkNextRepathTime, reason) ||
        !ReadMember(r, "walkFails", s.walkFailedAttempts, reason) ||
        !ReadMember(r, "haulPathFails", s.haulPathFails, reason) ||
        !ReadMember(r, "haulNextRepath", s.haulNextRepathTime, reason) ||
        !ReadMember(r, "dumpTarget", s.dumpTarget, reason) || !ReadMember(r, "dumpType", dumpType, reason) ||
        !ReadMember(r, "dumpRetryAt", s.dumpRetryAt, reason) || !ReadBanned(r, s.dumpBannedUntil, reason) ||
        !ReadMember(r, "dumpNextAttemptAt", s.dumpNextAttemptAt, reason) ||
        !ReadMember(r, "needsNextCheck", s.needsNextCheck, reason) ||
        !ReadMember(r, "nextStarvingLabelAt", s.needsNextStarvingLabelAt, reason) ||
        !ReadMember(r, "suppressXpLabelUntil", s.needsSuppressXpLabelUntil, reason) ||
        !ReadMember(r, "commitUntil", s.taskCommitUntil, reason) || !ReadMember(r, "wasOnBreak", s.wasOnBreak, reason) ||
        !ReadAir(r, s, reason) || !ReadCarried(r, s.carried, reason))
        return false;
    // The test for "pawn" comes first because at() needs the member to exist. It is repeated
    // inside so that a reason ReadMotion has already given is not overwritten.
    if (!r.contains("pawn") || !ReadMotion(r.at("pawn"), s.motion, reason)) {
        if (!r.contains("pawn")) reason = "field \"pawn\" is missing";
        return false;
    }
    // Pawn ids start at 1 here: a record with 0 or a negative id is refused even when all its
    // fields could be read.
    if (dumpType < 0 || dumpType >= Core::kResourceTypeCount || s.pawnId <= 0) {
        reason = "an unknown resource kind or pawn id";
        return false;
    }
    s.dumpTargetType = static_cast<Core::ResourceType>(dumpType);
    return true;
}

}  // namespace Tolvaran::Agents
