#pragma once
// The scene's icon table: puts a named icon into an image or a sprite renderer.
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/IconData.hpp"

namespace thornveil {

class IconDataHolder : public engine::Component {
 public:
  static inline engine::InstanceSlot<IconDataHolder> Instance;

  database::IconData iconDatas;

  // The first entry named key; no change when none is.
  void Parse(std::string_view key, engine::Image* image) const;
  void Parse(std::string_view key, engine::SpriteRenderer* spriteRenderer) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }

 private:
  const database::IconData::Data* Find(std::string_view key) const;
};

}  // namespace thornveil
