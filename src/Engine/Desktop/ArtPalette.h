/*
 * Holds the base colours the painters draw with, as inline constants that every including source
 * file can share without a separate definition. Painters derive highlights, shadows and
 * see-through variants from them with Shade and WithAlpha, so changing one value also moves the
 * tones built on it.
 */
#pragma once
#include "Engine/Desktop/PixelCanvas.h"

// Colours shared by the procedural art, so walls, doors and machines read as one ship.
namespace Tolvaran::Engine::Palette {

inline constexpr Rgba kShadow{10, 12, 18, 255};
inline constexpr Rgba kOutline{16, 18, 26, 255};
inline constexpr Rgba kFloor{74, 82, 94};
inline constexpr Rgba kWallBody{50, 56, 68};
inline constexpr Rgba kWallCap{108, 118, 136};
inline constexpr Rgba kWallTrim{64, 150, 196};
inline constexpr Rgba kHull{92, 102, 118};
inline constexpr Rgba kHullDark{58, 64, 76};
inline constexpr Rgba kPanelLight{150, 160, 176};
inline constexpr Rgba kScreen{40, 190, 230};
inline constexpr Rgba kScreenDark{18, 60, 86};
inline constexpr Rgba kLightRed{235, 70, 60};
inline constexpr Rgba kLightGreen{80, 230, 110};
inline constexpr Rgba kLightAmber{250, 180, 50};
inline constexpr Rgba kHazardYellow{232, 190, 40};
inline constexpr Rgba kHazardBlack{34, 32, 30};
inline constexpr Rgba kWire{236, 200, 56};
inline constexpr Rgba kSupplyPipe{64, 140, 228};
// Also forms the settled band inside the waste icon's kWasteSludge drop, so the two colours must
// stay easy to tell apart.
inline constexpr Rgba kWastePipe{128, 118, 52};
inline constexpr Rgba kWasteSludge{104, 140, 58};
inline constexpr Rgba kWater{60, 150, 235};
inline constexpr Rgba kPlant{84, 190, 80};
inline constexpr Rgba kPlantDark{42, 120, 50};
inline constexpr Rgba kSoil{104, 72, 46};
inline constexpr Rgba kCrate{160, 118, 64};
inline constexpr Rgba kWhite{240, 242, 246};

}  // namespace Tolvaran::Engine::Palette
