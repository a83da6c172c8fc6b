#include "game/units/Worker_Explorer.hpp"
