#pragma once
#include <string>
#include <utility>

#include "Construction/BuildItemSO.h"
#include "Engine/JsonRead.h"

namespace Tolvaran::Construction {

// Catalogue files use the engine's checked reads; these names keep the readers short.
using Engine::BoolField;
using Engine::DescribeRecordProblems;
using Engine::EnumField;
using Engine::EnumName;
using Engine::FieldReader;
using Engine::FloatField;
using Engine::IntField;
using Engine::ReadEnumName;
using Engine::ReadFloat;
using Engine::ReadInt;
using Engine::ReadRecord;
using Engine::ReadText;
using Engine::ReadTextList;
using Engine::RecordReadResult;
using Engine::Required;
using Engine::TextField;

// A Grid::DirMask4 set: an integer 0..15.
bool ReadSideMask(const Engine::Json& value, int& out, std::string& reason);

// A pair of whole numbers [x, y] in [min, max] (footprint sizes, pivots).
template <typename T>
FieldReader<T> PairField(std::string name, Vector2Int T::*member, int min, int max) {
    return {std::move(name), [member, min, max](const Engine::Json& v, T& o, std::string& r) {
                return Engine::ReadIntPair(v, min, max, (o.*member).x, (o.*member).y, r);
            }};
}
template <typename T>
FieldReader<T> MaskField(std::string name, int T::*member) {
    return {std::move(name),
            [member](const Engine::Json& v, T& o, std::string& r) { return ReadSideMask(v, o.*member, r); }};
}

}  // namespace Tolvaran::Construction
