#pragma once
// A unit of an invader group: a worker of the class Invader that belongs to no group. The leader
// carries the group's id, its saved record (looked up by id, never held) and rewards, a fight
// bubble and an aura; a follower hides its aura and tap listener and only walks after the leader.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AutoBattlerSetupData.hpp"
#include "game/beasts/InvaderInventory.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

class BossDebuff;
class InvaderBubble;

class Invader : public Worker {
 public:
  static constexpr const char* TEMPLATE_KEY = "template_invader";
  // Followers walk within this much of the leader's target on x and on z.
  static constexpr float FOLLOW_OFFSET = 2.5f;
  static constexpr float MOVE_STOP_DISTANCE = 0.1f;
  // The moves an invader makes without a pause after it walks into an aura.
  static constexpr int NON_STOP_MOVES_IN_AURA = 4;
  static constexpr int OVERLAY_SORT_ORDER = 1;
  static constexpr const char* TAP_TAG = "AutoBattlerBubble";

  engine::Handle<InvaderBubble> _invaderBubble;
  engine::Handle<BossDebuff> _debuff;
  engine::Handle<engine::GameObject> _tapListenerObject;
  engine::Handle<engine::Collider> _collider;
  engine::Handle<engine::GameObject> _leader;
  std::vector<engine::Handle<Invader>> _follower;
  std::vector<AutoBattlerSetupData::RewardData> rewardDatas;
  int nonStopMovingCount = 0;
  // The group's number in the world; set on the leader only.
  int id = 0;

  InvaderBubble* GetInvaderBubble() const { return _invaderBubble.Get(); }
  // The group's saved record in the current world, found by id; null once it is gone or when
  // the leader never got one.
  InvaderInventory::Data* Data() const;
  bool HasData() const { return _hasData; }
  void HasData(bool has) { _hasData = has; }
  engine::Collider* Collider() const { return _collider.Get(); }
  bool IsLeader() const { return !_leader; }
  // A fresh draw in [-2.5, 2.5] on every read.
  static float RandomOffset();
  std::vector<Invader*> Follower() const;

  // Makes the unit a follower of that leader.
  void Setup(engine::GameObject* leader);
  void TurnOffDebuff();
  // A follower walks near the position; a unit without a leader does nothing.
  void Follow(glm::vec3 position);
  // The leader walks to the position, then each follower follows; the aura shrinks meanwhile.
  void Move(glm::vec3 position, std::function<void(Worker*)> callback);
  void ScaleBackDebuff();
  // The overlay tint over the unit's body, for the unit's life.
  void RedTint();
  bool IsRedTinted() const;

  // The invader's ready-made object: the worker's body with the bubble, the aura and the tap
  // listener.
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

 private:
  bool _hasData = false;
};

}  // namespace thornveil
