#pragma once
// Holds a caller until an atlas is in memory, with the loader's overlay up meanwhile.
#include <functional>

#include "engine/assets/Assets.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class WaitForSpriteAtlas : public engine::Component {
 public:
  engine::AssetReference reference;

  void Start() override;
  void WaitNow(std::function<void()> callback);
};

}  // namespace thornveil
