#include "game/units/Worker_Plate.hpp"
