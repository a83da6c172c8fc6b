#pragma once
// The small plate above a unit that shows what it carries. It sits on the plate's own object, a
// child of the unit, and shows or hides that object.
#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Resources_Drop_Data;

class Object_Plate : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::SpriteRenderer> icon;

  // x moves the plate sideways and heightOffset along the forward axis, both from where it was
  // placed in the scene.
  void TurnOn(engine::SpritePtr sprite, glm::vec3 scale, float x, float heightOffset);
  // The drop's small icon for the current world.
  void Parse(const Resources_Drop_Data* drop);
  void TurnOff();

  bool IsOn() const;

 private:
  bool hasBase_ = false;
  glm::vec3 basePosition_{0.0f};
};

}  // namespace thornveil
