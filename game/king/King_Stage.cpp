#include "game/king/King_Stage.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/king/King.hpp"
#include "game/presentation/Sorting_Group_Auto_Turn_On_Off.hpp"

namespace thornveil {

using namespace engine;

GameObject* King_Stage::BuildThrone() {
  GameObject* throne = GameObject::Create("king_throne", nullptr, false);
  throne->SetTag("King");
  throne->AddComponent<SpriteRenderer>("king_throne", glm::vec2(THRONE_SIZE))->sortingOrder = 1;
  throne->AddComponent<SphereCollider>(THRONE_TAP_RADIUS);
  throne->AddComponent<King>();
  throne->AddComponent<Sorting_Group_Auto_Turn_On_Off>(Sorting_Group_Auto_Turn_On_Off::Type::kingThrone);
  throne->SetActive(true);
  return throne;
}

}  // namespace thornveil
