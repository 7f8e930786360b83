#include <gtest/gtest.h>

#include <set>

#include "Engine/Desktop/PanelLayout.h"
#include "Engine/Desktop/PictureArt.h"
#include "Engine/PictureNames.h"

using namespace Tolvaran::Engine;

namespace {

PixelCanvas Paint(const std::string& name) {
    PixelCanvas c(kArtSize, kArtSize);
    PaintPicture(name, c);
    return c;
}

int OpaquePixels(const PixelCanvas& c) {
    int n = 0;
    for (const Rgba& p : c.Pixels()) n += p.a > 0;
    return n;
}

int DifferingPixels(const PixelCanvas& a, const PixelCanvas& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) n += !(a.Pixels()[i] == b.Pixels()[i]);
    return n;
}

}  // namespace

TEST(PictureName, ParsesTheVocabulary) {
    struct Case {
        std::string name;
        PictureKind kind;
        int mask;
        bool horizontal;
        bool open;
        std::string id;
    };
    const Case cases[] = {
        {"solid", PictureKind::Solid, 0, true, false, ""},
        {"wall/6", PictureKind::Wall, 6, true, false, ""},
        {Pictures::ReinforcedWall(9), PictureKind::Wall, 9, true, false, ""},
        {Pictures::Door(false, true), PictureKind::Door, 0, false, true, ""},
        {Pictures::Airlock(true, false), PictureKind::Airlock, 0, true, false, ""},
        {Pictures::Conduit("waste", 15), PictureKind::Conduit, 15, true, false, ""},
        {Pictures::Object("water_tank"), PictureKind::Object, 0, true, false, "water_tank"},
        {"object/pack/bed_deluxe", PictureKind::Object, 0, true, false, "pack/bed_deluxe"},
        {Pictures::Resource("RawFood"), PictureKind::Resource, 0, true, false, "RawFood"},
        {"ui/pause", PictureKind::Ui, 0, true, false, "pause"},
    };
    for (const auto& c : cases) {
        PictureName p;
        ASSERT_TRUE(ParsePictureName(c.name, p)) << c.name;
        EXPECT_EQ(p.kind, c.kind) << c.name;
        EXPECT_EQ(p.mask, c.mask) << c.name;
        EXPECT_EQ(p.horizontal, c.horizontal) << c.name;
        EXPECT_EQ(p.open, c.open) << c.name;
        EXPECT_EQ(p.id, c.id) << c.name;
    }
    PictureName pawn;
    ASSERT_TRUE(ParsePictureName(Pictures::Pawn(13, true), pawn));
    EXPECT_EQ(pawn.kind, PictureKind::PawnSuit);
    EXPECT_EQ(pawn.variant, 13);
}

TEST(PictureName, RefusesMalformedNames) {
    for (const char* bad : {"", "wall/16", "wall/-1", "wall/x", "wall_reinforced/16", "door/x/open", "door/h/ajar", "conduit/gas/3",
                            "conduit/power", "conduit/power/3/4", "pawn/16", "pawn/abc", "pawn", "object/", "floor/2",
                            "nonsense"}) {
        PictureName p;
        EXPECT_FALSE(ParsePictureName(bad, p)) << bad;
        EXPECT_EQ(p.kind, PictureKind::Unknown) << bad;
    }
}

TEST(PictureArt, UnknownNamesGetTheFallbackMark) {
    PixelCanvas unknown(kArtSize, kArtSize);
    EXPECT_FALSE(PaintPicture("no_such_picture", unknown));
    EXPECT_EQ(OpaquePixels(unknown), kArtSize * kArtSize);  // a full square the tint can colour
    PixelCanvas known(kArtSize, kArtSize);
    EXPECT_TRUE(PaintPicture("floor", known));
    EXPECT_GT(DifferingPixels(unknown, known), 500);
}

// Every wall mask and every conduit mask must look different, or wall runs and pipe networks
// would draw the wrong joins.
TEST(PictureArt, EveryMaskHasItsOwnPicture) {
    for (const std::string prefix : {"wall/", "wall_reinforced/", "conduit/power/", "conduit/supply/", "conduit/waste/"}) {
        std::set<std::vector<std::uint8_t>> seen;
        for (int m = 0; m < 16; ++m) {
            PixelCanvas c = Paint(prefix + std::to_string(m));
            std::vector<std::uint8_t> bytes;
            for (const Rgba& p : c.Pixels()) bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
            EXPECT_TRUE(seen.insert(bytes).second) << prefix << m << " repeats another mask";
        }
    }
}

