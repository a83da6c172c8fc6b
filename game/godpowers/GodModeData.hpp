#pragma once
// One god power: its shop product, its mode and its drag picture.
// thornveil:record
#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/Data_Ref.hpp"
#include "game/godpowers/GodModeEnum.hpp"
#include "game/shop/IAP_Other_Data.hpp"

namespace thornveil {

class GodModeData : public Base_Scriptable_Object {
 public:
  bool isComingSoon = false;
  Data_Ref<IAP_Other_Data> iapOtherData;
  GodModeEnum::Mode mode = GodModeEnum::Mode::None;
  engine::SpritePtr dragSprite;
  engine::AssetReference dragSpriteAA;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("isComingSoon", isComingSoon);
    v.Field("iapOtherData", iapOtherData);
    v.Named("mode", mode);
    v.Field("dragSpriteAA", dragSpriteAA);
  }
};

}  // namespace thornveil
