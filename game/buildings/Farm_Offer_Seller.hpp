#pragma once
// The seller of the farmer offer as the build order sees him: asked to come to a free built farm
// or to leave, and told which farm the offer is about. The seller's spawner derives from it and
// claims Current as it claims its own Instance.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Farm_Offer_Seller : public engine::Component {
 public:
  static inline engine::InstanceSlot<Farm_Offer_Seller> Current;
  // The farm site the farmer offer is about, written by the build order; the upgrade bubble of
  // that site stays hidden. It outlives the scene, until the build order writes it again.
  static inline engine::RunValue<std::string> currentFarmUID;

  virtual void Spawn(const glm::vec3& farmPosition) = 0;
  virtual void LeaveVillage() = 0;
};

}  // namespace thornveil
