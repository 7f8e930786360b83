// The quick read of a save file the game wrote. A big ship's file is some 14,000 cell records
// of 25 keys each; read as a general JSON document, every key is scanned, checked for repeats
// and stored before the reader looks it up again. Here the cells list is read once, straight
// from the text, expecting each record exactly as the writer lays it out; the small rest of
// the file goes the general way. Whatever does not match (another layout, a damaged or hostile
// file) is left to the general read, so every refusal keeps its one wording.
#include <climits>

#include "Engine/JsonCursor.h"
#include "Engine/JsonDocument.h"
#include "Grid/CellDataFields.h"
#include "Jobs/TaskType.h"
#include "Save/SaveGameJson.h"
#include "Save/SaveValueRanges.h"

namespace Tolvaran::Save {

namespace {

using Engine::CellCoord;

// Reads the cells list value by value with the checks the general reader makes of each value;
// false at the first thing it would not take.
class CellListReader {
public:
    CellListReader(std::string_view text, std::size_t at, const SaveLimits& limits) : _in(text, at), _limits(limits) {}

    bool ReadList(std::vector<Construction::SavedCell>& out) {
        // A written record takes over 400 bytes; room reserved but never used costs nothing.
        out.reserve((_in.Remaining() / 400) + 1);
        if (!_in.Char('[')) return false;
        if (_in.Char(']')) return true;
        do {
            Construction::SavedCell cell;
            if (!Cell(cell)) return false;
            out.push_back(std::move(cell));
        } while (_in.Char(','));
        return _in.Char(']');
    }

    std::size_t End() const { return _in.Position(); }
    std::size_t Values() const { return _in.Values(); }

private:
    bool Cell(Construction::SavedCell& c) {
        return _in.Char('{') && _in.Key("cell") && Coord(c.cell) && Then("data") && Data(c.data) && _in.Char('}');
    }

    bool Coord(CellCoord& c) {
        return _in.Char('{') && _in.Key("x") && Int(c.x) && Then("y") && Int(c.y) && Then("z") && Int(c.z) &&
               _in.Char('}');
    }

    // The fields in the order the writer lays them out, each with the general reader's checks.
    struct Fields {
        CellListReader& in;
        bool ok = true;
        bool first = true;

        bool Key(std::string_view key) {
            const bool found = first ? in._in.Key(key) : in.Then(key);
            first = false;
            return found;
        }
        template <typename E>
        void Enum(std::string_view key, E& value, int last) { ok = ok && Key(key) && in.Enum(value, last); }
        void Int(std::string_view key, int& value, int min, int max) { ok = ok && Key(key) && in.Int(value, min, max); }
        void Bool(std::string_view key, bool& value) { ok = ok && Key(key) && in._in.Bool(value); }
        void Float(std::string_view key, float& value) { ok = ok && Key(key) && in.Float(value); }
        void ItemId(std::string_view key, std::string& value) { ok = ok && Key(key) && in.ItemId(value); }
        void Text(std::string_view key, std::string& value) { ok = ok && Key(key) && in.Text(value); }
    };

    bool Data(Grid::CellData& d) {
        if (!_in.Char('{')) return false;
        Fields fields{*this};
        Grid::VisitCellDataFields(d, fields);
        return fields.ok && _in.Char('}');
    }

    // The comma and the next key.
    bool Then(std::string_view key) { return _in.Char(',') && _in.Key(key); }

    bool Int(int& out, int min = INT_MIN, int max = INT_MAX) {
        std::int64_t value = 0;
        if (!_in.Int(value) || value < min || value > max) return false;
        out = static_cast<int>(value);
        return true;
    }
    template <typename E>
    bool Enum(E& out, int max) {
        int value = 0;
        if (!Int(value, 0, max)) return false;
        out = static_cast<E>(value);
        return true;
    }
    bool Float(float& out) {
        double value = 0.0;
        if (!_in.Float(value) || !(value >= kMinSavedFloat && value <= kMaxSavedFloat)) return false;
        out = static_cast<float>(value);
        return true;
    }
    bool Text(std::string& out) {
        std::string_view text;
        if (!_in.PlainString(text) || text.size() > kMaxTextLength) return false;
        out.assign(text);
        return true;
    }
    // Empty, or an id the catalogue knows.
    bool ItemId(std::string& out) {
        return Text(out) && (out.empty() || !_limits.isKnownItem || _limits.isKnownItem(out));
    }

    Engine::JsonCursor _in;
    const SaveLimits& _limits;
};

// Where the value of the root object's member `key` starts (just after its colon): the text is
// walked up to it, strings skipped and nesting counted, so a key of that name inside another
// value or inside a string is never taken for it. npos when there is none.
std::size_t RootMemberValue(std::string_view text, std::string_view key) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const std::size_t start = i + 1;
            for (i = start; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            if (i >= text.size()) return std::string_view::npos;
            if (depth != 1 || text.substr(start, i - start) != key) continue;
            Engine::JsonCursor colon(text, i + 1);
            if (colon.Char(':')) return colon.Position();
        }
    }
    return std::string_view::npos;
}

// A cell of the saved map, as the general reader takes it: z 0, x and y no further from the
// start than the map is wide and high.
bool IsWithinMapReach(CellCoord c, int width, int height) {
    return c.x >= -width && c.y >= -height && c.x <= width && c.y <= height && c.z == 0;
}

}  // namespace

bool SaveGameFromWrittenText(std::string_view text, const SaveLimits& limits, std::size_t maxValues, SaveGameData& out) {
    const std::size_t listStart = RootMemberValue(text, "cells");
    if (listStart == std::string_view::npos) return false;
    CellListReader cellsReader(text, listStart, limits);
    std::vector<Construction::SavedCell> cells;
    if (!cellsReader.ReadList(cells) || cellsReader.Values() > maxValues) return false;

    // The rest of the file with an empty list in the cells' place. It holds the list's opening
    // once more, so the two together count the file's values exactly.
    const std::size_t listEnd = cellsReader.End();
    std::string rest;
    rest.reserve(text.size() - (listEnd - listStart) + 2);
    rest.append(text.substr(0, listStart)).append("[]").append(text.substr(listEnd));
    const std::size_t restValues = maxValues - cellsReader.Values() + 1;
    Engine::JsonDocument document;
    switch (document.Parse(std::move(rest), restValues)) {
        case Engine::JsonDocument::ParseResult::Read: break;
        case Engine::JsonDocument::ParseResult::TooManyValues: return false;
        case Engine::JsonDocument::ParseResult::NotPlain: {
            // Text other than plain ASCII (a seed typed with accents): the JSON library reads
            // the rest, which is small, instead of the whole file going the general way.
            const std::string unusual(document.Text());
            Engine::Json tree;
            std::string why;
            if (Engine::JsonDocument::HoldsMoreValuesThan(unusual, restValues) || !Engine::ParseJson(unusual, tree, why))
                return false;
            document = Engine::JsonDocument::FromTree(tree);
            break;
        }
    }
    SaveGameData data;
    std::string unused;  // a refusal is worded by the general read of the whole file
    if (!SaveGameFromJson(document.Root(), limits, data, unused)) return false;

    // What the general reader checks of the list against the map in the file's configuration.
    const int width = data.config.mapSize.x, height = data.config.mapSize.y;
    if (cells.size() > static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
    for (const Construction::SavedCell& cell : cells)
        if (!IsWithinMapReach(cell.cell, width, height)) return false;
    data.layout.cells = std::move(cells);
    out = std::move(data);
    return true;
}

}  // namespace Tolvaran::Save
