#include "game/scenes/Scenario_Player.hpp"

#include "engine/json/Json.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Movement.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using engine::GameObject;

void Scenario_Player::Arm(std::shared_ptr<const Scenario> scenario) {
  armed_ = std::move(scenario);
  worldStarted_ = World_Controller::onZoneSpawnDone().Subscribe([] {
    if (!armed_ || current_) return;
    auto* player = GameObject::Create("Scenario")->AddComponent<Scenario_Player>();
    player->scenario = armed_;
  });
}

void Scenario_Player::Disarm() {
  worldStarted_ = {};
  armed_.reset();
}

void Scenario_Player::Start() {
  current_ = this;
  if (!scenario) return;
  Debugger::SetGameSpeed(scenario->gameSpeed);
  for (const Scenario::Unit& u : scenario->units) {
    GameObject* o = GameObject::Create(u.name.empty() ? u.unitTemplate : u.name);
    o->transform().SetPosition(u.position);
    o->AddComponent<engine::nav::NavMeshAgent>();
    o->AddComponent<Object_Facing>();
    o->AddComponent<Object_Animation>();
    Object_Movement* movement = nullptr;
    Base_Object* unit = nullptr;
    if (u.unitTemplate == "worker") {
      movement = o->AddComponent<Worker_Movement>();
      auto* worker = o->AddComponent<Worker>();
      worker->classes = static_cast<worker_group::Classes>(u.classes);
      worker->subClasses = static_cast<worker_group::SubClasses>(u.subClasses);
      unit = worker;
    } else {
      movement = o->AddComponent<Object_Movement>();
      unit = o->AddComponent<Base_Object>();
    }
    movement->moveSpeed = u.moveSpeed;
    movement->isUsingNextZoneCheck = true;
    for (const Scenario::Buff& b : u.buffs) {
      Object_Buff::BuffData data;
      data.buffType = Object_Buff::BuffType::System;
      data.movementSpeedBuff = b.movementSpeedBuff;
      data.timer = b.timer;
      data.isStun = b.isStun;
      unit->ObjectBuff()->AddBuff(data, true, false);
    }
    _units.push_back({engine::Handle<Object_Movement>(movement), 0});
  }
}

void Scenario_Player::OnDestroy() {
  if (current_ == this) current_ = nullptr;
}

void Scenario_Player::Update() {
  if (!scenario) return;
  _time += Game_Clock::Delta();
  for (std::size_t i = 0; i < _units.size() && i < scenario->units.size(); ++i) {
    Placed& p = _units[i];
    const auto& moves = scenario->units[i].moves;
    Object_Movement* movement = p.movement.Get();
    // The next move waits for its time and for the one before it to end.
    while (movement && p.nextMove < moves.size() && moves[p.nextMove].time <= _time && !movement->IsMoving()) {
      const Scenario::Move& m = moves[p.nextMove++];
      movement->Move(m.target, nullptr, m.stopDistance, movement->gameObject().GetComponent<Worker>());
    }
  }
}

std::string Scenario_Player::SummaryJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginArray();
  if (Scenario_Player* player = current_) {
    for (const Placed& p : player->_units) {
      Object_Movement* m = p.movement.Get();
      if (!m) continue;
      const glm::vec3 at = m->transform().Position();
      const auto* worker = m->gameObject().GetComponent<Worker>();
      const auto* animation = m->gameObject().GetComponent<Object_Animation>();
      w.BeginObject();
      w.Key("name");
      w.String(m->gameObject().Name());
      w.Key("position");
      w.BeginObject();
      w.Key("x");
      w.Double(at.x);
      w.Key("y");
      w.Double(at.y);
      w.Key("z");
      w.Double(at.z);
      w.EndObject();
      w.Key("state");
      w.Int(worker && worker->ObjectState() ? static_cast<int>(worker->ObjectState()->CurrentState()) : 0);
      w.Key("key");
      w.Int(animation ? animation->Key() : -1);
      w.Key("moving");
      w.Bool(m->IsMoving() || m->IsCutsceneWalking());
      w.EndObject();
    }
  }
  w.EndArray();
  return out;
}

}  // namespace thornveil
