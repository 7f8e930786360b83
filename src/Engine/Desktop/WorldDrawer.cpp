/*
 * Draws one frame of the world from back to front with SDL, then queues its text on an ImGui draw
 * list. PrepareCamera picks the camera and gives it the viewport size, so it comes before
 * DrawWorld and DrawLabels, which take its result and also accept null. DrawWorld paints the
 * backdrop and then the tile layers and sprites, merged into one sorted list. Textures come from
 * the shared picture cache and are tinted just before they are copied. Scene components are
 * collected afresh for each pass, so no pointers to them are kept between frames.
 */
#include "Engine/Desktop/WorldDrawer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Camera2D.h"
#include "Engine/Desktop/PictureFactory.h"
#include "Engine/Desktop/PictureName.h"
#include "Engine/Desktop/StarBackdrop.h"
#include "Engine/Desktop/UiTheme.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"

namespace Tolvaran::Engine {

namespace {

// Live components of a kind in the active scene and among the objects kept across loads.
template <typename T>
std::vector<T*> CollectLive(Host& host) {
    // Active-scene components come first, so on equal sorting order the persistent ones are drawn
    // later, on top. The pointers are borrowed and hold only while the scenes keep their
    // components.
    std::vector<T*> found;
    auto add = [&found](const Scene& scene) {
        for (T* c : scene.FindComponents<T>())
            if (c->IsActiveAndEnabled()) found.push_back(c);
    };
    if (Scene* active = host.scenes.ActiveScene()) add(*active);
    add(host.scenes.PersistentScene());
    return found;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Colour and alpha modulation stay set on the texture, and the cache hands the same texture to
// many tiles and sprites. Set both before every copy, or the previous user's tint shows through.
void ApplyTint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.a));
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Screen rectangle of a world rectangle (lower-left corner, size); edges are rounded on
// their own so that neighbouring cells meet without gaps or overlaps.
SDL_Rect ScreenRectOf(const Camera2D& camera, Vec2 lowerLeft, Vec2 size) {
    // World y grows upwards and screen y downwards, so the top-left corner is the lower-left one
    // plus the height. With cells 10.4 pixels wide, edges at 0, 10.4, 20.8 and 31.2 round to 0,
    // 10, 21 and 31, giving widths of 10, 11 and 10.
    Vec2 topLeft = camera.WorldToScreen({lowerLeft.x, lowerLeft.y + size.y});
    Vec2 bottomRight = camera.WorldToScreen({lowerLeft.x + size.x, lowerLeft.y});
    int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
    int x1 = static_cast<int>(std::lround(bottomRight.x)), y1 = static_cast<int>(std::lround(bottomRight.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The second modulo brings negative turns into 0..3: -90 degrees gives -1, then 3. Angles between
// quarter turns snap to the nearest one.
int QuarterTurns(int degrees) { return ((static_cast<int>(std::lround(degrees / 90.0)) % 4) + 4) % 4; }

constexpr double kFireFrameSeconds = 0.14;

// One thing to draw in sorting order: a whole tile layer or a sprite.
struct DrawItem {
    int order;
    int kind;  // tile layers before sprites of the same order
    int sequence;
    // Exactly one of the two pointers is set, and the draw loop tells the items apart by whether
    // this one is null.
    TileLayer* layer;
    SpriteRenderer* sprite;
};

// Draws tile layers for one camera and one flame frame. It holds references, so it must not
// outlive the camera or the picture cache; DrawTileLayers builds a new one per call.
class TileLayerPainter {
public:
    TileLayerPainter(SDL_Renderer* r, PictureFactory& p, const Camera2D& c, int fireFrame)
        : _renderer(r), _pictures(p), _camera(c), _fireFrame("fire/" + std::to_string(fireFrame)) {}

    int Draw(const TileLayer& layer) {
        float cellSize = layer.layout ? layer.layout->cellSize : 1.0f;
        Vec2 origin = layer.layout ? layer.layout->origin : Vec2{};
        // The cell range below divides by the cell size, so a zero or negative size draws nothing.
        if (cellSize <= 0.0f) return 0;
        Rect view = _camera.VisibleWorldRect();
        // Floor, not a plain cast, because a cast truncates towards zero: a view edge at cell -0.5
        // belongs to cell -1, not 0.
        int x0 = static_cast<int>(std::floor((view.x - origin.x) / cellSize));
        int y0 = static_cast<int>(std::floor((view.y - origin.y) / cellSize));
        int x1 = static_cast<int>(std::floor((view.x + view.w - origin.x) / cellSize));
        int y1 = static_cast<int>(std::floor((view.y + view.h - origin.y) / cellSize));
        const auto& tiles = layer.Tiles();
        // The product is computed in 64 bits, since a camera zoomed far out can cover more cells
        // than an int can count.
        long long visibleCells = static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1);
        int drawn = 0;
        auto draw = [&](CellCoord cell, const Tile& tile) {
            // Tile offsets are measured in cells: cell 3 with offset 1 and cell size 2 starts 8
            // units right of the origin. Spans below 1 count as one cell.
            Vec2 lowerLeft{origin.x + (cell.x + tile.offsetX) * cellSize, origin.y + (cell.y + tile.offsetY) * cellSize};
            Vec2 size{std::max(1, tile.spanX) * cellSize, std::max(1, tile.spanY) * cellSize};
            DrawTile(tile, layer.color, ScreenRectOf(_camera, lowerLeft, size));
            ++drawn;
        };
        // A big object's picture reaches into the view from a cell outside it.
        x0 -= kMaxTileReach;
        y0 -= kMaxTileReach;
        x1 += kMaxTileReach;
        y1 += kMaxTileReach;
        // Walk whichever is smaller: the visible cells or the layer's tiles.
        if (visibleCells <= static_cast<long long>(tiles.size())) {
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (const Tile* tile = layer.GetTile({x, y, 0})) draw({x, y, 0}, *tile);
        } else {
            // The bounds and the z = 0 test match the cell walk above, so both branches select the
            // same tiles.
            for (const auto& [cell, tile] : tiles)
                if (cell.z == 0 && cell.x >= x0 && cell.x <= x1 && cell.y >= y0 && cell.y <= y1) draw(cell, tile);
        }
        return drawn;
    }

private:
    void DrawTile(const Tile& tile, Color layerColor, const SDL_Rect& dst) {
        // When zoomed far out, a cell's two edges can round to the same pixel, leaving an empty
        // rectangle to skip.
        if (tile.picture.empty() || dst.w <= 0 || dst.h <= 0) return;
        // Burning cells flicker: every "fire" tile shows the current frame of the flames.
        const std::string& picture = tile.picture == "fire" ? _fireFrame : tile.picture;
        SDL_Texture* texture = _pictures.Get(picture, QuarterTurns(tile.rotationDegrees));
        if (!texture) return;
        ApplyTint(texture, Multiply(tile.color, layerColor));
        SDL_RenderCopy(_renderer, texture, nullptr, &dst);
    }

    SDL_Renderer* _renderer;
    PictureFactory& _pictures;
    const Camera2D& _camera;
    std::string _fireFrame;
};

ImU32 ToImColor(Color c) { return IM_COL32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }

// Text with a dark rim, readable over any tile.
void DrawOutlinedText(ImDrawList* list, ImFont* font, float size, ImVec2 pos, Color color, bool outline,
                      const std::string& text) {
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    if (outline) {
        // The rim is eight shifted copies drawn under the text, with a shift that grows with size:
        // 1 pixel at size 17, 3 at size 44. Its opacity follows the text's, so both fade together.
        float d = std::max(1.0f, std::round(size / 14.0f));
        ImU32 rim = IM_COL32(6, 8, 14, static_cast<int>(220 * std::clamp(color.a, 0.0f, 1.0f)));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) list->AddText(font, size, ImVec2(pos.x + dx * d, pos.y + dy * d), rim, begin, end);
    }
    list->AddText(font, size, pos, ToImColor(color), begin, end);
}

}  // namespace

Camera2D* WorldDrawer::PrepareCamera(Host& host, Vec2 pixelSize) {
    Camera2D* camera = nullptr;
    // A camera in the active scene wins over a persistent one. The result may be null and is not
    // owned by the caller.
    if (Scene* active = host.scenes.ActiveScene()) camera = active->FindComponent<Camera2D>();
    if (!camera) camera = host.scenes.PersistentScene().FindComponent<Camera2D>();
    if (camera) camera->viewportSize = pixelSize;
    return camera;
}

void WorldDrawer::DrawWorld(Host& host, Camera2D* camera, Vec2 pixelSize) {
    // Reset before the early return, so a frame without a camera reports no tiles.
    _lastTiles = 0;
    if (!camera) {
        _backdrop.Draw(_renderer, Camera2D{}.background, {}, pixelSize);
        return;
    }
    // The backdrop expects scroll in screen pixels, hence the scaling by zoom. It is opaque and
    // covers the previous frame, so it must be drawn before the tiles.
    Vec2 scroll = camera->Position() * camera->PixelsPerWorldUnit();
    _backdrop.Draw(_renderer, camera->background, scroll, pixelSize);
    DrawTileLayers(host, *camera);
}

void WorldDrawer::DrawTileLayers(Host& host, const Camera2D& camera) {
    std::vector<DrawItem> items;
    int sequence = 0;
    for (TileLayer* layer : CollectLive<TileLayer>(host))
        if (layer->visible) items.push_back({layer->sortingOrder, 0, sequence++, layer, nullptr});
    for (SpriteRenderer* sprite : CollectLive<SpriteRenderer>(host))
        if (sprite->visible && !sprite->picture.empty()) items.push_back({sprite->sortingOrder, 1, sequence++, nullptr, sprite});
    // The sequence number settles remaining ties. Without it std::sort, which is not stable, could
    // order equal items differently and make overlapping sprites flicker.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.sequence < b.sequence;
    });

    // Real time, so the flames keep moving while the game is paused.
    const int fireFrame = static_cast<int>(host.time.unscaledTime / kFireFrameSeconds) % kFireFrames;
    TileLayerPainter tiles(_renderer, _pictures, camera, fireFrame);
    Rect view = camera.VisibleWorldRect();
    for (const DrawItem& item : items) {
        if (item.layer) {
            _lastTiles += tiles.Draw(*item.layer);
            continue;
        }
        const SpriteRenderer& s = *item.sprite;
        Vec2 c = s.Object().position;
        Vec2 half = s.size * 0.5f;
        // Position is the sprite's centre, so a sprite of width 2 at x = 10 spans 9 to 11. Only
        // sprites wholly outside the view are skipped.
        if (c.x + half.x < view.x || c.x - half.x > view.x + view.w || c.y + half.y < view.y || c.y - half.y > view.y + view.h)
            continue;
        SDL_Texture* texture = _pictures.Get(s.picture);
        if (!texture) continue;
        ApplyTint(texture, s.tint);
        SDL_Rect dst = ScreenRectOf(camera, c - half, s.size);
        SDL_RenderCopy(_renderer, texture, nullptr, &dst);
    }
}

