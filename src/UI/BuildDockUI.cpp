/*
 * Builds the row of category buttons and the palette of item cards that opens from it. The
 * constructor makes the fixed widgets, and Awake wires them, loads the items and hands both panels
 * to the scene. Opening a category filters and sorts the items, then makes cards for one page.
 * Clicking a card gives its item to the placement tool and closes the palette. Update runs each
 * frame to read the number keys, refit the page to the canvas and rewrite the hint line. The
 * filtered list and the cards point at items without owning them, so those items must outlive
 * both.
 */
#include "UI/BuildDockUI.h"

#include "UI/ScreenDocks.h"
#include "UI/UndoKeys.h"
#include "UI/TabPanelPlacement.h"

#include <algorithm>
#include <cctype>

#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/PictureNames.h"
#include "Engine/Scene.h"
#include "UI/BuildCardText.h"
#include "UI/DockTabsUI.h"
#include "UI/PlacementTool.h"

namespace Tolvaran::UI {

using namespace Engine;
using Construction::BuildCategory;
using Construction::BuildItemSO;

namespace {

struct CategoryLook {
    BuildCategory category;
    const char* id;
    const char* title;
    const char* tooltip;
};

// The row order sets both the button order and the number key of each category. The count must
// stay equal to the size of categoryButtons, which the constructor fills by the same index.
constexpr CategoryLook kCategories[6] = {
    {BuildCategory::Structure, "catStructure", "Structure", "Floors, walls and doors"},
    {BuildCategory::Power, "catPower", "Power", "Wires, generators, solar panels and batteries"},
    {BuildCategory::LifeSupport, "catLifeSupport", "Life Support", "Pipes, water, waste, oxygen and hydroponics"},
    {BuildCategory::Crew, "catCrew", "Crew", "Beds"},
    {BuildCategory::Storage, "catStorage", "Storage", "Cargo decks"},
    {BuildCategory::CoreSystems, "catCoreSystems", "Core Systems", "The command core and the engine"},
};

// Ordinal comparison ignoring case: both sides upper-cased character by character.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    // The casts matter for bytes above 127, as in UTF-8 names: a negative value passed to toupper
    // is undefined behaviour.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
}

// Also the name shown on cards and in the hint line, so the sort order matches what the player
// reads. It returns a reference into the item, valid as long as the item is.
const std::string& SortName(const BuildItemSO& item) { return item.displayName.empty() ? item.id : item.displayName; }

// After the close button, the title and the page controls beside it: the cards start a new row.
constexpr std::size_t kFirstItemWidget = 5;

}  // namespace

BuildDockUI::BuildDockUI() {
    PlaceAsTabPanel(panel);
    panel.flow = true;
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
        Button& b = panel.Add<Button>(kCategories[i].id);
        b.text = kCategories[i].title;
        b.tooltip = kCategories[i].tooltip;
        b.height = 34.0f;
        b.sameLine = i > 0;
        categoryButtons[i] = &b;
    }
    // One line whatever it says, in a panel of one width: the category row above it never
    // moves under the pointer when the hint changes or a palette opens.
    panel.size = {kBuildPanelWidth, 0.0f};
    activeItemText = &panel.Add<Label>("activeItem");
    activeItemText->color = {0.75f, 0.8f, 0.9f, 1.0f};

    paletteFlyout.anchor = Anchor::Bottom;
    paletteFlyout.offset = {0.0f, 170.0f};
    paletteFlyout.drawOrder = 21;
    paletteFlyout.dock = PanelDock::Bottom;
    paletteFlyout.dockOrder = kDockOrderFlyout;
    paletteFlyout.flow = true;
    paletteFlyout.visible = false;
    // The palette owns its widgets in the order they are added. Cards are inserted by position
    // after the five fixed ones made here, so adding or removing a control means changing
    // kFirstItemWidget too.
    closeButton = &paletteFlyout.Add<Button>("close");
    closeButton->picture = "ui/close";
    closeButton->tooltip = "Close the palette";
    paletteTitle = &paletteFlyout.Add<Label>("title");
    paletteTitle->scale = 1.2f;
    paletteTitle->sameLine = true;
    paletteTitle->color = {0.55f, 0.85f, 1.0f, 1.0f};
    prevPageButton = &paletteFlyout.Add<Button>("prevPage");
    prevPageButton->text = "<";
    prevPageButton->width = 40.0f;
    prevPageButton->tooltip = "Previous page";
    prevPageButton->sameLine = true;  // on the title's row, so the palette is only two rows high
    pageText = &paletteFlyout.Add<Label>("page");
    pageText->sameLine = true;
    pageText->width = 40.0f;
    nextPageButton = &paletteFlyout.Add<Button>("nextPage");
    nextPageButton->text = ">";
    nextPageButton->width = 40.0f;
    nextPageButton->sameLine = true;
    nextPageButton->tooltip = "Next page";
    pageControlsRoot.widgets = {prevPageButton, pageText, nextPageButton};
}

