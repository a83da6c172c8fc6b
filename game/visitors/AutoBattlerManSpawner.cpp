#include "game/visitors/AutoBattlerManSpawner.hpp"

#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/BubbleReductionInventory.hpp"

namespace thornveil {

void AutoBattlerManSpawner::BubbleReduction(int pack) {
  ++bubbleReductionCount;
  using R = BubbleReductionInventory::ReductionType;
  R type = R::None;
  switch (pack) {
    case 1:
      type = R::AutoBattlerPackMan1;
      break;
    case 2:
      type = R::AutoBattlerPackMan2;
      break;
    case 3:
      type = R::AutoBattlerPackMan3;
      break;
    case 4:
      type = R::AutoBattlerPackMan4;
      break;
    default:
      return;
  }
  Save* save = SaveStatic::Save();
  if (Save::Data* world = save ? save->GetWorldData(-1) : nullptr) world->bubbleReductionInventory.Add(type, 0.0f);
}

}  // namespace thornveil
