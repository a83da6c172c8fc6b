#pragma once
// A resource node or building site on the map. So far only what the data tables and the saved
// work list read of it.
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Building_Upgrade;
class Fog_Of_War_Object_SetActive;
class House_Healing_Upgrade;
class Object_Resources_Data;

class Object_Resources : public engine::Component {
 public:
  engine::Handle<Building_Upgrade> building_Upgrade;            // missing on the hotspring
  engine::Handle<House_Healing_Upgrade> house_Healing_Upgrade;  // may be missing
  const Object_Resources_Data* object_Resources_Data = nullptr;
  engine::Handle<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;  // may be missing

  const std::string& UID() const { return _uid; }
  float Damage() const { return _damage; }
  float CleaningDamage() const { return _cleaningDamage; }
  int State() const { return _state; }  // index of the current damage state
  float MaxHp() const { return _maxHp; }
  float CleaningMaxHp() const { return _cleaningMaxHp; }

  std::string _uid;
  float _damage = 0.0f;
  float _cleaningDamage = 0.0f;
  int _state = 0;
  float _maxHp = 0.0f;
  float _cleaningMaxHp = 0.0f;
};

}  // namespace thornveil
