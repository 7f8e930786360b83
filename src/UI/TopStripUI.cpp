/*
 * Builds a one-row panel of icons and figures and rewrites its labels from the game's systems, by
 * default about four times a second. The constructor creates the widgets, Awake hands the panel to
 * the scene, and Update calls Refresh whenever its timer runs out. Refresh reads the systems and
 * writes label texts, colours, tooltips and visibility. Figures such as day, water and waste keep
 * their old text while their system pointer is null. The order inside Refresh matters, as later
 * steps overwrite or read what earlier ones wrote.
 */
#include "UI/TopStripUI.h"

#include "UI/ScreenDocks.h"

#include <algorithm>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/PictureNames.h"
#include "Engine/Scene.h"
#include "Grid/ShipEnclosureChecker.h"
#include "Sim/Alerts/ShipDeadlines.h"
#include "Sim/Phase1Manager.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "Agents/OxygenSeams.h"
#include "UI/Percent.h"

namespace Tolvaran::UI {

using namespace Engine;
using Core::ResourceType;

namespace {

// Room kept for a count beside its icon (three digits; a longer count widens its label), so
// that the strip's figures stay on one row at 1280x720 and 1600x900.
constexpr float kCountWidth = 30.0f;

Image& AddIcon(Panel& panel, const std::string& id, const std::string& picture, const std::string& tooltip) {
    Image& icon = panel.Add<Image>(id);
    icon.picture = picture;
    icon.size = {22.0f, 22.0f};
    icon.tooltip = tooltip;
    // The new widget is already counted here, so only the panel's first one starts a row.
    icon.sameLine = panel.widgets.size() > 1;
    return icon;
}

Label& AddValue(Panel& panel, const std::string& id, const std::string& tooltip, float width) {
    Label& label = panel.Add<Label>(id);
    label.tooltip = tooltip;
    label.width = width;
    label.sameLine = panel.widgets.size() > 1;
    return label;
}

}  // namespace

TopStripUI::TopStripUI() {
    panel.anchor = Anchor::TopLeft;
    panel.offset = {8.0f, 8.0f};
    panel.drawOrder = 10;
    panel.dock = PanelDock::TopLeft;
    panel.dockOrder = kDockOrderStrip;
    // Never more than one row: short of room, the least needed figures move into the tooltip
    // of the "more" mark at the row's end (ranks: higher leaves first, 0 always stays).
    panel.oneRow = true;
    // Must equal the id of the label added last below, or the panel cannot find its mark.
    panel.moreId = "more";
    txtDay = &AddValue(panel, "day", "Day of the run / the day the launch is forced", 80.0f);
    txtDay->color = {0.55f, 0.85f, 1.0f, 1.0f};
    // The sprite names are read once, here: changing those fields after construction leaves the
    // icons' pictures as they are.
    iconAlloys = &AddIcon(panel, "iconAlloys", alloysSprite, "Alloys");
    txtAlloys = &AddValue(panel, "alloys", "Alloys on board", kCountWidth);
    // By these ranks waste (11) leaves first, then water (10) and power (9), while raw food (1)
    // holds out longest. Day, both oxygen figures and the suit countdown set no rank.
    txtAlloys->leaveOutRank = 4;
    iconElectronics = &AddIcon(panel, "iconElectronics", electronicsSprite, "Electronics");
    txtElectronics = &AddValue(panel, "electronics", "Electronics on board", kCountWidth);
    txtElectronics->leaveOutRank = 5;
    iconSubstrate = &AddIcon(panel, "iconSubstrate", substrateSprite, "Substrate");
    txtSubstrate = &AddValue(panel, "substrate", "Substrate on board", kCountWidth);
    txtSubstrate->leaveOutRank = 6;
    iconFuel = &AddIcon(panel, "iconFuel", fuelSprite, "Fuel");
    txtFuel = &AddValue(panel, "fuel", "Fuel on board", kCountWidth);
    txtFuel->leaveOutRank = 2;
    AddIcon(panel, "iconFood", "resource/RawFood", "Raw food");
    txtFood = &AddValue(panel, "food", "Raw food on board", kCountWidth);
    txtFood->leaveOutRank = 1;
    AddIcon(panel, "iconOxygen", "ui/oxygen", "Ship oxygen");
    txtOxygen = &AddValue(panel, "oxygen", "Average oxygen of the ship's rooms", 36.0f);
    AddIcon(panel, "iconSuit", Pictures::Pawn(0, true), "Suit oxygen");
    txtOxygenSuit = &AddValue(panel, "oxygenSuit", "Lowest suit oxygen of the crew", 36.0f);
    txtSuitTime = &AddValue(panel, "suitTime", "", 0.0f);
    // Stays hidden until RefreshSuitTime finds a suit that is running down.
    txtSuitTime->visible = false;
    txtSuitTime->scale = 0.9f;
    AddIcon(panel, "iconCrew", "ui/crew", "Crew");
    txtCrew = &AddValue(panel, "crew", "Crew members alive", 24.0f);
    txtCrew->leaveOutRank = 8;
    txtCollapse = &AddValue(panel, "collapse", "How far Earth's collapse has gone", 92.0f);
    txtCollapse->leaveOutRank = 3;
    txtHull = &AddValue(panel, "hull", "", 62.0f);
    txtHull->leaveOutRank = 7;
    AddIcon(panel, "iconPower", "ui/power", "Power");
    txtPower = &AddValue(panel, "power", "Power the ship can still draw today / power produced today", 64.0f);
    txtPower->leaveOutRank = 9;
    AddIcon(panel, "iconWater", "ui/water", "Water");
    txtWater = &AddValue(panel, "water", "Clean water in the tanks", kCountWidth);
    txtWater->leaveOutRank = 10;
    AddIcon(panel, "iconWaste", "ui/waste", "Waste");
    txtWaste = &AddValue(panel, "waste", "Waste water in the waste tanks", kCountWidth);
    txtWaste->leaveOutRank = 11;
    txtMore = &AddValue(panel, "more", "", 0.0f);
    txtMore->text = "\u2026";
    txtMore->color = {0.75f, 0.92f, 1.0f, 1.0f};
    txtMore->scale = 1.25f;
    // The dashes stand until the first reading arrives, and stay for as long as the system behind
    // the figure is not set.
    txtPower->text = "--";
    txtWater->text = "--";
    txtWaste->text = "--";
    txtOxygen->text = "--";
    txtOxygenSuit->text = "--";
}

void TopStripUI::Awake() {
    Scene& scene = GetScene();
    // Fills the material counts before the panel joins the scene; the other figures follow with
    // the first Update.
    if (resourceWorld) RefreshResources();
    scene.AddPanel(&panel);
}

void TopStripUI::OnDestroy() { GetScene().RemovePanel(&panel); }

// On real time: a paused game still shows what the player's orders change.
void TopStripUI::Update() {
    _t += GetHost().time.unscaledDeltaTime;
    if (_t < refreshSeconds) return;
    // Restarts from zero and drops the excess, so one long frame leads to one refresh and not to a
    // run of them on the frames after it.
    _t = 0.0f;
    Refresh();
}

void TopStripUI::Refresh() {
    if (phase1) txtDay->text = Format("Day {0}/{1}", {phase1->Day(), phase1->ForcedLaunchDay()});
    // Writes fuel and food as bare counts. It has to come before RefreshUtilities and
    // RefreshFoodDays, which replace those texts with count and days; run after them, it would
    // wipe the days again.
    if (resourceWorld) RefreshResources();
    if (oxygenSim) RefreshOxygen();
    if (crewManager) txtCrew->text = Format("{0}", {crewManager->AliveCount()});
    if (phase1)
        txtCollapse->text = Format("Collapse {0}%", {RoundedPercent(phase1->CollapseLevel())});
    RefreshHull();
    RefreshUtilities();
    RefreshSuitTime();
    RefreshFoodDays();
    // Comes last because it copies the finished texts of the other labels into the tooltip.
    RefreshMore();
}

// The figures the back end left out of the row last frame, each with what it means.
void TopStripUI::RefreshMore() {
    std::string tip;
    const std::pair<const Label*, const char*> named[] = {
        {txtAlloys, "Alloys"}, {txtElectronics, "Electronics"}, {txtSubstrate, "Substrate"}, {txtFuel, "Fuel"},
        {txtFood, "Raw food"}, {txtCrew, "Crew"}, {txtCollapse, ""}, {txtHull, "Hull"}, {txtPower, "Power left today"},
        {txtWater, "Water"}, {txtWaste, "Waste water"},
    };
    for (const auto& [label, name] : named) {
        if (!label->leftOut || !label->visible) continue;
        // Each entry begins its own line under the heading: a crew of 5 gives "Crew 5". Collapse
        // has an empty name because its text already starts with that word.
        tip += Format("\n{0}{1}{2}", {name, *name ? " " : "", label->text});
    }
    txtMore->tooltip = tip.empty() ? std::string() : "Left out for want of room:" + tip;
}

// The soonest suit to run empty among the crew outside breathable air, in days and hours.
void TopStripUI::RefreshSuitTime() {
    // Without a crew manager this relies on a default SuitDeadline naming no soonest member: the
    // countdown is then hidden, and the function returns before it dereferences crewManager.
    const Sim::Alerts::SuitDeadline d =
        crewManager ? Sim::Alerts::ReadSuitDeadline(*crewManager) : Sim::Alerts::SuitDeadline{};
    txtSuitTime->visible = d.soonest != nullptr;
    if (!d.soonest) return;
    const float day = crewManager->secondsPerDay;
    txtSuitTime->text = d.secondsLeft > 0.0f ? Sim::Alerts::DaysAndHours(d.secondsLeft, day) : "empty";
    // The limit is in seconds. With a day of 600 seconds and suitWarnDays at 1, 599 seconds left
    // is bad and 600 is still a warning; there is no good colour, as the label shows only while
    // someone is at risk.
    txtSuitTime->color = d.secondsLeft < suitWarnDays * day ? o2Bad : o2Warn;
    std::string tip = Format("{0} outside breathable air. {1}'s suit runs empty first.",
                             {d.outside == 1 ? std::string("1 crew member") : Format("{0} crew", {d.outside}),
                              d.soonest->Name});
    if (d.firstCutOff) tip += Format(" {0} is cut off from air.", {d.firstCutOff->Name});
    txtSuitTime->tooltip = tip;
}

// Raw food against what the crew aboard eat in a day.
void TopStripUI::RefreshFoodDays() {
    if (!resourceWorld || !crewManager) return;
    const int food = resourceWorld->GetTotal(ResourceType::RawFood);
    const float days = Sim::Alerts::DaysLeft(static_cast<float>(food),
                                             Sim::Alerts::FoodEatenPerDay(*crewManager, Sim::Alerts::kHungerPerFoodUnit));
    const std::string shown = Sim::Alerts::WholeDays(days);
    txtFood->text = shown.empty() ? std::to_string(food) : Format("{0} ({1})", {food, shown});
    // Compares the unrounded days, so with a limit of 3 a stock for 2.9 days warns and one for
    // exactly 3 does not.
    txtFood->color = days < deadlineWarnDays ? o2Warn : utilityGood;
    txtFood->tooltip = shown.empty() ? "Raw food on board"
                                     : Format("Raw food on board: {0} at what the crew eat a day", {shown});
}

void TopStripUI::RefreshUtilities() {
    if (powerSystem) {
        const Sim::Utilities::GlobalPowerSummary p = powerSystem->GetGlobalSummary();
        // Storage counts only as far as it can still be discharged today: 40 still to be produced,
        // 100 stored and 25 of discharge left make 65, not 140.
        const float left = p.producedRemaining + std::min(p.stored, p.dischargeRemaining);
        txtPower->text = Format("{0:0}/{1:0}", {left, p.producedInitial});
        // The small margin keeps a floating-point remainder from passing as usable power.
        txtPower->color = left <= 0.01f ? utilityOut : utilityGood;
        // Called from inside this check because it dereferences powerSystem. With no power system,
        // fuel keeps the bare count from RefreshResources.
        RefreshFuelDays();
    }
    if (waterSystem) {
        const float stored = waterSystem->GetGlobalSummary().stored;
        txtWater->text = Format("{0:0}", {stored});
        txtWater->color = stored > 0.01f ? utilityGood : utilityOut;
    }
    if (wasteSystem) txtWaste->text = Format("{0:0}", {wasteSystem->GetGlobalSummary().stored});
}

// The fuel on board with the days that it and the generators' tanks last at today's burn.
void TopStripUI::RefreshFuelDays() {
    const Sim::Alerts::FuelOutlook fuel = Sim::Alerts::ReadFuelOutlook(*powerSystem, resourceWorld);
    const std::string days = Sim::Alerts::WholeDays(fuel.Days());
    // The stock may read 0 while a days figure still stands beside it, since the outlook also
    // covers the fuel in the generators' tanks.
    const int stock = resourceWorld ? resourceWorld->GetTotal(ResourceType::Fuel) : 0;
    txtFuel->text = days.empty() ? std::to_string(stock) : Format("{0} ({1})", {stock, days});
    // Unlike food, fuel without a days text never warns, whatever number Days returns.
    txtFuel->color = !days.empty() && fuel.Days() < deadlineWarnDays ? o2Warn : utilityGood;
    txtFuel->tooltip = days.empty() ? "Fuel on board"
                                    : Format("Fuel on board: with the generators' tanks, fuel for {0} at today's burn",
                                             {days});
}

void TopStripUI::RefreshResources() {
    // Needs resourceWorld to be set; Awake and Refresh both check it before calling.
    const std::pair<Label*, ResourceType> counts[] = {
        {txtAlloys, ResourceType::Alloys}, {txtElectronics, ResourceType::Electronics},
        {txtSubstrate, ResourceType::Substrate}, {txtFuel, ResourceType::Fuel}, {txtFood, ResourceType::RawFood},
    };
    for (const auto& [label, type] : counts) label->text = std::to_string(resourceWorld->GetTotal(type));
}

std::string TopStripUI::HullTooltip(bool sealed) {
    if (sealed) return "SEALED: no floor is open to space, so the rooms can hold air.";
    return "LEAKING: some floor is open to space and its air escapes. Close the ship in with walls "
           "and doors (an airlock to get out) to hold air.";
}

Color TopStripUI::OxygenColor(float value) const {
    // The lower limit has to be tested first, since a value below it is below the warning limit
    // too. Both limits are exclusive: with the defaults, 0.1 is a warning and 0.4 is good.
    if (value < o2BadThreshold) return o2Bad;
    if (value < o2WarnThreshold) return o2Warn;
    return o2Good;
}

void TopStripUI::ShowOxygen(Label& label, float value) const {
    // The colour compares the unrounded value, so 0.405 shows 40% and is still good.
    float clamped = std::clamp(value, 0.0f, 1.0f);
    // The reverse also happens: 0.399 shows 40% in the warning colour. Readings outside the range
    // show as 0% or 100%.
    label.text = Format("{0}%", {RoundedPercent(clamped)});
    label.color = OxygenColor(clamped);
}

float TopStripUI::LowestSuitOxygen() const {
    float lowest = 1.0f;
    bool any = false;
    if (crewManager) {
        for (const auto& member : crewManager->Crew()) {
            if (!member || !member->IsAlive) continue;
            // The first living member replaces the starting value and later ones can only lower
            // it. Living members at 0.8 and 0.35 beside a dead one at 0 give 0.35.
            lowest = any ? std::min(lowest, member->SuitOxygen) : member->SuitOxygen;
            any = true;
        }
    }
    // With nobody alive, or no crew manager, the suits read as full, so the strip raises no alarm.
    return any ? lowest : 1.0f;
}

void TopStripUI::RefreshOxygen() {
    ShowOxygen(*txtOxygen, oxygenSim->AverageOxygenPerTile());
    // Tied to the room oxygen source: while oxygenSim is null, the suit figure is not refreshed
    // either.
    ShowOxygen(*txtOxygenSuit, LowestSuitOxygen());
}

void TopStripUI::RefreshHull() {
    // Without a grid the label keeps what it last showed, which at the start is nothing.
    if (!build || !build->Grid()) return;
    // Goes through the _hull member, an EnclosureCache kept between refreshes, because this
    // question is asked again on each one.
    bool sealed = _hull.IsFullyEnclosed(*build->Grid());
    txtHull->text = sealed ? "SEALED" : "LEAKING";
    txtHull->color = sealed ? hullSealedCol : hullLeakingCol;
    txtHull->tooltip = HullTooltip(sealed);
}

}  // namespace Tolvaran::UI
