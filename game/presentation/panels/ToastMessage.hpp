#pragma once
// The one-line message that reports refusals and results. One toast at a time: a new one
// replaces the shown one at once, with its own style and a fresh duration. Its time is game
// time, so a raised game speed shortens it.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class ToastMessage : public engine::Component {
 public:
  enum class ToastStyle { Negative = 0, Positive = 1 };

  static constexpr float TOAST_MESSAGE_TIMER = 1.5f;
  // What a failed save or backup write says, once per streak of failures.
  static constexpr const char* SAVE_FAILED_KEY = "warning_save_failed";
  static constexpr engine::Color POSITIVE_TINT{0.16f, 0.66f, 0.29f, 1.0f};
  static engine::InstanceSlot<ToastMessage> Instance;

  engine::Handle<engine::GameObject> _objMain;
  engine::Handle<engine::Text> _messageText;
  engine::SpritePtr _positiveIconSprite;
  engine::Handle<engine::Image> _iconImage;

  void Show(const std::string& message) { Show(message, ToastStyle::Negative, TOAST_MESSAGE_TIMER); }
  void Show(const std::string& message, ToastStyle style) { Show(message, style, TOAST_MESSAGE_TIMER); }
  void Show(const std::string& message, ToastStyle style, float duration);
  bool IsShown() const { return _objMain && _objMain->ActiveSelf(); }

  void Awake() override;
  void OnDestroy() override;
  ~ToastMessage() override { Instance.Release(this); }

 private:
  void ApplyStyle(ToastStyle style);
  engine::Routine HideAfter(float duration);

  std::vector<engine::Handle<engine::Image>> _images;
  std::vector<engine::Color> _defaultColors;
  engine::SpritePtr _defaultIconSprite;
  engine::RoutineHandle hide_;
  engine::Subscription saveFailed_;
};

}  // namespace thornveil
