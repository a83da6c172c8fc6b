#pragma once
// One portal: the world it leads to and its entrance picture.
// thornveil:record
#include "game/data/Base_Scriptable_Object.hpp"

namespace thornveil {

class Portal_Data : public Base_Scriptable_Object {
 public:
  int worldIndex = 0;
  engine::AssetReference entranceSpriteAA;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("worldIndex", worldIndex);
    v.Field("entranceSpriteAA", entranceSpriteAA);
  }
};

}  // namespace thornveil
