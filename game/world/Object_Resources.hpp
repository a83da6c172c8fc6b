#pragma once
// A resource node or building site on the map. So far only what the data tables read of it.
#include "engine/core/Object.hpp"

namespace thornveil {

class Building_Upgrade;
class House_Healing_Upgrade;
class Object_Resources_Data;

class Object_Resources : public engine::Component {
 public:
  Building_Upgrade* building_Upgrade = nullptr;            // missing on the hotspring
  House_Healing_Upgrade* house_Healing_Upgrade = nullptr;  // may be missing
  const Object_Resources_Data* object_Resources_Data = nullptr;
};

}  // namespace thornveil
