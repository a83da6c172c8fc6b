#pragma once
// The boss director of a world scene: when a boss comes (the Boss feature unlocked, the world's
// second house standing, at most maxBossPerMap at a time and one new a day), which boss and
// where, its hit points from the village's hunters, the saved bosses placed again at every load,
// and the removal of a beaten boss. It also remembers the boss the player tapped last, which the
// request panel and the battle read.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/beasts/BossInventory.hpp"
#include "game/beasts/BossType.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class Beast;
class BeastBoss;
struct GameSettingData;

class BossController : public engine::Component {
 public:
  static constexpr const char* REXX_UID = "BEAST_002";
  static constexpr const char* HENHEN_UID = "BEAST_009";
  static constexpr const char* GOLLE_UID = "BEAST_010";
  static constexpr const char* MASQUE_UID = "BEAST_011";
  static constexpr const char* NIAN_UID = "BEAST_012";
  static constexpr float FAREST_DIST_MAX_MULTIPLIER = 1.5f;
  static constexpr float DIST_BETWEEN_BOSS = 5.0f;
  static constexpr int BOSS_RETRY_AMOUNT = 3000;
  static constexpr float COLLIDER_CHECK_SIZE = 6.0f;
  // The first, narrow draw of a boss place.
  static constexpr int FIRST_DRAW_RETRY = 3;
  // New draws the spacing from the bosses on the map may ask for.
  static constexpr int SPACING_REDRAWS = 300;
  // The gate a full map sets.
  static constexpr float FULL_MAP_GATE = 60.0f;
  // Where the first boss's hint points, above the boss.
  static constexpr float FIRST_BOSS_HINT_HEIGHT = 8.0f;

  static inline engine::InstanceSlot<BossController> Instance;
  using OnBossEvent = engine::Event<const std::string&>;
  using NoArg = engine::Event<>;
  static inline OnBossEvent onBossSpawn;
  static inline OnBossEvent onBossDead;
  static inline engine::Event<>& onSpawned = Scene_Events::onBossSpawned;
  // Uid of the boss the player tapped last; empty once its fight was declined or reported.
  static inline auto& currentBossUID = WorkerSense::currentBossUID;
  static inline engine::RunValue<BossType> currentBossType = BossType::None;

  // The uid of a boss type's record, empty outside 0..4 (records of older saves name their boss
  // by type).
  static std::string BossUIDOfType(int bossType);
  // Hit points of a new boss from n normal, a advanced and h hero hunters and g hunter groups:
  // at least 1, at most maxBossHp.
  static int BossHp(int normalHunters, int advancedHunters, int heroHunters, int hunterGroups,
                    const GameSettingData& settings);
  // The hit points of a new boss in the current world, from its saved hunters and the king's
  // hunter groups.
  static int CurrentBossHp();

  // The boss on the map whose uid is uid: the director's bosses first, then the king's beasts;
  // null for none or an empty uid.
  static Beast* GetBossByUID(const std::string& uid);

  // A declined fight: the current uid is emptied, and the boss that had it, when it is still on
  // the map, has its bubble snoozed in the world's save and refreshed.
  static void OnBossFightDeclined();

  // One spawn attempt; isCheat skips the unlock, house and cap tests.
  void SpawnBoss(bool isCheat);
  // A free place for a boss far out, clear of buildings and of the bosses on the map.
  std::optional<glm::vec3> GetBossSpawnPosition();
  // Starts placing a new boss of that uid at the place (stopping one still being placed).
  void SpawnAt(glm::vec3 position, const std::string& bossUID);
  // Places the saved bosses again (after a load, a new house or the Boss unlock).
  void OnRespawn();
  // Removes a beaten boss from the map and the save; nothing for a beast that is not one of ours.
  void OnBeastDead(Beast* beast);
  void RefreshSecondHouseBuilt();
  static void SaveNullHelper();
  const std::vector<engine::Handle<Beast>>& SpawnedBosses() const { return _spawnedBosses; }
  bool IsSpawning() const { return IsRunning(_spawnRoutine); }
  bool IsRespawning() const { return IsRunning(_respawnRoutine); }
  bool IsTimerUpdatable() const { return _isTimerUpdatable; }
  bool IsSecondHouseBuilt() const { return _isSecondHouseBuilt; }
  bool IsFirstBossFocus() const { return _isFirstBossFocus; }

  void OnBossTap(engine::GameObject* tapped);
  void OnBossUnlocked();
  void OnHouseBuilt();
  void OnKingSpeechDone();
  void OnWarp();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~BossController() override { Instance.Release(this); }

 private:
  static BossInventory* Inventory();
  bool IsOnMap(const std::string& uid) const;
  engine::Routine SpawnRoutine(glm::vec3 position, std::string bossUID);
  engine::Routine RespawnRoutine();
  // Creates a boss body at the place under the world; null when its body is missing.
  BeastBoss* CreateBoss(const std::string& bossUID, glm::vec3 position, const std::string& uid);
  void AfterPlaced(BeastBoss* boss);

  std::vector<engine::Handle<Beast>> _spawnedBosses;
  bool _isTimerUpdatable = false;
  bool _isFirstBossFocus = false;
  bool _isSecondHouseBuilt = false;
  engine::RoutineHandle _spawnRoutine;
  engine::RoutineHandle _respawnRoutine;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
