#pragma once
// One kind of card of the battle's placement row and of the village's roster: the worker kind,
// how many of it there were and how many could not fight when the card was built, and its
// fighter record. A card without a fighter record is the blank spacer at the row's ends.
// thornveil:record
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

struct CardData {
  worker_group::Classes classes = worker_group::Classes::Miner;
  worker_group::SubClasses subClasses = worker_group::SubClasses::None;
  bool isAdvanced = false;
  bool isHero = false;
  int amount = 0;
  int startDeadAmount = 0;
  // The database's record; the database outlives every card.
  const AutoBattlerData* autoBattlerData = nullptr;

  bool IsBlank() const { return autoBattlerData == nullptr; }
};

}  // namespace thornveil
