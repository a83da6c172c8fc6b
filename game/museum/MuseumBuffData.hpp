#pragma once
// The icon record of one museum buff kind.
// thornveil:record
#include "game/data/Base_Scriptable_Object.hpp"
#include "game/museum/MuseumBuffType.hpp"

namespace thornveil {

class MuseumBuffData : public Base_Scriptable_Object {
 public:
  MuseumBuffType museumBuffType = MuseumBuffType::None;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Named("museumBuffType", museumBuffType);
  }
};

}  // namespace thornveil