void WorldDrawer::DrawLabels(Host& host, const Camera2D* camera, const UiTheme& theme) {
    // This needs a started ImGui frame. The background list lies behind ImGui windows, so labels
    // do not cover the interface.
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    ImFont* font = theme.Regular();
    std::vector<TextLabel*> labels = CollectLive<TextLabel>(host);
    std::stable_sort(labels.begin(), labels.end(),
                     [](const TextLabel* a, const TextLabel* b) { return a->sortingOrder < b->sortingOrder; });
    for (TextLabel* label : labels) {
        if (!label->visible || label->text.empty()) continue;
        // Size follows the interface scale and not the camera zoom, so world labels keep their
        // pixel size while zooming. The minimum zoom below hides them once the world gets too
        // small; 0 sets no limit.
        float size = label->fontSize * theme.Scale();
        if (label->worldSpace) {
            if (!camera) continue;
            if (label->minPixelsPerUnit > 0.0f && camera->PixelsPerWorldUnit() < label->minPixelsPerUnit) continue;
            // World labels are centred on their object's position.
            Vec2 p = camera->WorldToScreen(label->Object().position);
            ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, label->text.c_str());
            const ImVec2 corner(std::round(p.x - extent.x * 0.5f), std::round(p.y - extent.y * 0.5f));
            if (label->backdrop.a > 0.0f) {
                // Padding scales with the text: at size 20 the plate reaches 6 pixels past the
                // sides and 3 past the top and bottom. It is added before the text so that it lies
                // beneath.
                const float pad = size * 0.3f;
                list->AddRectFilled(ImVec2(corner.x - pad, corner.y - pad * 0.5f),
                                    ImVec2(corner.x + extent.x + pad, corner.y + extent.y + pad * 0.5f),
                                    ToImColor(label->backdrop), pad);
            }
            DrawOutlinedText(list, font, size, corner, label->color, label->outline, label->text);
        } else {
            // Screen labels hang from their top-left corner.
            DrawOutlinedText(list, font, size, ImVec2(label->screenPosition.x, label->screenPosition.y), label->color,
                             label->outline, label->text);
        }
    }
}

}  // namespace Tolvaran::Engine
