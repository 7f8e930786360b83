#pragma once

namespace Tolvaran::Agents {

class WorkerCropCatalogue;
class WorkerHarvestLog;

// What every pawn object the roster builds is made of, beyond the crew member's own look.
struct PawnTemplate {
    float moveSpeed = 5.0f;                       // world units per second of game time
    int spriteSortingOrder = 200;                 // above floor, walls and objects
    float hitBoxSize = 0.8f;                      // world units, square
    int hitLayer = 8;                             // the layer pawn picking tests against
    const WorkerCropCatalogue* cropDb = nullptr;  // crop definitions the workers harvest by
    WorkerHarvestLog* harvestLog = nullptr;       // told of every harvest
};

}  // namespace Tolvaran::Agents
