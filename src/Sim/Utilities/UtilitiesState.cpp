/*
 * Turns the utility systems' saved state into JSON and back, builds their report sections and
 * tests their amounts against what the devices can hold. Capturing lets each system fill its save
 * struct and writes the lists as rows; restoring parses all the rows into fresh structs and hands
 * them to the systems only when every list was sound. The report and the checks work on the live
 * systems through const references, so they can run at any point without disturbing the day's
 * budgets.
 */
#include "Sim/Utilities/UtilitiesState.h"

#include <cmath>

#include "Engine/CellText.h"
#include "Engine/Format.h"

namespace Tolvaran::Sim::Utilities {

namespace {

using Engine::Json;
using Grid::CellCoord;

Json CellList(const std::vector<SavedScalarCell>& list) {
    // Starts from an explicit array so that an empty list is still written as a list, which
    // ReadList insists on when the field is present.
    Json out = Json::array();
    for (const SavedScalarCell& e : list) out.push_back(Json::array({e.cell.x, e.cell.y, e.value}));
    return out;
}

Json CellList(const std::vector<SavedBoolCell>& list) {
    Json out = Json::array();
    for (const SavedBoolCell& e : list) out.push_back(Json::array({e.cell.x, e.cell.y, e.value}));
    return out;
}

// The size is tested before the elements are indexed, and the range before EntryCell narrows them
// to int: an x of 3000000000 is an integer but lies above INT32_MAX, so the entry is refused
// instead of landing on another cell.
bool IsCellEntry(const Json& e) {
    return e.is_array() && e.size() == 3 && e[0].is_number_integer() && e[1].is_number_integer() &&
           e[0].get<long long>() >= INT32_MIN && e[0].get<long long>() <= INT32_MAX &&
           e[1].get<long long>() >= INT32_MIN && e[1].get<long long>() <= INT32_MAX;
}

// Call only on an entry that IsCellEntry has accepted. Rows carry just x and y, so the third
// coordinate is set to 0.
CellCoord EntryCell(const Json& e) { return {e[0].get<int>(), e[1].get<int>(), 0}; }

// A missing list reads as empty; a present one must hold only [x, y, number] entries.
bool ReadList(const Json& object, const char* field, std::vector<SavedScalarCell>& out, std::string& reason) {
    out.clear();
    if (!object.contains(field)) return true;
    const Json& list = object.at(field);
    if (!list.is_array()) {
        reason = std::string("\"") + field + "\" must be a list";
        return false;
    }
    for (const Json& e : list) {
        // The number test comes first because get<double> is only meaningful on a number. On a
        // fault `out` keeps the entries read so far, so the caller must discard it.
        if (!IsCellEntry(e) || !e[2].is_number() || !std::isfinite(e[2].get<double>())) {
            reason = std::string("\"") + field + "\" entries must be [x, y, number]";
            return false;
        }
        out.push_back({EntryCell(e), e[2].get<float>()});
    }
    return true;
}

// Same reading rules as the number list, but the third element must be a JSON boolean: [4, 7,
// true] is accepted and [4, 7, 1] is refused.
bool ReadList(const Json& object, const char* field, std::vector<SavedBoolCell>& out, std::string& reason) {
    out.clear();
    if (!object.contains(field)) return true;
    const Json& list = object.at(field);
    if (!list.is_array()) {
        reason = std::string("\"") + field + "\" must be a list";
        return false;
    }
    for (const Json& e : list) {
        if (!IsCellEntry(e) || !e[2].is_boolean()) {
            reason = std::string("\"") + field + "\" entries must be [x, y, true or false]";
            return false;
        }
        out.push_back({EntryCell(e), e[2].get<bool>()});
    }
    return true;
}

// The fallback is static because a reference to it is returned. A section that is absent or not an
// object acts like one with every list missing, so its system is restored from empty lists without
// an error.
const Json& Section(const Json& state, const char* name) {
    static const Json kEmpty = Json::object();
    return state.is_object() && state.contains(name) && state.at(name).is_object() ? state.at(name) : kEmpty;
}

using Engine::CellText;

// NaN needs its own test, since comparing it with 0 is false and would let it through.
bool Bad(float v) { return std::isnan(v) || v < 0.0f; }

// Per-cell amounts of one map: never negative or NaN, and no more than the device there holds.
template <typename Map, typename CapacityOf>
void CheckCellAmounts(const Map& map, const char* what, const Grid::UtilityGridData* layer,
                      const Construction::IBuildItemLookup* catalogue, CapacityOf capacityOf, std::vector<std::string>& broken) {
    for (const auto& [cell, amount] : map) {
        if (Bad(amount)) {
            broken.push_back(Engine::Format("utilities: {0} at {1} is {2}", {what, CellText(cell), amount}));
            // A bad amount gets this one line only; comparing it with the capacity as well would
            // tell nothing new.
            continue;
        }
        // Without a layer or catalogue no capacity can be looked up, so only the test for negative
        // and NaN amounts applies.
        if (!layer || !catalogue) continue;
        const Grid::UtilityCell& uc = layer->PeekCell(cell);
        if (!uc.hasDevice) continue;  // a device taken down keeps its amount for a rebuild
        const Construction::BuildItemSO* item = catalogue->FindBuildItemById(uc.deviceItemId);
        // A capacity of -1 means there is no limit to test, either because the item is unknown or
        // because capacityOf finds none for it. The slack below absorbs float rounding: with a
        // capacity of 25, an amount of 25.0005 passes and 25.01 is reported.
        const float capacity = item ? capacityOf(*item) : -1.0f;
        if (capacity >= 0.0f && amount > capacity + 0.001f)
            broken.push_back(Engine::Format("utilities: {0} at {1} is {2}, above its device's {3}",
                                            {what, CellText(cell), amount, capacity}));
    }
}

}  // namespace

Json CaptureUtilities(const PowerSystem& power, const WaterSystem& water, const WasteSystem& waste) {
    PowerSaveState p;
    power.CaptureSaveState(p);
    WaterSaveState w;
    water.CaptureSaveState(w);
    WasteSaveState s;
    waste.CaptureSaveState(s);
    // These field names must match the ones RestoreUtilities reads. A name changed on one side
    // only would raise no error: the list would count as missing and its amounts would be lost on
    // loading.
    return Json{
        {"power",
         {{"powerBatteryCharge", CellList(p.powerBatteryCharge)},
          {"powerDeviceFuel", CellList(p.powerDeviceFuel)},
          {"powerProducedPool", CellList(p.powerProducedPool)},
          {"powerProducedInitial", CellList(p.powerProducedInitial)},
          {"powerDischargeBudget", CellList(p.powerDischargeBudget)},
          {"powerDischargeInitial", CellList(p.powerDischargeInitial)}}},
        {"water",
         {{"waterTank", CellList(w.waterTank)},
          {"waterDeliveredBudget", CellList(w.waterDeliveredBudget)},
          {"waterDeliveredSoFar", CellList(w.waterDeliveredSoFar)},
          {"waterHasPump", CellList(w.waterHasPump)}}},
        {"waste", {{"wasteTank", CellList(s.wasteTank)}}},
    };
}

bool RestoreUtilities(const Json& state, PowerSystem& power, WaterSystem& water, WasteSystem& waste,
                      std::string& reason) {
    // Checked here because Section would turn a state that is not an object into three empty
    // sections, and the restore would then wipe the systems and report success.
    if (!state.is_object()) {
        reason = "utilities: state must be an object";
        return false;
    }
    const Json& ps = Section(state, "power");
    const Json& ws = Section(state, "water");
    const Json& ss = Section(state, "waste");
    PowerSaveState p;
    WaterSaveState w;
    WasteSaveState s;
    // The chain stops at the first list that fails, so `reason` tells of that one and is not
    // overwritten by a later list.
    const bool ok = ReadList(ps, "powerBatteryCharge", p.powerBatteryCharge, reason) &&
                    ReadList(ps, "powerDeviceFuel", p.powerDeviceFuel, reason) &&
                    ReadList(ps, "powerProducedPool", p.powerProducedPool, reason) &&
                    ReadList(ps, "powerProducedInitial", p.powerProducedInitial, reason) &&
                    ReadList(ps, "powerDischargeBudget", p.powerDischargeBudget, reason) &&
                    ReadList(ps, "powerDischargeInitial", p.powerDischargeInitial, reason) &&
                    ReadList(ws, "waterTank", w.waterTank, reason) &&
                    ReadList(ws, "waterDeliveredBudget", w.waterDeliveredBudget, reason) &&
                    ReadList(ws, "waterDeliveredSoFar", w.waterDeliveredSoFar, reason) &&
                    ReadList(ws, "waterHasPump", w.waterHasPump, reason) &&
                    ReadList(ss, "wasteTank", s.wasteTank, reason);
    if (!ok) {
        reason = "utilities: " + reason;
        return false;
    }
    // Nothing can be refused from here on, which is what keeps the three systems in step: either
    // all take the new state or none does.
    power.ApplySaveState(p);
    water.ApplySaveState(w);
    waste.ApplySaveState(s);
    return true;
}

void AddUtilitiesToReport(Json& report, const PowerSystem& power, const WaterSystem& water, const WasteSystem& waste) {
    const GlobalPowerSummary p = power.GetGlobalSummary();
    const FuelSummary fuel = power.GetFuelSummary();
    // Consumption is not stored but derived from how far both budgets have fallen. With 40
    // produced and 10 left, and a discharge budget of 20 with 15 left, it is 30 + 5 = 35.
    const float consumed = (p.producedInitial - p.producedRemaining) + (p.dischargeInitial - p.dischargeRemaining);
    report["power"] = {
        {"produced", p.producedInitial},
        {"consumed", consumed},
        {"stored", p.stored},
        {"storedCapacity", p.storedCapacity},
        {"fuel", {{"generators", fuel.generators}, {"fuel", fuel.fuel}, {"capacity", fuel.capacity}}},
        {"networks", power.Networks().Count()},
    };
    const GlobalWaterSummary w = water.GetGlobalSummary();
    report["water"] = {
        {"stored", w.stored},
        {"storedCapacity", w.storedCapacity},
        {"delivered", w.deliveredSoFar},
        {"deliveredBudget", w.deliveredBudget},
        {"networks", water.Networks().Count()},
    };
    const GlobalWasteSummary s = waste.GetGlobalSummary();
    report["waste"] = {
        {"stored", s.stored},
        {"storedCapacity", s.storedCapacity},
        {"purified", s.purifiedToday},
        {"waterProduced", s.waterProducedToday},
        {"networks", waste.Networks().Count()},
    };
}

// Each door is asked on its own and nothing is drawn, so `powered` does not say that all those
// doors could open one after another: two doors that need 5 each both count when their network has
// just 5 left.
Json PoweredDoorCounts(const Grid::GridData& grid, const Construction::IBuildItemLookup& catalogue, const PowerSystem& power) {
    int total = 0, open = 0, powered = 0;
    for (CellCoord cell : grid.AllCellsInBounds()) {
        const Grid::CellData& cd = grid.PeekCell(cell);
        if (cd.Object != Grid::ObjectType::Door || cd.ObjectItemId.empty()) continue;
        const Construction::BuildItemSO* item = catalogue.FindBuildItemById(cd.ObjectItemId);
        // Doors whose item uses no power are left out of all three counts, so `total` can be lower
        // than the number of doors aboard.
        if (!item || item->powerUsePerDay <= 0.0f) continue;
        ++total;
        open += cd.DoorSealed ? 0 : 1;
        // Doors draw from the network within one cell, as construction asks.
        powered += power.CanDrawNear(cell, item->powerUsePerDay, 1) ? 1 : 0;
    }
    return Json{{"total", total}, {"open", open}, {"powered", powered}};
}

void CheckUtilityInvariants(const PowerSystem& power, const WaterSystem& water, const WasteSystem& waste,
                            const Construction::IBuildItemLookup* catalogue, const Grid::UtilityGridData* layer,
                            std::vector<std::string>& broken) {
    // An item without a positive capacity yields -1, which skips the upper limit but not the test
    // for negative and NaN amounts.
    CheckCellAmounts(power.BatteryCharge(), "charge", layer, catalogue,
                     [](const Construction::BuildItemSO& item) { return item.capacity > 0 ? float(item.capacity) : -1.0f; }, broken);
    CheckCellAmounts(power.DeviceFuel(), "fuel", layer, catalogue,
                     [&power](const Construction::BuildItemSO& item) {
                         // Asks the power system for the limit, so the check uses the same fuel
                         // capacity as the system itself, including whatever it settles on for an
                         // item that names none.
                         return item.fuelUsePerDay > 0.0f ? power.GetFuelCapacity(item) : -1.0f;
                     },
                     broken);
    CheckCellAmounts(water.TankWater(), "water", layer, catalogue,
                     [](const Construction::BuildItemSO& item) { return item.capacity > 0 ? float(item.capacity) : -1.0f; }, broken);
    CheckCellAmounts(waste.TankWaste(), "waste", layer, catalogue,
                     [](const Construction::BuildItemSO& item) { return item.capacity > 0 ? float(item.capacity) : -1.0f; }, broken);

    const GlobalPowerSummary p = power.GetGlobalSummary();
    // Tests the network's total as well as the single cells. The slack of 0.001 covers the whole
    // sum here, not each store.
    for (int n = 0; n < power.Networks().Count(); ++n)
        if (power.NetworkCharge(n) > power.NetworkChargeCapacity(n) + 0.001f)
            broken.push_back(Engine::Format("utilities: power network {0} stores {1} against a capacity of {2}",
                                            {n, power.NetworkCharge(n), power.NetworkChargeCapacity(n)}));
    if (p.stored > p.storedCapacity + 0.001f)
        broken.push_back(Engine::Format("utilities: the ship stores {0} charge against a capacity of {1}",
                                        {p.stored, p.storedCapacity}));
    for (float v : {p.producedRemaining, p.producedInitial, p.dischargeRemaining, p.dischargeInitial})
        if (Bad(v)) broken.push_back(Engine::Format("utilities: a power budget is {0}", {v}));
    // Draws only lower what remains, so a pool that began the day at 30 and now shows 31 is
    // reported. A NaN makes these comparisons false and is caught by the loop above instead.
    if (p.producedRemaining > p.producedInitial + 0.001f || p.dischargeRemaining > p.dischargeInitial + 0.001f)
        broken.push_back("utilities: a power budget rose during the day");
    const GlobalWaterSummary w = water.GetGlobalSummary();
    // Delivery counts upwards towards its budget, unlike the power figures, which count down from
    // theirs; hence the comparison runs the other way.
    if (Bad(w.deliveredSoFar) || w.deliveredSoFar > w.deliveredBudget + 0.001f)
        broken.push_back(Engine::Format("utilities: {0} water delivered on a budget of {1}",
                                        {w.deliveredSoFar, w.deliveredBudget}));
}

}  // namespace Tolvaran::Sim::Utilities
