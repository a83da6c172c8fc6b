/*
 * Draws one worker speed from the tuning record's base value and random spread.
 */
#include "game/data/GameSettingData.hpp"

#include "engine/core/Random.hpp"

namespace thornveil {

float GameSettingData::GetRandomWorkerMovementSpeed() const {
  return workerBaseSpeed + engine::Random::Range(-workerRandomSpeed, workerRandomSpeed);
}

}  // namespace thornveil