void BuildDockUI::Awake() {
    // The tooltip box is copied here, so it has to be set before Awake runs.
    _tooltips.tooltip = tooltip;
    ShowPalette(false);
    closeButton->onClick.Subscribe([this] { ClosePalette(); });
    prevPageButton->onClick.Subscribe([this] { PrevPage(); });
    nextPageButton->onClick.Subscribe([this] { NextPage(); });
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
        const CategoryLook& look = kCategories[i];
        categoryButtons[i]->onClick.Subscribe([this, look] { OpenCategory(look.category, look.title); });
    }
    // With autoLoadBuildItems on, this replaces a list given earlier through SetBuildItems. Turn
    // it off to keep a list of your own.
    if (autoLoadBuildItems) {
        _catalogue.LoadFromAssets(GetHost().assets, GetHost().log, resourcesBuildPath);
        _buildItems = _catalogue.Items();
    }
    Scene& scene = GetScene();
    scene.AddPanel(&panel);
    scene.AddPanel(&paletteFlyout);
    _tooltips.BindAll(panel);
    // No card exists yet, so this covers just the fixed controls; SpawnItemButton binds each card
    // as it is made.
    _tooltips.BindAll(paletteFlyout);
}

// The scene was given the addresses of two member panels, so they must be taken out before this
// object goes.
void BuildDockUI::OnDestroy() {
    GetScene().RemovePanel(&panel);
    GetScene().RemovePanel(&paletteFlyout);
}

void BuildDockUI::Update() {
    // Keys come first, so the visibility, highlight and hint below already reflect a category
    // opened in this frame.
    HandleCategoryKeys();
    // The palette belongs to the build tab: it is drawn only while the tab is open.
    paletteFlyout.visible = _paletteOpen && panel.visible;
    // The window or the interface scale changed: the page keeps its first item in sight.
    if (_paletteOpen && PageSize() != _renderedPageSize && _renderedPageSize > 0) {
        // The old page's first item is page times old size, and dividing by the new size finds the
        // page holding it. Going from 6 to 4 cards on page index 1, item 6 was first; 6 / 4 gives
        // page 1, which shows items 4 to 7. PageSize is at least 1, so the division is sound.
        _currentPage = _currentPage * _renderedPageSize / PageSize();
        RenderCurrentPage();
    }
    for (std::size_t i = 0; i < std::size(kCategories); ++i)
        categoryButtons[i]->selected = _paletteOpen && kCategories[i].category == _activeCategory;
    RefreshActiveItemText();
}

void BuildDockUI::HandleCategoryKeys() {
    const Input& input = GetHost().input;
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
        // Counting up from Digit1 needs the digit keys to be consecutive in Key. If several go
        // down in one frame, the lowest wins, because the loop returns after the first.
        if (!input.GetKeyDown(static_cast<Key>(static_cast<int>(Key::Digit1) + static_cast<int>(i)))) continue;
        if (dockTabs && dockTabs->Current() != static_cast<int>(DockTab::Build)) dockTabs->SetTab(static_cast<int>(DockTab::Build));
        OpenCategory(kCategories[i].category, kCategories[i].title);
        paletteFlyout.visible = _paletteOpen && panel.visible;
        return;
    }
}

