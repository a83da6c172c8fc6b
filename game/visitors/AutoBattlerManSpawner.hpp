#pragma once
// The spawner of the four auto-battler pack sellers. The sellers are switched off, so none comes;
// the spawner still listens where they would have come, and declining a pack's offer still
// snoozes that pack's seller.
#include <array>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/visitors/AutoBattlerPackMan.hpp"

namespace thornveil {

class AutoBattlerManSpawner : public engine::Component {
 public:
  static constexpr int PACK_COUNT = 4;
  static inline engine::InstanceSlot<AutoBattlerManSpawner> Instance;

  std::array<engine::Handle<AutoBattlerPackMan>, PACK_COUNT> _autoBattlerPackMans;
  engine::AssetReference _builderManPrefabAA;
  bool _isSpawning = false;
  int bubbleReductionCount = 0;

  // World start-up done, or the report of a lost fight: ends before loading anything while the
  // packs are switched off.
  void Spawn();
  // The snooze of pack 1 to 4 ended: the same.
  void Spawn(int pack);
  // A pack's offer ran out, or a pack was bought: that pack's seller is forgotten.
  void OnIAPTimeOut(const Base_Timer_Inventory::Data& data);
  void OnIAPBought(const std::string& sku);
  // Packs 1 to 4 snooze their seller for the snooze table's time; any other pack does nothing
  // (the shop's own offer panel passes 0).
  void BubbleReduction(int pack);

  void Awake() override;
  void OnDestroy() override;
  ~AutoBattlerManSpawner() override { Instance.Release(this); }

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
