#pragma once
// One cell of the battlefield: fades its sprite to the dark or the light cell colour, which
// then stays its normal colour, or hides it.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"

namespace thornveil {

class AutoBattlerSlot : public engine::Component {
 public:
  static constexpr float FADE_TIMER = 0.5f;
  static constexpr float FLASH_TIMER = 1.0f;

  // Set on the scene.
  engine::Handle<Red_Sprite> _redSprite;
  glm::vec4 _darkColor{0.25f, 0.35f, 0.2f, 0.55f};
  glm::vec4 _lightColor{0.85f, 0.9f, 0.7f, 0.45f};

  void SetColor(bool isDark);
  void Hide();
  void Flash();
  // Flashes the slot a contact reached; a contact with anything but a slot is left alone.
  static void FlashTouched(engine::Collider& other);
  void Fetch();

 private:
  void FadeTo(glm::vec4 color);
};

}  // namespace thornveil
