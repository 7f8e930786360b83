/*
 * Looks the ship grid up through the build controller on each call.
 */
#include "Zones/GridDataSource.h"

#include "Construction/BuildController.h"

namespace Tolvaran::Zones {

ShipGrid* GridDataSource::Grid() const { return build ? build->Grid() : nullptr; }

}  // namespace Tolvaran::Zones
