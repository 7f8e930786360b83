// Reading a save file's JSON back into the record. Every value is checked for its type and
// range while it is read, and every list against what a real ship can hold, so a damaged or
// hostile file is refused with one reason before anything of the running game is touched.
#include <set>
#include <unordered_map>

#include "Engine/Format.h"
#include "Engine/JsonDocument.h"
#include "Engine/JsonRead.h"
#include "Grid/CellDataFields.h"
#include "Jobs/TaskType.h"
#include "Core/Resources/ResourceDefSO.h"
#include "Save/SaveGameJson.h"
#include "Save/SaveValueRanges.h"
#include "Sim/Missions/MissionSaveJson.h"

namespace Tolvaran::Save {

using Engine::CellCoord;
using Engine::Json;
using Engine::JsonValue;

namespace {

// The checked reads of Engine/JsonRead for document values. Values of the expected kind and
// range are taken at once; anything else goes to the tree reads, which decide and give the
// reason in the words of every other file the game reads.
bool ReadInt(const JsonValue& v, int& out, std::string& why, int min = INT_MIN, int max = INT_MAX) {
    using Kind = JsonValue::Kind;
    // The bound is tested on the unsigned value before the cast, so a number past INT_MAX cannot
    // turn negative on the way. A number that fits an int but not min..max, say 12 where max is
    // 10, leaves this branch without a result and reaches the tree read at the end, which words
    // the refusal.
    if (v.GetKind() == Kind::Unsigned && v.AsUnsigned() <= static_cast<std::uint64_t>(INT_MAX)) {
        const auto value = static_cast<std::int64_t>(v.AsUnsigned());
        if (value >= min && value <= max) {
            out = static_cast<int>(value);
            return true;
        }
    } else if (v.GetKind() == Kind::Integer && v.AsInteger() >= min && v.AsInteger() <= max) {
        out = static_cast<int>(v.AsInteger());
        return true;
    }
    return Engine::ReadInt(v.ToJson(), out, why, min, max);
}

bool ReadFloat(const JsonValue& v, float& out, std::string& why, float min = kMinSavedFloat, float max = kMaxSavedFloat) {
    // The range is compared before narrowing, so a double beyond max is turned down before the
    // cast to float. NaN fails both comparisons and goes on to the tree read, as does a number
    // held as one of the whole-number kinds.
    if (v.GetKind() == JsonValue::Kind::Float && v.AsFloat() >= min && v.AsFloat() <= max) {
        out = static_cast<float>(v.AsFloat());
        return true;
    }
    return Engine::ReadFloat(v.ToJson(), out, why, min, max);
}

bool ReadBool(const JsonValue& v, bool& out, std::string& why) {
    if (v.GetKind() == JsonValue::Kind::Bool) {
        out = v.AsBool();
        return true;
    }
    return Engine::ReadBool(v.ToJson(), out, why);
}

// Sets no limit on the length; Reader::Text adds that after the value has been read.
bool ReadText(const JsonValue& v, std::string& out, std::string& why) {
    if (v.is_string()) {
        out.assign(v.AsString());
        return true;
    }
    return Engine::ReadText(v.ToJson(), out, why);
}

// Where a value stands in the file, as a refusal names it ("cells[12].data.Type"): a chain of
// links on the stack, spelled out only when a refusal needs it, so reading the thousands of
// cells of a big ship builds no text.
class Place {
public:
    Place() = default;  // the root object
    // The new link keeps a pointer to this one and a view of the key, copying neither. The parent
    // must therefore outlive the child: name each step in a local, or use the whole chain within
    // one expression. A local built from a chain of two temporary calls would point at a link
    // already gone.
    Place Member(std::string_view key) const { return Place(this, key, kNoIndex); }
    Place Element(std::size_t index) const { return Place(this, {}, index); }

    // Builds the text from the root outwards by asking the parent first. For cells, element 12,
    // data, Type the steps give "", "cells", "cells[12]", "cells[12].data" and
    // "cells[12].data.Type". The empty text of the root is what keeps a leading dot off the first
    // key.
    std::string Text() const {
        if (!_parent) return {};
        std::string text = _parent->Text();
        if (_index != kNoIndex) return text + "[" + std::to_string(_index) + "]";
        return text.empty() ? std::string(_key) : text + "." + std::string(_key);
    }

private:
    // Marks a link that is a member rather than a list element. It is the largest size_t, so no
    // real list position collides with it, and position 0 stays usable.
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
    Place(const Place* parent, std::string_view key, std::size_t index) : _parent(parent), _key(key), _index(index) {}

