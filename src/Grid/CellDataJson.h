#pragma once
#include "Engine/Json.h"
#include "Grid/CellData.h"

namespace Tolvaran::Grid {

// A cell record as JSON, keys in the record's field order. Kept apart from CellData.h, which
// nearly every file includes, so only the readers and writers of records pay for the JSON header.
void to_json(Engine::Json& j, const CellData& c);
// Missing keys read as the all-zero record's values.
void from_json(const Engine::Json& j, CellData& c);

}  // namespace Tolvaran::Grid
