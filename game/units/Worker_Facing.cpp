#include "game/units/Worker_Facing.hpp"