    // Null only in the root link, which is where Text() stops climbing.
    const Place* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = kNoIndex;
};

// Reads one file into a record, remembering the first problem and where it was.
class Reader {
public:
    Reader(const SaveLimits& limits, std::string& reason) : _limits(limits), _reason(reason) {}

    // Overwrites whatever reason was there. The first problem is the one kept because callers pass
    // the false straight up and read nothing more after it. Returning false lets a caller refuse
    // in a single return statement.
    bool Fail(const std::string& path, const std::string& why) {
        _reason = path + " " + why;
        return false;
    }
    bool Fail(const Place& at, const std::string& why) { return Fail(at.Text(), why); }

    // A member read by `read` when present; a missing member keeps the record's default.
    template <typename F>
    bool Member(const JsonValue& object, std::string_view key, const Place& at, F read) {
        JsonValue v;
        // Absence counts as success and leaves the target as it was, so a key that must be present
        // has to be checked separately, as CheckLayoutKeys does.
        if (!object.Find(key, v)) return true;
        std::string why;
        // `read` only explains what is wrong with the value; the place is added here. The child
        // link is built on this path alone, so a value that reads well costs no text.
        if (!read(v, why)) return Fail(at.Member(key), why);
        return true;
    }

    bool Int(const JsonValue& o, std::string_view key, const Place& at, int& out, int min = INT_MIN, int max = INT_MAX) {
        return Member(o, key, at, [&](const JsonValue& v, std::string& why) { return ReadInt(v, out, why, min, max); });
    }
    bool Float(const JsonValue& o, std::string_view key, const Place& at, float& out, float min = kMinSavedFloat,
               float max = kMaxSavedFloat) {
        return Member(o, key, at, [&](const JsonValue& v, std::string& why) { return ReadFloat(v, out, why, min, max); });
    }
    bool Bool(const JsonValue& o, std::string_view key, const Place& at, bool& out) {
        return Member(o, key, at, [&](const JsonValue& v, std::string& why) { return ReadBool(v, out, why); });
    }
    bool Text(const JsonValue& o, std::string_view key, const Place& at, std::string& out) {
        return Member(o, key, at, [&](const JsonValue& v, std::string& why) {
            // The text is already in `out` when the length is judged, so after a refusal the
            // target may hold the overlong text. That does no harm as long as the record being
            // filled is thrown away on failure.
            if (!ReadText(v, out, why)) return false;
            if (out.size() <= kMaxTextLength) return true;
            why = "is longer than " + std::to_string(kMaxTextLength) + " characters";
            return false;
        });
    }
    // An item id: empty, or one the catalogue knows.
    bool ItemId(const JsonValue& o, std::string_view key, const Place& at, std::string& out) {
        // The catalogue is asked after the text has been read and its length accepted. With the
        // key missing, the id tested is the default already in `out`. An empty isKnownItem counts
        // as false, which is how a caller without a catalogue has every id taken.
        if (!Text(o, key, at, out)) return false;
        if (out.empty() || !_limits.isKnownItem || _limits.isKnownItem(out)) return true;
        return Fail(at.Member(key), "names an unknown build item \"" + out + "\"");
    }
    template <typename E>
    bool Enum(const JsonValue& o, std::string_view key, const Place& at, E& out, int max) {
        // Starting from the current value means a missing key casts back to the same enumerator. A
        // present one must lie in 0..max, so max has to be the last enumerator's value, not the
        // number of enumerators.
        int value = static_cast<int>(out);
        if (!Int(o, key, at, value, 0, max)) return false;
        out = static_cast<E>(value);
        return true;
    }

