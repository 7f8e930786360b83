#pragma once
#include <string>

namespace Tolvaran::Construction {

// Pipe or wire pictures: four shapes, each empty or full, turned to fit the connected sides.
// At rotation step 0 the straight piece runs N-S, the corner joins E and S, and the tee opens
// away from S.
struct ConduitVisualSetSO {
    std::string id;
    std::string straightEmpty;
    std::string cornerEmpty;
    std::string teeEmpty;
    std::string crossEmpty;
    std::string straightFull;
    std::string cornerFull;
    std::string teeFull;
    std::string crossFull;

    // The shape for a Grid::DirMask4 mask of connected sides and the rotation step (0..3,
    // counter-clockwise quarter turns) to draw it at.
    void GetVisual(int mask, bool isFull, std::string& tile, int& rotationStep) const;
};

}  // namespace Tolvaran::Construction
