#pragma once
// An emoji over a unit for a few seconds; it goes back to its pool when it hides.
#include <functional>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/bubbles/Emoji_Bubble_Types.hpp"

namespace thornveil {

class Emoji_Bubble : public engine::Component {
 public:
  using EmojiType = emoji_bubble::EmojiType;
  static constexpr float SHORT_EMOJI_TIMER = 1.0f;

  engine::Handle<engine::SpriteRenderer> _imgEmoji;
  engine::Handle<Bubble_Height> _bubbleHeight;
  float _showTimer = 0.0f;
  std::function<void()> _hideCallback;

  bool IsUsing() const { return _showTimer > 0.0f; }
  void ShowEmoji(EmojiType emojiType, std::function<void()> callback, float showTimer, engine::SpritePtr sprite,
                 int layer, float height, float scale, float baseScale);
  void HideEmoji();

  // An icon still loading shows once it arrives; until then the picture stays off, so neither
  // its stand-in nor the last emoji shown is seen.
  EmojiType _waitingEmoji = EmojiType::None;

  // The count runs only between ShowEmoji and the hide.
  void Awake() override { SetEnabled(false); }
  void Update() override;

 private:
  void ShowIcon(EmojiType emojiType);
};

}  // namespace thornveil