    // A cell of the saved map: z 0, and x and y no further from the start than the map is wide
    // and high (the grid is laid around the starting floor, so its corner is not at 0). A cell
    // inside that reach but off the grid is skipped when the save is put into the scene.
    bool GridCell(const JsonValue& o, std::string_view key, const Place& place, CellCoord& out,
                  bool noneAllowed = false) {
        JsonValue v;
        if (!o.Find(key, v)) return true;
        const Place at = place.Member(key);
        // Works on a copy, so `out` changes only once the whole cell has been accepted. An axis
        // missing from the object keeps the coordinate `out` came in with.
        CellCoord c = out;
        // The quick form covers an object with x, y and z in that order. A failure there is not
        // yet a refusal: keys in another order, or a missing axis, are still taken by the three
        // separate reads below, and those also give the reason for a bad number.
        if (!ReadPlainCell(v, c)) {
            if (!v.is_object()) return Fail(at, "must be an object with x, y and z");
            if (!Int(v, "x", at, c.x) || !Int(v, "y", at, c.y) || !Int(v, "z", at, c.z)) return false;
        }
        // Tested ahead of the reach check, so the "no cell" value is accepted whatever its
        // coordinates are. Without noneAllowed it gets no special treatment and must pass as an
        // ordinary cell.
        if (noneAllowed && c == CellCoord::None()) {
            out = c;
            return true;
        }
        // Both ends are included: on a 40 x 30 map x may run from -40 to 40 and y from -30 to 30,
        // while x = 41 is refused. The quick read applies the same test to its cells in
        // IsWithinMapReach, so the two must change together or they will disagree about which
        // files load.
        if (c.x < -_mapWidth || c.y < -_mapHeight || c.x > _mapWidth || c.y > _mapHeight || c.z != 0)
            return Fail(at, "lies outside the " + std::to_string(_mapWidth) + " x " + std::to_string(_mapHeight) +
                                " ship grid: (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " +
                                std::to_string(c.z) + ")");
        out = c;
        return true;
    }
    // True when the value is an object holding exactly x, y and z as whole numbers that fit.
    static bool ReadPlainCell(const JsonValue& v, CellCoord& out) {
        // The size test also bounds the loop below: with exactly three members, i cannot run past
        // the ends of xyz and kKeys.
        if (!v.is_object() || v.size() != 3) return false;
        int xyz[3];
        static constexpr std::string_view kKeys[3] = {"x", "y", "z"};
        int i = 0;
        for (const JsonValue m : v) {
            if (m.KeyOf() != kKeys[i] || !IsWholeInt(m, xyz[i])) return false;
            ++i;
        }
        // Written only after all three members have passed, so a failed attempt leaves the
        // caller's cell intact for the slower reads.
        out = {xyz[0], xyz[1], xyz[2]};
        return true;
    }
    // Takes the same numbers as ReadInt does over the full int range, but without a reason, since
    // its caller falls back to reads that supply one.
    static bool IsWholeInt(const JsonValue& v, int& out) {
        using Kind = JsonValue::Kind;
        if (v.GetKind() == Kind::Unsigned && v.AsUnsigned() <= static_cast<std::uint64_t>(INT_MAX)) {
            out = static_cast<int>(v.AsUnsigned());
            return true;
        }
        if (v.GetKind() == Kind::Integer && v.AsInteger() >= INT_MIN && v.AsInteger() <= INT_MAX) {
            out = static_cast<int>(v.AsInteger());
            return true;
        }
        return false;
    }

    // Any cell, as a pawn's cell may be (a load puts a pawn outside the grid on the first
    // free cell).
    bool AnyCell(const JsonValue& o, std::string_view key, const Place& place, CellCoord& out) {
        JsonValue v;
        if (!o.Find(key, v)) return true;
        const Place at = place.Member(key);
        if (!v.is_object()) return Fail(at, "must be an object with x, y and z");
        // Reads straight into `out` with no map check. If y is bad, x has already been replaced,
        // so the caller has to drop the record on false.
        return Int(v, "x", at, out.x) && Int(v, "y", at, out.y) && Int(v, "z", at, out.z);
    }

    // A list of records, each read by `element`, no longer than `max`.
    template <typename T, typename F>
    bool List(const JsonValue& o, std::string_view key, const Place& place, std::vector<T>& out, std::size_t max,
              F element) {
        JsonValue list;
        if (!o.Find(key, list)) return true;
        const Place at = place.Member(key);
        if (!list.is_array()) return Fail(at, "must be a list");
        // Checked before reserve, so an oversized list is refused before memory is set aside for
        // its records.
        if (list.size() > max)
            return Fail(at, "holds " + std::to_string(list.size()) + " entries; a ship of this size holds at most " +
                                std::to_string(max));
        // A list that is present replaces the default contents, even when it is empty; a missing
        // one leaves them alone.
        out.clear();
        out.reserve(list.size());
        std::size_t i = 0;
        for (const JsonValue e : list) {
            const Place entry = at.Element(i++);
            if (!e.is_object()) return Fail(entry, "must be an object");
            // A fresh record for each entry, so a key missing from one entry takes the type's
            // default and not the value of the entry before it.
            T value{};
            // Unlike the `read` of Member, `element` must have called Fail itself; nothing is
            // added to the reason here.
            if (!element(e, entry, value)) return false;
            out.push_back(std::move(value));
        }
        return true;
    }

