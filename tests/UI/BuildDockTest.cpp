/*
 * Drives the build dock, its tab bar and the placement tool inside a loaded scene and checks what
 * the player would see. Items pass from a given list or the shipped catalogue into a category, are
 * sorted and cut into pages, and appear as buttons; clicking one puts the item into the placement
 * tool. The tab bar shows or hides the dock's panel, and the palette follows it. Some effects show
 * at once, while others are checked only after Step has advanced the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UI/BuildDockUI.h"
#include "UI/DockTabsUI.h"
#include "UI/PlacementTool.h"
#include "UI/UiFixture.h"

using namespace Tolvaran;
using Construction::BuildCategory;
using Construction::BuildItemSO;
using UI::Testing::ScreenScene;

namespace {

// Every item gets the same cost of 2 alloys and 1 electronics, which the category test reads back
// from the two detail entries of a button.
std::shared_ptr<const BuildItemSO> Item(const std::string& id, const std::string& name, BuildCategory cat = BuildCategory::Power) {
    auto item = std::make_shared<BuildItemSO>();
    item->id = id;
    item->displayName = name;
    item->category = cat;
    item->costAlloys = 2;
    item->costElectronics = 1;
    return item;
}

// Builds a scene with a dock, a tab bar and a placement tool wired together. The pointers refer to
// components that belong to the scene, so they must not be used after it is gone.
struct DockScene : ScreenScene {
    UI::BuildDockUI* dock = nullptr;
    UI::DockTabsUI* tabs = nullptr;
    UI::PlacementTool* placement = nullptr;

    explicit DockScene(std::vector<std::shared_ptr<const BuildItemSO>> items) {
        Load({"...."}, [this, items](Engine::Scene& s, ScreenScene& screen) {
            dock = &s.CreateObject("BuildDock").AddComponent<UI::BuildDockUI>();
            // Turns off the shipped catalogue, so the palette holds just the items given by the
            // test and exact names and counts can be compared.
            dock->autoLoadBuildItems = false;
            dock->buildController = screen.build;
            placement = &s.CreateObject("Placement").AddComponent<UI::PlacementTool>();
            placement->build = screen.build;
            dock->placement = placement;
            dock->SetBuildItems(items);
            tabs = &s.CreateObject("Tabs").AddComponent<UI::DockTabsUI>();
            // The tab bar controls the dock's own panel, which is how opening tab 0 shows the
            // dock.
            tabs->panelBuild = &dock->panel;
        });
        Step();
    }

    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        // Takes the first line of the button text. Without a line break find returns npos, and
        // substr then yields the whole text.
        for (const auto* b : dock->Spawned()) names.push_back(b->text.substr(0, b->text.find('\n')));
        return names;
    }
};

}  // namespace

TEST(DockTabs, PressingTheOpenTabClosesItAndAnotherTabSwitches) {
    // Declared before the scene so that it is destroyed after it: the tab bar keeps a pointer to
    // this panel.
    Engine::Panel orders;
    DockScene scene({});
    scene.tabs->panelHistory = &orders;
    EXPECT_EQ(scene.tabs->Current(), -1);
    EXPECT_FALSE(scene.dock->panel.visible) << "every panel starts hidden";

    scene.tabs->tabButtons[0]->Click();
    EXPECT_EQ(scene.tabs->Current(), 0);
    EXPECT_TRUE(scene.dock->panel.visible);
    EXPECT_TRUE(scene.tabs->tabButtons[0]->selected);
    // Clicking the tab that is already open closes it, and -1 stands for no open tab.
    scene.tabs->tabButtons[0]->Click();
    EXPECT_EQ(scene.tabs->Current(), -1);
    EXPECT_FALSE(scene.dock->panel.visible);

    scene.tabs->SetTab(0);
    scene.tabs->SetTab(1);
    EXPECT_EQ(scene.tabs->Current(), 1);
    EXPECT_FALSE(scene.dock->panel.visible);
    EXPECT_TRUE(orders.visible);
    // A tab without a panel (missions here) only records the choice.
    scene.tabs->SetTab(3);
    EXPECT_EQ(scene.tabs->Current(), 3);
    EXPECT_FALSE(orders.visible);
    // An index that has no panel is stored as given, neither clamped nor refused.
    scene.tabs->SetTab(9);
    EXPECT_EQ(scene.tabs->Current(), 9);
}

TEST(BuildDock, ACategoryListsItsItemsByNameIgnoringCase) {
    // Of the six entries, the wall falls out by category and the null entry is skipped, leaving
    // four. The order given is deliberately not the sorted one, so the list cannot match without
    // sorting.
    DockScene scene({
        Item("zeta", "zeta"),
        Item("wall", "Wall", BuildCategory::Structure),
        Item("b_alpha", ""),  // no display name: sorts by its id
        Item("Beta", "Beta"),
        Item("alpha", "alpha"),
        nullptr,
    });
    scene.dock->OpenPower();
    EXPECT_EQ(scene.dock->paletteTitle->text, "Power");
    ASSERT_EQ(scene.dock->Filtered().size(), 4u);
    // Upper-cased, 'E' sorts before '_': "BETA" < "B_ALPHA".
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"alpha", "Beta", "b_alpha", "zeta"}));
    EXPECT_FALSE(scene.dock->pageControlsRoot.Visible()) << "one page has no page controls";
    const Engine::Button& first = *scene.dock->Spawned().front();
    EXPECT_EQ(first.picture, "icon/alpha");
    EXPECT_EQ(first.text, "alpha");
    // The cost line shows each resource with the picture the top strip uses for it.
    ASSERT_EQ(first.details.size(), 2u);
    EXPECT_EQ(first.details[0].picture, "resource/Alloys");
    EXPECT_EQ(first.details[0].text, "2");
    EXPECT_EQ(first.details[1].picture, "resource/Electronics");
    EXPECT_EQ(first.details[1].text, "1");
}

TEST(BuildDock, NumberKeysOpenTheCategoriesInTheOrderOfTheirButtons) {
    DockScene scene({Item("wall", "Hull Wall", BuildCategory::Structure), Item("bed", "Bed", BuildCategory::Crew),
                     Item("engine", "Engine", BuildCategory::CoreSystems)});
    // The dock needs this link to open the build tab when a number key is pressed.
    scene.dock->dockTabs = scene.tabs;
    // The keys are out of order, so a category cannot match by simply advancing. Power comes last
    // and must therefore still be active after Digit7. It has no items here, yet its palette opens
    // all the same.
    const std::pair<Engine::Key, BuildCategory> keys[] = {{Engine::Key::Digit4, BuildCategory::Crew},
                                                          {Engine::Key::Digit1, BuildCategory::Structure},
                                                          {Engine::Key::Digit6, BuildCategory::CoreSystems},
                                                          {Engine::Key::Digit2, BuildCategory::Power}};
    for (const auto& [key, category] : keys) {
        scene.host.input.PressKey(key);
        scene.Step();
        // The key is released and a frame run before the next press, so each round starts with no
        // key held down.
        scene.host.input.ReleaseKey(key);
        scene.Step();
        // From the second key on the tab is already open. The key must leave it open, whereas
        // SetTab(0) on an open tab would close it.
        EXPECT_EQ(scene.tabs->Current(), 0) << "the key opens the build tab";
        EXPECT_TRUE(scene.dock->paletteFlyout.visible);
        EXPECT_EQ(scene.dock->ActiveCategory(), category);
        // The distance from Digit1 is the button index, so Digit4 gives 3. This relies on the
        // digit keys having consecutive values.
        EXPECT_EQ(scene.dock->paletteTitle->text, scene.dock->categoryButtons[static_cast<std::size_t>(key) -
                                                                             static_cast<std::size_t>(Engine::Key::Digit1)]->text);
    }
    scene.host.input.PressKey(Engine::Key::Digit7);  // no seventh category
    scene.Step();
    EXPECT_EQ(scene.dock->ActiveCategory(), BuildCategory::Power);
}

TEST(BuildDock, ThirteenItemsMakeThreePagesAndTheLastHoldsOne) {
    std::vector<std::shared_ptr<const BuildItemSO>> items;
    // Names run from "Item A" to "Item M", so sorting keeps the order of creation. With six to a
    // page, 13 items split into 6 + 6 + 1: page two starts at index 6, "Item G", and page three
    // holds index 12, "Item M".
    for (int i = 0; i < 13; ++i) {
        std::string name = "Item " + std::string(1, static_cast<char>('A' + i));
        items.push_back(Item("item" + std::to_string(i), name));
    }
    DockScene scene(items);
    scene.dock->OpenPower();
    EXPECT_TRUE(scene.dock->pageControlsRoot.Visible());
    EXPECT_EQ(scene.dock->pageText->text, "1/3");
    EXPECT_EQ(scene.dock->Spawned().size(), 6u);
    EXPECT_FALSE(scene.dock->prevPageButton->interactable);
    EXPECT_TRUE(scene.dock->nextPageButton->interactable);

    scene.dock->nextPageButton->Click();
    scene.dock->nextPageButton->Click();
    EXPECT_EQ(scene.dock->pageText->text, "3/3");
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"Item M"}));
    EXPECT_FALSE(scene.dock->nextPageButton->interactable);
    // Called directly because the button is disabled on the last page; the method itself has to
    // stop there too.
    scene.dock->NextPage();  // clamped
    EXPECT_EQ(scene.dock->pageText->text, "3/3");
    EXPECT_EQ(scene.dock->Spawned().size(), 1u);

    scene.dock->PrevPage();
    EXPECT_EQ(scene.dock->pageText->text, "2/3");
    EXPECT_EQ(scene.ShownNames().front(), "Item G");
    // Only the page's buttons are in the palette: earlier ones were removed.
    int itemButtons = 0;
    // rfind with position 0 tests whether the id starts with "item_", which leaves the palette's
    // other widgets out of the count. Six means that the buttons of the pages shown earlier did
    // not pile up.
    for (const auto& w : scene.dock->paletteFlyout.widgets) itemButtons += w->id.rfind("item_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(itemButtons, 6);
}

TEST(BuildDock, PickingAnItemPutsItInHandAndOpeningACategoryPutsItDown) {
    DockScene scene({Item("wall", "Hull Wall", BuildCategory::Structure), Item("floor", "Floor", BuildCategory::Structure)});
    scene.tabs->SetTab(0);
    scene.dock->categoryButtons[0]->Click();
    scene.Step();
    EXPECT_TRUE(scene.dock->IsPaletteOpen());
    EXPECT_TRUE(scene.dock->paletteFlyout.visible);
    EXPECT_TRUE(scene.dock->categoryButtons[0]->selected);

    scene.dock->Spawned().back()->Click();  // "Hull Wall" sorts after "Floor"
    // Asserted because the next line dereferences the item.
    ASSERT_NE(scene.placement->ActiveItem(), nullptr);
    EXPECT_EQ(scene.placement->ActiveItem()->id, "wall");
    EXPECT_FALSE(scene.dock->IsPaletteOpen());
    scene.Step();
    EXPECT_NE(scene.dock->activeItemText->text.find("Hull Wall"), std::string::npos);

    // Opening a category empties the hand at once, before any Step, and opens the palette again
    // after the pick had closed it.
    scene.dock->OpenStructure();
    EXPECT_EQ(scene.placement->ActiveItem(), nullptr);
    // Closing the build tab takes the palette with it; reopening the tab brings it back.
    scene.tabs->SetTab(0);
    scene.Step();
    EXPECT_FALSE(scene.dock->paletteFlyout.visible);
    scene.tabs->SetTab(0);
    scene.Step();
    EXPECT_TRUE(scene.dock->paletteFlyout.visible);
    // Unlike the change of tab, the close button hides the palette without waiting for a frame.
    scene.dock->closeButton->Click();
    EXPECT_FALSE(scene.dock->paletteFlyout.visible);
}

TEST(BuildDock, LoadsTheShippedCatalogueOnCreation) {
    ScreenScene scene({"."}, [](Engine::Scene& s, ScreenScene& screen) {
        // The automatic loading is left at its default here, so the items come from the shipped
        // catalogue and not from a list in the test.
        auto& dock = s.CreateObject("BuildDock").AddComponent<UI::BuildDockUI>();
        dock.buildController = screen.build;
    });
    auto* dock = scene.host.scenes.ActiveScene()->FindComponent<UI::BuildDockUI>();
    dock->OpenStructure();
    std::vector<std::string> ids;
    for (const auto* item : dock->Filtered()) ids.push_back(item->id);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "wall"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "door"), ids.end());
    // Searches the whole log of the scene, so a message naming the catalogue fails the test even
    // if the items looked for did load.
    for (const auto& line : scene.log->lines)
        EXPECT_EQ(line.text.find("BuildCatalogue"), std::string::npos) << "the shipped catalogue loads cleanly: " << line.text;
}

TEST(BuildCard, TooltipsSayWhatTheShippedItemsDoNeedAndMake) {
    ScreenScene scene({"."}, [](Engine::Scene& s, ScreenScene& screen) {
        auto& dock = s.CreateObject("BuildDock").AddComponent<UI::BuildDockUI>();
        dock.buildController = screen.build;
    });
    auto* dock = scene.host.scenes.ActiveScene()->FindComponent<UI::BuildDockUI>();
    struct Case {
        BuildCategory category;
        const char* id;
        std::vector<std::string> lines;
    };
    // Each line is looked up as a separate piece of the tooltip, so other text around it and the
    // order of the pieces do not matter.
    const Case cases[] = {
        {BuildCategory::LifeSupport, "oxygen_generator",
         {"Oxygen Generator", "Costs 8 alloys, 6 electronics, 2 substrate.", "Needs per day: 6 power.",
          "Makes per day: 18 oxygen."}},
        {BuildCategory::Structure, "door_airlock", {"Airlock Door", "airlock"}},
        {BuildCategory::Power, "solar_panel", {"Solar Panel", "Must touch open space."}},
    };
    for (const Case& c : cases) {
        dock->OpenCategory(c.category, "");
        // Spawned holds just the current page, so the search turns pages until the card shows up.
        // There are at most four turns, and turning past the last page stays there, so short
        // categories do no harm.
        for (int page = 0; page < 4; ++page) {
            bool found = false;
            for (const Engine::Button* card : dock->Spawned()) found |= card->id == std::string("item_") + c.id;
            if (found) break;
            dock->NextPage();
        }
        // The card is looked up again on the page where the search stopped, since turning a page
        // replaces the buttons and older pointers cannot be kept.
        const Engine::Button* card = nullptr;
        for (const Engine::Button* b : dock->Spawned())
            if (b->id == std::string("item_") + c.id) card = b;
        ASSERT_NE(card, nullptr) << c.id;
        // With no tooltip box in this scene the card keeps its own text.
        for (const std::string& line : c.lines) EXPECT_NE(card->tooltip.find(line), std::string::npos) << c.id << ": " << line << " in\n" << card->tooltip;
        EXPECT_EQ(card->text.find('\n'), std::string::npos) << "the card's name is one line";
    }
}
