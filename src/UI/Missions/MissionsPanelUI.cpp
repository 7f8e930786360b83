/*
 * Shows the running and pending missions with nine quick-mission buttons, and a planning dialog
 * with a map, site details and a crew picker. While the panel is shown, Refresh runs on a timer
 * and on the manager's change event and rebuilds the lists and button states. The dialog is filled
 * separately, when it opens: pins first, then crew, then the selected site. Player choices leave
 * as queued commands, and their callbacks show the refusal or bring the screen up to date. The
 * selected site outlives a closed dialog, while the ticked crew are cleared at each opening.
 */
#include "UI/Missions/MissionsPanelUI.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "Agents/CrewManager.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/PictureNames.h"
#include "Engine/Scene.h"
#include "Sim/Missions/MissionManager.h"
#include "UI/Missions/MissionRowUI.h"
#include "UI/PlayerCommands.h"
#include "UI/TabPanelPlacement.h"

namespace Tolvaran::UI::Missions {

using namespace Engine;
using Agents::CrewMember;
using Sim::MissionFocus;

namespace {

constexpr Color kHeading{0.55f, 0.85f, 1.0f, 1.0f};
constexpr Color kBody{0.82f, 0.85f, 0.9f, 1.0f};
constexpr Color kRefusal{1.0f, 0.55f, 0.45f, 1.0f};

struct QuickMission {
    int days;
    MissionFocus focus;
    const char* id;
};

// The place in this table is also the place in quickButtons, so Awake, the constructor and the
// state refresh all use the same index. Three entries per duration make three rows of three
// buttons.
constexpr QuickMission kQuick[9] = {
    {10, MissionFocus::Industrial, "btn10Industrial"}, {10, MissionFocus::Electronics, "btn10Electronics"},
    {10, MissionFocus::Bio, "btn10Bio"},               {30, MissionFocus::Industrial, "btn30Industrial"},
    {30, MissionFocus::Electronics, "btn30Electronics"}, {30, MissionFocus::Bio, "btn30Bio"},
    {90, MissionFocus::Industrial, "btn90Industrial"}, {90, MissionFocus::Electronics, "btn90Electronics"},
    {90, MissionFocus::Bio, "btn90Bio"},
};

Label& AddLabel(WidgetGroup& group, const char* id, Color color, const std::string& text = {}) {
    Label& label = group.Add<Label>(id);
    label.color = color;
    label.text = text;
    return label;
}

}  // namespace

MissionsPanelUI::MissionsPanelUI() {
    PlaceAsTabPanel(panel);
    panel.size = {640.0f, 0.0f};
    AddLabel(panel, "activeHeading", kHeading, "Active missions");
    activeListRoot = &panel.Add<ListView>("activeList");
    activeListRoot->height = 84.0f;
    emptyText = &AddLabel(panel, "emptyText", kBody, "No active missions.");
    pendingText = &AddLabel(panel, "pendingText", kBody);
    pendingText->wrap = true;
    pendingText->width = 620.0f;
    pendingText->scale = 0.85f;
    openMissionModalButton = &panel.Add<Button>("openMissionModal");
    openMissionModalButton->text = "Plan a mission";
    openMissionModalButton->picture = "ui/mission";
    openMissionModalButton->tooltip = "Pick a site on the map, a duration and the crew who go";
    AddLabel(panel, "quickHeading", kHeading, "Quick missions: the first free crew member goes");
    for (int i = 0; i < 9; ++i) {
        Button& b = panel.Add<Button>(kQuick[i].id);
        b.text = Format("{0}d {1}", {kQuick[i].days, Sim::Missions::MissionFocusName(kQuick[i].focus)});
        b.width = 150.0f;
        // The first button of each three starts a new line: indexes 0, 3 and 6 begin the rows for
        // 10, 30 and 90 days.
        b.sameLine = i % 3 != 0;
        quickButtons[static_cast<std::size_t>(i)] = &b;
    }
    quickRefusalText = &AddLabel(panel, "quickRefusal", kRefusal);
    quickRefusalText->wrap = true;
    quickRefusalText->width = 620.0f;

    missionModal.title = "Mission Planning";
    missionModal.anchor = Anchor::Top;
    missionModal.offset = {0.0f, 56.0f};
    missionModal.drawOrder = 25;
    // Starts hidden and is opened by OpenMissionModal. It is a panel of its own, so hiding the
    // main panel does not hide it; OnPanelHidden does that.
    missionModal.visible = false;
    mapRect = &missionModal.Add<Image>("missionMap");
    mapRect->picture = Pictures::MissionMap();
    mapRect->size = kMapSize;
    detailsColumn = &missionModal.Add<ListView>("details");
    detailsColumn->sameLine = true;
    detailsColumn->width = 320.0f;
    detailsColumn->height = kMapSize.y + 8.0f;
    // The group is built apart and then moved into the column as its single row. The move hands
    // over ownership but leaves the group where it is in memory, so the widget pointers kept below
    // stay valid.
    auto details = std::make_unique<WidgetGroup>();
    missionTitleText = &AddLabel(*details, "missionTitle", kHeading);
    missionTitleText->scale = 1.15f;
    missionDescriptionText = &AddLabel(*details, "missionDescription", kBody);
    missionDescriptionText->wrap = true;
    missionDescriptionText->width = 296.0f;
    missionImage = &details->Add<Image>("missionImage");
    missionImage->size = {64.0f, 64.0f};
    missionRewardsText = &AddLabel(*details, "missionRewards", {0.95f, 0.85f, 0.55f, 1.0f});
    missionRewardsText->sameLine = true;
    missionRewardsText->wrap = true;
    missionRewardsText->width = 220.0f;
    missionDurationDropdown = &details->Add<Dropdown>("missionDuration");
    missionDurationDropdown->text = "Duration";
    missionDurationDropdown->width = 120.0f;
    detailsColumn->rows.push_back(std::move(details));
    crewColumn = &missionModal.Add<ListView>("crew");
    crewColumn->sameLine = true;
    crewColumn->width = 210.0f;
    crewColumn->height = detailsColumn->height;
    auto crewGroup = std::make_unique<WidgetGroup>();
    AddLabel(*crewGroup, "crewHeading", kHeading, "Crew: tick who goes");
    // A list within the crew column's one row: RefreshCrewPicker empties only this inner list, so
    // the heading above it and the count below it survive.
    crewListRoot = &crewGroup->Add<ListView>("crewList");
    crewListRoot->width = 186.0f;
    crewListRoot->height = kMapSize.y - 66.0f;
    selectedCrewText = &AddLabel(*crewGroup, "selectedCrew", kBody, "Assigned crew: 0");
    crewColumn->rows.push_back(std::move(crewGroup));
    startMissionButton = &missionModal.Add<Button>("startMission");
    startMissionButton->text = "Start Mission";
    startMissionButton->picture = "ui/launch";
    startMissionButton->height = 40.0f;
    closeMissionModalButton = &missionModal.Add<Button>("closeMissionModal");
    closeMissionModalButton->text = "Close";
    closeMissionModalButton->height = 40.0f;
    closeMissionModalButton->sameLine = true;
    startRefusalText = &AddLabel(missionModal, "startRefusal", kRefusal);
    startRefusalText->sameLine = true;
    startRefusalText->wrap = true;
    startRefusalText->width = 460.0f;
}

void MissionsPanelUI::Awake() {
    // Clearing before subscribing keeps a second Awake from running each handler twice. It also
    // drops any handler that was attached earlier by someone else.
    openMissionModalButton->onClick.Clear();
    openMissionModalButton->onClick.Subscribe([this] { OpenMissionModal(); });
    closeMissionModalButton->onClick.Clear();
    closeMissionModalButton->onClick.Subscribe([this] { CloseMissionModal(); });
    startMissionButton->onClick.Clear();
    startMissionButton->onClick.Subscribe([this] { OnStartMissionClicked(); });
    for (int i = 0; i < 9; ++i) {
        Button& b = *quickButtons[static_cast<std::size_t>(i)];
        b.onClick.Clear();
        // i is captured by value, because the handler runs long after the loop has ended.
        b.onClick.Subscribe([this, i] { RequestLegacy(kQuick[i].days, kQuick[i].focus); });
    }
    GetScene().AddPanel(&panel);
    GetScene().AddPanel(&missionModal);
}

void MissionsPanelUI::OnDestroy() {
    // The handler captured this, so it must not outlive the component. A handle of 0 means not
    // subscribed, which makes it harmless to come here after OnPanelHidden has already let go.
    if (missionManager && _changedHandle) missionManager->OnMissionsChanged.Unsubscribe(_changedHandle);
    _changedHandle = 0;
    GetScene().RemovePanel(&panel);
    GetScene().RemovePanel(&missionModal);
}

// The dock shows and hides the panel; the panel follows the missions only while it is shown.
void MissionsPanelUI::Update() {
    // Only a change of visibility counts, so the shown and hidden steps run once per change,
    // whoever set the flag.
    if (panel.visible != _wasVisible) {
        _wasVisible = panel.visible;
        if (panel.visible) OnPanelShown();
        else OnPanelHidden();
    }
    if (!panel.visible) return;
    _t += GetHost().time.unscaledDeltaTime;
    if (_t < refreshSeconds) return;
    _t = 0.0f;
    Refresh();
}

void MissionsPanelUI::OnPanelShown() {
    // The handle test prevents a second subscription. Without a manager the handle stays 0, and
    // the panel relies on the timer alone.
    if (missionManager && !_changedHandle)
        _changedHandle = missionManager->OnMissionsChanged.Subscribe([this] { Refresh(); });
    Refresh();
    if (openModalWhenPanelOpens) OpenMissionModal();
    else missionModal.visible = false;
}

void MissionsPanelUI::OnPanelHidden() {
    if (missionManager && _changedHandle) missionManager->OnMissionsChanged.Unsubscribe(_changedHandle);
    _changedHandle = 0;
    missionModal.visible = false;
}

void MissionsPanelUI::HidePanel() {
    // An owner can supply its own way to hide the panel. Otherwise the flag is cleared here, and
    // the next Update notices and runs OnPanelHidden.
    if (hidePanel) hidePanel();
    else panel.visible = false;
}

// Leaves the dialog alone on purpose of its state: rebuilding the crew picker here would wipe the
// player's ticks at every timer tick.
void MissionsPanelUI::Refresh() {
    RefreshActiveMissionList();
    RefreshLegacyButtonStates();
    RefreshPendingLine();
}

void MissionsPanelUI::RefreshActiveMissionList() {
    // The rows are rebuilt from nothing each time, so do not keep pointers to their widgets.
    activeListRoot->rows.clear();
    if (!missionManager || missionManager->ActiveMissions().empty()) {
        emptyText->visible = true;
        emptyText->text = "No active missions.";
        activeListRoot->visible = false;
        return;
    }
    emptyText->visible = false;
    activeListRoot->visible = true;
    for (const auto& m : missionManager->ActiveMissions()) {
        auto row = std::make_unique<WidgetGroup>();
        // The MissionRowUI is a temporary that ends with this statement; the widgets it made
        // belong to the row and stay.
        MissionRowUI(*row).Bind(m);
        activeListRoot->rows.push_back(std::move(row));
    }
}

void MissionsPanelUI::RefreshPendingLine() {
    std::string text;
    if (missionManager)
        for (const auto& plan : missionManager->PendingLaunches()) {
            // The empty text marks the first plan, which gets the heading; later ones get a comma.
            // Two plans read "Heading to the Command Core: A (1/2 crew there), B (0/1 crew
            // there)". With no plans the line is blank.
            text += text.empty() ? "Heading to the Command Core: " : ", ";
            text += Format("{0} ({1}/{2} crew there)", {plan.Title, static_cast<int>(plan.ReadyCrew.size()),
                                                        static_cast<int>(plan.AssignedCrew.size())});
        }
    pendingText->text = text;
}

void MissionsPanelUI::RefreshLegacyButtonStates() {
    for (int i = 0; i < 9; ++i) {
        Button& b = *quickButtons[static_cast<std::size_t>(i)];
        // Whether the button can be pressed depends on the duration, while the tooltip's refusal
        // also takes the focus into account. A press can therefore still be refused, and
        // RequestLegacy shows that reason under the buttons.
        b.interactable = missionManager && missionManager->CanLaunchMission(kQuick[i].days);
        std::string refusal = missionManager ? missionManager->QuickRequestRefusal(kQuick[i].days, kQuick[i].focus)
                                             : std::string("No mission control on this ship.");
        b.tooltip = refusal.empty()
                        ? Format("Send the first free crew member on a {0}-day {1} mission",
                                 {kQuick[i].days, Sim::Missions::MissionFocusName(kQuick[i].focus)})
                        : refusal;
    }
}

void MissionsPanelUI::RequestLegacy(int days, MissionFocus focus) {
    if (!missionManager) return;
    Commands::Command command;
    command.kind = Commands::CommandKind::QuickMission;
    command.days = days;
    command.focus = static_cast<int>(focus);
    QueuePlayerCommand(GetScene(), command, [this](bool carriedOut, const std::string& reason) {
        // Success clears the refusal left by an earlier press; the refreshes after it run in
        // either case.
        quickRefusalText->text = carriedOut ? std::string() : reason;
        RefreshActiveMissionList();
        RefreshLegacyButtonStates();
        RefreshPendingLine();
    });
}

// --- the dialog -------------------------------------------------------------------------------

void MissionsPanelUI::OpenMissionModal() {
    if (!missionManager) return;
    missionModal.visible = true;
    startRefusalText->text.clear();
    // Pins must exist before SelectSite below, which highlights the chosen one.
    RebuildPins();
    RefreshCrewPicker();
    // A negative id means no site has been chosen yet, and the first non-null site is taken. Later
    // openings return to the site chosen last.
    int site = _selectedSiteId;
    if (site < 0) {
        for (const auto& s : missionManager->MissionSites())
            if (s) {
                site = s->siteId;
                break;
            }
        // Without a site the dialog stays open, but its details are not filled.
        if (site < 0) return;
    }
    SelectSite(site);
}

void MissionsPanelUI::CloseMissionModal() { missionModal.visible = false; }

Vec2 MissionsPanelUI::PinOffset(Vec2 pos) {
    // The site's spot relative to the map's centre (y up), then to its top-left (y down).
    Vec2 fromCentre{kMapSize.x * (pos.x - 0.5f), kMapSize.y * (pos.y - 0.5f)};
    // Half a pin is taken off both ways so that the pin's middle lies on the spot. Were the map
    // 400 by 300 and the pin 20, position (0.25, 0.75) is (-100, 75) from the centre, giving an
    // offset of (200 - 100 - 10, 150 - 75 - 10) = (90, 65).
    return {kMapSize.x * 0.5f + fromCentre.x - kPinSize * 0.5f, kMapSize.y * 0.5f - fromCentre.y - kPinSize * 0.5f};
}

void MissionsPanelUI::RebuildPins() {
    auto& widgets = missionModal.widgets;
    // The dialog's widget list owns the pins, so erasing them there destroys them. _spawnedPins is
    // needed to tell them from the other widgets, and is cleared straight after because its
    // pointers are then dead.
    std::erase_if(widgets, [this](const std::unique_ptr<Widget>& w) {
        return std::find(_spawnedPins.begin(), _spawnedPins.end(), w.get()) != _spawnedPins.end();
    });
    _spawnedPins.clear();
    if (!missionManager) return;
    // The map image is not a spawned pin, so it is still in the list. The new pins go in right
    // behind it, before the details column.
    auto at = std::find_if(widgets.begin(), widgets.end(), [this](const auto& w) { return w.get() == mapRect; });
    std::size_t index = static_cast<std::size_t>(at - widgets.begin()) + 1;
    for (const auto& site : missionManager->MissionSites()) {
        if (!site) continue;
        auto pin = std::make_unique<Button>();
        pin->id = Format("pin{0}", {site->siteId});
        pin->picture = "ui/pin";
        pin->width = pin->height = kPinSize;
        pin->tooltip = site->title;
        pin->overlay = true;
        pin->overlayOffset = PinOffset(site->mapPosNormalized);
        // The handler keeps a copy of the id and no reference to the site. It runs inside the
        // pin's own click, so SelectSite must not rebuild the pins.
        int siteId = site->siteId;
        pin->onClick.Subscribe([this, siteId] { SelectSite(siteId); });
        _spawnedPins.push_back(pin.get());
        // The index moves on with each insertion, which keeps the pins in the order of the sites.
        widgets.insert(widgets.begin() + static_cast<std::ptrdiff_t>(index++), std::move(pin));
    }
}

void MissionsPanelUI::SelectSite(int siteId) {
    _selectedSiteId = siteId;
    // Pins are matched by the id text that RebuildPins gave them, so both formats must stay the
    // same: site 7 is "pin7".
    for (Button* pin : _spawnedPins) pin->selected = pin->id == Format("pin{0}", {siteId});
    const Sim::Missions::MissionSiteDefinition* site = nullptr;
    // An id the manager does not know leaves the details as they were.
    if (!missionManager || !missionManager->TryGetSite(siteId, site)) return;
    missionTitleText->text = site->title;
    missionDescriptionText->text = site->description;
    missionRewardsText->text = site->rewardPreview;
    missionImage->picture = site->image;
    missionImage->visible = !site->image.empty();
    missionDurationDropdown->options.clear();
    // ParseDurationFromOption reads the number back out of this text, so it must stay in front and
    // be followed by a space.
    for (int days : site->allowedDurations) missionDurationDropdown->options.push_back(Format("{0} days", {days}));
    // Each site has its own durations, so the choice goes back to the first one, without raising
    // the change event.
    missionDurationDropdown->SetValueWithoutNotify(0);
    startRefusalText->text.clear();
}

void MissionsPanelUI::RefreshCrewPicker() {
    // The ticks, options and toggle pointers all refer to the rows about to be thrown away, so
    // they are emptied together and filled again in step.
    _selectedCrew.clear();
    _crewOptions.clear();
    _crewToggles.clear();
    crewListRoot->rows.clear();
    if (crewManager)
        for (const auto& entry : crewManager->CrewRuntime()) {
            CrewMember* m = entry.Data;
            // The dead and those already away cannot be picked, so this list can be shorter than
            // the roster and its indexes are not roster places.
            if (!m || !m->IsAlive || m->IsOnMission) continue;
            _crewOptions.push_back(m);
            auto row = std::make_unique<WidgetGroup>();
            Toggle& toggle = row->Add<Toggle>("crew");
            toggle.text = m->Name;
            toggle.onValueChanged.Subscribe([this, m](bool on) {
                // The search keeps a member from being listed twice if the toggle reports on more
                // than once.
                if (on && std::find(_selectedCrew.begin(), _selectedCrew.end(), m) == _selectedCrew.end())
                    _selectedCrew.push_back(m);
                if (!on) std::erase(_selectedCrew, m);
                UpdateSelectedCrewText();
            });
            _crewToggles.push_back(&toggle);
            crewListRoot->rows.push_back(std::move(row));
        }
    UpdateSelectedCrewText();
}

void MissionsPanelUI::UpdateSelectedCrewText() {
    selectedCrewText->text = Format("Assigned crew: {0}", {static_cast<int>(_selectedCrew.size())});
}

int MissionsPanelUI::ParseDurationFromOption(const std::string& option) {
    // "30 days" gives "30" and then 30. Text without a space is taken whole, since find then
    // returns npos.
    std::string number = option.substr(0, option.find(' '));
    int days = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), days);
    // The whole piece must be a number that fits an int: "30x", an empty text or an overflow gives
    // 0.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return 0;
    return days;
}

