#include "game/units/Work.hpp"

#include "game/beasts/Beast.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

std::string Work_Data::GetWorkUID() const {
  if (!resources.empty() && resources.front()) return resources.front()->UID();
  if (!beasts.empty() && beasts.front()) return beasts.front()->UID();
  return {};
}

}  // namespace thornveil
