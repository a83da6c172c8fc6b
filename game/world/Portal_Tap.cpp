#include "game/world/Portal_Tap.hpp"

#include "game/world/Portal.hpp"
