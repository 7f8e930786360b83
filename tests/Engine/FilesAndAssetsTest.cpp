/*
 * Exercises file access, asset loading and the conversions between screen, world and grid cells.
 * The file tests work on the real file system, in folders made fresh under the system's temporary
 * directory, and check that a failure returns false with a reason that names the cause. The camera
 * test builds a small scene on a host with console logging off and needs neither a window nor a
 * frame loop.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
// The process id keeps test processes that run at the same time apart, and the name does so for
// tests within one process. Leftovers under the same path are removed first, so the folder starts
// empty.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("skyvane_test_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(Files, WriteReadAndRefuseUnsafeNames) {
    // Only the parent is created here, so the first write succeeds only if the missing nested
    // folder gets made along the way.
    fs::path dir = FreshDir("files") / "nested";
    Files files(dir.string());
    std::string reason, text;
    EXPECT_FALSE(files.Exists("savegame.json"));
    ASSERT_TRUE(files.WriteAll("savegame.json", "{\"a\":1}", reason)) << reason;
    EXPECT_TRUE(files.Exists("savegame.json"));
    // A successful write must not leave its temporary file behind.
    EXPECT_FALSE(fs::exists(dir / "savegame.json.tmp"));
    ASSERT_TRUE(files.ReadAll("savegame.json", text, reason));
    EXPECT_EQ(text, "{\"a\":1}");
    // Names are flat: a folder part, a parent step or an empty name is refused, even where the
    // path would stay below the folder.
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
    // The files were written wall first, so this order shows sorting by id, which is the file name
    // without its extension. The text file is skipped silently, while the broken one adds an error
    // without stopping the load.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].id, "bed");
    EXPECT_EQ(files[1].id, "wall");
    EXPECT_EQ(files[1].data["cost"], 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.json"), std::string::npos);
    // Emptied so that the count below belongs to the missing folder alone.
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
    // The builder fills cam and layout through its reference captures. They are used straight
    // after LoadScene, so the scene has to be built within that call.
    host.scenes.Register("A", [&](Scene& scene) {
        auto& o = scene.CreateObject("cam");
        cam = &o.AddComponent<Camera2D>();
        layout = &scene.CreateObject("grid").AddComponent<GridLayout>();
    });
    host.scenes.LoadScene("A");
    cam->viewportSize = {800, 600};
    // orthographicSize is half the visible height: 600 pixels / (2 * 10) units = 30.
    cam->orthographicSize = 10;  // 30 px per unit
    cam->SetPosition({5, 5});
    EXPECT_FLOAT_EQ(cam->PixelsPerWorldUnit(), 30.0f);
    Vec2 centre = cam->WorldToScreen({5, 5});
    EXPECT_FLOAT_EQ(centre.x, 400);
    EXPECT_FLOAT_EQ(centre.y, 300);
    Vec2 up = cam->WorldToScreen({5, 6});
    EXPECT_FLOAT_EQ(up.y, 270);  // world y grows up, screen y grows down
    // 30 pixels right of and below the centre is one unit each way: x = 5 + 1 and y = 5 - 1.
    Vec2 w = cam->ScreenToWorld({430, 330});
    EXPECT_FLOAT_EQ(w.x, 6);
    EXPECT_FLOAT_EQ(w.y, 4);
    // Cells round down, not towards zero, so y -0.5 belongs to cell -1.
    EXPECT_EQ(layout->WorldToCell({6.5f, -0.5f}), CellCoord(6, -1, 0));
    EXPECT_EQ(layout->WorldToCell(layout->CellCenterWorld({3, 7})), CellCoord(3, 7, 0));
    cam->orthographicSize = 9.7f;
    cam->pixelsPerUnit = 32;
    // The scale snaps to whole pixels here: 600 / 19.4 = 30.93 becomes 31.
    EXPECT_FLOAT_EQ(cam->PixelsPerWorldUnit(), std::round(600.0f / 19.4f));
}

TEST(Files, ReadsOnlyRegularFilesUnderTheCap) {
    fs::path dir = FreshDir("readcap");
    // The marker text shows that refused reads leave the caller's string alone; it is checked
    // after the loop.
    std::string reason, text = "unchanged";
    std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* expected;
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},  // would block forever on a plain open
        {dir.string(), "is a folder"},
        {(dir / "missing.json").string(), "No such file"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadTextFile(c.path, text, reason)) << c.path;
        EXPECT_NE(reason.find(c.expected), std::string::npos) << c.path << ": " << reason;
        EXPECT_NE(reason.find(c.path), std::string::npos) << reason;
    }
    EXPECT_EQ(text, "unchanged");

    std::string big = (dir / "big.json").string();
    ASSERT_TRUE(WriteTextFile(big, std::string(1001, ' '), reason)) << reason;
    // The cap is inclusive: 1001 bytes are refused at a cap of 1000 and accepted at 1001.
    EXPECT_FALSE(ReadTextFile(big, text, reason, 1000));
    EXPECT_NE(reason.find("larger than 1000 bytes"), std::string::npos) << reason;
    EXPECT_TRUE(ReadTextFile(big, text, reason, 1001)) << reason;
    EXPECT_EQ(text.size(), 1001u);
    fs::remove_all(dir);
}

TEST(Files, FailedWritesAndUnusableOutputPathsGiveTheReason) {
    fs::path dir = FreshDir("writes");
    std::string reason;
    // On Linux /dev/full opens normally and fails only when data is written, so the error must be
    // picked up from the write or flush, not from the open.
    EXPECT_FALSE(WriteTextFile("/dev/full", "report", reason));
    EXPECT_NE(reason.find("No space left"), std::string::npos) << reason;
    // Unlike Files::WriteAll above, WriteTextFile does not create missing parent folders.
    EXPECT_FALSE(WriteTextFile((dir / "no" / "such" / "r.json").string(), "x", reason));
    EXPECT_NE(reason.find("No such file"), std::string::npos) << reason;

    struct Case {
        std::string path;
        bool ok;
        const char* expected;
    };
    const Case paths[] = {
        {(dir / "report.json").string(), true, ""},
        {"", false, "no file name"},
        {dir.string(), false, "is a folder"},
        {(dir / "missing" / "r.json").string(), false, "does not exist"},
    };
    for (const auto& c : paths) {
        EXPECT_EQ(CheckWritablePath(c.path, reason), c.ok) << c.path;
        // The reason is compared only for refused paths; after a success it may still hold text
        // from an earlier call.
        if (!c.ok) {
            EXPECT_NE(reason.find(c.expected), std::string::npos) << c.path << ": " << reason;
        }
    }

    std::string file = (dir / "plain.txt").string();
    ASSERT_TRUE(WriteTextFile(file, "x", reason));
    // A folder may be missing by several levels and still pass, whereas CheckWritablePath wants
    // the parent to exist already.
    EXPECT_TRUE(CheckWritableFolder((dir / "new" / "deeper").string(), reason)) << reason;
    EXPECT_TRUE(CheckWritableFolder(dir.string(), reason)) << reason;
    EXPECT_FALSE(CheckWritableFolder(file, reason));
    EXPECT_NE(reason.find("is not a folder"), std::string::npos) << reason;
    // A plain file stands in the middle of this path, so no folder can be created beneath it.
    EXPECT_FALSE(CheckWritableFolder(file + "/sub", reason));
    EXPECT_FALSE(CheckWritableFolder("", reason));

    // The two spellings differ by a "." step, so comparing the strings would not be enough.
    EXPECT_TRUE(SameFile(file, (dir / "." / "plain.txt").string()));
    EXPECT_FALSE(SameFile(file, (dir / "other.txt").string()));
    fs::remove_all(dir);
}