void MissionsPanelUI::OnStartMissionClicked() {
    if (!missionManager) return;
    const auto& options = missionDurationDropdown->options;
    int value = missionDurationDropdown->value;
    // The index is checked first, because a site without durations leaves the list empty. The
    // command then goes out with 0 days, and its callback reports the outcome.
    int days = value >= 0 && value < static_cast<int>(options.size()) ? ParseDurationFromOption(options[value]) : 0;
    Commands::Command command;
    command.kind = Commands::CommandKind::Mission;
    command.site = _selectedSiteId;
    command.days = days;
    command.crew = SelectedRosterPlaces();
    QueuePlayerCommand(GetScene(), command, [this](bool carriedOut, const std::string& reason) {
        // A refusal leaves the dialog open with the site and ticks as they were, so the player can
        // change the plan and try again.
        if (!carriedOut) {
            startRefusalText->text = reason;
            return;
        }
        startRefusalText->text.clear();
        CloseMissionModal();
        if (closePanelOnStartMission) HidePanel();
        Refresh();
    });
}

// The picked crew by their places in the roster, in the order the dialog lists them.
std::vector<int> MissionsPanelUI::SelectedRosterPlaces() const {
    std::vector<int> places;
    if (!crewManager) return places;
    const auto& roster = crewManager->Crew();
    // Walking the options instead of the ticks sets the order. With roster A, B, C, D and B away,
    // ticking D and then A gives 0, 3. Someone no longer in the roster adds no place.
    for (CrewMember* m : _crewOptions) {
        if (std::find(_selectedCrew.begin(), _selectedCrew.end(), m) == _selectedCrew.end()) continue;
        for (std::size_t place = 0; place < roster.size(); ++place)
            if (roster[place].get() == m) places.push_back(static_cast<int>(place));
    }
    return places;
}

}  // namespace Tolvaran::UI::Missions
