// The save record written out as the file's text, key by key in the file's order. The text is
// laid out directly, without building a JSON tree first: a big ship has some 14,000 cell
// records and the tree cost many times what writing them does.
#include "Engine/JsonText.h"
#include "Grid/CellDataFields.h"
#include "Save/SaveGameJson.h"
#include "Sim/Missions/MissionSaveJson.h"

namespace Tolvaran::Save {

namespace {

// Writes one JSON object or list after another into a string. The root object has one key a
// line; long lists have one element a line; everything inside an element stays on its line.
class SaveTextWriter {
public:
    // Keeps a reference, so the string must outlive the writer. Text is only added at its end.
    explicit SaveTextWriter(std::string& out) : _out(out) {}

    // --- inside one element: compact ---
    void Open() {
        _out += '{';
        // One flag serves any depth of nesting: opening an object lets its first key go without a
        // comma, and Close sets the flag for the object around it.
        _first = true;
    }
    void Close() {
        _out += '}';
        // When the closed object was the value of a key, the object around it already has a key
        // and its next one needs a comma, even if the closed one was empty.
        _first = false;
    }
    // Keys are written as they stand, without escaping, so a key must hold no quote, backslash or
    // control character. Exactly one value has to follow, or the text is not valid JSON.
    void Key(std::string_view key) {
        if (!_first) _out += ',';
        _first = false;
        _out += '"';
        _out += key;
        _out += "\":";
    }
    void Int(std::string_view key, std::int64_t v) {
        Key(key);
        Engine::AppendJsonInt(_out, v);
    }
    void Float(std::string_view key, float v) {
        Key(key);
        Engine::AppendJsonFloat(_out, v);
    }
    void Bool(std::string_view key, bool v) {
        Key(key);
        Engine::AppendJsonBool(_out, v);
    }
    void Text(std::string_view key, const std::string& v) {
        Key(key);
        Engine::AppendJsonString(_out, v);
    }
    // Writes a nested object, so x 3, y 5, z 0 under "cell" becomes "cell":{"x":3,"y":5,"z":0}.
    void Cell(std::string_view key, Engine::CellCoord c) {
        Key(key);
        Open();
        Int("x", c.x);
        Int("y", c.y);
        Int("z", c.z);
        Close();
    }
    void Raw(std::string_view key, const std::string& json) {
        Key(key);
        _out += json;
    }
    // Taken before a value is written, the size marks where it starts, and Since then gives that
    // value's text. The view holds only until the next write, which may move the string's memory.
    std::size_t Size() const { return _out.size(); }
    // The text written since `start`.
    std::string_view Since(std::size_t start) const { return std::string_view(_out).substr(start); }

