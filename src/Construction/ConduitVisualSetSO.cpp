/*
 * Chooses the picture and turn for a conduit from the sides it connects to. The mask is first
 * mapped to a shape and a rotation step, then the shape and the full flag select one of eight
 * picture names.
 */
#include "Construction/ConduitVisualSetSO.h"

#include "Grid/DirMask4.h"

namespace Tolvaran::Construction {

namespace {

enum class Shape { Straight, Corner, Tee, Cross };

struct ShapeAndStep {
    Shape shape;
    int step;
};

ShapeAndStep ShapeForMask(int mask) {
    using Grid::DirMask4;
    constexpr int N = DirMask4::N, E = DirMask4::E, S = DirMask4::S, W = DirMask4::W;
    // Bits beyond the four sides are dropped. A dead end is drawn as a straight piece along its
    // one side, so E alone looks the same as E and W.
    switch (mask & DirMask4::All) {
        case E:
        case W:
        case E | W: return {Shape::Straight, 1};
        // Each further step turns the piece counter-clockwise: E and S at step 0 become N and E at
        // step 1.
        case E | S: return {Shape::Corner, 0};
        case N | E: return {Shape::Corner, 1};
        case N | W: return {Shape::Corner, 2};
        case S | W: return {Shape::Corner, 3};
        case N | E | W: return {Shape::Tee, 0};
        case N | S | W: return {Shape::Tee, 1};
        case E | S | W: return {Shape::Tee, 2};
        case N | E | S: return {Shape::Tee, 3};
        case N | E | S | W: return {Shape::Cross, 0};
        default: return {Shape::Straight, 0};  // none, N only, S only, N and S
    }
}

}  // namespace

void ConduitVisualSetSO::GetVisual(int mask, bool isFull, std::string& tile, int& rotationStep) const {
    ShapeAndStep pick = ShapeForMask(mask);
    rotationStep = pick.step;
    switch (pick.shape) {
        case Shape::Straight: tile = isFull ? straightFull : straightEmpty; break;
        case Shape::Corner: tile = isFull ? cornerFull : cornerEmpty; break;
        case Shape::Tee: tile = isFull ? teeFull : teeEmpty; break;
        case Shape::Cross: tile = isFull ? crossFull : crossEmpty; break;
    }
}

}  // namespace Tolvaran::Construction
