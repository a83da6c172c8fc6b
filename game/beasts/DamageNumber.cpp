/*
 * Fills a floating number with text, colour and size, then starts its pop-up again. Both
 * ChangeText overloads end in TextUpdate, once the text is set. Parts whose handles are empty are
 * passed over, so a number without a box or an animation still shows its text.
 */
#include "game/beasts/DamageNumber.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "game/beasts/DamageNumberAnimation.hpp"

namespace thornveil {

int DamageNumber::SizePercentFor(float damage, int sizePercent) {
  if (damage <= 1.0f) return sizePercent;
  // A damage of 3 gives 50 extra; 1.5 gives floor(12.5) = 12, lifted to 25; from 5 up it stays at
  // 100.
  const float extra = std::clamp(std::floor((damage - 1.0f) * 25.0f), 25.0f, 100.0f);
  return sizePercent + static_cast<int>(extra);
}

long DamageNumber::RoundedNumber(float damage) {
  // Halves go to the even neighbour whatever the process's rounding mode says.
  const double d = static_cast<double>(damage);
  const double down = std::floor(d);
  const double diff = d - down;
  if (diff < 0.5) return static_cast<long>(down);
  if (diff > 0.5) return static_cast<long>(down + 1.0);
  // Exactly halfway, an even floor stays and an odd one moves up: 2.5 gives 2, 3.5 gives 4.
  return static_cast<long>(std::fmod(down, 2.0) == 0.0 ? down : down + 1.0);
}

void DamageNumber::ChangeText(float damage, std::optional<engine::Color> color, int sizePercent,
                              bool isActiveBlackBox) {
  // The clip choice reads this flag, so it is cleared before TextUpdate assigns a clip; the text
  // overload leaves it as it was.
  if (DamageNumberAnimation* animation = _damageNumberAnimation.Get()) animation->isSkipFadeIn = false;
  if (engine::Text* text = _damageNumberText.Get()) {
    text->SetText("<size=" + std::to_string(SizePercentFor(damage, sizePercent)) + "%>" +
                  std::to_string(RoundedNumber(damage)) + "</size>");
    if (color) text->color = *color;
  }
  TextUpdate(isActiveBlackBox);
}

void DamageNumber::ChangeText(const std::string& shown, std::optional<engine::Color> color, int sizePercent,
                              bool isActiveBlackBox) {
  if (engine::Text* text = _damageNumberText.Get()) {
    text->SetText("<size=" + std::to_string(sizePercent) + "%>" + shown + "</size>");
    if (color) text->color = *color;
  }
  TextUpdate(isActiveBlackBox);
}

void DamageNumber::TextUpdate(bool isActiveBlackBox) {
  if (DamageNumberAnimation* animation = _damageNumberAnimation.Get()) {
    animation->AssignClip();
    animation->ForcePlay();
  }
  if (engine::GameObject* box = _blackBoxObject.Get()) box->SetActive(isActiveBlackBox);
}

}  // namespace thornveil
