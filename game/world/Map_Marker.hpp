#pragma once
// Where a resource node (tree, bush, rock, marble) will grow. When its zone spawns, the marker
// becomes its node unless the saved row says the node was worked down and cleaned up; either
// way the marker itself goes.
#include <string>

#include "engine/core/Object.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Game_Database;
class Object_Resources;
class Object_Resources_Data;
class Save_Damaged_Resources;

class Map_Marker : public engine::Component {
 public:
  enum class Level : int { lv1 = 0, lv2 = 1, lv3 = 2, lv4 = 3, lv5 = 4 };

  CurrencyType currency_Type = CurrencyType::Wood;
  Level size = Level::lv1;
  const Object_Resources_Data* objectResourcesDatas = nullptr;
  const Game_Database* gameDatabase = nullptr;  // the holder's when null
  bool isCannotBeAttack = false;

  // "RES_" class "_" x "_" y "_" z of the position, each truncated toward zero.
  const std::string& UID();
  void SetUID();
  worker_group::Classes GetClasses() const;
  Level Size() const { return size; }
  bool IsCannotBeAttack() const { return isCannotBeAttack; }
  void IsCannotBeAttack(bool value) { isCannotBeAttack = value; }

  // Creates the node (unless its saved row is dead and clean) and removes the marker; returns
  // the node, or null.
  Object_Resources* Spawn(Save_Damaged_Resources* saveDamagedResources);
  void SetAsDeadBeforeItSpawn();
  void SetAsDeadAndCleanBeforeItSpawn();

 private:
  Save_Damaged_Resources* WorldDamage() const;
  std::string uid;
};

}  // namespace thornveil
