#pragma once
#include <string>

#include "Engine/Desktop/PictureName.h"
#include "Engine/Desktop/PixelCanvas.h"

namespace Tolvaran::Engine {

// Procedural pixel art for the picture vocabulary of Engine/PictureNames.h. Every painter draws
// into a 32x32 canvas with north at the top. No SDL here, so the art can be checked headless.

inline constexpr int kArtSize = 32;

// The canvas size a picture is painted at: kArtSize square for tiles, sprites and icons;
// the mission map and site pictures are bigger.
void PictureCanvasSize(const PictureName& picture, int& width, int& height);
void PictureCanvasSize(const std::string& name, int& width, int& height);

// Paints the named picture. Names outside the vocabulary get the fallback mark and false.
bool PaintPicture(const std::string& name, PixelCanvas& out);
void PaintPicture(const PictureName& picture, PixelCanvas& out);

void PaintSolid(PixelCanvas& c);
void PaintFallback(PixelCanvas& c);
void PaintGhost(PixelCanvas& c);
// A blueprint of a picture: the picture see-through in its own colours inside a bright outline.
void PaintGhostOf(PixelCanvas& c, const std::string& picture);
void PaintFire(PixelCanvas& c, int frame = 0);

void PaintFloor(PixelCanvas& c);
void PaintScaffold(PixelCanvas& c);
void PaintWall(PixelCanvas& c, int mask, bool reinforced = false);
void PaintDoor(PixelCanvas& c, bool airTight, bool horizontal, bool open);
void PaintConduit(PixelCanvas& c, ConduitKind kind, int mask);

// Objects and build-dock icons, chosen by keywords in the item id ("bed", "battery", ...).
void PaintObject(PixelCanvas& c, const std::string& itemId);
void PaintIcon(PixelCanvas& c, const std::string& itemId);

void PaintResource(PixelCanvas& c, const std::string& typeName);
void PaintPawn(PixelCanvas& c, int variant, bool suit);
void PaintUiIcon(PixelCanvas& c, const std::string& name);
// The collapsing world seen from orbit, and the five kinds of mission site (by focus name).
void PaintMissionMap(PixelCanvas& c);
void PaintMissionSite(PixelCanvas& c, const std::string& focusName);
// The alert-row icons ("alert_fire", ...); false for other names.
bool PaintAlertIcon(PixelCanvas& c, const std::string& lowerName);

// True when the lower-cased text contains any of the words.
bool ContainsAny(const std::string& lowerText, std::initializer_list<const char*> words);
std::string ToLower(std::string text);

}  // namespace Tolvaran::Engine
