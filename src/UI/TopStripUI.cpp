/*
 * Builds one row of icons and figures in the constructor, adds it to the scene in Awake and
 * rewrites the figures from the game's systems on a timer. Update counts frame time and calls
 * Refresh, which passes each group of labels to its own helper. The systems are optional pointers:
 * without one, its labels keep the text they last had. The labels belong to the panel, and the
 * members point into it, so the helpers write through those pointers without looking up an id.
 */
#include "UI/TopStripUI.h"

#include "UI/ScreenDocks.h"

#include <algorithm>

#include "Agents/CrewManager.h"
#include "Build/BuildController.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/PictureNames.h"
#include "Engine/Scene.h"
#include "Grid/ShipEnclosureChecker.h"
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
constexpr float kCountWidth = 34.0f;

// The new widget is already counted when sameLine is worked out, so a size of 1 means it is the
// first and starts the row; later ones continue it.
Image& AddIcon(Panel& panel, const std::string& id, const std::string& picture, const std::string& tooltip) {
    Image& icon = panel.Add<Image>(id);
    icon.picture = picture;
    icon.size = {22.0f, 22.0f};
    icon.tooltip = tooltip;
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

// The order of the calls is the order on screen, each icon directly before its figure. The sprite
// names have their header defaults by now, because member initialisers run before this body.
TopStripUI::TopStripUI() {
    panel.anchor = Anchor::TopLeft;
    panel.offset = {8.0f, 8.0f};
    panel.drawOrder = 10;
    panel.dock = PanelDock::TopLeft;
    panel.dockOrder = kDockOrderStrip;
    panel.flow = true;
    txtDay = &AddValue(panel, "day", "Day of the run / the day the launch is forced", 96.0f);
    txtDay->color = {0.55f, 0.85f, 1.0f, 1.0f};
    iconAlloys = &AddIcon(panel, "iconAlloys", alloysSprite, "Alloys");
    txtAlloys = &AddValue(panel, "alloys", "Alloys on board", kCountWidth);
    iconElectronics = &AddIcon(panel, "iconElectronics", electronicsSprite, "Electronics");
    txtElectronics = &AddValue(panel, "electronics", "Electronics on board", kCountWidth);
    iconSubstrate = &AddIcon(panel, "iconSubstrate", substrateSprite, "Substrate");
    txtSubstrate = &AddValue(panel, "substrate", "Substrate on board", kCountWidth);
    iconFuel = &AddIcon(panel, "iconFuel", fuelSprite, "Fuel");
    txtFuel = &AddValue(panel, "fuel", "Fuel on board", kCountWidth);
    AddIcon(panel, "iconFood", "resource/RawFood", "Raw food");
    txtFood = &AddValue(panel, "food", "Raw food on board", kCountWidth);
    AddIcon(panel, "iconOxygen", "ui/oxygen", "Ship oxygen");
    txtOxygen = &AddValue(panel, "oxygen", "Average oxygen of the ship's rooms", 44.0f);
    AddIcon(panel, "iconSuit", Pictures::Pawn(0, true), "Suit oxygen");
    txtOxygenSuit = &AddValue(panel, "oxygenSuit", "Lowest suit oxygen of the crew", 44.0f);
    AddIcon(panel, "iconCrew", "ui/crew", "Crew");
    txtCrew = &AddValue(panel, "crew", "Crew members alive", 24.0f);
    txtCollapse = &AddValue(panel, "collapse", "How far Earth's collapse has gone", 110.0f);
    txtHull = &AddValue(panel, "hull", "", 70.0f);
    AddIcon(panel, "iconPower", "ui/power", "Power");
    txtPower = &AddValue(panel, "power", "Power the ship can still draw today / power produced today", 64.0f);
    AddIcon(panel, "iconWater", "ui/water", "Water");
    txtWater = &AddValue(panel, "water", "Clean water in the tanks", kCountWidth);
    AddIcon(panel, "iconWaste", "ui/waste", "Waste");
    txtWaste = &AddValue(panel, "waste", "Waste water in the waste tanks", kCountWidth);
    // These figures show dashes until their system is present and the first refresh reaches them,
    // so an unknown value is not taken for zero.
    txtPower->text = "--";
    txtWater->text = "--";
    txtWaste->text = "--";
    txtOxygen->text = "--";
    txtOxygenSuit->text = "--";
}

// The material counts are filled in before the panel joins the scene, so they need not wait for
// the first timed refresh. The other figures do wait for it.
void TopStripUI::Awake() {
    Scene& scene = GetScene();
    if (resourceWorld) RefreshResources();
    scene.AddPanel(&panel);
}

// The scene was given the address of a member, so the panel must leave it before this component
// goes away.
void TopStripUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void TopStripUI::Update() {
    _t += GetHost().time.deltaTime;
    // The time left over is dropped, so a long frame brings one refresh and not several. With
    // frames of 0.1 s and a period of 0.25 s, the strip refreshes on every third frame.
    if (_t < refreshSeconds) return;
    _t = 0.0f;
    Refresh();
}

void TopStripUI::Refresh() {
    if (phase1) txtDay->text = Format("Day {0}/{1}", {phase1->Day(), phase1->ForcedLaunchDay()});
    if (resourceWorld) RefreshResources();
    if (oxygenSim) RefreshOxygen();
    if (crewManager) txtCrew->text = Format("{0}", {crewManager->AliveCount()});
    if (phase1)
        txtCollapse->text = Format("Collapse {0}%", {RoundedPercent(phase1->CollapseLevel())});
    RefreshHull();
    RefreshUtilities();
}

void TopStripUI::RefreshUtilities() {
    if (powerSystem) {
        const Sim::Utilities::GlobalPowerSummary p = powerSystem->GetGlobalSummary();
        // Stored power counts only as far as the batteries may still discharge today. With 12
        // still unused from production, 30 stored and 5 of discharge left, the sum is 12 + 5 = 17;
        // if 40 was produced, the label reads 17/40.
        const float left = p.producedRemaining + std::min(p.stored, p.dischargeRemaining);
        txtPower->text = Format("{0:0}/{1:0}", {left, p.producedInitial});
        // The small margin makes a leftover from float arithmetic count as empty. The test uses
        // the unrounded figure, as the water test below does.
        txtPower->color = left > 0.01f ? utilityGood : utilityOut;
    }
    if (waterSystem) {
        const float stored = waterSystem->GetGlobalSummary().stored;
        txtWater->text = Format("{0:0}", {stored});
        txtWater->color = stored > 0.01f ? utilityGood : utilityOut;
    }
    if (wasteSystem) txtWaste->text = Format("{0:0}", {wasteSystem->GetGlobalSummary().stored});
}

// Needs resourceWorld; both callers check it first.
void TopStripUI::RefreshResources() {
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

// The lower threshold must be tested first, since a value under it is under the warning threshold
// too. Both tests are strict: with the defaults, exactly 0.1 is a warning and exactly 0.4 is good.
Color TopStripUI::OxygenColor(float value) const {
    if (value < o2BadThreshold) return o2Bad;
    if (value < o2WarnThreshold) return o2Warn;
    return o2Good;
}

// Clamping comes before both text and colour, so they agree on values out of range: 1.2 shows as
// 100% and -0.1 as 0%.
void TopStripUI::ShowOxygen(Label& label, float value) const {
    // The colour compares the unrounded value, so 0.405 shows 40% and is still good.
    float clamped = std::clamp(value, 0.0f, 1.0f);
    label.text = Format("{0}%", {RoundedPercent(clamped)});
    label.color = OxygenColor(clamped);
}

// With no crew manager or nobody alive the result is 1, which shows as a full 100% and raises no
// warning.
float TopStripUI::LowestSuitOxygen() const {
    float lowest = 1.0f;
    bool any = false;
    if (crewManager) {
        for (const auto& member : crewManager->Crew()) {
            if (!member || !member->IsAlive) continue;
            // The first living member's value replaces the starting 1, and later ones can only
            // lower it: 0.8 and then 0.35 give 0.35, shown in the warning colour.
            lowest = any ? std::min(lowest, member->SuitOxygen) : member->SuitOxygen;
            any = true;
        }
    }
    return any ? lowest : 1.0f;
}

// Refresh calls this only when oxygenSim is set, so the suit figure also waits for it, although
// its value comes from the crew.
void TopStripUI::RefreshOxygen() {
    ShowOxygen(*txtOxygen, oxygenSim->AverageOxygenPerTile());
    ShowOxygen(*txtOxygenSuit, LowestSuitOxygen());
}

void TopStripUI::RefreshHull() {
    // Without a grid the hull label keeps its last state and is empty before the first one.
    if (!build || !build->Grid()) return;
    bool sealed = _hull.IsFullyEnclosed(*build->Grid());
    txtHull->text = sealed ? "SEALED" : "LEAKING";
    txtHull->color = sealed ? hullSealedCol : hullLeakingCol;
    // The tooltip is left empty in the constructor because it depends on the state, so it is set
    // along with the text and colour.
    txtHull->tooltip = HullTooltip(sealed);
}

}  // namespace Tolvaran::UI