// A reinforced wall must read apart from a plain one in every join.
TEST(PictureArt, ReinforcedWallsLookDifferentFromPlainWalls) {
    for (int m = 0; m < 16; ++m) {
        PictureName p;
        ASSERT_TRUE(ParsePictureName(Pictures::ReinforcedWall(m), p));
        EXPECT_TRUE(p.reinforced);
        EXPECT_GT(DifferingPixels(Paint(Pictures::Wall(m)), Paint(Pictures::ReinforcedWall(m))), 60) << "mask " << m;
    }
}

// Arms reach exactly the sides named by the mask, with north at the top of the picture.
TEST(PictureArt, ConduitArmsPointToTheirSides) {
    struct Side {
        int bit;
        int x, y;  // a pixel just inside that edge, on the centre line
    };
    const Side sides[] = {{1, 16, 1}, {2, 30, 16}, {4, 16, 30}, {8, 1, 16}};
    for (int mask = 0; mask < 16; ++mask) {
        PixelCanvas c = Paint(Pictures::Conduit("power", mask));
        for (const Side& s : sides)
            EXPECT_EQ(c.Get(s.x, s.y).a > 0, (mask & s.bit) != 0) << "mask " << mask << " side " << s.bit;
    }
}

// Conduit visual sets draw a few masks turned by quarter turns; a turned piece must cover the
// same pixels as the piece drawn for the turned mask, so runs meet at the cell edges.
TEST(PictureArt, TurnedConduitsCoverTheSamePixelsAsTheTurnedMask) {
    auto turnMask = [](int m) { return ((m << 3) & 8) | (m >> 1); };  // counter-clockwise: E->N, S->E, W->S, N->W
    for (const char* kind : {"power", "supply", "waste"})
        for (int mask = 0; mask < 16; ++mask) {
            PixelCanvas turned = Paint(Pictures::Conduit(kind, mask)).RotatedQuarterTurns(1);
            PixelCanvas direct = Paint(Pictures::Conduit(kind, turnMask(mask)));
            int different = 0;
            for (std::size_t i = 0; i < turned.Pixels().size(); ++i)
                different += (turned.Pixels()[i].a > 0) != (direct.Pixels()[i].a > 0);
            EXPECT_EQ(different, 0) << kind << " mask " << mask;
        }
}

TEST(PictureArt, DoorsShowOrientationAndState) {
    for (const char* kind : {"door", "airlock"}) {
        std::string k = kind;
        PixelCanvas closed = Paint(k + "/h/closed"), open = Paint(k + "/h/open");
        EXPECT_GT(DifferingPixels(closed, open), 60) << kind << ": open and closed look alike";
        // A closed door fills the middle of its passage, an open one leaves it see-through enough.
        EXPECT_EQ(closed.Get(14, 16).a, 255) << kind;
        EXPECT_LT(open.Get(14, 12).a, 255) << kind;
        // The vertical door is the horizontal one turned a quarter.
        PixelCanvas vertical = Paint(k + "/v/closed");
        EXPECT_EQ(DifferingPixels(vertical, closed.RotatedQuarterTurns(1)), 0) << kind;
        EXPECT_GT(DifferingPixels(vertical, closed), 100) << kind;
    }
    EXPECT_GT(DifferingPixels(Paint("door/h/closed"), Paint("airlock/h/closed")), 150);
}

TEST(PictureArt, ItemsAreDrawnByKeywordsInTheirIds) {
    // Ids with the same keyword share a picture; different kinds of machine do not.
    EXPECT_EQ(DifferingPixels(Paint("object/bed_basic"), Paint("object/Bunk_Bed")), 0);
    EXPECT_EQ(DifferingPixels(Paint("object/oxygen_generator"), Paint("object/o2_maker")), 0);
    const char* distinct[] = {"bed", "battery", "fuel_generator", "solar_panel", "water_tank", "water_pump",
                              "waste_tank", "waste_purifier", "oxygen_generator", "hydroponics_tray",
                              "storage_crate", "command_core", "engine", "mystery_box"};
    std::vector<PixelCanvas> pictures;
    for (const char* id : distinct) pictures.push_back(Paint(std::string("object/") + id));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(DifferingPixels(pictures[i], pictures[j]), 100) << distinct[i] << " vs " << distinct[j];
    // A build-dock icon of a structure item shows its tile.
    EXPECT_EQ(DifferingPixels(Paint("icon/floor_basic"), Paint("floor")), 0);
}

