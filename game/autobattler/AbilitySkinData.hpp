#pragma once
// The looks of the thrown items of the battle abilities (a carrot, an egg), set with the battle
// scene.
// thornveil:record
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Gradient.hpp"
#include "engine/ui/Color.hpp"
#include "game/autobattler/AutoBattlerData_Ability.hpp"
#include "game/data/Base_Scriptable_Object.hpp"

namespace thornveil {

class AbilitySkinData {
 public:
  struct ColorKey {
    float time = 0.0f;
    engine::Color color;

    template <class V>
    void Fields(V& v) {
      v.Field("time", time).Field("color", color);
    }
  };

  class Data {
   public:
    autobattler_data::Ability ability = autobattler_data::Ability::None;
    engine::AssetReference skinSpriteAA;
    engine::Color startColor;
    std::vector<ColorKey> colorOverLifetime;
    glm::vec3 position{0.0f};
    // x, y, z, w
    std::array<float, 4> rotation = {0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec3 scale{1.0f};

    // The item's picture: asked for on the first call, nothing until it has loaded.
    engine::SpritePtr GetSkinSprite() const { return LazySprite(skinSprite_, skinSpriteAA, life_); }
    // The trail's colour over its lifetime; no keys reads as white.
    engine::Gradient ColorOverLifetime() const;

    template <class V>
    void Fields(V& v) {
      v.Named("ability", ability);
      v.Field("skinSprite", skinSpriteAA);
      v.Field("startColor", startColor);
      v.Field("colorOverLifetime", colorOverLifetime);
      v.Field("position", position);
      v.Field("rotation", rotation);
      v.Field("scale", scale);
    }

   private:
    mutable engine::SpritePtr skinSprite_;
    RecordLife life_;
  };

  std::vector<Data> _datas;

  // The first row of the ability, or null.
  const Data* GetData(autobattler_data::Ability ability) const;

  template <class V>
  void Fields(V& v) {
    v.Field("_datas", _datas);
  }
};

}  // namespace thornveil
