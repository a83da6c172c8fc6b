#pragma once
// Picks the built house or farm that a builder's next request may offer to raise a level, once
// the miner is unlocked and the village holds the stone (or marble) the next level wants.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

#include <vector>

namespace thornveil {

class Object_Resources;

class UpgradeController : public engine::Component {
 public:
  static engine::InstanceSlot<UpgradeController> Instance;
  // An upgrade is offered on at most this share of a builder's asks.
  static constexpr float UPGRADE_ASK_SHARE = 0.5f;

  UpgradeController() { Instance.Claim(this); }
  ~UpgradeController() override { Instance.Release(this); }

  // The world controller's lists, or null without one.
  static const std::vector<engine::Handle<Object_Resources>>* Houses();
  static const std::vector<engine::Handle<Object_Resources>>* Farms();

  // The building the next builder's request may upgrade, or null.
  Object_Resources* GetNextUpgrade() const;
  Object_Resources* GetHouseToUpgrade() const;
  Object_Resources* GetFarmToUpgrade() const;
  // The first built, unmarked site of the list standing at wood with the stone minimum stored,
  // else at stone with the marble minimum stored.
  static Object_Resources* GetToUpgrade(const std::vector<engine::Handle<Object_Resources>>* sites);

  // Lends the builders' request loop the choice.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace thornveil
