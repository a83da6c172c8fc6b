#include "game/buildings/Building_Built.hpp"

#include "game/buildings/Pile.hpp"
#include "game/buildings/Statue.hpp"
#include "game/king/CostUtilities.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

void Building_Built::Awake() {
  CostUtilities::getConstructionCost = [](const Object_Resources* node) -> std::optional<float> {
    const Building_Built* built = node ? node->building_Built.Get() : nullptr;
    if (!built) return std::nullopt;
    return built->CostData.cost;
  };
}

void Building_Built::ResetBuiltAmounts() {
  houseBuiltAmount = 0;
  farmBuiltAmount = 0;
  decorationBuiltAmount = 0;
  statueBuiltAmount = 0;
}

int Building_Built::BuiltAmount(Kind kind) {
  switch (kind) {
    case Kind::Farm:
      return farmBuiltAmount;
    case Kind::Decoration:
      return decorationBuiltAmount;
    case Kind::Statue:
      return statueBuiltAmount;
    case Kind::House:
      break;
  }
  return houseBuiltAmount;
}

bool Building_Built::IsPileUsing() const {
  const PileInventory* inv = pile ? pile->GetPileInventory() : nullptr;
  return inv && inv->isUsing;
}

Building_Built::Kind Building_Built::GetKind() const {
  if (gameObject().GetComponent<Statue>()) return Kind::Statue;
  const auto* node = gameObject().GetComponent<Object_Resources>();
  if (node && node->IsStatue()) return Kind::Statue;
  if (node && node->IsFarm()) return Kind::Farm;
  if (node && node->IsDecoration()) return Kind::Decoration;
  return Kind::House;
}

void Building_Built::IncreaseBuiltAmount() {
  switch (GetKind()) {
    case Kind::Farm:
      farmBuiltAmount = farmBuiltAmount + 1;
      break;
    case Kind::Decoration:
      decorationBuiltAmount = decorationBuiltAmount + 1;
      break;
    case Kind::Statue:
      statueBuiltAmount = statueBuiltAmount + 1;
      break;
    case Kind::House:
      houseBuiltAmount = houseBuiltAmount + 1;
      break;
  }
}

}  // namespace thornveil