    // Has to run after the configuration is read and before any GridCell or MapCells call. Until
    // then both sides are 0, which would leave (0, 0, 0) as the only cell in reach and cap the
    // map's lists at no entries.
    void SetMap(int width, int height) {
        _mapWidth = width;
        _mapHeight = height;
    }
    // Each side is widened before multiplying, so the product is not worked out in int. A map of
    // 512 x 512 allows 262144 entries.
    std::size_t MapCells() const { return static_cast<std::size_t>(_mapWidth) * static_cast<std::size_t>(_mapHeight); }
    const SaveLimits& Limits() const { return _limits; }

private:
    // The limits and the reason are held by reference and belong to the caller, so both must
    // outlive the reader.
    const SaveLimits& _limits;
    std::string& _reason;
    int _mapWidth = 0;
    int _mapHeight = 0;
};

bool ReadConfig(Reader& r, const JsonValue& root, GameStartConfig& c) {
    JsonValue o;
    if (!root.Find("config", o)) return true;
    const Place top;
    const Place at = top.Member("config");
    if (!o.is_object()) return r.Fail(at, "must be an object");
    // Any int is a valid seed, while the reroll index may not be negative. The && chain, here as
    // in the other record readers, stops at the first bad field, so a single reason is set.
    if (!r.Text(o, "seedString", at, c.seedString) || !r.Int(o, "seed", at, c.seed) ||
        !r.Enum(o, "difficulty", at, c.difficulty, kMaxDifficulty) ||
        !r.Int(o, "crewRerollIndex", at, c.crewRerollIndex, 0))
        return false;
    if (JsonValue size; o.Find("mapSize", size)) {
        const Place sizeAt = at.Member("mapSize");
        if (!size.is_object()) return r.Fail(sizeAt, "must be an object with x and y");
        const int side = r.Limits().maxGridSide;
        // At least 1 on each side, so the size_t casts in MapCells never see a negative side from
        // the file, and at most maxGridSide, which in turn limits the lists measured by the map.
        if (!r.Int(size, "x", sizeAt, c.mapSize.x, 1, side) || !r.Int(size, "y", sizeAt, c.mapSize.y, 1, side))
            return false;
    }
    return true;
}

// Each field of a cell record with the reader's checks; after the first refusal the rest are
// left alone, so the reason names the first bad field.
struct CellFieldReader {
    Reader& r;
    const JsonValue& o;
    const Place& at;
    // Each method tests this first and skips its read once it is false. VisitCellDataFields
    // returns nothing to this reader, so the flag is how a refusal reaches ReadCellData.
    bool ok = true;

