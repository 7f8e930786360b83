/*
 * Lays out a picture sheet from lists of picture names and puts a hand-made ship room to its
 * right. GalleryRows makes the rows as data, and BuildArtGalleryScene turns each into a label and
 * a line of tiles, choosing the layer from the picture's name. BuildSampleRoom then draws into the
 * same four layers, which share one grid, while crew and loose items are separate sprites. The
 * camera is set last, from the number of rows.
 */
#include <string>
#include <vector>

#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/PictureNames.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"
#include "Scenes/Scenes.h"

namespace Tolvaran::Scenes {

using namespace Engine;

namespace {

// A debug scene that shows one of every picture the art code draws, row by row, and a small
// built room beside them, so art changes can be checked at a glance (--scene ArtGallery).
struct GalleryRow {
    std::string title;
    std::vector<std::string> pictures;
    // Puts a floor tile under each picture. The structure row turns it off, as its pictures go on
    // the floor layer themselves and would replace that tile.
    bool onFloor = true;
};

// Numbers start at 0, so a prefix of pawn/ and a count of 16 give pawn/0 to pawn/15.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

std::vector<GalleryRow> GalleryRows() {
    std::vector<GalleryRow> rows;
    std::vector<std::string> structure = {"floor", "scaffold"};
    // A wall picture is chosen by four neighbour bits, so 0 to 15 covers each combination.
    for (int m = 0; m < 16; ++m) structure.push_back(Pictures::Wall(m));
    rows.push_back({"structure", structure, false});
    rows.push_back({"doors", {Pictures::Door(true, false), Pictures::Door(true, true), Pictures::Door(false, false),
                              Pictures::Door(false, true), Pictures::Airlock(true, false), Pictures::Airlock(true, true),
                              Pictures::Airlock(false, false), Pictures::Airlock(false, true)}});
    for (const char* kind : {"power", "supply", "waste"}) {
        std::vector<std::string> conduits;
        for (int m = 0; m < 16; ++m) conduits.push_back(Pictures::Conduit(kind, m));
        rows.push_back({std::string("conduit ") + kind, conduits});
    }
    std::vector<std::string> items = {"bed_basic", "battery_small", "fuel_generator", "solar_panel", "water_tank",
                                      "water_pump", "waste_tank", "waste_purifier", "oxygen_generator",
                                      "hydroponics_tray", "storage_crate", "command_core", "engine_main", "mystery_box"};
    std::vector<std::string> objects, icons;
    for (const auto& id : items) objects.push_back(Pictures::Object(id));
    for (const char* id : {"floor_basic", "scaffold_basic", "wall_basic", "door_basic", "airlock_basic", "power_wire",
                           "water_pipe", "waste_pipe", "bed_basic", "solar_panel", "engine_main"})
        icons.push_back(Pictures::Icon(id));
    rows.push_back({"objects", objects});
    rows.push_back({"icons", icons, false});
    std::vector<std::string> resources;
    for (const char* type : {"Alloys", "Electronics", "Substrate", "Fuel", "RawFood", "MealSimple", "MealNice",
                             "MealLuxury", "Unknown"})
        resources.push_back(Pictures::Resource(type));
    rows.push_back({"resources", resources});
    rows.push_back({"crew", Numbered("pawn/", 16)});
    rows.push_back({"crew in suits", Numbered("pawn_suit/", 16)});
    // This row must stay second from the end: the scene builder finds it by that place to set the
    // tinted tiles beside it.
    rows.push_back({"markers", {"ghost", "fire", "solid", "no_such_picture"}});
    std::vector<std::string> ui;
    for (const char* name : {"pause", "play", "fast", "faster", "close", "menu", "check", "warning", "info", "power",
                             "water", "oxygen", "food", "crew", "build", "zone", "demolish", "mission", "save", "settings"})
        ui.push_back(std::string("ui/") + name);
    rows.push_back({"interface", ui, false});
    return rows;
}

void AddLabel(Scene& scene, Vec2 at, const std::string& text, Color color, float size) {
    auto& object = scene.CreateObject("Label " + text);
    object.position = at;
    auto& label = object.AddComponent<TextLabel>();
    label.text = text;
    label.color = color;
    label.fontSize = size;
}

// A walled room with a door, an airlock, wiring, pipes, furniture and crew, drawn the way the
// game draws a ship: walls pick their picture from their wall neighbours.
void BuildSampleRoom(TileLayer& floor, TileLayer& walls, TileLayer& objects, TileLayer& conduits, int x0, int y0) {
    const int w = 9, h = 7;
    // Takes coordinates inside the room and answers false beyond its edges, so a neighbour outside
    // never counts as a wall.
    auto isWall = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && (x == 0 || y == 0 || x == w - 1 || y == h - 1); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            CellCoord cell{x0 + x, y0 + y};
            floor.SetTile(cell, "floor");
            if (!isWall(x, y)) continue;
            // One bit for each neighbouring wall: y + 1 is 1, x + 1 is 2, y - 1 is 4, x - 1 is 8.
            // The corner (0, 0) gets 1 + 2 = 3, and (3, 0) on the bottom wall gets 2 + 8 = 10.
            int mask = (isWall(x, y + 1) ? 1 : 0) | (isWall(x + 1, y) ? 2 : 0) | (isWall(x, y - 1) ? 4 : 0) | (isWall(x - 1, y) ? 8 : 0);
            walls.SetTile(cell, Pictures::Wall(mask));
        }
    // The openings are cut after the masks are set, so the walls beside the door and the airlock
    // still join towards them: (3, 0) keeps 10.
    walls.ClearTile({x0 + 4, y0});
    objects.SetTile({x0 + 4, y0}, Pictures::Door(true, true));
    walls.ClearTile({x0 + w - 1, y0 + 3});
    objects.SetTile({x0 + w - 1, y0 + 3}, Pictures::Airlock(false, false));
    for (int y = -2; y < 0; ++y) floor.SetTile({x0 + 4, y0 + y}, "scaffold");
    objects.SetTile({x0 + 1, y0 + 5}, Pictures::Object("bed_basic"));
    objects.SetTile({x0 + 2, y0 + 5}, Pictures::Object("bed_basic"));
    objects.SetTile({x0 + 6, y0 + 5}, Pictures::Object("battery_small"));
    objects.SetTile({x0 + 7, y0 + 5}, Pictures::Object("solar_panel"));
    objects.SetTile({x0 + 1, y0 + 1}, Pictures::Object("hydroponics_tray"));
    objects.SetTile({x0 + 2, y0 + 1}, Pictures::Object("hydroponics_tray"));
    objects.SetTile({x0 + 7, y0 + 1}, Pictures::Object("water_tank"));
    objects.SetTile({x0 + 4, y0 + 3}, Pictures::Object("command_core"));
    for (int x = 1; x <= 7; ++x) {
        bool end = x == 1 || x == 7;
        // The bits follow the wall masks: 10 joins both sides, the left end has only 2 and the
        // right end only 8. The supply line's right end takes 8 | 4 = 12, turning down to the
        // water tank at (7, 1).
        conduits.SetTile({x0 + x, y0 + 4}, Pictures::Conduit("power", end ? (x == 1 ? 2 : 8) : 10));
        conduits.SetTile({x0 + x, y0 + 2}, Pictures::Conduit("supply", x == 7 ? 8 | 4 : (x == 1 ? 2 : 10)));
    }
}

void AddSprite(Scene& scene, Vec2 at, const std::string& picture, Vec2 size = {1.0f, 1.0f}) {
    auto& object = scene.CreateObject("Sprite " + picture);
    object.position = at;
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.picture = picture;
    sprite.size = size;
}

}  // namespace

