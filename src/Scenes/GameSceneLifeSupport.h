#pragma once

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Scenes {

struct GameScene;

// Makes the crop catalogue, the air per room, hydroponics, food, the airlocks and the record
// of life aboard, draws their power, water and waste from the utility networks already in
// `game`, and hands them to the crew, the room rebuild and the day clock.
void AddLifeSupport(Engine::Scene& scene, GameScene& game);

}  // namespace Tolvaran::Scenes
