#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/AssetStore.h"
#include "Engine/Files.h"
#include "Engine/GridLayout.h"
#include "Engine/Camera2D.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"

using namespace Tolvaran::Engine;
namespace fs = std::filesystem;

namespace {
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("skyvane_test_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(Files, WriteReadAndRefuseUnsafeNames) {
    fs::path dir = FreshDir("files") / "nested";
    Files files(dir.string());
    std::string reason, text;
    EXPECT_FALSE(files.Exists("savegame.json"));
    ASSERT_TRUE(files.WriteAll("savegame.json", "{\"a\":1}", reason)) << reason;
    EXPECT_TRUE(files.Exists("savegame.json"));
    EXPECT_FALSE(fs::exists(dir / "savegame.json.tmp"));
    ASSERT_TRUE(files.ReadAll("savegame.json", text, reason));
    EXPECT_EQ(text, "{\"a\":1}");
    for (const char* bad : {"../escape.json", "a/b.json", "..", ""}) {
        EXPECT_FALSE(files.WriteAll(bad, "x", reason)) << bad;
        EXPECT_FALSE(files.Exists(bad));
    }
    EXPECT_FALSE(files.ReadAll("missing.json", text, reason));
    EXPECT_FALSE(reason.empty());
}

TEST(AssetStore, LoadsSortedJsonAndReportsBrokenFiles) {
    fs::path root = FreshDir("assets");
    fs::create_directories(root / "Build");
    std::string reason;
    WriteTextFile((root / "Build" / "wall.json").string(), "{\"cost\": 2}", reason);
    WriteTextFile((root / "Build" / "bed.json").string(), "{\"cost\": 5}", reason);
    WriteTextFile((root / "Build" / "broken.json").string(), "{ nope", reason);
    WriteTextFile((root / "Build" / "notes.txt").string(), "ignored", reason);
    AssetStore store(root.string());
    std::vector<std::string> errors;
    auto files = store.LoadAll("Build", &errors);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].id, "bed");
    EXPECT_EQ(files[1].id, "wall");
    EXPECT_EQ(files[1].data["cost"], 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.json"), std::string::npos);
    errors.clear();
    EXPECT_TRUE(store.LoadAll("Missing", &errors).empty());
    EXPECT_EQ(errors.size(), 1u);
}

TEST(CameraAndLayout, ScreenWorldCellRoundTrip) {
    HostSettings s;
    s.consoleLog = false;
    Host host(s);
    Camera2D* cam = nullptr;
    GridLayout* layout = nullptr;
    host.scenes.Register("A", [&](Scene& scene) {
        auto& o = scene.CreateObject("cam");
        cam = &o.AddComponent<Camera2D>();
        layout = &scene.CreateObject("grid").AddComponent<GridLayout>();
    });
    host.scenes.LoadScene("A");
    cam->viewportSize = {800, 600};
    cam->orthographicSize = 10;  // 30 px per unit
    cam->SetPosition({5, 5});
    EXPECT_FLOAT_EQ(cam->PixelsPerWorldUnit(), 30.0f);
    Vec2 centre = cam->WorldToScreen({5, 5});
    EXPECT_FLOAT_EQ(centre.x, 400);
    EXPECT_FLOAT_EQ(centre.y, 300);
    Vec2 up = cam->WorldToScreen({5, 6});
    EXPECT_FLOAT_EQ(up.y, 270);  // world y grows up, screen y grows down
    Vec2 w = cam->ScreenToWorld({430, 330});
    EXPECT_FLOAT_EQ(w.x, 6);
    EXPECT_FLOAT_EQ(w.y, 4);
    EXPECT_EQ(layout->WorldToCell({6.5f, -0.5f}), CellCoord(6, -1, 0));
    EXPECT_EQ(layout->WorldToCell(layout->CellCenterWorld({3, 7})), CellCoord(3, 7, 0));
    cam->orthographicSize = 9.7f;
    cam->pixelsPerUnit = 32;
    EXPECT_FLOAT_EQ(cam->PixelsPerWorldUnit(), std::round(600.0f / 19.4f));
}
