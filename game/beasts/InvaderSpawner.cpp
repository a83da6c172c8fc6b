#include "game/beasts/InvaderSpawner.hpp"

namespace thornveil {

void InvaderSpawner::Scare(bool) { Scene_Modes::isFocusInvader = false; }

void InvaderSpawner::Spawn(int, std::optional<glm::vec3>, bool, int) {}

}  // namespace thornveil
