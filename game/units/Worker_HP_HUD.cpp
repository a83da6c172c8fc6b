#include "game/units/Worker_HP_HUD.hpp"
