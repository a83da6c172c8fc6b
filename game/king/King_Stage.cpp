#include "game/king/King_Stage.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/presentation/Sorting_Group_Auto_Turn_On_Off.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"

namespace thornveil {

using namespace engine;

GameObject* King_Stage::BuildThrone() {
  GameObject* throne = GameObject::Create("king_throne", nullptr, false);
  throne->SetTag("King");
  throne->AddComponent<SpriteRenderer>("king_throne", glm::vec2(THRONE_SIZE))->sortingOrder = 1;
  throne->AddComponent<SphereCollider>(THRONE_TAP_RADIUS);
  auto* king = throne->AddComponent<King>();
  // The seated king: a world switch's arrival plays his fall onto the throne.
  auto* seated = throne->AddComponent<Animator>();
  seated->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{KING_ANIMATOR});
  king->kingAnimator = seated;
  // The first job seekers of a new game wait on two spots either side of the throne.
  for (float side : {-King::JOB_SEEKER_SPOT_SIDE, King::JOB_SEEKER_SPOT_SIDE}) {
    GameObject* spot = GameObject::Create(side < 0.0f ? "JobSeekerSpotLeft" : "JobSeekerSpotRight", throne);
    spot->transform().SetLocalPosition({side, 0.0f, King::JOB_SEEKER_SPOT_FRONT});
    king->objWorkers.emplace_back(spot);
  }
  // Job seekers and explorers wait on a ring of spots in front of the throne.
  std::vector<glm::vec3> spots;
  for (int i = 0; i < WANDERING_SPOT_COUNT; ++i) {
    const float angle = 3.14159265f * (0.15f + 0.7f * static_cast<float>(i) / (WANDERING_SPOT_COUNT - 1));
    spots.push_back({WANDERING_SPOT_RADIUS * std::cos(angle), 0.0f, -WANDERING_SPOT_RADIUS * std::sin(angle)});
  }
  GameObject* wandering = GameObject::Create("King_Wandering_Worker_Positions", throne);
  king->king_Wandering_Worker_Positions =
      Action_Positions::AddWithPoints<King_Wandering_Worker_Positions>(*wandering, spots);
  king->king_Explorer_Worker_Holder =
      GameObject::Create("King_Explorer_Worker_Holder", throne)->AddComponent<King_Explorer_Worker_Holder>();
  king->king_Wiseman_Worker_Holder =
      GameObject::Create("King_Wiseman_Worker_Holder", throne)->AddComponent<King_Wiseman_Worker_Holder>();
  // The bubbles over the job seekers waiting at the throne.
  Wandering_Worker_Bubble_Pooling::Build(throne);
  throne->AddComponent<Sorting_Group_Auto_Turn_On_Off>(Sorting_Group_Auto_Turn_On_Off::Type::kingThrone);
  throne->SetActive(true);
  return throne;
}

}  // namespace thornveil
