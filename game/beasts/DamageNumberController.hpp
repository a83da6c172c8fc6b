#pragma once
// Shows the floating damage and heal numbers of battle fighters in the scene's three colours.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Color.hpp"

namespace thornveil {

class DamageNumber;

class DamageNumberController : public engine::Component {
 public:
  enum class TextColor : int { None = 0, Player = 1, Enemy = 2, Heal = 3 };

  static inline engine::InstanceSlot<DamageNumberController> Instance;

  engine::Color _playerDamageColor{0.36f, 0.75f, 1.0f, 1.0f};
  engine::Color _enemyDamageColor{1.0f, 0.35f, 0.3f, 1.0f};
  engine::Color _healColor{0.45f, 0.9f, 0.4f, 1.0f};

  // One number at the position; None keeps the given colour, or the text's own without one.
  DamageNumber* ShowDamageNumberInWorld(float damage, glm::vec3 worldPosition, TextColor textColor,
                                        std::optional<engine::Color> color = std::nullopt);

  void Start() override;
  void OnDestroy() override;
};

}  // namespace thornveil
