#include "game/king/Passive_Income_Item.hpp"
