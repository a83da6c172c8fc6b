#pragma once
// Brings the seller of the gem-totem upgrade to stand beside a usable totem. Buying sends him
// off; each dismissal snoozes his offer longer, the fifth for good. He never comes once the
// upgrade is owned.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"

namespace thornveil {

class ShopMan;

class GemTotemUpgradeSpawner : public engine::Component {
 public:
  static inline engine::InstanceSlot<GemTotemUpgradeSpawner> Instance;
  static constexpr const char* DISMISS_UID = "GEM_TOTEM_UPG";
  static constexpr float STAND_OFFSET = 3.0f;
  // How far from his stand point the merchant enters when the map gives no entry point.
  static constexpr float ENTRY_DISTANCE = 14.0f;

  // Snoozes after the first to fourth dismissal when the tuning gives none: 1 h, 6 h, 1 day, 3 days.
  static constexpr float DEFAULT_SNOOZES[4] = {3600.0f, 21600.0f, 86400.0f, 259200.0f};
  static float SnoozeAfter(int dismissalsSoFar);

  enum class State { Idle, Walking, Waiting };

  // Makes the merchant object under the parent (the scene's ready-made merchant).
  std::function<engine::GameObject*(engine::GameObject* parent)> createShopMan;
  // Whether a stand point is walkable ground; every point is without one.
  std::function<bool(glm::vec3)> isWalkable;
  engine::Handle<ShopMan> _shopMan;
  bool _isSpawned = false;

  void Spawn(glm::vec3 standPosition);
  void OnGemTotemHad(glm::vec3 totemPosition);
  void OnIAPBought(const std::string& sku);
  void OnBubbleReductionTimeOut(BubbleReductionInventory::ReductionType reductionType);
  void OnMoved(ShopMan* shopMan);
  // The offer was declined: snooze it by the dismissals so far, count one more, send him off.
  void BubbleReduction();
  // A stand point beside the totem: to one side at random, the other when that is not walkable.
  glm::vec3 StandPointBeside(glm::vec3 totemPosition) const;

  State GetState() const;
  static int Dismissals();

  void Awake() override;
  void OnDestroy() override;
  ~GemTotemUpgradeSpawner() override { Instance.Release(this); }

 private:
  void SendAwayAll();
  engine::Subscriptions subs_;
};

}  // namespace thornveil
