#pragma once
// An aura a worker stands in: the slowdowns and damage cuts it hands the worker, index for index,
// and the emoji the worker shows on entering. The bosses' auras come later and implement it.
#include <memory>
#include <vector>

#include "game/beasts/BossDebuffType.hpp"
#include "game/presentation/bubbles/Emoji_Bubble_Types.hpp"

namespace thornveil {

class Debuff_Zone {
 public:
  virtual std::shared_ptr<std::vector<BossDebuffType>> GetBossDebuffType() const = 0;
  virtual std::shared_ptr<std::vector<float>> GetBossDebuffValue() const = 0;
  virtual emoji_bubble::EmojiType EmojiType() const = 0;

 protected:
  ~Debuff_Zone() = default;
};

}  // namespace thornveil
