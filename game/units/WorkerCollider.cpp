#include "game/units/WorkerCollider.hpp"
