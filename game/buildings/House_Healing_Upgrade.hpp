#pragma once
// The bed upgrades of a house (0 to 2) and the gem bubble that invites the next one. On a farm the
// same component reads the farm's level and a tap opens the builder's level-upgrade request.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/presentation/input/Tap_Receiver.hpp"
#include "game/world/Building_Node_Part.hpp"

namespace thornveil {

class House_Queue;
class Object_Resources;
class Worker_Group;

class House_Healing_Upgrade : public engine::Component, public Tap_Receiver, public Building_Node_Part {
 public:
  Kind PartKind() const override { return Kind::Beds; }
  static constexpr int MAX_UPGRADE = 2;

  // The bubble over the building, its icon and the site; any may be missing (the site then is
  // the one on this object).
  engine::Handle<engine::GameObject> _bubbleObject;
  engine::Handle<engine::SpriteRenderer> _iconSpriteRenderer;
  engine::Handle<Object_Resources> _objectResource;

  Object_Resources* Resource() const;
  bool IsTapable() const;
  // A farm's count is its level; a house's is its bed upgrades from the saved record, kept
  // within 0 to 2.
  int GetUpgradeCount() const;
  int BedUpgradeCount() const override { return GetUpgradeCount(); }
  // The bubble comes back with the node from its save.
  void OnNodeRestored(Object_Resources& node) override;
  // A house made without a saved record (as in small scenes) keeps its count here.
  int upgradeCount = 0;
  bool IsAlreadyMaxOutUpgrade() const { return GetUpgradeCount() > 1; }
  int GetMaxBedCount() const;
  int GetAvailableBed() const;
  float GetHealTimer() const;
  bool IsPanelShowable() const;
  bool IsBubbleShowable() const;
  Building_Inventory::Data* SaveData() const;
  House_Queue* Queue() const;

  // A tap on the building (the router hands it here).
  void OnHouseTap();
  void TapMe() override { OnHouseTap(); }
  // Hides the bubble and refreshes its icon; only TurnOnBubble shows it again.
  void RefreshBubbleAndListener();
  int refreshCount = 0;
  void OnRefreshShowBubble() { TurnOnBubble(); }
  void TurnOnBubble();
  void BubbleIconUpdate();
  void ForceHeal();
  // The bed-upgrade pile is done: the house gains a bed level.
  void FinishUpgradeProcess();
  // A paid bed upgrade cut off by a quit goes on, unpaid: the waiting workers are healed and a
  // builder group (the one given, else an idle one) is sent to the pile. False when nobody goes.
  bool ResumeUpgrade(Worker_Group* builders = nullptr) override;
  // Sends the group to work the house's bed-upgrade pile (the saved side is set first); an order
  // replayed at login leaves the camera where it is.
  void OrderBedUpgrade(Worker_Group* group, bool isFromLogin = false);
  // The player turned the upgrade down: the bubble waits a while before it asks again.
  void BubbleReduction() override;
  int bubbleReductionCount = 0;
  // Brings the building level and the bed count level with each other.
  void BedUpgradeToHouseUpgrade();

  bool IsBubbleShown() const;

  void Start() override;
  void OnDestroy() override;

 private:
  bool IsFarm() const;
  engine::Subscription refreshSubscription_;
};

}  // namespace thornveil
