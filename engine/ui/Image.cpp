#include "engine/ui/Image.hpp"

namespace thornveil::engine {

const std::string& Image::SpriteName() const {
  static const std::string none;
  return sprite ? sprite->name : none;
}

}  // namespace thornveil::engine
