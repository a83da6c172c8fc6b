#include "game/units/Object_State.hpp"