    // --- the root object: one key a line ---
    void RootKey(std::string_view key) {
        // The first root key opens the object and each later one ends the line before it with a
        // comma, so an optional key can be left out without a stray comma.
        _out += _firstRootKey ? "{\n  \"" : ",\n  \"";
        _firstRootKey = false;
        _out += key;
        _out += "\": ";
        _first = true;
    }
    void RootInt(std::string_view key, std::int64_t v) {
        RootKey(key);
        Engine::AppendJsonInt(_out, v);
    }
    void RootFloat(std::string_view key, float v) {
        RootKey(key);
        Engine::AppendJsonFloat(_out, v);
    }
    void RootText(std::string_view key, const std::string& v) {
        RootKey(key);
        Engine::AppendJsonString(_out, v);
    }
    void RootRaw(std::string_view key, const std::string& json) {
        RootKey(key);
        _out += json;
    }
    // A list under a root key, each element written by `element(writer, e)` on its own line.
    template <typename T, typename F>
    void RootList(std::string_view key, const std::vector<T>& list, F element) {
        // The element writer is taken by value and used for the whole list, so what it remembers
        // lasts from one element to the next but not into another list.
        RootKey(key);
        if (list.empty()) {
            _out += "[]";
            return;
        }
        _out += "[\n";
        for (std::size_t i = 0; i < list.size(); ++i) {
            _out += "    ";
            element(*this, list[i]);
            // JSON allows no comma after the last element, so three elements get two.
            _out += i + 1 < list.size() ? ",\n" : "\n";
        }
        _out += "  ]";
    }
    // Must come last and once. It closes the brace that the first root key opened; with no root
    // key it writes both braces.
    void End() { _out += _firstRootKey ? "{}\n" : "\n}\n"; }

private:
    std::string& _out;
    bool _first = true;
    bool _firstRootKey = true;
};

// The difficulty goes out as its enum number, so renumbering the enum would change what existing
// saves mean. mapSize has only x and y, where Cell would add a z.
void WriteConfig(SaveTextWriter& w, const GameStartConfig& c) {
    w.Open();
    w.Text("seedString", c.seedString);
    w.Int("seed", c.seed);
    w.Int("difficulty", static_cast<int>(c.difficulty));
    w.Key("mapSize");
    w.Open();
    w.Int("x", c.mapSize.x);
    w.Int("y", c.mapSize.y);
    w.Close();
    w.Int("crewRerollIndex", c.crewRerollIndex);
    w.Close();
}

// Each field of a cell record as the writer lays it out.
struct CellFieldWriter {
    SaveTextWriter& w;
    template <typename E>
    void Enum(std::string_view key, E value, int) { w.Int(key, static_cast<int>(value)); }
    void Int(std::string_view key, int value, int, int) { w.Int(key, value); }
    void Bool(std::string_view key, bool value) { w.Bool(key, value); }
    void Float(std::string_view key, float value) { w.Float(key, value); }
    void ItemId(std::string_view key, const std::string& value) { w.Text(key, value); }
    void Text(std::string_view key, const std::string& value) { w.Text(key, value); }
};

void WriteCellData(SaveTextWriter& w, const Grid::CellData& c) {
    w.Open();
    Grid::VisitCellDataFields(c, CellFieldWriter{w});
    w.Close();
}

// Writes the cell records one after another. Neighbouring cells mostly hold the same record
// (the floor of one room, a row of walls): the text of a record equal to the one before is
// copied instead of being written again value by value.
class CellWriter {
public:
    void operator()(SaveTextWriter& w, const Construction::SavedCell& saved) {
        w.Open();
        w.Cell("cell", saved.cell);
        if (_previous && *_previous == saved.data) {
            w.Raw("data", _previousText);
        } else {
            w.Key("data");
            const std::size_t start = w.Size();
            WriteCellData(w, saved.data);
            _previousText.assign(w.Since(start));
            _previous = &saved.data;
        }
        w.Close();
    }

private:
    // Points into the list being written, so that list must not change until its last cell is
    // done. After a copied record it still points to the earlier equal one, which _previousText
    // matches. Null means nothing is written yet.
    const Grid::CellData* _previous = nullptr;
    std::string _previousText;
};

void WriteUtilityCell(SaveTextWriter& w, const Construction::SavedUtilityCell& saved) {
    const Grid::UtilityCell& u = saved.data;
    w.Open();
    w.Cell("cell", saved.cell);
    w.Key("data");
    w.Open();
    w.Int("type", static_cast<int>(u.type));
    w.Bool("hasSupplyPipe", u.hasSupplyPipe);
    w.Bool("hasWastePipe", u.hasWastePipe);
    w.Bool("hasWire", u.hasWire);
    w.Text("supplyPipeItemId", u.supplyPipeItemId);
    w.Text("wastePipeItemId", u.wastePipeItemId);
    w.Text("wireItemId", u.wireItemId);
    w.Bool("hasDevice", u.hasDevice);
    w.Text("deviceItemId", u.deviceItemId);
    w.Int("rotation", u.rotation);
    w.Close();
    w.Close();
}

void WriteStack(SaveTextWriter& w, const Core::Resources::SavedResourceStack& s) {
    w.Open();
    w.Int("type", static_cast<int>(s.type));
    w.Int("amount", s.amount);
    w.Cell("cell", s.cell);
    w.Close();
}

void WriteCrewMember(SaveTextWriter& w, const Agents::SavedCrewMember& m) {
    w.Open();
    w.Text("id", m.id);
    w.Text("name", m.name);
    w.Int("age", m.age);
    w.Text("backgroundId", m.backgroundId);
    w.Text("positiveTraitId", m.positiveTraitId);
    w.Text("negativeTraitId", m.negativeTraitId);
    w.Int("moodBias", m.moodBias);
    w.Text("visualVariantId", m.visualVariantId);
    w.Float("hunger", m.hunger);
    w.Float("breath", m.breath);
    w.Float("sleep", m.sleep);
    w.Float("morale", m.morale);
    w.Float("breakUntil", m.breakUntil);
    w.Float("breakCooldownUntil", m.breakCooldownUntil);
    w.Bool("hasSuit", m.hasSuit);
    w.Float("suitOxygen", m.suitOxygen);
    w.Int("construction", m.construction);
    w.Int("constructionXP", m.constructionXP);
    w.Int("engineering", m.engineering);
    w.Int("agriculture", m.agriculture);
    w.Int("agricultureXP", m.agricultureXP);
    w.Int("medical", m.medical);
    w.Int("social", m.social);
    w.Bool("isAlive", m.isAlive);
    w.Bool("isOnMission", m.isOnMission);
    w.Int("injuryDaysRemaining", m.injuryDaysRemaining);
    w.Float("workSpeedMultiplier", m.workSpeedMultiplier);
    w.Cell("assignedBedCell", m.assignedBedCell);
    w.Cell("pawnCell", m.pawnCell);
    w.Close();
}

void WriteZoneCell(SaveTextWriter& w, const Zones::SavedZoneCell& z) {
    w.Open();
    w.Cell("cell", z.cell);
    w.Int("mask", z.mask);
    // The writer has no call for a list inside an element, so the ids are joined here: 3 and 7
    // give [3,7], and no ids give [].
    std::string ids = "[";
    for (std::size_t i = 0; i < z.restrictedAllowedCrewIds.size(); ++i) {
        if (i > 0) ids += ',';
        Engine::AppendJsonInt(ids, z.restrictedAllowedCrewIds[i]);
    }
    ids += ']';
    w.Raw("restrictedAllowedCrewIds", ids);
    w.Close();
}

void WriteScalarCell(SaveTextWriter& w, const Sim::Utilities::SavedScalarCell& e) {
    w.Open();
    w.Cell("cell", e.cell);
    w.Float("value", e.value);
    w.Close();
}

void WriteBoolCell(SaveTextWriter& w, const Sim::Utilities::SavedBoolCell& e) {
    w.Open();
    w.Cell("cell", e.cell);
    w.Bool("value", e.value);
    w.Close();
}

// A small record on one line; texts that are not valid UTF-8 get U+FFFD so the file parses.
std::string Compact(const Engine::Json& value) { return value.dump(-1, ' ', false, Engine::Json::error_handler_t::replace); }

}  // namespace

std::string SaveGameToText(const SaveGameData& d) {
    std::string text;
    const auto& cells = d.layout.cells;
    // About 530 bytes a cell record; reserving avoids copying a big file while it grows.
    text.reserve(4096 + cells.size() * 560 + d.layout.utilityCells.size() * 260 + d.crew.members.size() * 700);
    SaveTextWriter w(text);
    w.RootInt("version", d.version);
    w.RootText("savedAtUtc", d.savedAtUtc);
    w.RootKey("config");
    WriteConfig(w, d.config);
    w.RootInt("day", d.dayClock.day);
    w.RootFloat("collapse", d.dayClock.collapse);
    w.RootList("cells", cells, CellWriter());
    w.RootList("utilityCells", d.layout.utilityCells, WriteUtilityCell);
    w.RootList("resources", d.resources.stacks, WriteStack);
    w.RootList("crew", d.crew.members, WriteCrewMember);
    w.RootList("zones", d.zones.cells, WriteZoneCell);
    w.RootInt("totalDeaths", d.crew.totalDeaths);
    const Sim::Missions::SavedMissionKeys& m = d.missions;
    w.RootFloat("missionCollapsePressure", m.collapsePressure);
    w.RootFloat("missionCollapseEscalationModifier", m.collapseEscalationModifier);
    w.RootInt("missionCompleted", m.completed);
    w.RootInt("missionFuelRaids", m.fuelRaids);
    w.RootInt("missionPersonnelExtractions", m.personnelExtractions);
    w.RootInt("missionCurrentDay", m.currentDay);
    w.RootList("powerBatteryCharge", d.power.powerBatteryCharge, WriteScalarCell);
    w.RootList("powerDeviceFuel", d.power.powerDeviceFuel, WriteScalarCell);
    w.RootList("powerProducedPool", d.power.powerProducedPool, WriteScalarCell);
    w.RootList("powerProducedInitial", d.power.powerProducedInitial, WriteScalarCell);
    w.RootList("powerDischargeBudget", d.power.powerDischargeBudget, WriteScalarCell);
    w.RootList("powerDischargeInitial", d.power.powerDischargeInitial, WriteScalarCell);
    w.RootList("waterTank", d.water.waterTank, WriteScalarCell);
    w.RootList("waterDeliveredBudget", d.water.waterDeliveredBudget, WriteScalarCell);
    w.RootList("waterDeliveredSoFar", d.water.waterDeliveredSoFar, WriteScalarCell);
    w.RootList("waterHasPump", d.water.waterHasPump, WriteBoolCell);
    w.RootList("wasteTank", d.waste.wasteTank, WriteScalarCell);
    // The added keys: small records of their own, each on one line.
    if (m.underWay) w.RootRaw("missionsUnderWay", Compact(Sim::Missions::MissionSaveStateToJson(*m.underWay)));
    if (d.dayClock.secondsIntoDay) w.RootFloat("secondsIntoDay", *d.dayClock.secondsIntoDay);
    w.RootRaw("runState", d.runState.is_object() ? Compact(d.runState) : "{}");
    if (d.finished) w.RootText("finished", *d.finished);
    w.End();
    return text;
}

}  // namespace Tolvaran::Save
