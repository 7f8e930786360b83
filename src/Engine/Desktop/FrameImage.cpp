#include "Engine/Desktop/FrameImage.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "Engine/Files.h"

// The image writer's functions stay private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Tolvaran::Engine {

std::uint8_t FrameImage::Channel(int x, int y, int channel) const {
    if (x < 0 || y < 0 || x >= width || y >= height || channel < 0 || channel > 3) return 0;
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + channel];
}

std::uint32_t FrameImage::PixelAt(int x, int y) const {
    return (static_cast<std::uint32_t>(Channel(x, y, 0)) << 24) | (static_cast<std::uint32_t>(Channel(x, y, 1)) << 16) |
           (static_cast<std::uint32_t>(Channel(x, y, 2)) << 8) | Channel(x, y, 3);
}

namespace {

bool EndsWithBmp(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".bmp";
}

}  // namespace

bool WriteFrameImage(const FrameImage& image, const std::string& path, std::string& reason) {
    if (image.Empty()) {
        reason = "no frame has been drawn yet";
        return false;
    }
    // Screenshots are opaque: drop alpha so viewers do not show a see-through picture.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * image.height * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(image.width) * image.height; i < n; ++i)
        std::memcpy(&rgb[i * 3], &image.rgba[i * 4], 3);
    // Encoded in memory and written by the checked file writer: the image library's own file
    // output ignores write errors (a full disk would pass as a saved screenshot).
    std::string encoded;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    int ok = EndsWithBmp(path)
                 ? stbi_write_bmp_to_func(append, &encoded, image.width, image.height, 3, rgb.data())
                 : stbi_write_png_to_func(append, &encoded, image.width, image.height, 3, rgb.data(), image.width * 3);
    if (!ok) {
        reason = "cannot encode the image for " + path;
        return false;
    }
    return WriteTextFile(path, encoded, reason);
}

}  // namespace Tolvaran::Engine
