#pragma once
// The boss director. So far its spawn event, raised after a boss spawn or the respawn of saved
// bosses completes, and the boss the player tapped last, which the request panel asks about.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class Beast;

class BossController : public engine::Component {
 public:
  static inline engine::InstanceSlot<BossController> Instance;
  static inline engine::Event<>& onSpawned = Scene_Events::onBossSpawned;
  // Uid of the boss the player tapped last; empty once its fight was declined or reported.
  static inline auto& currentBossUID = WorkerSense::currentBossUID;

  // The boss on the map (among the king's beasts) whose uid is uid, null for none or an empty uid.
  static Beast* GetBossByUID(const std::string& uid);

  // A declined fight: the current uid is emptied, and the boss that had it, when it is still on
  // the map, has its bubble snoozed in the world's save and refreshed.
  static void OnBossFightDeclined();

  // A beaten boss confirmed in the report: its record goes and it leaves the map.
  void OnBeastDead(Beast* beast);

  // Lets the request panel find the current boss and hand back a declined fight.
  void Awake() override;
  void OnDestroy() override;
  ~BossController() override { Instance.Release(this); }
};

}  // namespace thornveil
