#include <cmath>

#include "Engine/Desktop/ArtObjects.h"
#include "Engine/Desktop/ArtPalette.h"

namespace Tolvaran::Engine::ObjectArt {

using namespace Palette;

// A battery bank: a dark case, a terminal cap and green charge bars.
void Battery(PixelCanvas& c) {
    Housing(c, 5, 5, 22, 24, {64, 72, 86});
    c.Bevel(11, 2, 10, 4, {180, 186, 196});
    c.FillRect(8, 9, 16, 17, kOutline);
    for (int i = 0; i < 4; ++i) c.FillRect(10, 22 - i * 4, 12, 3, i < 3 ? kLightGreen : kLightGreen.Shade(-110));
    c.FillRect(14, 3, 4, 1, kLightAmber);
}

// A fuel generator: a turbine housing with fan blades and a hot exhaust.
void Generator(PixelCanvas& c) {
    Housing(c, 2, 4, 28, 24, {112, 96, 70});
    c.FillCircle(13, 16, 9.5f, kOutline);
    c.FillCircle(13, 16, 8.5f, {70, 74, 84});
    for (int k = 0; k < 4; ++k) {
        float dx = k % 2 ? 0.0f : 7.0f, dy = k % 2 ? 7.0f : 0.0f;
        if (k >= 2) {
            dx = -dx;
            dy = -dy;
        }
        c.ThickLine(13, 16, 13 + dx + dy * 0.4f, 16 + dy - dx * 0.4f, 2.4f, {170, 176, 188});
    }
    c.FillCircle(13, 16, 2.2f, kLightAmber);
    c.Bevel(24, 8, 4, 16, {80, 80, 88});
    for (int y = 10; y < 23; y += 3) c.FillRect(25, y, 2, 1, {250, 120, 40});
}

// A solar panel: a grid of blue cells on a silver frame.
void SolarPanel(PixelCanvas& c) {
    Housing(c, 1, 3, 30, 26, {176, 182, 192});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            int x = 3 + col * 7, y = 5 + row * 8;
            c.FillRect(x, y, 6, 7, {30, 60, 130});
            c.FillRect(x, y, 6, 1, {70, 120, 210});
            c.Blend(x + 1, y + 2, {140, 190, 255, 200});
        }
}

namespace {
// A round tank seen from above with a lid, a level gauge and a band in the fluid's colour.
void Tank(PixelCanvas& c, Rgba fluid, Rgba shell) {
    c.FillCircle(17, 18, 13.5f, kShadow.WithAlpha(120));
    c.FillCircle(16, 16, 14, kOutline);
    c.FillCircle(16, 16, 13, shell);
    c.FillCircle(14.5f, 14.5f, 10.5f, shell.Shade(22));
    c.StrokeCircle(16, 16, 11, 2, fluid);
    c.FillCircle(16, 16, 5, shell.Shade(-30));
    c.FillCircle(15.3f, 15.3f, 3.4f, shell.Shade(40));
    c.FillRect(24, 8, 3, 3, fluid.Shade(40));
}
}  // namespace

void WaterTank(PixelCanvas& c) { Tank(c, kWater, {150, 170, 190}); }
void WasteTank(PixelCanvas& c) { Tank(c, kWasteSludge, {130, 120, 90}); }

// A pump: a motor drum between two blue pipe flanges.
void Pump(PixelCanvas& c) {
    c.FillRect(0, 13, 32, 7, kOutline);
    c.FillRect(0, 14, 32, 5, kSupplyPipe);
    c.FillRect(0, 15, 32, 1, kSupplyPipe.Shade(60));
    Housing(c, 8, 6, 16, 20, {72, 92, 120});
    c.FillCircle(16, 16, 6, kOutline);
    c.FillCircle(16, 16, 5, {150, 160, 176});
    c.ThickLine(12.5f, 16, 19.5f, 16, 2, {70, 80, 96});
    c.ThickLine(16, 12.5f, 16, 19.5f, 2, {70, 80, 96});
    c.FillRect(10, 8, 2, 2, kLightGreen);
}

// A waste purifier: a filter drum with green sludge going in and clean blue water coming out.
void Purifier(PixelCanvas& c) {
    Housing(c, 3, 3, 26, 26, {88, 104, 92});
    c.FillCircle(12, 15, 7.5f, kOutline);
    c.FillCircle(12, 15, 6.5f, kWasteSludge);
    for (int i = 0; i < 3; ++i) c.FillRect(7, 11 + i * 3, 10, 1, kWasteSludge.Shade(-40));
    c.Bevel(21, 7, 5, 18, {140, 150, 160});
    c.FillRect(22, 9, 3, 14, kWater);
    c.FillRect(7, 24, 4, 2, kLightGreen);
}

// An oxygen generator: twin white gas cylinders with cyan bands and bubbles.
void OxygenGenerator(PixelCanvas& c) {
    Housing(c, 3, 3, 26, 26, {80, 96, 112});
    for (float x : {11.0f, 21.0f}) {
        c.FillCircle(x, 14, 6, kOutline);
        c.FillCircle(x, 14, 5, {226, 234, 240});
        c.StrokeCircle(x, 14, 3.5f, 1.2f, {60, 200, 230});
        c.FillCircle(x - 1.2f, 12.8f, 1.3f, kWhite);
    }
    for (int i = 0; i < 3; ++i) c.FillCircle(9.0f + i * 7.0f, 24, 1.5f, {120, 230, 255});
}

// A ship engine: a big nozzle with a glowing core and heat fins.
void ShipEngine(PixelCanvas& c) {
    Housing(c, 2, 2, 28, 28, {84, 88, 100});
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * 0.785398f;
        c.ThickLine(16, 16, 16 + 13 * std::cos(a), 16 + 13 * std::sin(a), 2, {60, 64, 74});
    }
    c.FillCircle(16, 16, 10.5f, kOutline);
    c.FillCircle(16, 16, 9.5f, {120, 124, 136});
    c.FillCircle(16, 16, 7, {230, 110, 40});
    c.FillCircle(16, 16, 4.5f, {255, 190, 80});
    c.FillCircle(16, 16, 2, {255, 250, 220});
}

// Any machine the art does not know: a grey cabinet with vents, a screen and a status light.
void GenericMachine(PixelCanvas& c) {
    Housing(c, 3, 3, 26, 26, kHull);
    c.FillRect(7, 7, 18, 7, kOutline);
    c.FillRect(8, 8, 16, 5, kScreenDark);
    c.FillRect(9, 9, 9, 1, kScreen);
    c.FillRect(9, 11, 6, 1, kScreen);
    for (int y = 17; y < 26; y += 2) c.FillRect(7, y, 12, 1, kHullDark);
    c.FillCircle(23, 21, 2.2f, kLightAmber);
}

}  // namespace Tolvaran::Engine::ObjectArt
