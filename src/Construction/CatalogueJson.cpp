/*
 * Reads port masks through the checked integer read, swapping its failure reason for one that
 * lists the side bits.
 */
#include "Construction/CatalogueJson.h"

#include "Grid/DirMask4.h"

namespace Tolvaran::Construction {

bool ReadSideMask(const Engine::Json& value, int& out, std::string& reason) {
    if (!ReadInt(value, out, reason, 0, Grid::DirMask4::All)) {
        reason = "must be a side mask 0..15 (N 1, E 2, S 4, W 8)";
        return false;
    }
    return true;
}

}  // namespace Tolvaran::Construction
