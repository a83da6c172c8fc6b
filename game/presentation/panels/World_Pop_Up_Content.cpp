/*
 * Keeps one floating text on screen: Show fills it and starts the timer, and Update counts that
 * down in game time, then hides the object and calls done.
 */
#include "game/presentation/panels/World_Pop_Up_Content.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void World_Pop_Up_Content::Show(const std::string& text, engine::SpritePtr sprite, float showTimer,
                                std::function<void()> done) {
  if (_amountText) {
    _amountText->SetText(text);
    auto* rt = engine::RectTransform::Of(_amountText->gameObject());
    rt->anchoredPosition.x = sprite ? TEXT_X_HAD_ICON : 0.0f;
  }
  if (img) {
    img->gameObject().SetActive(sprite != nullptr);
    img->sprite = std::move(sprite);
  }
  gameObject().SetActive(true);
  showTimer_ = showTimer;
  done_ = std::move(done);
}

void World_Pop_Up_Content::Update() {
  if (showTimer_ <= 0.0f) return;
  showTimer_ -= effect_time::GameDelta();
  if (showTimer_ > 0.0f) return;
  gameObject().SetActive(false);
  // The callback is moved out and cleared before it runs: it can put this content back in the
  // pool, and a Show made from there must keep its own callback.
  if (auto done = std::move(done_)) {
    done_ = nullptr;
    done();
  }
}

}  // namespace thornveil
