#pragma once
// What the effects an ability lays on the field share: their rows read at the moment of contact,
// the unit a contact reached and whether the owner may act on it, and the looks and buffs that
// more than one of them gives.
#include <glm/glm.hpp>

#include "engine/physics/Collider.hpp"
#include "game/autobattler/AbilityData.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

struct Game_Database;

class AbilityEffect {
 public:
  static const Game_Database* Database();
  // The ability's row; none without the database or the row.
  static const AbilityData::Data* Row(autobattler_data::Ability ability);
  // The unit when the contact is its body: a fighter's movement probe is no contact.
  static WorkerSense* BodyContact(WorkerSense* unit, const engine::Collider& other);
  // The contact's unit: through the worker on the collider's object (WorkerOf), the sense on an
  // object tagged "Worker" or as a fighter (TaggedSense), or the sense on any object (SenseOf).
  static WorkerSense* WorkerOf(engine::Collider& other);
  static WorkerSense* TaggedSense(engine::Collider& other);
  static WorkerSense* SenseOf(engine::Collider& other);
  // Allies or foes of the owner, never the owner, decoration units judged as the owner may.
  static bool IsTarget(const WorkerSense& owner, const WorkerSense* unit, WorkerSense::TeamTargeting team);
  // The unit's sprite fades from black back to its own colour.
  static void FadeFromBlack(WorkerSense& unit, float seconds);
  // Heals by the amount and tints the unit with the heal colour for a moment.
  static void Heal(WorkerSense& unit, float amount);
  // The buff-caster glow (unless isGlow is false) and a buff particle at the unit.
  static void ShowBuff(WorkerSense& unit, bool isGlow = true);
  // The shrink every shrinking effect gives (beam, circle, front), by its row: a body at
  // SettingConst::SHRINK_SCALE and the row's value on damage, attack speed, defence and pace for
  // its duration. A unit already shrunk stays at that size and only gains one more attack-speed
  // entry.
  static void Shrink(WorkerSense& unit, const AbilityData::Data& row);
};

}  // namespace thornveil
