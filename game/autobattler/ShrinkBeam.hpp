#pragma once
// A beam that shrinks the foes it passes: smaller, and changed in damage, attack speed, defence
// and pace for a while.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AbilityData.hpp"

namespace thornveil {

class Base_Object;
class WorkerSense;

class ShrinkBeam : public engine::Component, public engine::TriggerListener {
 public:
  bool _isUsing = false;
  float _power = 0.0f;
  engine::Handle<Base_Object> _caster;

  // Ignored while the object is off.
  void Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power);
  // The shrink every shrinking effect gives, by its row: a body at SettingConst::SHRINK_SCALE and
  // the row's value on damage, attack speed, defence and pace for its duration. A unit already
  // shrunk stays at that size and only gains one more attack-speed entry.
  static void Shrink(WorkerSense& unit, const AbilityData::Data& row);
  glm::vec3 Heading() const { return _heading; }

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  glm::vec3 _heading{1.0f, 0.0f, 0.0f};
};

}  // namespace thornveil
