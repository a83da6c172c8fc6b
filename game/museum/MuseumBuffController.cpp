/*
 * Looks up buff strengths per worker class in small entry lists, and connects the worker, beast
 * and house code to the current controller. The constructor publishes the object as Instance and
 * installs three hooks. Each hook reads Instance when it is called, so it follows a replacement
 * controller and gives a neutral value once none is left.
 */
#include "game/museum/MuseumBuffController.hpp"

#include "game/buildings/House_Queue.hpp"

#include "game/beasts/Beast.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

MuseumBuffController* MuseumBuffController::Instance = nullptr;

MuseumBuffController::MuseumBuffController() {
  Instance = this;
  // The units' sense reads the zombie weakening through its hook: the museum stands later.
  WorkerSense::zombieWeakenPercentage = [] { return Instance ? Instance->zombieWeakenPercentage : 0.0f; };
  Beast::chickenWeakenPercentage = [] { return Instance ? Instance->_chickenWeakenPercentage : 0.0f; };
  House_Queue::restSpeedMultiplier = [] { return Instance ? Instance->RestSpeedMultiplier() : 1.0f; };
}
MuseumBuffController::~MuseumBuffController() {
  // When a newer controller has already taken Instance, destroying the older one must leave it
  // alone.
  if (Instance == this) Instance = nullptr;
}

int MuseumBuffController::DropBuffValue(worker_group::Classes classes) const {
  // The first match wins and entries do not add up: with amounts 2 and 3 for the same class the
  // result is 2.
  for (auto& d : _dropDatas)
    if (d.classes == classes) return d.dropAmount;
  return 0;
}

float MuseumBuffController::BonusDropBuffValue(worker_group::Classes classes) const {
  for (auto& d : _bonusDropDatas)
    if (d.classes == classes) return d.chance;
  // Differs from the 0 of the other lookups, so a caller can tell a missing entry from a stored
  // chance of 0.
  return -1.0f;
}

float MuseumBuffController::DamageBuffValue(worker_group::Classes classes) const {
  for (auto& d : _damageDatas)
    if (d.classes == classes) return d.damageValue;
  return 0.0f;
}

float MuseumBuffController::AspdBuffValue(worker_group::Classes classes) const {
  for (auto& d : _aspdDatas)
    if (d.classes == classes) return d.aspdValue;
  return 0.0f;
}

}  // namespace thornveil