TEST(PictureArt, CrewVariantsAreDistinct) {
    for (const char* prefix : {"pawn/", "pawn_suit/"}) {
        std::vector<PixelCanvas> looks;
        for (int v = 0; v < 16; ++v) looks.push_back(Paint(prefix + std::to_string(v)));
        for (int i = 0; i < 16; ++i)
            for (int j = i + 1; j < 16; ++j) EXPECT_GT(DifferingPixels(looks[i], looks[j]), 10) << prefix << i << " vs " << j;
    }
    EXPECT_GT(DifferingPixels(Paint("pawn/3"), Paint("pawn_suit/3")), 150);
}

TEST(PixelCanvas, QuarterTurnsAreCounterClockwise) {
    PixelCanvas c(4, 4);
    c.Set(3, 1, {255, 0, 0});  // on the east edge
    PixelCanvas turned = c.RotatedQuarterTurns(1);
    EXPECT_EQ(turned.Get(1, 0), Rgba(255, 0, 0));  // now on the north edge
    EXPECT_EQ(c.RotatedQuarterTurns(4).Get(3, 1), Rgba(255, 0, 0));
    EXPECT_EQ(c.RotatedQuarterTurns(-1).Get(2, 3), Rgba(255, 0, 0));  // clockwise: the south edge
}

TEST(PanelLayout, AnchorsPlacePanelsAwayFromTheirCorner) {
    const Vec2 screen{1000, 600}, offset{20, 10};
    struct Case {
        Anchor anchor;
        Vec2 position, pivot;
    };
    const Case cases[] = {
        {Anchor::TopLeft, {20, 10}, {0, 0}},       {Anchor::Top, {520, 10}, {0.5f, 0}},
        {Anchor::TopRight, {980, 10}, {1, 0}},     {Anchor::Left, {20, 310}, {0, 0.5f}},
        {Anchor::Center, {520, 310}, {0.5f, 0.5f}}, {Anchor::Right, {980, 310}, {1, 0.5f}},
        {Anchor::BottomLeft, {20, 590}, {0, 1}},   {Anchor::Bottom, {520, 590}, {0.5f, 1}},
        {Anchor::BottomRight, {980, 590}, {1, 1}},
    };
    for (const auto& c : cases) {
        PanelPlacement p = PlacePanel(c.anchor, screen, offset);
        EXPECT_EQ(p.position, c.position) << static_cast<int>(c.anchor);
        EXPECT_EQ(p.pivot, c.pivot) << static_cast<int>(c.anchor);
    }
}

// A docked panel taller than the room left on its side is cut to that room (it scrolls) rather
// than left out for good; with less than the least room it waits. The next one stacks below it.
TEST(PanelLayout, ADockedPanelTallerThanItsRoomIsCutToItWhenEnoughIsLeft) {
    const Vec2 screen{1000, 600};
    const float margin = 10, gap = 5, minRoom = 60;
    // The bottom stack leaves the columns 600 - 10 - 200 - 5 = 385 pixels, ending at y 385.
    std::vector<DockedPanel> panels{{PanelDock::Bottom, 0, {900, 200}},
                                    {PanelDock::TopLeft, 0, {300, 100}},
                                    {PanelDock::TopLeft, 1, {300, 500}},
                                    {PanelDock::TopLeft, 2, {300, 50}}};
    std::vector<DockPlacement> placed = LayoutDockedPanels(panels, screen, margin, gap, 0.36f, minRoom);
    EXPECT_TRUE(placed[1].fits);
    ASSERT_TRUE(placed[2].fits) << "270 pixels are left: the tall panel takes them";
    EXPECT_FLOAT_EQ(placed[2].place.position.y, 115.0f);
    EXPECT_FLOAT_EQ(placed[2].maxSize.y, 270.0f);
    EXPECT_FALSE(placed[3].fits) << "nothing is left under the cut panel";

    panels[1].size.y = 300;  // now only 385 - 315 = 70, then 0 for the last
    placed = LayoutDockedPanels(panels, screen, margin, gap, 0.36f, minRoom);
    EXPECT_TRUE(placed[2].fits);
    EXPECT_FLOAT_EQ(placed[2].maxSize.y, 70.0f);
    panels[1].size.y = 340;  // 30 left: less than the least room
    placed = LayoutDockedPanels(panels, screen, margin, gap, 0.36f, minRoom);
    EXPECT_FALSE(placed[2].fits);
}

