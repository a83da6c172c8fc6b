#pragma once
// What a unit's orders, jobs and injuries, and the saved work list, need of a creature they fight
// or hunt. The creatures come later and implement it; a handle to a target follows its own life.
#include <memory>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Base_Object;
class Beast_Data;

class Fight_Target {
 public:
  // Raised at the end of a map creature's death.
  static inline engine::Event<Fight_Target*> onTargetDead;

  virtual const std::shared_ptr<engine::Liveness>& LivenessToken() const = 0;
  // The unit that stands for the target: its object, position, death and the hits it takes.
  virtual Base_Object& FightUnit() = 0;
  virtual const Base_Object& FightUnit() const = 0;
  virtual const std::string& UID() const = 0;
  // Null for a creature stood up without a record.
  virtual const Beast_Data* BeastData() const = 0;
  virtual float Hp() const = 0;
  virtual float MaxHp() const = 0;
  // Taken by a job, so the king's searches pass it over.
  virtual bool IsMarked() const = 0;
  virtual void IsMarked(bool value) = 0;
  // An actor of a cut-scene: the king's searches pass it over too.
  virtual bool IsUseInCutscene() const = 0;
  // The object its sprite is drawn on; null without a sprite.
  virtual const engine::GameObject* SpriteObject() const = 0;

 protected:
  ~Fight_Target() = default;
};

}  // namespace thornveil
