#pragma once
// One unit of a line-up template: the character that stands on the free cell nearest to where
// this object stands.
#include "engine/core/Object.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"

namespace thornveil {

class AutoBattlerPreset : public engine::Component {
 public:
  autobattler_data::Character _character = autobattler_data::Character::None;

  autobattler_data::Character Character() const { return _character; }
};

}  // namespace thornveil
