#pragma once
// The king's speech over the throne: each unlock queues the messages of its row, the king shows
// them one at a time with the camera on him and the HUD and the other bubbles out of the way, and
// each tap on the bubble pays the message's reward and shows the next.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Dailyman_Text_Hint : public engine::Component {
 public:
  static constexpr float KING_ZOOM = 15.0f;
  static constexpr float CAMERA_TIME = 1.0f;
  static engine::InstanceSlot<Dailyman_Text_Hint> Instance;
  // The king's speech bubble closed with its queue empty.
  static engine::Event<>& onKingSpeechDone();
  // A dismissed message paid beans: placement, amount, world counted from 1.
  static engine::Event<const std::string&, int, int>& onBeanCollect();

  engine::Handle<engine::GameObject> _objKingSpeechBubble;
  engine::Handle<engine::Text> _messageText;
  engine::Handle<engine::Image> _imgIconInBubble;
  engine::Handle<engine::GameObject> _canvasAnotherBubble;

  void OnNewSystemUnlocked(const std::string& unlockFeature);
  // Shows the oldest queued announcement; with none queued there is nothing to say.
  void ShowFirstMessage();
  void OnKingSpeechBubbleTap(engine::GameObject* tapped);
  bool IsSpeaking() const;

  void Awake() override;
  void OnDestroy() override;
  ~Dailyman_Text_Hint() override { Instance.Release(this); }

 private:
  void HideTheWorld();
  void GlideToKing();
  engine::Subscriptions subs_;
};

}  // namespace thornveil
