/*
 * Picks one of three zombie characters by drawing an index into a small fixed table.
 */
#include "game/autobattler/AutoBattlerData.hpp"

#include "engine/core/Random.hpp"

namespace thornveil {

AutoBattlerData::Character AutoBattlerData::GetRandomZombie() {
  static constexpr Character ZOMBIES[] = {Character::Zombie1, Character::Zombie2, Character::Zombie3};
  return ZOMBIES[engine::Random::Range(0, 3)];
}

}  // namespace thornveil
