#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Tolvaran::Engine {

// A drawn frame as 8-bit RGBA rows, top row first.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    // One pixel as {r, g, b, a}; zeros outside the image.
    std::uint32_t PixelAt(int x, int y) const;
    std::uint8_t Channel(int x, int y, int channel) const;
};

// Writes the image as PNG, or as BMP when the path ends in ".bmp". False with a reason.
bool WriteFrameImage(const FrameImage& image, const std::string& path, std::string& reason);

}  // namespace Tolvaran::Engine
