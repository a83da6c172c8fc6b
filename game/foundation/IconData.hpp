#pragma once
// A named icon table; the scene's icon table component finds an entry by name.
// thornveil:record
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/json/Json.hpp"

namespace thornveil::engine {
class Image;
class SpriteRenderer;
}  // namespace thornveil::engine

namespace thornveil::database {

class IconData {
 public:
  struct Data {
    std::string name;
    engine::SpritePtr icon;
    engine::AssetReference spriteAA;
    // The loaded icon at once, else a load of spriteAA into the target.
    void Parse(engine::Image* image) const;
    void Parse(engine::SpriteRenderer* renderer) const;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("spriteAA", spriteAA);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil::database