// A panel that keeps room in its column (the alerts under the inspector) gets it: the panels
// before it are cut shorter, never moved, and it keeps no more than its own height.
TEST(PanelLayout, APanelKeepsItsRoomAgainstTheTallPanelsBeforeIt) {
    const Vec2 screen{1000, 600};
    const float margin = 10, gap = 5, minRoom = 60;
    // The columns end at y 385; the first panel ends at 110, the tall one starts at 115.
    std::vector<DockedPanel> panels{{PanelDock::Bottom, 0, {900, 200}},
                                    {PanelDock::TopLeft, 0, {300, 100}},
                                    {PanelDock::TopLeft, 1, {300, 500}},
                                    {PanelDock::TopLeft, 2, {300, 50}, 80}};
    std::vector<DockPlacement> placed = LayoutDockedPanels(panels, screen, margin, gap, 0.36f, minRoom);
    ASSERT_TRUE(placed[2].fits && placed[3].fits);
    EXPECT_FLOAT_EQ(placed[2].place.position.y, 115.0f) << "the tall panel stays where it was";
    EXPECT_FLOAT_EQ(placed[2].maxSize.y, 215.0f) << "cut by the 50 the last panel is tall and the gap";
    EXPECT_FLOAT_EQ(placed[3].place.position.y, 335.0f);
    EXPECT_FLOAT_EQ(placed[3].maxSize.y, 50.0f);

    panels[2].size.y = 150;  // short enough for both: nothing is cut
    placed = LayoutDockedPanels(panels, screen, margin, gap, 0.36f, minRoom);
    EXPECT_FLOAT_EQ(placed[3].place.position.y, 270.0f);
    EXPECT_FLOAT_EQ(placed[3].maxSize.y, 115.0f);
}

// The fire flickers through its frames, so each frame must differ from the next; every frame
// keeps a bright core that still shows when the cell is drawn only a few pixels wide.
TEST(PictureArt, FireFramesFlickerAndKeepABrightCore) {
    PixelCanvas unknown(kArtSize, kArtSize);
    PaintPicture("no_such_picture", unknown);
    for (int f = 0; f < kFireFrames; ++f) {
        const std::string name = "fire/" + std::to_string(f);
        PixelCanvas frame(kArtSize, kArtSize);
        ASSERT_TRUE(PaintPicture(name, frame)) << name;
        EXPECT_GT(DifferingPixels(frame, Paint("fire/" + std::to_string((f + 1) % kFireFrames))), 40) << name;
        int bright = 0;
        for (int y = 12; y < 28; ++y)
            for (int x = 8; x < 24; ++x) bright += frame.Get(x, y).r > 200 && frame.Get(x, y).a > 200;
        EXPECT_GT(bright, 120) << name << ": the middle of the cell is alight";
    }
    EXPECT_EQ(DifferingPixels(Paint("fire"), Paint("fire/0")), 0);
    PixelCanvas badFrame(kArtSize, kArtSize);
    EXPECT_FALSE(PaintPicture("fire/4", badFrame));
}

TEST(PictureArt, EachAlertTypeHasItsOwnIcon) {
    const char* names[] = {"alert_fire",   "alert_breach",  "alert_collapse", "alert_food",
                           "alert_oxygen", "alert_mission", "alert_delayed",  "alert_crew"};
    const PixelCanvas info = Paint("ui/info");  // what an unknown interface name gets
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const PixelCanvas icon = Paint(std::string("ui/") + names[i]);
        EXPECT_GT(DifferingPixels(icon, info), 150) << names[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(DifferingPixels(icon, Paint(std::string("ui/") + names[j])), 80) << names[i] << " vs " << names[j];
    }
}
