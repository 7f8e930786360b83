#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/JsonDocument.h"
#include "Save/SaveGameData.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Save {

// The save record as the file's JSON text: every key in its place, numbers, enumerations as
// their values, booleans, texts, lists and nested records. The root object has one key a line
// and each element of the long lists (cells, stacks, crew, ...) one line of its own, so the file
// stays easy to read and compare at a fraction of the size of indenting every field.
std::string SaveGameToText(const SaveGameData& data);

// What a save may hold at most, and which item ids are real. A file past these is damaged or
// hostile and is refused before anything is built from it.
struct SaveLimits {
    int maxGridSide = 512;          // config.mapSize and every coordinate's range
    int maxDay = Sim::kForcedLaunchDay;  // the run's last day
    std::size_t maxCrew = 1000;
    std::size_t maxRunStateBytes = 8u * 1024u * 1024u;
    // Whether a build item id names a catalogue item; empty: every id is taken.
    std::function<bool(const std::string&)> isKnownItem;
    // The charge a build item can hold when it stores charge, else a negative number; empty:
    // charges are checked only against the float range.
    std::function<float(const std::string&)> chargeCapacityOf;
};

// Reads the file's JSON (a parsed document) into a record, checking every value's type and range while reading.
// Missing keys keep the record's defaults. On the first problem returns false with a reason
// naming the place ("cells[12].data.Type must be a whole number from 0 to 3, not \"x\"").
bool SaveGameFromJson(const Engine::JsonValue& json, const SaveLimits& limits, SaveGameData& out, std::string& reason);

// The quick read of a file laid out as SaveGameToText writes it: the cells list, nearly the
// whole file, is read straight from the text, the rest as a document by SaveGameFromJson.
// True only when the file is one SaveGameFromJson would take, with the same record; false for
// any other text (another layout, a damaged or hostile file) without a reason: the general
// read then decides and words the refusal. `maxValues` counts as JsonDocument::Parse does.
bool SaveGameFromWrittenText(std::string_view text, const SaveLimits& limits, std::size_t maxValues, SaveGameData& out);

}  // namespace Tolvaran::Save