// WriteActiveItemText assigns the whole text on every path, so the undo hint appended here does
// not pile up from frame to frame.
void BuildDockUI::RefreshActiveItemText() {
    WriteActiveItemText();
    activeItemText->text += UndoHint(undoHistory);
}

void BuildDockUI::WriteActiveItemText() {
    const BuildItemSO* active = placement ? placement->ActiveItem() : nullptr;
    if (!active) {
        activeItemText->text = "Pick a category, then an item; drag on the map to place it.";
        return;
    }
    // Why the cell under the pointer is refused, or what the drag would place and cost.
    const std::string note = placement->PointerNote();
    if (!note.empty()) {
        // A drag's note names the item already.
        activeItemText->text = placement->IsDragging() ? note : Format("{0}: {1}", {SortName(*active), note});
        return;
    }
    // The shape is asked for with the flag on and off, to learn whether Shift changes the drag. A
    // rectangle takes precedence over an outline in the wording.
    const bool outline = PlacementTool::DragShapeFor(*active, true) == Engine::DragShape::Outline;
    const bool rectangle = PlacementTool::DragShapeFor(*active, false) == Engine::DragShape::Rectangle;
    const char* drag = rectangle ? "drag a rectangle" : outline ? "drag a line, Shift for an outline" : "click or drag to place";
    activeItemText->text = Format("Placing: {0}   ({1}, Q/E turn, C or right-click stops)", {SortName(*active), drag});
}

// Leaves an open palette as it is: the new items show up when a category is next opened.
void BuildDockUI::SetBuildItems(std::vector<std::shared_ptr<const BuildItemSO>> items) { _buildItems = std::move(items); }

// _paletteOpen is what the player asked for, while visible also needs the build tab open. Keeping
// them apart lets Update bring the palette back when the player returns to the tab.
void BuildDockUI::ShowPalette(bool shown) {
    _paletteOpen = shown;
    paletteFlyout.visible = shown && panel.visible;
}

// These titles repeat those in kCategories, so renaming a category means changing both places.
void BuildDockUI::OpenStructure() { OpenCategory(BuildCategory::Structure, "Structure"); }
void BuildDockUI::OpenPower() { OpenCategory(BuildCategory::Power, "Power"); }
void BuildDockUI::OpenLifeSupport() { OpenCategory(BuildCategory::LifeSupport, "Life Support"); }
void BuildDockUI::OpenCrew() { OpenCategory(BuildCategory::Crew, "Crew"); }
void BuildDockUI::OpenStorage() { OpenCategory(BuildCategory::Storage, "Storage"); }
void BuildDockUI::OpenCoreSystems() { OpenCategory(BuildCategory::CoreSystems, "Core Systems"); }

// Empties the hand first, so nothing is being placed while the player chooses. The category must
// be set before filtering, and the filtered list and page before rendering. Reopening the same
// category starts again at its first page.
void BuildDockUI::OpenCategory(BuildCategory cat, const std::string& title) {
    if (placement) placement->SetActiveItem(nullptr);
    _activeCategory = cat;
    _activeTitle = title;
    _currentPage = 0;
    BuildFilteredList();
    RenderCurrentPage();
    paletteTitle->text = title;
    ShowPalette(true);
}

void BuildDockUI::BuildFilteredList() {
    _filtered.clear();
    for (const auto& item : _buildItems)
        if (item && item->category == _activeCategory) _filtered.push_back(item.get());
    // A stable sort keeps items whose names differ only in case in their catalogue order.
    std::stable_sort(_filtered.begin(), _filtered.end(),
                     [](const BuildItemSO* a, const BuildItemSO* b) { return LessIgnoringCase(SortName(*a), SortName(*b)); });
}

