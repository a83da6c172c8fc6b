/*
 * Shows a short message and hides it again after its time. Awake records each image's first colour
 * and the icon's first sprite, and ApplyStyle starts from those records, so one toast's style
 * never builds on the last. Show then fills and shows the board and starts the routine that hides
 * it.
 */
#include "game/presentation/panels/ToastMessage.hpp"

#include "engine/core/Engine.hpp"
#include "engine/loc/Localization.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save_Writer.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<ToastMessage> ToastMessage::Instance;

void ToastMessage::Awake() {
  Instance.Claim(this);
  // A failed save or backup: the player should know the progress is not kept.
  saveFailed_ = Save_Writer::onWriteFailed.Subscribe([this] {
    if (Instance.Get() == this) Show(engine::Localization::GetTranslation(SAVE_FAILED_KEY));
  });
  if (_objMain) {
    // The two lists run in step: ApplyStyle pairs them by index, so an entry must be added to or
    // taken from both.
    for (auto* img : _objMain->GetComponentsInChildren<Image>(true)) {
      _images.emplace_back(img);
      _defaultColors.push_back(img->color);
    }
  }
  if (!_iconImage) {
    // The picture the toast is drawn on is its board, never its icon: hiding it would hide the toast.
    for (auto& img : _images) {
      if (img->sprite && &img->gameObject() != _objMain.Get()) {
        _iconImage = img;
        break;
      }
    }
  }
  if (_iconImage) _defaultIconSprite = _iconImage->sprite;
}

void ToastMessage::OnDestroy() {
  saveFailed_.Reset();
  Instance.Release(this);
}

void ToastMessage::Show(const std::string& message, ToastStyle style, float duration) {
  ApplyStyle(style);
  if (_objMain) _objMain->SetActive(false);
  if (_messageText) _messageText->SetText(message);
  if (_objMain) _objMain->SetActive(true);
  // Without this stop the older toast's countdown would run on and hide the new message early.
  if (hide_) StopRoutine(hide_);
  hide_ = StartRoutine(HideAfter(duration));
}

Routine ToastMessage::HideAfter(float duration) {
  while (duration > 0.0f) {
    duration -= Game_Clock::Delta();
    co_await WaitFrame{};
  }
  if (_objMain) _objMain->SetActive(false);
}

void ToastMessage::ApplyStyle(ToastStyle style) {
  for (std::size_t i = 0; i < _images.size(); ++i) {
    if (!_images[i]) continue;
    Color c = _defaultColors[i];
    // Near-white parts keep their colour: 1, 1, 1 stays, while 0.8, 0.2, 0.2 takes the tint but
    // keeps its own alpha.
    if (style == ToastStyle::Positive && (c.r < 0.9f || c.g < 0.9f || c.b < 0.9f))
      _images[i]->color = {POSITIVE_TINT.r, POSITIVE_TINT.g, POSITIVE_TINT.b, c.a};
    else
      _images[i]->color = c;
  }
  if (!_iconImage) return;
  if (style == ToastStyle::Positive) {
    _iconImage->sprite = _positiveIconSprite ? _positiveIconSprite : _defaultIconSprite;
    // With no positive sprite the icon is hidden, so the default one does not stand beside a
    // positive message.
    _iconImage->SetEnabled(_positiveIconSprite != nullptr);
  } else {
    _iconImage->sprite = _defaultIconSprite;
    _iconImage->SetEnabled(true);
  }
}

}  // namespace thornveil
