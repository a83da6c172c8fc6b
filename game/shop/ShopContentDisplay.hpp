#pragma once
// One reward picture of a shop tile or offer panel. The least the offer panels need: it keeps
// what it was asked to show and shows itself; sizes and places are the tile's business.
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class ShopContentDisplay : public engine::Component {
 public:
  enum class InformationType : int {
    None = 0,
    DinoEgg = 1,
    Worker = 2,
    Resource = 3,
    Manual = 4,
    Pet = 5,
    BabyDino = 6
  };
  enum class Style : int { One = 0, Two = 1 };

  engine::Handle<engine::Image> _image;

  // rewardAmount and rewardIndex do not change what is shown.
  void Setup(int rewardAmount, int rewardIndex, InformationType informationType, const engine::AssetReference* sprite,
             const engine::AssetReference* runtimeAnimatorController, bool isRare, Style style);

  InformationType informationType = InformationType::None;
  engine::AssetReference sprite;
  bool isRare = false;
  Style style = Style::One;
  int setupCount = 0;
};

}  // namespace thornveil
