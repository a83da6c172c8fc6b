#pragma once
// A beast on the map. So far its death event, the sprite object that identifies it, what the
// saved work list reads of it, its set-up from a beast record, the order to attack a target and
// the piles a killed beast leaves.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/museum/BossPieceData.hpp"

namespace thornveil {

class Beast_Data;
class Beast_Respawn;
class Worker;

class Beast : public engine::Component {
 public:
  static constexpr const char* ATTACK_STATE = "Action";

  // Raised at the end of a map beast's death.
  static inline engine::Event<Beast*> onDead;
  // Raised by the beast spawner once a beast has spawned; the king lists it.
  static inline auto& onBeastSync = Scene_Events::onBeastSync;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

  const Beast_Data* beast_Data = nullptr;
  // An actor of a cut-scene: never a target of the map's hunts.
  bool isUseInCutscene = false;
  engine::Handle<Beast_Respawn> beast_Respawn;
  const std::string& UID() const { return _uid; }
  float MaxHp() const { return _maxHp; }

  // Sets up hit points, move speed, attack position and drop counters from the record; null
  // keeps the beast's own record. Without any record nothing changes.
  void Initialize(const Beast_Data* data = nullptr);
  // Turns to the target and strikes at it once; a null or destroyed target is ignored.
  void Attack(engine::GameObject* target);
  // The killed beast's drop as piles around it for the worker to carry, and a boss piece, when
  // one is given, as one chest beside them. Returns the number of piles laid.
  int DropResources(Worker* worker, const BossPieceData::Data* bossPiece = nullptr);
  // Lends cut-scenes the set-up of their beast actors and the order to attack.
  static void RegisterCutsceneActing();

  float Hp() const { return _hp; }
  // Set up and spent: a beast without hit points was never set up.
  bool IsDead() const { return _maxHp > 0.0f && _hp <= 0.0f; }
  // A hit from a worker or zombie; the hit points never fall below 0. position may be null.
  void TakeDamage(const glm::vec3* position, float dmg, engine::Component* attackers, engine::Component* worker,
                  int layer);
  // Taken by a group's job, so the king's searches pass it over.
  bool IsMarked() const { return _isMarked; }
  void IsMarked(bool value) { _isMarked = value; }
  float MoveSpeed() const { return _moveSpeed; }
  int DropLeft() const { return _dropLeft; }
  // World offset from the beast where its strikes land.
  glm::vec3 AttackPosition() const { return _attackPosition; }
  engine::GameObject* AttackTarget() const { return _attackTarget.Get(); }
  // The unit it fights, or none.
  engine::Handle<Beast> TargetEnemy;
  // Alive with nothing left to fight: no target, a target switched off or gone, or a dead one.
  // False while dead.
  bool IsFinishHunt() const;
  int AttackCount() const { return _attackCount; }

  std::string _uid;
  float _maxHp = 0.0f;

 private:
  float _hp = 0.0f;
  bool _isMarked = false;
  float _moveSpeed = 0.0f;
  int _dropLeft = 0;
  glm::vec3 _attackPosition{0.0f};
  engine::Handle<engine::GameObject> _attackTarget;
  int _attackCount = 0;
  std::vector<glm::vec3> _droppedPositions;
};

}  // namespace thornveil
