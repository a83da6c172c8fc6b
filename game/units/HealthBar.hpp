#pragma once
// The pooled health bar over a unit: its text, its height over the unit and its fill. It follows
// its holder rather than hanging under it, so a holder that dies does not take the pool's bar
// with it.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"

namespace thornveil {

class HealthBar : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;
  engine::Handle<Bubble_Height> _bubbleHeight;
  engine::Handle<engine::Image> _hpFillImage;
  engine::Handle<engine::GameObject> _bossRegenerationObject;

  engine::Text* HpText() const { return _text.Get(); }
  Bubble_Height* BubbleHeight() const { return _bubbleHeight.Get(); }
  engine::Image* HpFillImage() const { return _hpFillImage.Get(); }
  engine::GameObject* BossRegenerationObject() const { return _bossRegenerationObject.Get(); }

  virtual void UpdateBar(float hpFillAmount, float spFillAmount, float cooldownValue);
  virtual void HUDSetActive(bool /*isSpActive*/) {}
  virtual void UpdateCooldown(float /*cooldownValue*/) {}

  // The object the bar stands over while it is held; empty while it is in its pool.
  void Follow(engine::GameObject* holder);
  engine::GameObject* Holder() const { return _holder.Get(); }

  void LateUpdate() override;

 private:
  glm::vec3 Over(const engine::GameObject& holder) const;

  engine::Handle<engine::GameObject> _holder;
};

}  // namespace thornveil