    // These method names and parameters are what VisitCellDataFields calls. The quick reader's
    // Fields offers the same set, so a new kind of field needs a method in both, with the same
    // checks.
    template <typename E>
    void Enum(std::string_view key, E& value, int last) { ok = ok && r.Enum(o, key, at, value, last); }
    void Int(std::string_view key, int& value, int min, int max) { ok = ok && r.Int(o, key, at, value, min, max); }
    void Bool(std::string_view key, bool& value) { ok = ok && r.Bool(o, key, at, value); }
    void Float(std::string_view key, float& value) { ok = ok && r.Float(o, key, at, value); }
    void ItemId(std::string_view key, std::string& value) { ok = ok && r.ItemId(o, key, at, value); }
    void Text(std::string_view key, std::string& value) { ok = ok && r.Text(o, key, at, value); }
};

// Fields are looked up by key, so their order in the file does not matter here, whereas the quick
// reader insists on the visiting order. A missing field keeps the default of CellData.
bool ReadCellData(Reader& r, const JsonValue& o, const Place& at, Grid::CellData& d) {
    CellFieldReader fields{r, o, at};
    Grid::VisitCellDataFields(d, fields);
    return fields.ok;
}

bool ReadUtilityCell(Reader& r, const JsonValue& o, const Place& at, Grid::UtilityCell& u) {
    return r.Enum(o, "type", at, u.type, kMaxUtilityType) && r.Bool(o, "hasSupplyPipe", at, u.hasSupplyPipe) &&
           r.Bool(o, "hasWastePipe", at, u.hasWastePipe) && r.Bool(o, "hasWire", at, u.hasWire) &&
           r.ItemId(o, "supplyPipeItemId", at, u.supplyPipeItemId) &&
           r.ItemId(o, "wastePipeItemId", at, u.wastePipeItemId) && r.ItemId(o, "wireItemId", at, u.wireItemId) &&
           r.Bool(o, "hasDevice", at, u.hasDevice) && r.ItemId(o, "deviceItemId", at, u.deviceItemId) &&
           r.Int(o, "rotation", at, u.rotation);
}

// A nested record under `key` read by `read`; a missing one keeps its defaults.
template <typename T, typename F>
bool Nested(Reader& r, const JsonValue& o, std::string_view key, const Place& place, T& out, F read) {
    JsonValue v;
    if (!o.Find(key, v)) return true;
    // A local link rather than a temporary, because `read` builds further links that point back to
    // it.
    const Place at = place.Member(key);
    if (!v.is_object()) return r.Fail(at, "must be an object");
    return read(r, v, at, out);
}

bool ReadCrewMember(Reader& r, const JsonValue& o, const Place& at, Agents::SavedCrewMember& m) {
    // The top of the scale shared by the five skills: construction, engineering, agriculture,
    // medical and social each take 0 to 10. The two XP counts have the much wider kMaxSavedCount
    // instead.
    const int skill = 10;
    // Needs, morale and suit oxygen are fractions from 0 to 1, so a hunger of 1.5 in the fourth
    // record is refused at "crew[3].hunger". The bed cell may be "none" but must otherwise lie
    // within the map's reach, while the pawn's cell may be anywhere.
    return r.Text(o, "id", at, m.id) && r.Text(o, "name", at, m.name) && r.Int(o, "age", at, m.age, 0, 1000) &&
           r.Text(o, "backgroundId", at, m.backgroundId) && r.Text(o, "positiveTraitId", at, m.positiveTraitId) &&
           r.Text(o, "negativeTraitId", at, m.negativeTraitId) && r.Int(o, "moodBias", at, m.moodBias, -100, 100) &&
           r.Text(o, "visualVariantId", at, m.visualVariantId) && r.Float(o, "hunger", at, m.hunger, 0.0f, 1.0f) &&
           r.Float(o, "breath", at, m.breath, 0.0f, 1.0f) && r.Float(o, "sleep", at, m.sleep, 0.0f, 1.0f) &&
           r.Float(o, "morale", at, m.morale, 0.0f, 1.0f) && r.Float(o, "breakUntil", at, m.breakUntil) &&
           r.Float(o, "breakCooldownUntil", at, m.breakCooldownUntil) && r.Bool(o, "hasSuit", at, m.hasSuit) &&
           r.Float(o, "suitOxygen", at, m.suitOxygen, 0.0f, 1.0f) &&
           r.Int(o, "construction", at, m.construction, 0, skill) && r.Int(o, "constructionXP", at, m.constructionXP, 0, kMaxSavedCount) &&
           r.Int(o, "engineering", at, m.engineering, 0, skill) && r.Int(o, "agriculture", at, m.agriculture, 0, skill) &&
           r.Int(o, "agricultureXP", at, m.agricultureXP, 0, kMaxSavedCount) && r.Int(o, "medical", at, m.medical, 0, skill) &&
           r.Int(o, "social", at, m.social, 0, skill) && r.Bool(o, "isAlive", at, m.isAlive) &&
           r.Bool(o, "isOnMission", at, m.isOnMission) &&
           r.Int(o, "injuryDaysRemaining", at, m.injuryDaysRemaining, 0, kMaxSavedCount) &&
           r.Float(o, "workSpeedMultiplier", at, m.workSpeedMultiplier, 0.0f, 100.0f) &&
           r.GridCell(o, "assignedBedCell", at, m.assignedBedCell, true) && r.AnyCell(o, "pawnCell", at, m.pawnCell);
}

bool ReadCrew(Reader& r, const JsonValue& root, std::vector<Agents::SavedCrewMember>& crew) {
    const Place top;
    if (!r.List(root, "crew", top, crew, r.Limits().maxCrew,
                [&](const JsonValue& o, const Place& at, auto& m) { return ReadCrewMember(r, o, at, m); }))
        return false;
    // Missions and beds name crew members; two records under one id cannot both be meant.
    std::set<std::string> ids;
    // Done after the list is complete, because it compares records with each other. Empty ids are
    // passed over and may repeat. If records 0 and 4 share an id, inserting the second one fails
    // and the refusal names "crew[4].id", the later of the two.
    for (std::size_t i = 0; i < crew.size(); ++i)
        if (!crew[i].id.empty() && !ids.insert(crew[i].id).second)
            return r.Fail(top.Member("crew").Element(i).Member("id"),
                          "repeats the id \"" + crew[i].id + "\" of an earlier member");
    return true;
}

// `min` is there for values that cannot be negative: the battery charge passes 0, and the other
// lists use the full saved range.
bool ReadScalarCells(Reader& r, const JsonValue& root, std::string_view key,
                     std::vector<Sim::Utilities::SavedScalarCell>& out, float min = kMinSavedFloat) {
    const Place top;
    // One entry for each map cell is the ceiling, so SetMap must have been called first; the same
    // holds for the lists of booleans and zones.
    return r.List(root, key, top, out, r.MapCells(), [&](const JsonValue& o, const Place& at, auto& e) {
        return r.GridCell(o, "cell", at, e.cell) && r.Float(o, "value", at, e.value, min);
    });
}

bool ReadBoolCells(Reader& r, const JsonValue& root, std::string_view key, std::vector<Sim::Utilities::SavedBoolCell>& out) {
    const Place top;
    return r.List(root, key, top, out, r.MapCells(), [&](const JsonValue& o, const Place& at, auto& e) {
        return r.GridCell(o, "cell", at, e.cell) && r.Bool(o, "value", at, e.value);
    });
}

bool ReadZones(Reader& r, const JsonValue& root, std::vector<Zones::SavedZoneCell>& zones) {
    const Place top;
    return r.List(root, "zones", top, zones, r.MapCells(), [&](const JsonValue& o, const Place& at, Zones::SavedZoneCell& z) {
        if (!r.GridCell(o, "cell", at, z.cell) || !r.Int(o, "mask", at, z.mask, 0, kMaxZoneMask)) return false;
        JsonValue ids;
        if (!o.Find("restrictedAllowedCrewIds", ids)) return true;
        const Place idsAt = at.Member("restrictedAllowedCrewIds");
        if (!ids.is_array()) return r.Fail(idsAt, "must be a list of whole numbers");
        // The crew limit bounds this inner list, which List does not do, as it measures only the
        // outer list of zones.
        if (ids.size() > r.Limits().maxCrew) return r.Fail(idsAt, "names more crew than a ship holds");
        std::size_t i = 0;
        for (const JsonValue e : ids) {
            int id = 0;
            std::string why;
            // The free ReadInt is used because an element of a plain list has no key for
            // Reader::Int to look up. The index is counted by hand so the refusal can say which id
            // was bad.
            if (!ReadInt(e, id, why)) return r.Fail(idsAt.Element(i), why);
            z.restrictedAllowedCrewIds.push_back(id);
            ++i;
        }
        return true;
    });
}

bool ReadTableKeys(Reader& r, const JsonValue& root, SaveGameData& d) {
    // Taken once from the map size, so it depends on SetMap having run.
    const std::size_t cells = r.MapCells();
    const Place top;
    const int lastDay = r.Limits().maxDay;
    // One long && chain: reading stops at the first refusal in the order written here, which need
    // not be the order of the keys in the file. `d` may then be half filled, and the caller
    // discards it.
    return r.Text(root, "savedAtUtc", top, d.savedAtUtc) && r.Int(root, "day", top, d.dayClock.day, 0, lastDay) &&
           r.Float(root, "collapse", top, d.dayClock.collapse, 0.0f, 1.0f) &&
           r.List(root, "cells", top, d.layout.cells, cells,
                  [&](const JsonValue& o, const Place& at, Construction::SavedCell& c) {
                      return r.GridCell(o, "cell", at, c.cell) && Nested(r, o, "data", at, c.data, ReadCellData);
                  }) &&
           r.List(root, "utilityCells", top, d.layout.utilityCells, cells,
                  [&](const JsonValue& o, const Place& at, Construction::SavedUtilityCell& c) {
                      return r.GridCell(o, "cell", at, c.cell) && Nested(r, o, "data", at, c.data, ReadUtilityCell);
                  }) &&
           r.List(root, "resources", top, d.resources.stacks, cells,
                  [&](const JsonValue& o, const Place& at, Core::Resources::SavedResourceStack& s) {
                      // The count less one is the last valid type, since Enum includes its upper
                      // bound.
                      return r.Enum(o, "type", at, s.type, Core::kResourceTypeCount - 1) &&
                             r.Int(o, "amount", at, s.amount, 0, Core::Resources::kMaxStackLimit) && r.GridCell(o, "cell", at, s.cell);
                  }) &&
           ReadCrew(r, root, d.crew.members) && ReadZones(r, root, d.zones.cells) &&
           r.Int(root, "totalDeaths", top, d.crew.totalDeaths, 0, kMaxSavedCount) &&
           r.Float(root, "missionCollapsePressure", top, d.missions.collapsePressure, 0.0f) &&
           r.Float(root, "missionCollapseEscalationModifier", top, d.missions.collapseEscalationModifier, 0.0f) &&
           r.Int(root, "missionCompleted", top, d.missions.completed, 0, kMaxSavedCount) &&
           r.Int(root, "missionFuelRaids", top, d.missions.fuelRaids, 0, kMaxSavedCount) &&
           r.Int(root, "missionPersonnelExtractions", top, d.missions.personnelExtractions, 0, kMaxSavedCount) &&
           r.Int(root, "missionCurrentDay", top, d.missions.currentDay, 0, lastDay) &&
           ReadScalarCells(r, root, "powerBatteryCharge", d.power.powerBatteryCharge, 0.0f) &&
           ReadScalarCells(r, root, "powerDeviceFuel", d.power.powerDeviceFuel) &&
           ReadScalarCells(r, root, "powerProducedPool", d.power.powerProducedPool) &&
           ReadScalarCells(r, root, "powerProducedInitial", d.power.powerProducedInitial) &&
           ReadScalarCells(r, root, "powerDischargeBudget", d.power.powerDischargeBudget) &&
           ReadScalarCells(r, root, "powerDischargeInitial", d.power.powerDischargeInitial) &&
           ReadScalarCells(r, root, "waterTank", d.water.waterTank) &&
           ReadScalarCells(r, root, "waterDeliveredBudget", d.water.waterDeliveredBudget) &&
           ReadScalarCells(r, root, "waterDeliveredSoFar", d.water.waterDeliveredSoFar) &&
           ReadBoolCells(r, root, "waterHasPump", d.water.waterHasPump) &&
           ReadScalarCells(r, root, "wasteTank", d.waste.wasteTank);
}

// The keys every saved run holds, the game's own files since the first; the keys added later
// (missions under way, the time into the day, the run's state, ...) may be missing.
constexpr std::string_view kLayoutKeys[] = {
    "version", "savedAtUtc", "config", "day", "collapse", "cells", "utilityCells", "resources", "crew", "zones",
    "totalDeaths", "missionCollapsePressure", "missionCollapseEscalationModifier", "missionCompleted",
    "missionFuelRaids", "missionPersonnelExtractions", "missionCurrentDay", "powerBatteryCharge", "powerDeviceFuel",
    "powerProducedPool", "powerProducedInitial", "powerDischargeBudget", "powerDischargeInitial", "waterTank",
    "waterDeliveredBudget", "waterDeliveredSoFar", "waterHasPump", "wasteTank"};

// Only presence is tested here; types and ranges come later. It is needed because the later reads
// treat a missing key as its default, so without it an object with no keys would pass as a run.
// The quick read leaves "cells" in place as an empty list, so the rest of its file gets through
// too.
bool CheckLayoutKeys(Reader& r, const JsonValue& root) {
    for (std::string_view key : kLayoutKeys)
        if (JsonValue v; !root.Find(key, v))
            return r.Fail(std::string(key), "is missing: the file does not hold a whole saved run");
    return true;
}

// The layout's version: a later one may hold what this game cannot read.
bool ReadVersion(Reader& r, const JsonValue& root, int& version) {
    const Place top;
    if (!r.Int(root, "version", top, version, 1)) return false;
    // Runs before the configuration and the tables are read, so a file of a later version is
    // reported as such and not as a bad field somewhere inside. Version 0 has already been refused
    // by the lower bound of 1.
    if (version > kSaveVersion)
        return r.Fail("the file", "was saved by a newer version of the game (save version " + std::to_string(version) +
                                      "; this one reads up to " + std::to_string(kSaveVersion) + ")");
    return true;
}

// A battery's charge fits the battery. A charge left on a cell whose device was taken down is
// kept as the game wrote it (the day's settlement drops it).
bool CheckBatteryCharges(Reader& r, const SaveGameData& d) {
    if (!r.Limits().chargeCapacityOf) return true;
    // Holds pointers to the ids inside d.layout.utilityCells, so that list must not change while
    // the map is in use. If two records name the same cell, the later one's device counts.
    std::unordered_map<CellCoord, const std::string*> devices;
    for (const Construction::SavedUtilityCell& u : d.layout.utilityCells)
        if (u.data.hasDevice && !u.data.deviceItemId.empty()) devices[u.cell] = &u.data.deviceItemId;
    const Place top;
    const Place at = top.Member("powerBatteryCharge");
    for (std::size_t i = 0; i < d.power.powerBatteryCharge.size(); ++i) {
        const auto& entry = d.power.powerBatteryCharge[i];
        auto device = devices.find(entry.cell);
        if (device == devices.end()) continue;
        const float capacity = r.Limits().chargeCapacityOf(*device->second);
        // A negative capacity means the item stores no charge, and its entry is not checked.
        // Otherwise a full battery passes and anything above is refused: with a capacity of 100, a
        // charge of 100 is taken and 120 is not.
        if (capacity >= 0.0f && entry.value > capacity)
            return r.Fail(at.Element(i).Member("value"),
                          Engine::Format("holds {0:0.##}, more than the {1:0.##} its battery \"{2}\" holds",
                                         {entry.value, capacity, *device->second}));
    }
    return true;
}

bool ReadAddedKeys(Reader& r, const JsonValue& root, SaveGameData& d) {
    const Place top;
    if (JsonValue v; root.Find("missionsUnderWay", v)) {
        Sim::Missions::MissionSaveState missions;
        std::string why;
        // The mission code reads a JSON tree, so this one value is converted for it. The result
        // stays in a local until the counts have been checked as well.
        if (!Sim::Missions::MissionSaveStateFromJson(v.ToJson(), missions, why)) return r.Fail("missionsUnderWay:", why);
        // The crew limit is applied to the active and the pending missions separately, not to
        // their sum.
        if (missions.active.size() > r.Limits().maxCrew || missions.pending.size() > r.Limits().maxCrew)
            return r.Fail("missionsUnderWay", "lists more missions than a crew can fly");
        d.missions.underWay = std::move(missions);
    }
    // The key is looked for first so that the record is assigned only when the file has it;
    // otherwise the clock keeps its own default for the time.
    if (JsonValue v; root.Find("secondsIntoDay", v)) {
        float seconds = 0.0f;
        if (!r.Float(root, "secondsIntoDay", top, seconds, 0.0f)) return false;
        d.dayClock.secondsIntoDay = seconds;
    }
    if (JsonValue v; root.Find("runState", v)) {
        if (!v.is_object()) return r.Fail("runState", "must be an object");
        Json state = v.ToJson();
        // Measures the text that dump() produces, not the bytes the value took up in the file. The
        // default limit is 8388608 bytes, and a state of exactly that size is still accepted.
        if (state.dump().size() > r.Limits().maxRunStateBytes) return r.Fail("runState", "is larger than a run's state can be");
        d.runState = std::move(state);
    }
    if (JsonValue v; root.Find("finished", v)) {
        std::string outcome;
        if (!r.Text(root, "finished", top, outcome)) return false;
        // The match is exact, including case, and an empty text is refused too. A run that has not
        // ended leaves the key out.
        if (outcome != "launched" && outcome != "crewLost")
            return r.Fail("finished", "must be \"launched\" or \"crewLost\", not \"" + outcome + "\"");
        d.finished = std::move(outcome);
    }
    return true;
}

}  // namespace

bool SaveGameFromJson(const JsonValue& json, const SaveLimits& limits, SaveGameData& out, std::string& reason) {
    if (!json.is_object()) {
        reason = "the file does not hold a saved run (its top level is not an object)";
        return false;
    }
    // Everything is read into a local record, so `out` keeps its old contents whenever this
    // returns false.
    SaveGameData d;
    Reader r(limits, reason);
    // The configuration must come before the tables, because its map size sets the reach of each
    // grid cell and the length of the lists.
    if (!CheckLayoutKeys(r, json) || !ReadVersion(r, json, d.version) || !ReadConfig(r, json, d.config)) return false;
    r.SetMap(d.config.mapSize.x, d.config.mapSize.y);
    // The charges are compared with the devices only once the tables are in, since one list is
    // checked against the other. The added keys come last, so a fault in the main tables is
    // reported ahead of one in them.
    if (!ReadTableKeys(r, json, d) || !CheckBatteryCharges(r, d) || !ReadAddedKeys(r, json, d)) return false;
    out = std::move(d);
    return true;
}

}  // namespace Tolvaran::Save
