#pragma once
// Tints every listed sprite of a unit or node: a fade from a colour back to the normal one, or
// one of the game's fixed tints (hurt, tired, debuffed, buffed, thunder-struck).
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Color.hpp"

namespace thornveil {

class Game_Database;

class Red_Sprite : public engine::Component {
 public:
  static constexpr float DEFAULT_FADE_TIMER = 1.0f;

  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
  glm::vec4 normalColor{1.0f};
  engine::AnimationCurve _colorFadingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool _isEnableOnStart = false;
  glm::vec4 _fadeColor{1.0f};
  float _fadeColorTimer = 0.0f;
  float _fadeColorTimerMax = 0.0f;
  bool _isAutoRevertToNormalColor = false;

  void PlayFadeColor(glm::vec4 startFromColor, float fadeTimer, std::optional<glm::vec4> overrideNormalColor,
                     bool isAutoSetToNormalColor);
  void SetToRedColor();
  void SetToTiredColor();
  void SetToDebuffColor();
  void SetToPinkBeanBuffColor();
  void SetToBuffCasterBuffColor();
  void SetThunderDamagedColor();
  void SetToNormalColor() { SetColor(normalColor); }
  void SetNormalColor(glm::vec4 color) { normalColor = color; }
  glm::vec4 NormalColor() const { return normalColor; }
  bool IsSpriteEnabled() const;
  void Fetch();

  void Start() override;
  void Update() override;

 private:
  void SetColor(glm::vec4 color);
  void SetDatabaseColor(engine::Color Game_Database::*field);
};

}  // namespace thornveil
