/*
 * Builds the JSON object for one command: the kind's name under "do", then, by one switch, the
 * fields that kind uses. Whatever else the command holds is left out. RecordingFile::Append merges
 * the result into an action that already holds the time and frame, so a key named "at" or "frame"
 * here would overwrite those.
 */
#include "Commands/CommandText.h"

namespace Tolvaran::Commands {

namespace {

// A cell is written as [x, y], so x 3 and y 5 become [3,5]; the third coordinate is dropped.
Engine::Json CellJson(Engine::CellCoord c) { return Engine::Json::array({c.x, c.y}); }

void AddArea(Engine::Json& out, const Command& command) {
    out["from"] = CellJson(command.from);
    out["to"] = CellJson(command.to);
}

}  // namespace

Engine::Json CommandToScenarioJson(const Command& command) {
    Engine::Json out = Engine::Json::object();
    out["do"] = CommandKindName(command.kind);
    switch (command.kind) {
        case CommandKind::Place:
            out["item"] = command.item;
            out["rotation"] = command.rotation;
            // Listed cells take the place of the area: with even one in the list, from and to are
            // not written.
            if (command.cells.empty()) {
                AddArea(out, command);
            } else {
                out["cells"] = Engine::Json::array();
                for (Engine::CellCoord c : command.cells) out["cells"].push_back(CellJson(c));
            }
            break;
        case CommandKind::Cancel:
        case CommandKind::Deconstruct:
        case CommandKind::ToggleDoor: AddArea(out, command); break;
        case CommandKind::PaintZone:
        case CommandKind::EraseZone:
            out["zone"] = command.zone;
            AddArea(out, command);
            break;
        case CommandKind::Speed: out["value"] = static_cast<double>(command.speed); break;
        case CommandKind::Mission:
            out["site"] = command.site;
            out["days"] = command.days;
            out["crew"] = command.crew;
            break;
        case CommandKind::SetCrop:
            out["crop"] = command.crop;
            AddArea(out, command);
            break;
        case CommandKind::CycleAirlock:
            out["cell"] = CellJson(command.from);
            out["toward"] = command.toEVA ? "EVA" : "inside";
            break;
        case CommandKind::AssignBed:
            out["cell"] = CellJson(command.from);
            out["member"] = command.member;
            break;
        case CommandKind::SetPriority:
            out["priority"] = command.priority;
            AddArea(out, command);
            break;
        case CommandKind::QuickMission:
            out["days"] = command.days;
            out["focus"] = command.focus;
            break;
        // These kinds write "do" alone. A Load's viaScene is not written; RunRecorder::Record
        // passes on no load that has one.
        case CommandKind::Pause:
        case CommandKind::Resume:
        case CommandKind::Save:
        case CommandKind::Load:
        case CommandKind::Launch:
        case CommandKind::Undo:
        case CommandKind::Redo: break;
    }
    return out;
}

}  // namespace Tolvaran::Commands
