#pragma once
// When the double-speed seller comes, one spawner per world scene: once the village has enough
// workers and the discounted offer is still open, a merchant walks in to the king's waiting spots
// with the offer's countdown over his head. He walks out when the offer is granted or runs out,
// and for a snooze when the player closes the offer. Nothing of him is saved: after a load the
// check decides again from the shop records.
#include <string>

#include <glm/vec3.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/foundation/ShopInformationPanel_Types.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/visitors/DoubleSpeedMan.hpp"

namespace thornveil {

class IAP_Other_Data;
class Worker;

class DoubleSpeedManSpawner : public engine::Component {
 public:
  // The detail panel's kinds that close with a seller's snooze.
  using CloseType = shop_information_panel::Type;
  static constexpr const char* TEMPLATE = "template_double_speed_man";
  static constexpr const char* TAG = "DoubleSpeedMan";
  static constexpr float STOP_DISTANCE = 0.1f;
  // Wide enough for his bubble over his head, not only his body.
  static constexpr float FOG_REVEAL_SCALE = 130.0f;

  static inline engine::InstanceSlot<DoubleSpeedManSpawner> Instance;
  // The rewards dialog is up; installed by the scene assembly, where the shop's dialog is known.
  static inline engine::RunValue<std::function<bool()>> isRewardsDialogOpen;

  engine::AssetReference _doubleSpeedManPrefabAA{TEMPLATE, ""};
  engine::AssetReference _invaderPrefabAA;
  const IAP_Other_Data* _doubleSpeedOffer = nullptr;
  engine::Handle<engine::GameObject> _currentDoubleSpeedMan;
  bool _isWalkOut = false;
  bool _isSpawning = false;

  const engine::AssetReference& InvaderPrefabAA() const { return _invaderPrefabAA; }
  DoubleSpeedMan* GetDoubleSpeedMan();
  const Base_Timer_Inventory::Data* SaveDatabase() const;

  void CheckToSpawn();
  virtual bool IsSpawnable();
  virtual std::string UID() const;
  void OnMoved(Worker* w);
  virtual void AddSaveDatabaseIfNotExist();
  virtual void OnBoughtIAP(const std::string& sku);
  void OnTimedOut(const Base_Timer_Inventory::Data& data);
  void OnMailRestoreIAP(const std::string& sku);
  virtual void OnRestoreIAP(const std::string& sku);
  virtual void ShopInformationPanel_onDoubleSpeedManClose(CloseType type);
  virtual void BubbleReductionInventory_onTimeOut(BubbleReductionInventory::ReductionType reductionType);
  virtual void StarterPackManPanel_onIAPPanelDeclined(const std::string& uid) { (void)uid; }
  virtual void SpawnFollowers(engine::GameObject* leader) { (void)leader; }
  void Grant();
  void WalkOutNow();
  void OnReachLeavePosition(Worker* w);
  void DoneLoadAnimator();

  // The seller's ready-made object: a merchant's body, the bubble with its backdrop and the
  // countdown, and the tap area tagged for the tap router.
  static void RegisterTemplate();
  // The spawner of a world scene.
  static DoubleSpeedManSpawner* Build();

  // What the summary says of him: "none", "loading", "walkingIn", "standing" or "walkingOut".
  std::string State();
  // The run summary's seller part: his state, his bubble and the taps on him.
  static std::string SummaryJson();

  void Awake() override;
  void OnDestroy() override;

 protected:
  // The creation step every seller's spawner shares: its state cleared and all its
  // subscriptions made (the shop's moments included), dropped again in OnDestroy.
  void Init();
  engine::Subscriptions subs_;

 private:
  engine::Routine AnimatorRoutine();
  void OnLoaded(const engine::Template* loaded, glm::vec3 at);
  engine::Handle<DoubleSpeedMan> _doubleSpeedMan;
  std::string saveDatabaseUid_;
  engine::RoutineHandle _animatorCoroutine;
  bool isWalkingIn_ = false;
};

}  // namespace thornveil
