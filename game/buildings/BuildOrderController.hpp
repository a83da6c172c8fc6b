#pragma once
// The order in which the village's buildings are offered to the builders, and the refresh of the
// upgrade bubbles that listen for a change in what can be built. Reached through Instance (last
// created wins; cleared when that one goes).
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Object_Resources;

class BuildOrderController : public engine::Component {
 public:
  using Sites = std::vector<engine::Handle<Object_Resources>>;
  static engine::InstanceSlot<BuildOrderController> Instance;
  // Built farms must outnumber farmers by this much before the farmer offer may stay.
  static constexpr int DIFFERENCE_VALUE = 3;
  // The bed and farm upgrade bubbles check again whether they may show.
  engine::Event<> onRefreshShowBubble;

  void RefreshUpgradeBubble();
  int refreshUpgradeBubbleCount = 0;

  // The world controller's lists; null without a world controller.
  static const Sites* Houses();
  static const Sites* Farms();
  static const Sites* Decorations();
  static const Sites* Statues();
  static const Sites* BuildOrders();

  // The first slot whose site is neither built nor taken (stone and marble sites skipped until
  // the miner is unlocked); the last slot when every slot is done; 0 without slots.
  static int GetCurrentOrderIndex();
  // Slot index of the build order exists, has a site and that site stands built.
  static bool IsOrderBuilt(int index);
  static bool IsSecondHouseBuilt();
  static int GetFarmAmount();
  // The last built site of a list filled from the front: the site before the first unbuilt one.
  static Object_Resources* GetFarest(const Sites* list);
  static Object_Resources* GetFarestFarm() { return GetFarest(Farms()); }
  static Object_Resources* GetFarestHouse() { return GetFarest(Houses()); }
  static Object_Resources* GetFarestDecoration() { return GetFarest(Decorations()); }
  static Object_Resources* GetFarestStatue() { return GetFarest(Statues()); }
  // Of the four kinds' farthest buildings, the one farthest from the world origin.
  static Object_Resources* GetFarestBuildings();

  // The farmer offer's seller stays, sent to the free built farm past the farmers' own, only
  // while built farms outnumber farmers by DIFFERENCE_VALUE and the offer is not bought.
  static void FarmerPackManCondition();
  static void SpawnFarmerPackMan() { FarmerPackManCondition(); }
  // The farm the farmer offer's seller stands at; empty while he offers none.
  static std::string OfferedFarmUID();

  // Lets the request panel ask for the refresh; listens for the changes that move the bubbles.
  void Awake() override;
  void OnDestroy() override;
  ~BuildOrderController() override { Instance.Release(this); }

 private:
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