void BuildArtGalleryScene(Scene& scene) {
    auto& camera = scene.CreateObject("Camera").AddComponent<Camera2D>();
    auto& grid = scene.CreateObject("Grid").AddComponent<GridLayout>();
    // Each layer keeps a pointer to the one grid, so the grid is made first and must live as long
    // as they do.
    auto makeLayer = [&](const char* name, int order) -> TileLayer& {
        auto& layer = scene.CreateObject(name).AddComponent<TileLayer>();
        layer.layout = &grid;
        layer.sortingOrder = order;
        return layer;
    };
    TileLayer& floor = makeLayer("Floor", 0);
    TileLayer& walls = makeLayer("Walls", 1);
    TileLayer& conduits = makeLayer("Conduits", 2);
    TileLayer& objects = makeLayer("Objects", 3);

    auto rows = GalleryRows();
    const int rowStep = 2;
    int top = static_cast<int>(rows.size()) * rowStep;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The first row is the highest: twelve rows give top 24, and they run from 24 down to 2
        // with an empty line between.
        int y = top - static_cast<int>(r) * rowStep;
        AddLabel(scene, {-3.2f, y + 0.5f}, rows[r].title, {0.6f, 0.85f, 1.0f, 1.0f}, 15.0f);
        for (std::size_t i = 0; i < rows[r].pictures.size(); ++i) {
            CellCoord cell{static_cast<int>(i), y};
            if (rows[r].onFloor) floor.SetTile(cell, "floor");
            const std::string& picture = rows[r].pictures[i];
            // rfind with position 0 tests only the start of the name. Wall pictures go on the
            // floor layer here, unlike in the sample room.
            bool structural = picture == "floor" || picture == "scaffold" || picture.rfind("wall/", 0) == 0;
            (structural ? floor : picture.rfind("conduit/", 0) == 0 ? conduits : objects).SetTile(cell, picture);
        }
    }
    // Tints as the game uses them: a build ghost and a deconstruct ghost.
    int markersY = top - static_cast<int>(rows.size() - 2) * rowStep;
    // Columns 5 to 7 lie past the row's own four pictures, which take columns 0 to 3.
    objects.SetTile({5, markersY}, Tile{"ghost", {0.3f, 0.8f, 1.0f, 0.5f}, 0});
    objects.SetTile({6, markersY}, Tile{"ghost", {1.0f, 0.5f, 0.1f, 0.55f}, 0});
    objects.SetTile({7, markersY}, Tile{"solid", {0.9f, 0.3f, 0.3f, 0.6f}, 0});

    // The longest row has 20 pictures, in columns 0 to 19, so column 20 is the first one free.
    // With top 24 the room covers rows 10 to 16 and its scaffold rows 8 and 9.
    const int roomX = 20, roomY = top - 14;
    BuildSampleRoom(floor, walls, objects, conduits, roomX, roomY);
    AddSprite(scene, {roomX + 3.5f, roomY + 3.5f}, Pictures::Pawn(3, false));
    AddSprite(scene, {roomX + 5.5f, roomY + 2.5f}, Pictures::Pawn(9, false));
    AddSprite(scene, {roomX + 4.5f, roomY - 1.5f}, Pictures::Pawn(6, true));
    AddSprite(scene, {roomX + 6.5f, roomY + 1.5f}, Pictures::Resource("Alloys"), {0.8f, 0.8f});
    AddSprite(scene, {roomX + 5.5f, roomY + 1.5f}, Pictures::Resource("RawFood"), {0.8f, 0.8f});
    AddSprite(scene, {roomX + 1.5f, roomY + 3.5f}, "fire");
    AddLabel(scene, {roomX + 3.5f, roomY + 4.1f}, "Mara Quill", {1.0f, 1.0f, 1.0f, 1.0f}, 13.0f);
    AddLabel(scene, {roomX + 4.5f, roomY + 7.8f}, "sample room", {0.6f, 0.85f, 1.0f, 1.0f}, 15.0f);

    // Twelve rows give a size of 26 * 0.5 + 0.5 = 13.5 and a centre height of 12.2, so the view
    // follows added rows. The horizontal centre is fixed and does not follow longer ones.
    camera.orthographicSize = (top + 2.0f) * 0.5f + 0.5f;
    camera.SetPosition({12.5f, top * 0.5f + 0.2f});
}

}  // namespace Tolvaran::Scenes
