#pragma once
// Where a fighter's record names an ability, and which values act there: the battle dispatches a
// fixed set from each slot, any other value there does nothing. The import check reads these.
// thornveil:record
#include "game/autobattler/AutoBattlerData_Ability.hpp"

namespace thornveil::autobattler_data {

enum class AbilitySlot : int { Charge, Initialize, OnHit, OnKill, Dead, Passive };

constexpr bool ActsIn(AbilitySlot slot, Ability a) {
  using A = Ability;
  switch (slot) {
    case AbilitySlot::Charge:
      return a == A::Frenzy || a == A::Taunt || a == A::BowlingBash || a == A::BowlingBashStrong || a == A::Madness ||
             a == A::Block || a == A::Carrot || a == A::HealingPitcher || a == A::HealBomb || a == A::CallPet ||
             a == A::CircleHeal || a == A::HealingStream || a == A::PierceShot || a == A::ReflectShield ||
             a == A::SplitShot || a == A::TriangleShot || a == A::Hit || a == A::Egg || a == A::Escape ||
             a == A::ShrinkBeam || a == A::FireBomb || a == A::CallMedChicken;
    case AbilitySlot::Initialize:
      return a == A::Backstage || a == A::Carrot || a == A::Rocks || a == A::Duel || a == A::CallPet || a == A::Hunt ||
             a == A::Egg || a == A::ChargeForward || a == A::SideBuff || a == A::FreezeLineFF || a == A::DropRocks ||
             a == A::ShrinkFront || a == A::CallMedChicken;
    case AbilitySlot::OnHit:
      return a == A::Cleave || a == A::Madness;
    case AbilitySlot::OnKill:
      return a == A::Hunt || a == A::DropRocks || a == A::ShrinkRound || a == A::Zombify || a == A::Moxie;
    case AbilitySlot::Dead:
      return a == A::BowlingBash || a == A::DeathArrows || a == A::RockOnKiller || a == A::ShieldRound;
    case AbilitySlot::Passive:
      return a == A::Chill || a == A::PierceShot || a == A::DoubleFire || a == A::TripleFire || a == A::SplitShot ||
             a == A::Furthest || a == A::Bully || a == A::EnvKiller || a == A::ArrowBlock;
  }
  return false;
}

// Whatever acts from a cast reads its row (the cast name at least); of the passives only these
// two take numbers from one.
constexpr bool ReadsRow(AbilitySlot slot, Ability a) {
  if (slot == AbilitySlot::Passive) return a == Ability::Chill || a == Ability::ArrowBlock;
  return ActsIn(slot, a);
}

// Shots are fired by the beast attack command, which only a ranged fighter's body carries.
constexpr bool IsShot(AbilitySlot slot, Ability a) {
  using A = Ability;
  switch (slot) {
    case AbilitySlot::Charge:
      return a == A::TriangleShot || a == A::PierceShot || a == A::SplitShot;
    case AbilitySlot::Dead:
      return a == A::DeathArrows;
    case AbilitySlot::Passive:
      return a == A::DoubleFire || a == A::TripleFire || a == A::SplitShot || a == A::PierceShot;
    default:
      return false;
  }
}

// The row an ability's effect reads besides its own: an egg hits as a carrot, a pitched bomb heals
// as a heal bomb, the strong bash deals the plain bash's damage. None when there is no other.
constexpr Ability BorrowedRow(Ability a) {
  switch (a) {
    case Ability::Egg:
      return Ability::Carrot;
    case Ability::HealingPitcher:
      return Ability::HealBomb;
    case Ability::BowlingBashStrong:
      return Ability::BowlingBash;
    default:
      return Ability::None;
  }
}

}  // namespace thornveil::autobattler_data
