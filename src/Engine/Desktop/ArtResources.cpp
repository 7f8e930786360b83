#include "Engine/Desktop/ArtObjects.h"
#include "Engine/Desktop/ArtPalette.h"
#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

using namespace Palette;

namespace {

// Stacked alloy ingots: trapezoid bars, three at the bottom and two on top.
void Ingots(PixelCanvas& c) {
    const Rgba metal{170, 184, 204};
    auto bar = [&](int x, int y) {
        c.FillRect(x - 1, y - 1, 12, 8, kOutline);
        c.FillRect(x, y, 10, 6, metal.Shade(-30));
        c.FillRect(x + 1, y, 8, 3, metal.Shade(25));
        c.FillRect(x + 2, y + 1, 3, 1, kWhite);
    };
    bar(2, 22); bar(11, 22); bar(20, 22);
    bar(6, 15); bar(16, 15);
    bar(11, 8);
}

// Circuit chips: green boards with gold pins and a black processor.
void Chips(PixelCanvas& c) {
    auto chip = [&](int x, int y) {
        c.FillRect(x - 1, y - 1, 16, 12, kOutline);
        c.Bevel(x, y, 14, 10, {40, 130, 70});
        for (int i = 1; i < 14; i += 3) {
            c.FillRect(x + i, y - 2, 1, 2, {230, 190, 70});
            c.FillRect(x + i, y + 10, 1, 2, {230, 190, 70});
        }
        c.FillRect(x + 4, y + 3, 6, 4, {26, 28, 34});
        c.FillRect(x + 2, y + 2, 1, 6, {120, 220, 140});
    };
    chip(2, 17);
    chip(15, 8);
}

// A soil bag: a brown sack tied at the top, with a leaf on its label.
void SoilBag(PixelCanvas& c) {
    const Rgba sack{150, 112, 70};
    c.FillEllipse(16, 20, 12, 10, kOutline);
    c.FillEllipse(16, 20, 11, 9, sack);
    c.FillEllipse(14, 18, 7, 5, sack.Shade(20));
    c.FillRect(13, 6, 6, 5, sack.Shade(-20));
    c.FillRect(12, 9, 8, 2, {90, 60, 36});
    c.FillEllipse(16, 21, 5, 4, {220, 210, 180});
    c.FillEllipse(16, 21, 2.5f, 1.5f, kPlant);
    c.Noise(5, 11, 22, 19, 6, 51);
}

// A fuel canister: a red jerry can with a spout and a yellow flame mark.
void FuelCanister(PixelCanvas& c) {
    const Rgba red{196, 44, 40};
    c.FillRect(5, 6, 22, 24, kOutline);
    c.Bevel(6, 7, 20, 22, red, 2);
    c.FillRect(20, 3, 5, 5, {70, 70, 76});
    c.FillRect(8, 3, 9, 3, kOutline);
    c.FillRect(9, 4, 7, 1, red.Shade(30));
    c.ThickLine(9, 10, 23, 26, 1.5f, red.Shade(-40));
    c.ThickLine(23, 10, 9, 26, 1.5f, red.Shade(-40));
    c.FillCircle(16, 18, 4.5f, kHazardYellow);
    c.FillCircle(16, 19.5f, 2.2f, {250, 130, 40});
}

// Raw food: a basket of vegetables and fruit.
void Produce(PixelCanvas& c) {
    c.FillRect(3, 14, 26, 16, kOutline);
    c.Bevel(4, 15, 24, 14, {170, 120, 60});
    for (int x = 6; x < 27; x += 4) c.FillRect(x, 16, 1, 12, {130, 90, 44});
    c.FillCircle(10, 13, 4.5f, kOutline); c.FillCircle(10, 13, 3.8f, {220, 60, 50});
    c.FillCircle(17, 11, 4.5f, kOutline); c.FillCircle(17, 11, 3.8f, {240, 150, 40});
    c.FillCircle(23, 13, 4, kOutline); c.FillCircle(23, 13, 3.3f, kPlant);
    c.FillRect(17, 5, 1, 3, kPlantDark);
    c.Blend(9, 11, {255, 200, 190}); c.Blend(16, 9, {255, 230, 170});
}

// A meal on a tray; nicer meals get more on the plate and a gold rim.
void Meal(PixelCanvas& c, int quality) {
    Rgba tray = quality == 0 ? Rgba{120, 130, 140} : Rgba{200, 204, 212};
    c.FillRect(2, 6, 28, 22, kOutline);
    c.Bevel(3, 7, 26, 20, tray);
    c.FillCircle(16, 17, 9, kOutline);
    c.FillCircle(16, 17, 8, quality == 2 ? Rgba{236, 200, 90} : kWhite);
    c.FillCircle(16, 17, 6.5f, kWhite);
    if (quality == 0) {
        c.FillCircle(16, 17, 4.5f, {190, 180, 140});
        c.FillCircle(15, 16, 1.5f, {220, 210, 170});
        return;
    }
    c.FillCircle(13, 16, 2.8f, {190, 110, 60});
    c.FillCircle(19, 15.5f, 2.3f, kPlant);
    c.FillCircle(17, 20, 2.3f, {230, 190, 80});
    if (quality == 2) {
        c.FillCircle(13, 20, 1.6f, {220, 50, 60});
        c.FillRect(5, 9, 2, 2, {250, 220, 120});
        c.FillRect(25, 23, 2, 2, {250, 220, 120});
    }
}

}  // namespace

void PaintResource(PixelCanvas& c, const std::string& typeName) {
    std::string t = ToLower(typeName);
    if (t == "alloys" || ContainsAny(t, {"alloy", "metal", "ingot"})) return Ingots(c);
    if (ContainsAny(t, {"electronic", "chip", "circuit"})) return Chips(c);
    if (ContainsAny(t, {"substrate", "soil"})) return SoilBag(c);
    if (ContainsAny(t, {"fuel"})) return FuelCanister(c);
    if (t == "rawfood" || ContainsAny(t, {"raw", "produce", "crop"})) return Produce(c);
    if (ContainsAny(t, {"luxury"})) return Meal(c, 2);
    if (ContainsAny(t, {"nice"})) return Meal(c, 1);
    if (ContainsAny(t, {"meal", "food"})) return Meal(c, 0);
    ObjectArt::Crate(c);
}

}  // namespace Tolvaran::Engine
