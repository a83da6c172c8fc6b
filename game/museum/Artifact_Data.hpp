#pragma once
// A museum artifact of one world; number - 1 is its row in the museum buff table.
// thornveil:record
#include "game/data/Base_Scriptable_Object.hpp"

namespace thornveil {

class Artifact_Data : public Base_Scriptable_Object {
 public:
  int worldIndex = 0;
  int number = 0;
  engine::AssetReference uncollectedIconAA;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("worldIndex", worldIndex);
    v.Field("number", number);
    v.Field("uncollectedIconAA", uncollectedIconAA);
  }
};

}  // namespace thornveil
