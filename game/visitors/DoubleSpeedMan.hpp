#pragma once
// The double-speed seller on his ready-made object: the bubble with the offer's countdown over
// his head, the pointing hint that comes a few seconds after it, and the tap that opens the
// discounted offer.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/effects/Resource_Scale_Animation.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Command.hpp"

namespace thornveil {

class IAP_Other_Data;
class Invader;

class DoubleSpeedMan : public engine::Component {
 public:
  static constexpr float HINT_TUTORIAL_HEIGHT = 7.0f;
  static constexpr float HINT_TUTORIAL_WAIT_TO_HINT = 5.0f;
  static constexpr float HINT_TUTORIAL_FOCUS_OFFSET = 5.0f;
  static constexpr float TAP_GLIDE_SECONDS = 1.0f;
  static constexpr float STOP_DISTANCE = 0.1f;

  // Shows the offer with the countdown left; installed by the scene assembly, where the shop's
  // detail panel is known.
  static inline engine::RunValue<std::function<void(const IAP_Other_Data*, float timer)>> showOffer;
  // Taps answered, for the run summary.
  static inline engine::RunValue<int> taps = 0;

  engine::Handle<Base_Object> _baseObject;
  engine::Handle<engine::GameObject> _backdropObject;
  engine::Handle<Resource_Scale_Animation> _backdropScaleAnimation;
  engine::Handle<engine::GameObject> _bubbleObject;
  engine::Handle<engine::Text> _timerText;
  const IAP_Other_Data* _iapOtherData = nullptr;
  std::vector<engine::Handle<Invader>> Followers;

  engine::GameObject* BubbleObject() const { return _bubbleObject.Get(); }
  float Timer() const { return _timer; }
  bool IsBubbleShown() const { return _bubbleObject && _bubbleObject->ActiveSelf(); }

  void ShowBubble(float timer);
  void HideBubble();
  virtual void BubbleShowEvent() {}
  virtual void TapHint();
  virtual void HideHint();
  void OnDoubleSpeedManTap(engine::GameObject* tapped);
  void Move(glm::vec3 position, Object_Command::OnArrive callback);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OpenOffer();
  float _timer = 0.0f;
  engine::Subscription tap_;
};

}  // namespace thornveil
