#include "game/world/Object_Resources_Invisible_Built.hpp"

#include "game/world/Object_Resources.hpp"

namespace thornveil {

bool Object_Resources_Invisible_Built::IsAlreadyBuild() const { return self && self->IsDead(); }

}  // namespace thornveil
