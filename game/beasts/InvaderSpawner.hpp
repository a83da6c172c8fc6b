#pragma once
// The invader spawner of a world scene. Once the first invader level is unlocked it brings a
// group each time the saved timer reaches invaderTimeToSpawn, up to the cap of the highest
// unlocked level (at the cap one lower-level group leaves to make room); a newly unlocked level
// brings one group past the cap when the king's announcement is dismissed. It places the saved
// groups again when the world has loaded, and after a fight sends the beaten group off or lets
// it stay.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"
#include "game/autobattler/AutoBattlerSetListData.hpp"
#include "game/beasts/InvaderInventory.hpp"
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class Invader;
class Worker;

class InvaderSpawner : public engine::Component {
 public:
  using Character = autobattler_data::Character;
  static constexpr float FOLLOWER_OFFSET = 2.5f;
  static constexpr int FOLLOWER_COUNT = 2;
  static constexpr int MAX_LEVEL = 5;
  // The random part of the opponents' draw ends at this many misfits.
  static constexpr int MAX_MISFITS = 30;
  // Seconds of real time the saved groups wait for the invader's object.
  static constexpr int LOAD_WAIT_ROUNDS = 30;
  static constexpr float FOCUS_SPEED_BUFF = 9999999.0f;
  static constexpr float FOCUS_SPEED_BUFF_SECONDS = 1.0f;
  static constexpr float SCARE_EMOJI_SECONDS = 2.0f;
  static constexpr int SCARE_EMOJI_LAYER = 10;
  static constexpr float SCARE_EMOJI_SCALE = 1.2f;
  static constexpr float FOCUS_ZOOM = 17.0f;
  static constexpr float FOCUS_ZOOM_SECONDS = 4.0f;
  static constexpr float FOCUS_ZOOM_START = 11.5f;

  static inline engine::InstanceSlot<InvaderSpawner> Instance;
  static inline auto& isReadyToFocus = Scene_Modes::isInvaderReadyToFocus;
  static inline engine::RunValue<bool> isRespawning = false;
  // An invader offer is open; leaving it clears this.
  static inline engine::RunValue<bool> isInvaderSpawning = false;
  // Groups brought and groups sent away over the run, for the run summary.
  static inline engine::RunValue<int> spawnedCount = 0;
  static inline engine::RunValue<int> scaredCount = 0;

  // The invader's ready-made object, by key, and once loaded.
  engine::AssetReference invaderAA{"template_invader", ""};
  engine::TemplatePtr _invaderObject;
  bool _isUnlock = false;
  bool _isInvaderLv1FirstSpawn = false;
  bool _isInvaderLv2FirstSpawn = false;
  bool _isInvaderLv3FirstSpawn = false;
  bool _isInvaderLv4FirstSpawn = false;
  bool _isInvaderLv5FirstSpawn = false;

  // The highest unlocked invader level (1 at least) and its cap.
  static int CurrentLevel();
  static int Cap(int lv);

  // inputId -1 brings a new group; else the saved group with that id at respawnPosition.
  void Spawn(int inputId, std::optional<glm::vec3> respawnPosition, bool isForce, int saveSetListId);
  void SpawnNow(int lv, int setListId, engine::TemplatePtr invaderObject, glm::vec3 spawnPosition, Character character,
                int inputId, glm::vec3 standPosition, std::optional<glm::vec3> respawnPosition);
  void SpawnFollowerNow(Invader* leader, engine::TemplatePtr invaderObject, glm::vec3 spawnPosition,
                        Character character);
  // A leader reached its stand place.
  void OnMoved(Worker* w);
  // After an invader fight's report: the fought group leaves (won) or stays.
  void Scare(bool isPlayerWin);
  // Sends one group off; its record is the caller's.
  void ForceScare(Invader* invader);
  // Sends the first group off and removes its record.
  void ForceScare();
  void OnScareMove(Worker* w);
  void OnGameStart();
  void OnInvaderLvUnlocked(int lv);
  void OnKingSpeechDone();

  // A new group's id: one above the leaders on the map, skipping the ids of saved records and
  // of leaders still waiting for theirs.
  static int NewId(const std::vector<int>& leaderIds, const InvaderInventory& inventory);
  // The opponents of a group on a star budget: the row's characters by stars while budget is
  // left, then random draws that fit (all of it random when fixedPart is false).
  static std::vector<Character> DrawOpponents(const AutoBattlerSetListData& list,
                                              const AutoBattlerSetListData::Data& row, int budget, bool fixedPart);
  std::vector<Invader*> Invaders() const;

  // The run summary's invaders: the leaders on the map by level, the timer, the wins and the
  // saved records.
  static void RegisterSummary();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~InvaderSpawner() override;

 private:
  engine::Routine Respawn();
  void RemoveLeader(Invader* leader);
  // A leader whose creation failed leaves the list and the map; its saved record stays.
  void DropFailedLeader(Invader* leader);
  void OnLeaderAnimator(engine::Handle<Invader> leader, engine::TemplatePtr animatorObject, int lv, int setListId,
                        glm::vec3 spawnPosition, Character character, glm::vec3 standPosition,
                        std::optional<glm::vec3> respawnPosition);
  glm::vec3 ScareDestination() const;
  void ShowScareEmoji(Invader* leader) const;

  std::vector<engine::Handle<Invader>> _invaders;
  engine::RoutineHandle _respawn;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
