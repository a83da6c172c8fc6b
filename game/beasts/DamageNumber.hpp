#pragma once
// A pooled floating number over a fighter: damage or heal sized by its amount, or a short text
// (an ability's name) with a dark box behind it.
#include <optional>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Color.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class DamageNumberAnimation;

class DamageNumber : public engine::Component {
 public:
  engine::Handle<engine::Text> _damageNumberText;
  engine::Handle<DamageNumberAnimation> _damageNumberAnimation;
  engine::Handle<engine::GameObject> _blackBoxObject;

  DamageNumberAnimation* GetDamageNumberAnimation() const { return _damageNumberAnimation.Get(); }

  // The size grows by a quarter per point above 1, from 125 % up to 200 % on top of sizePercent;
  // the number is rounded half to even.
  void ChangeText(float damage, std::optional<engine::Color> color, int sizePercent, bool isActiveBlackBox);
  void ChangeText(const std::string& text, std::optional<engine::Color> color, int sizePercent, bool isActiveBlackBox);
  void TextUpdate(bool isActiveBlackBox);

  // The size in percent and the number shown for a damage at 100 %.
  static int SizePercentFor(float damage, int sizePercent);
  static long RoundedNumber(float damage);
};

}  // namespace thornveil
