#pragma once
// A unit's reaction brain: what drives it instead of its orders during a god-power reaction,
// zombie mode or a battle. So far what the unit base, its animation and its facing ask of it.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Base_Object;

class WorkerSense : public engine::Component {
 public:
  bool isZombie = false;
  bool isAutoBattler = false;
  bool isAutoBattlerPlayer = false;
  // The fighter's attack-speed factor from its battle record.
  float aspd = 1.0f;
  // The fighter is casting an ability; its animation keys wait for the cast.
  bool isCasting = false;
  // Seconds to the next look for a target position.
  float recheckTimer = 0.0f;
  // Bumped each time the bar is refreshed (what the bar follows).
  int hudRefreshCount = 0;
  int recheckCount = 0;
  // The fighter's damage from its battle record; its hits add as many skill points.
  float damage = 1.0f;
  // Casts so far (the abilities come with the battle mode).
  int castCount = 0;
  // The unit this fighter is after; empty for none.
  engine::Handle<WorkerSense> foe;
  // The fighter's passive ability clears the battlefield's obstacles.
  bool isTerrainKiller = false;

  bool IsZombie() const { return isZombie; }
  bool IsAutoBattler() const { return isAutoBattler; }
  bool IsDead(bool isCheckSenseUsing) const;
  // Lowers the unit's sense hit points; attacker may be none.
  void TakeDamage(float dmg, Base_Object* attacker, bool isReflect, bool isDeadShot);
  void ClearFoe() { foe.Reset(); }
  // A battle decoration: it stands on the grid and never fights back.
  bool IsDecorationUnit() const { return isAutoBattler && aspd <= 0.0f; }
  bool IsTerrainKiller() const { return isTerrainKiller; }
  // The fighter is after an obstacle.
  bool IsOpponentTerrain() const { return foe && foe->IsDecorationUnit(); }
  float GetDamage() const { return damage; }
  // Skill points full: the fighter casts instead of swinging again.
  bool IsReadyToCast() const;
  void CastAbility() { ++castCount; }
  void RecheckTargetPosition() { ++recheckCount; }
  void UpdateHUD() { ++hudRefreshCount; }
};

}  // namespace thornveil
