/*
 * Runs one emoji from show to hide: ShowEmoji stores the callback and time and enables the
 * component, Update counts game time down, and HideEmoji gives the object back before calling the
 * callback.
 */
#include "game/presentation/bubbles/Emoji_Bubble.hpp"

#include "game/data/Game_Database.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/SceneLoadChecker.hpp"
#include "game/presentation/effects/Effect_Time.hpp"
#include "game/presentation/effects/Pool_Origin.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"

namespace thornveil {

void Emoji_Bubble::ShowEmoji(EmojiType emojiType, std::function<void()> callback, float showTimer,
                             engine::SpritePtr /*sprite*/, int layer, float height, float scale, float baseScale) {
  SetEnabled(false);
  _hideCallback = std::move(callback);
  ShowIcon(emojiType);
  _showTimer = showTimer;
  SetEnabled(true);
  gameObject().SetLayer(layer);
  // A height of zero keeps the one the bubble already has.
  if (height != 0.0f && _bubbleHeight) _bubbleHeight->SetHeight(height);
  if (_imgEmoji) _imgEmoji->transform().SetLocalScale(glm::vec3(scale));
  transform().SetLocalScale(glm::vec3(baseScale));
}

void Emoji_Bubble::ShowIcon(EmojiType emojiType) {
  // Cleared first, so an icon awaited from an earlier show cannot replace this one; it is set
  // again below only when no icon is returned.
  _waitingEmoji = EmojiType::None;
  const Game_Database* db = Presentation_Database::Get();
  if (!db || !_imgEmoji) return;
  if (auto icon = db->GetEmojiIcon(emojiType)) {
    _imgEmoji->ShowSprite(icon.get());
    _imgEmoji->SetEnabled(true);
    return;
  }
  _imgEmoji->SetEnabled(false);
  _waitingEmoji = emojiType;
}

void Emoji_Bubble::Update() {
  if (SceneLoadChecker::IsSwitchingScene()) {
    SetEnabled(false);
    return;
  }
  // The countdown runs on while the icon is awaited, so a late icon is seen for less than the full
  // time.
  if (_waitingEmoji != EmojiType::None) ShowIcon(_waitingEmoji);
  _showTimer -= effect_time::GameDelta();
  if (_showTimer <= 0.0f) HideEmoji();
}

void Emoji_Bubble::HideEmoji() {
  SetEnabled(false);
  _showTimer = 0.0f;
  if (auto* follow = gameObject().GetComponent<FollowObject>()) follow->SetUpdate(false);
  Pool_Origin::ReturnOrDestroy(gameObject());
  if (auto done = std::move(_hideCallback)) {
    // Emptied before the call, so a callback that shows this bubble again can store a new one
    // without losing it.
    _hideCallback = nullptr;
    done();
  }
}

}  // namespace thornveil
