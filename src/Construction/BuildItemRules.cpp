/*
 * Answers two questions about a catalogue item, how long its work takes and whether it needs open
 * space beside it, from the item's fields alone.
 */
#include "Construction/BuildItemRules.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Tolvaran::Construction {

float WorkSecondsFor(const BuildItemSO* item, bool deconstruct) {
    if (!item) return 2.0f;
    return std::max(0.1f, deconstruct ? item->deconstructWorkSeconds : item->buildWorkSeconds);
}

bool RequiresExternalExposure(const BuildItemSO& item) {
    std::string tag = item.tag;
    // Works on a copy, so the item's tag keeps its case. The unsigned char parameter matters
    // because std::tolower is undefined for negative char values.
    std::transform(tag.begin(), tag.end(), tag.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* mark : {"external_only", "requires_external", "space_exposed"})
        if (tag.find(mark) != std::string::npos) return true;
    return false;
}

}  // namespace Tolvaran::Construction
