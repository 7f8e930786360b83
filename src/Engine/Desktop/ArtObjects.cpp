#include "Engine/Desktop/ArtObjects.h"

#include "Engine/Desktop/ArtPalette.h"
#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

using namespace Palette;

namespace {

using Painter = void (*)(PixelCanvas&);

// Keywords are tried in order, so the more specific ones ("oxygen" before "generator",
// "pump" before "water", "purifier" before "waste") come first.
Painter ObjectPainterFor(const std::string& lowerId) {
    static const struct {
        std::initializer_list<const char*> words;
        Painter painter;
    } kRules[] = {
        {{"oxygen", "o2", "electroly"}, ObjectArt::OxygenGenerator},
        {{"purif", "recycl", "filter", "scrubber", "treat"}, ObjectArt::Purifier},
        {{"pump"}, ObjectArt::Pump},
        {{"waste", "sewage"}, ObjectArt::WasteTank},
        {{"water", "tank"}, ObjectArt::WaterTank},
        {{"solar"}, ObjectArt::SolarPanel},
        {{"battery", "accumul", "capacitor"}, ObjectArt::Battery},
        {{"generator", "reactor", "dynamo"}, ObjectArt::Generator},
        {{"hydro", "tray", "farm", "plant", "grow", "garden"}, ObjectArt::HydroponicsTray},
        {{"bed", "bunk", "cot"}, ObjectArt::Bed},
        {{"storage", "crate", "cargo", "shelf", "locker", "container"}, ObjectArt::Crate},
        {{"command", "core", "console", "bridge", "computer"}, ObjectArt::CommandCore},
        {{"engine", "thruster", "drive", "booster"}, ObjectArt::ShipEngine},
    };
    for (const auto& rule : kRules)
        if (ContainsAny(lowerId, rule.words)) return rule.painter;
    return ObjectArt::GenericMachine;
}

}  // namespace

void PaintObject(PixelCanvas& c, const std::string& itemId) { ObjectPainterFor(ToLower(itemId))(c); }

// Build-dock icons: structure items show their tile, everything else its object picture.
void PaintIcon(PixelCanvas& c, const std::string& itemId) {
    std::string id = ToLower(itemId);
    if (ContainsAny(id, {"airlock"})) return PaintDoor(c, true, true, false);
    if (ContainsAny(id, {"door", "hatch"})) return PaintDoor(c, false, true, false);
    if (ContainsAny(id, {"wall", "bulkhead", "hull"})) return PaintWall(c, 2 | 8, ContainsAny(id, {"reinforced"}));
    if (ContainsAny(id, {"scaffold", "girder"})) return PaintScaffold(c);
    if (ContainsAny(id, {"floor", "deck", "plating"})) return PaintFloor(c);
    if (ContainsAny(id, {"wire", "cable"})) return PaintConduit(c, ConduitKind::Power, 2 | 8);
    if (ContainsAny(id, {"pipe"}))
        return PaintConduit(c, ContainsAny(id, {"waste", "sewage"}) ? ConduitKind::Waste : ConduitKind::Supply, 2 | 8);
    PaintObject(c, itemId);
}

namespace ObjectArt {

void Housing(PixelCanvas& c, int x, int y, int w, int h, Rgba face) {
    c.FillRect(x + 1, y + 2, w, h, kShadow.WithAlpha(120));
    c.FillRect(x - 1, y - 1, w + 2, h + 2, kOutline);
    c.Bevel(x, y, w, h, face, 2);
}

// A bunk seen from above: a dark headboard at the north end, a pillow, and a blanket turned
// down at one corner.
void Bed(PixelCanvas& c) {
    const Rgba frame{84, 90, 104}, sheet{214, 218, 226}, blanket{56, 150, 132};
    Housing(c, 5, 2, 22, 28, frame);
    c.Bevel(5, 2, 22, 4, frame.Shade(-24));
    c.FillRect(7, 6, 18, 22, sheet);
    c.FillEllipse(16, 10, 7, 3, {246, 248, 252});
    c.FillRect(11, 10, 10, 1, {200, 204, 214});
    c.Bevel(7, 14, 18, 14, blanket);
    for (int y = 18; y < 27; y += 3) c.FillRect(8, y, 16, 1, blanket.Shade(-22));
    // The turned-down corner shows the sheet underneath.
    for (int i = 0; i < 5; ++i) c.FillRect(20 + i, 14, 5 - i, 1, sheet.Shade(-10));
    c.FillRect(7, 14, 18, 1, blanket.Shade(40));
}

// A storage crate with braces and a stencilled mark.
void Crate(PixelCanvas& c) {
    Housing(c, 3, 3, 26, 26, kCrate);
    c.StrokeRect(6, 6, 20, 20, kCrate.Shade(-40));
    c.ThickLine(7, 7, 24.5f, 24.5f, 2, kCrate.Shade(-28));
    c.ThickLine(24.5f, 7, 7, 24.5f, 2, kCrate.Shade(-28));
    for (int x : {4, 26})
        for (int y : {4, 26}) c.Rivet(x, y, kCrate.Shade(20));
    c.Noise(5, 5, 22, 22, 4, 31);
}

// A hydroponic tray: a metal trough of soil with rows of seedlings and a water line.
void HydroponicsTray(PixelCanvas& c) {
    Housing(c, 2, 3, 28, 26, {120, 128, 140});
    c.FillRect(5, 6, 22, 20, kSoil);
    c.Noise(5, 6, 22, 20, 8, 41);
    c.FillRect(4, 27, 24, 1, kWater);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float x = 9.0f + col * 7.0f, y = 10.0f + row * 6.5f;
            c.FillCircle(x, y, 2.8f, kPlantDark);
            c.FillCircle(x - 0.6f, y - 0.6f, 1.9f, kPlant);
            c.Blend(static_cast<int>(x) - 1, static_cast<int>(y) - 2, kPlant.Shade(60));
        }
}

// The command core: a console ring around a glowing holo screen.
void CommandCore(PixelCanvas& c) {
    Housing(c, 2, 2, 28, 28, kHullDark);
    c.FillCircle(16, 16, 12, kHull);
    c.FillCircle(16, 16, 9.5f, kOutline);
    c.FillCircle(16, 16, 8.5f, kScreenDark);
    c.FillCircle(16, 16, 5.5f, kScreen.WithAlpha(200));
    c.FillCircle(16, 16, 2.5f, kWhite);
    c.StrokeCircle(16, 16, 7.5f, 1, kScreen);
    for (int x : {4, 26})
        for (int y : {4, 26}) c.FillRect(x, y, 2, 2, kLightAmber);
}

}  // namespace ObjectArt

}  // namespace Tolvaran::Engine