void BuildDockUI::ClearSpawned() {
    for (Button* b : _spawned) {
        // The tooltip entry goes first, because erasing the widget destroys the button that b
        // points to.
        _tooltips.Remove(*b);
        std::erase_if(paletteFlyout.widgets, [b](const std::unique_ptr<Widget>& w) { return w.get() == b; });
    }
    _spawned.clear();
}

// Call with index 0, 1, 2 and so on after ClearSpawned, since the index is both the insert
// position and what starts the row at 0. The palette owns the button; _spawned keeps a plain
// pointer, which survives later inserts because the vector moves the unique_ptr and not the
// button.
Button& BuildDockUI::SpawnItemButton(const BuildItemSO& item, std::size_t index) {
    auto owned = std::make_unique<Button>();
    Button& b = *owned;
    b.id = "item_" + item.id;
    b.picture = item.icon.empty() ? Pictures::Icon(item.id) : item.icon;
    b.text = SortName(item);
    for (const CostPart& part : CostParts(item)) b.details.push_back({part.picture, std::to_string(part.amount)});
    if (b.details.empty()) b.details.push_back({"", "Free"});
    b.tooltip = BuildCardTooltip(item);
    b.height = 60.0f;
    b.sameLine = index > 0;
    // Capturing the reference binds to the item itself and not to the parameter, so the handler
    // stays valid after this method returns, for as long as the item lives.
    b.onClick.Subscribe([this, &item] { SelectItem(&item); });
    paletteFlyout.widgets.insert(paletteFlyout.widgets.begin() + static_cast<std::ptrdiff_t>(kFirstItemWidget + index),
                                 std::move(owned));
    _spawned.push_back(&b);
    _tooltips.Bind(b);
    return b;
}

// On a narrow canvas (a small window or a large interface scale) a page holds only the cards
// one row takes, so the palette stays one row high and the map keeps its middle.
int BuildDockUI::PageSize() const {
    // Guards against itemsPerPage of zero or less, which would give clamp an upper bound below its
    // lower one and later divide by zero.
    const int perPage = std::max(1, itemsPerPage);
    const Display& display = GetHost().display;
    if (!display.Present()) return perPage;
    // A canvas 1280 wide gives (1280 - 60) / 230 = 5.3, so 5 cards; six need 1440. One 200 wide
    // gives 0, raised to 1.
    const int fit = static_cast<int>((display.CanvasSize().x - kPaletteFrameWidth) / kCardRoomWidth);
    return std::clamp(fit, 1, perPage);
}

void BuildDockUI::RenderCurrentPage() {
    ClearSpawned();
    int perPage = PageSize();
    _renderedPageSize = perPage;
    int count = static_cast<int>(_filtered.size());
    // Rounds up: 13 items at 6 a page make (13 + 5) / 6 = 3 pages, the last holding item 12 alone.
    // An empty category still counts as one page, with no cards and the page controls hidden.
    int pages = std::max(1, (count + perPage - 1) / perPage);
    // PrevPage and NextPage step without checking the range and rely on this clamp.
    _currentPage = std::clamp(_currentPage, 0, pages - 1);
    pageControlsRoot.SetVisible(pages > 1);
    int first = _currentPage * perPage;
    int last = std::min(count, first + perPage);
    for (int i = first; i < last; ++i) SpawnItemButton(*_filtered[static_cast<std::size_t>(i)], static_cast<std::size_t>(i - first));
    pageText->text = Format("{0}/{1}", {_currentPage + 1, pages});
    prevPageButton->interactable = _currentPage > 0;
    nextPageButton->interactable = _currentPage < pages - 1;
}

void BuildDockUI::PrevPage() {
    --_currentPage;
    RenderCurrentPage();
}

void BuildDockUI::NextPage() {
    ++_currentPage;
    RenderCurrentPage();
}

// Closing only hides the palette. The cards stay until the next render, so the button whose click
// is being handled is not destroyed under it.
void BuildDockUI::SelectItem(const BuildItemSO* it) {
    if (placement) placement->SetActiveItem(it);
    ClosePalette();
}

void BuildDockUI::ClosePalette() { ShowPalette(false); }

}  // namespace Tolvaran::UI
