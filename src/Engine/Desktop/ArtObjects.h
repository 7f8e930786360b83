#pragma once
#include "Engine/Desktop/PixelCanvas.h"

// The individual object painters, shared by the object and icon dispatch.
namespace Tolvaran::Engine::ObjectArt {

void Housing(PixelCanvas& c, int x, int y, int w, int h, Rgba face);  // a machine body with a drop shadow

void Bed(PixelCanvas& c);
void Crate(PixelCanvas& c);
void HydroponicsTray(PixelCanvas& c);
void CommandCore(PixelCanvas& c);

void Battery(PixelCanvas& c);
void Generator(PixelCanvas& c);
void SolarPanel(PixelCanvas& c);
void WaterTank(PixelCanvas& c);
void WasteTank(PixelCanvas& c);
void Pump(PixelCanvas& c);
void Purifier(PixelCanvas& c);
void OxygenGenerator(PixelCanvas& c);
void ShipEngine(PixelCanvas& c);
void GenericMachine(PixelCanvas& c);

}  // namespace Tolvaran::Engine::ObjectArt
