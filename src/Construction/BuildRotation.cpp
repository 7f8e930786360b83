/*
 * Converts between stored degrees, quarter-turn values and step counts, and turns port masks by
 * those steps. Degrees are first normalised, then reduced to a step from 0 to 3, and the mask
 * functions repeat a single-step turn that many times.
 */
#include "Construction/BuildRotation.h"

#include "Grid/DirMask4.h"

namespace Tolvaran::Construction {

using Grid::DirMask4;

int NormaliseDegrees(int degrees) {
    // The remainder takes the sign of the dividend in C++, so -90 stays -90 here and needs 360
    // added to become 270.
    int d = degrees % 360;
    return d < 0 ? d + 360 : d;
}

int RotationStepFromDegrees(int degrees) {
    switch (NormaliseDegrees(degrees)) {
        case 90: return 1;
        case 180: return 2;
        case 270: return 3;
        default: return 0;
    }
}

Rot4 Rot4FromDegrees(int degrees) { return static_cast<Rot4>(RotationStepFromDegrees(degrees)); }

int DegreesFromRot4(Rot4 rot) {
    int step = static_cast<int>(rot);
    return step >= 0 && step <= 3 ? step * 90 : 0;
}

Rot4 RotRight(Rot4 rot) {
    int step = static_cast<int>(rot);
    if (step < 0 || step > 3) return Rot4::R0;
    return static_cast<Rot4>((step + 1) % 4);
}

Rot4 RotLeft(Rot4 rot) {
    int step = static_cast<int>(rot);
    if (step < 0 || step > 3) return Rot4::R0;
    // Three steps forward equal one step back, and the sum never goes negative: R0 gives 3, which
    // is R270.
    return static_cast<Rot4>((step + 3) % 4);
}

int RotateMaskOneStep(int mask) {
    int m = mask & DirMask4::All;
    // W is the top bit and would be shifted out, so it is carried round to N. N and W together, 9,
    // become 2 from the shift plus 1 carried, giving 3, N and E.
    int wrapped = (m & DirMask4::W) ? DirMask4::N : 0;
    return ((m << 1) & DirMask4::All) | wrapped;
}

int RotateMaskSteps(int mask, int steps) {
    // Brings any count into 0..3, so -1 becomes three forward turns.
    int turns = ((steps % 4) + 4) % 4;
    int m = mask & DirMask4::All;
    for (int i = 0; i < turns; ++i) m = RotateMaskOneStep(m);
    return m;
}

int RotateMaskByDegrees(int mask, int degrees) { return RotateMaskSteps(mask, RotationStepFromDegrees(degrees)); }

int OppositeSide(int side) {
    switch (side) {
        case DirMask4::N: return DirMask4::S;
        case DirMask4::S: return DirMask4::N;
        case DirMask4::E: return DirMask4::W;
        case DirMask4::W: return DirMask4::E;
        default: return DirMask4::None;
    }
}

int SideFromStep(int dx, int dy) {
    if (dx == 0 && dy == 1) return DirMask4::N;
    if (dx == 1 && dy == 0) return DirMask4::E;
    if (dx == 0 && dy == -1) return DirMask4::S;
    if (dx == -1 && dy == 0) return DirMask4::W;
    return DirMask4::None;
}

}  // namespace Tolvaran::Construction
