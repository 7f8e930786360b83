#pragma once
#include "Construction/BuildEnums.h"

namespace Tolvaran::Construction {

// Rotations are quarter turns; stored rotations are degrees. Port masks are Grid::DirMask4 bits.

// Degrees reduced to 0..359 (negative angles wrap around).
int NormaliseDegrees(int degrees);
// 90, 180 and 270 (after normalising) give R90, R180, R270; every other angle gives R0.
Rot4 Rot4FromDegrees(int degrees);
// The quarter-turn count 0..3 of an angle, by the same rule.
int RotationStepFromDegrees(int degrees);
// r * 90 for R0..R270; 0 for any other value.
int DegreesFromRot4(Rot4 rot);

// Next and previous quarter turn; a value outside R0..R270 gives R0.
Rot4 RotRight(Rot4 rot);
Rot4 RotLeft(Rot4 rot);

// A port mask turned one quarter turn: N -> E -> S -> W -> N (only the four side bits are kept).
int RotateMaskOneStep(int mask);
// A port mask turned by a number of quarter turns (negative counts turn the other way).
int RotateMaskSteps(int mask, int steps);
// A port mask turned by a stored rotation in degrees (only exact quarter turns rotate).
int RotateMaskByDegrees(int mask, int degrees);

// N <-> S, E <-> W; 0 for any other value, combined masks included.
int OppositeSide(int side);
// The side a unit step points to: (0, +1) N, (+1, 0) E, (0, -1) S, (-1, 0) W; 0 for any other step.
int SideFromStep(int dx, int dy);

}  // namespace Tolvaran::Construction
