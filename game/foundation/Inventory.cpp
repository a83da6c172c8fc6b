/*
 * Keeps the amount of each currency in a floor part and a storage part, with Store mapping a
 * CurrencyType to its record. Gains, uses and moves are computed in long long and clamped by
 * Saturate before they are written. Spending sums the costs per currency in DemandsOf and checks
 * them all in Covers before TrySpend takes anything. The static events are raised after the
 * amounts are written, so listeners read the new values.
 */
#include "game/foundation/Inventory.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"

namespace thornveil {

engine::Event<> Inventory::onStoreResource;
engine::Event<> Inventory::onStoreResourceInStorage;
engine::Event<> Inventory::onUseResource;

// Clamps before narrowing, so a sum too large for int ends at MAX_AMOUNT and does not wrap, and a
// negative one ends at 0.
int Inventory::Saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, 0, MAX_AMOUNT));
}

// The multiplier scales what storage gains, while the floor drops by the same amount but not below
// 0: a floor of 10 with multiplier 2 adds 20 to storage and leaves 0. The result is the amount
// computed before storage is capped.
int Inventory::Data::FloorToStorage(int multiplier) {
  int floor = FloorAmount();
  if (floor <= 0) return 0;
  int moved = Saturate(static_cast<long long>(multiplier) * floor);
  SetStorageAmount(Saturate(static_cast<long long>(StorageAmount()) + moved));
  SetFloorAmount(Saturate(static_cast<long long>(floor) - moved));
  return moved;
}

// The gem count lives in the Save; the record's own field serves only while SaveStatic gives none.
// Getter and setter must make the same choice, or a write would not be seen by the next read.
int Inventory::Gem_Inventory::StorageAmount() const {
  Save* s = SaveStatic::Save();
  return s ? s->gem : storageAmount;
}
void Inventory::Gem_Inventory::SetStorageAmount(int v) {
  if (Save* s = SaveStatic::Save()) s->gem = v;
  else storageAmount = v;
}
int Inventory::Bean_Inventory::StorageAmount() const {
  Save* s = SaveStatic::Save();
  return s ? s->bean : storageAmount;
}
void Inventory::Bean_Inventory::SetStorageAmount(int v) {
  if (Save* s = SaveStatic::Save()) s->bean = v;
  else storageAmount = v;
}

Inventory::Data* Inventory::Store(CurrencyType c) {
  // The cast removes a const that this call itself added, so both overloads share one mapping.
  return const_cast<Data*>(static_cast<const Inventory*>(this)->Store(c));
}

// Gives null for a currency without a record, so callers must test the result.
const Inventory::Data* Inventory::Store(CurrencyType c) const {
  switch (c) {
    case CurrencyType::Wood: return &wood_Inventory;
    case CurrencyType::Stone: return &stone_Inventory;
    case CurrencyType::Food: return &food_Inventory;
    case CurrencyType::Gem: return &gem_Inventory;
    case CurrencyType::Key: return &key_Inventory;
    // Marble amounts are held in the record named copper.
    case CurrencyType::Marble: return &copper_Inventory;
    case CurrencyType::Bean: return &bean_Inventory;
    default: return nullptr;
  }
}

// A negative amount lowers the floor, to 0 at the least, and raises no event.
void Inventory::FloorStore(int amount, CurrencyType c) {
  if (Data* d = Store(c)) d->SetFloorAmount(Saturate(static_cast<long long>(d->FloorAmount()) + amount));
  if (amount > 0) onStoreResource.Raise();
}

// Raises both events for a gain, so listeners of onStoreResource hear of floor and storage alike.
void Inventory::StorageStore(int amount, CurrencyType c) {
  if (Data* d = Store(c)) d->SetStorageAmount(Saturate(static_cast<long long>(d->StorageAmount()) + amount));
  if (amount > 0) {
    onStoreResource.Raise();
    onStoreResourceInStorage.Raise();
  }
}

// Takes what there is without checking the balance, unlike TrySpend: using 8 of 5 leaves 0.
void Inventory::StorageUse(int amount, CurrencyType c, bool isSkipInvoke) {
  if (Data* d = Store(c)) d->SetStorageAmount(Saturate(static_cast<long long>(d->StorageAmount()) - amount));
  if (!isSkipInvoke) onUseResource.Raise();
}

namespace {

// What a list of costs asks of each currency, summed wide so many large costs cannot wrap.
struct Demand {
  CurrencyType currency;
  long long amount;
};

// Merging matters when a currency is listed twice: with 100 wood, two costs of 60 would each pass
// alone, but the summed demand of 120 is refused. Costs of zero or less are skipped, so a negative
// cost cannot add to storage.
std::vector<Demand> DemandsOf(std::span<const Deck_Data::Cost> costs) {
  std::vector<Demand> demands;
  for (const auto& cost : costs) {
    if (cost.costAmount <= 0) continue;
    auto same =
        std::find_if(demands.begin(), demands.end(), [&](const Demand& d) { return d.currency == cost.currencyType; });
    if (same == demands.end())
      demands.push_back({cost.currencyType, cost.costAmount});
    else
      same->amount += cost.costAmount;
  }
  return demands;
}

// A currency without a record fails the check, which is why TrySpend can use Store's result
// without a null test. An empty list passes, so something free can be bought.
bool Covers(const Inventory& inventory, const std::vector<Demand>& demands) {
  return std::all_of(demands.begin(), demands.end(), [&](const Demand& d) {
    const Inventory::Data* store = inventory.Store(d.currency);
    return store && store->StorageAmount() >= d.amount;
  });
}

}  // namespace

bool Inventory::CanSpend(std::span<const Deck_Data::Cost> costs) const { return Covers(*this, DemandsOf(costs)); }

bool Inventory::CanSpend(int amount, CurrencyType currencyType) const {
  const std::array<Deck_Data::Cost, 1> cost{Deck_Data::Cost{currencyType, amount}};
  return CanSpend(cost);
}

bool Inventory::TrySpend(std::span<const Deck_Data::Cost> costs, bool isSkipInvoke) {
  const std::vector<Demand> demands = DemandsOf(costs);
  if (!Covers(*this, demands)) return false;
  // Covers has shown that each demand is at most the stored amount, so the difference is not
  // negative and fits an int. This holds because each currency appears in the list once.
  for (const Demand& d : demands) {
    Data* store = Store(d.currency);
    store->SetStorageAmount(static_cast<int>(store->StorageAmount() - d.amount));
  }
  // Without demands nothing was taken, so the spend succeeds without an event.
  if (!demands.empty() && !isSkipInvoke) onUseResource.Raise();
  return true;
}

bool Inventory::TrySpend(int amount, CurrencyType currencyType, bool isSkipInvoke) {
  const std::array<Deck_Data::Cost, 1> cost{Deck_Data::Cost{currencyType, amount}};
  return TrySpend(cost, isSkipInvoke);
}

int Inventory::FloorToStorage(int multiplier, CurrencyType c) {
  Data* d = Store(c);
  if (!d) return 0;
  int moved = d->FloorToStorage(multiplier);
  // The record's own FloorToStorage raises nothing; the events come from here, and only if
  // something moved.
  if (moved > 0) {
    onStoreResource.Raise();
    onStoreResourceInStorage.Raise();
  }
  return moved;
}

int Inventory::GetStorageAmount(CurrencyType c) const {
  const Data* d = Store(c);
  return d ? d->StorageAmount() : 0;
}

bool Inventory::IsEnough(int amount, CurrencyType c) const {
  const Data* d = Store(c);
  return d && d->IsEnough(amount);
}

// Starts from food and replaces it with a strictly smaller amount of a currency that is above
// zero. With food 50, wood 20, stone 0 and marble 20 the result is Wood: stone is no candidate,
// and marble's tie does not replace the earlier find. Food itself needs no positive amount.
CurrencyType Inventory::GetLowestCurrencyHad(bool isGemPopable, int minimum) const {
  int wood = wood_Inventory.StorageAmount(), stone = stone_Inventory.StorageAmount();
  int food = food_Inventory.StorageAmount(), marble = copper_Inventory.StorageAmount();
  int gem = gem_Inventory.StorageAmount();
  // Gems compete only if the caller allows it and at least one of wood, stone, food or marble
  // reaches the minimum.
  bool gemAllowed = isGemPopable && (wood >= minimum || stone >= minimum || food >= minimum || marble >= minimum);
  CurrencyType best = CurrencyType::Food;
  int bestAmount = food;
  auto consider = [&](bool candidate, CurrencyType c, int amount) {
    if (candidate && amount < bestAmount) {
      best = c;
      bestAmount = amount;
    }
  };
  consider(wood > 0, CurrencyType::Wood, wood);
  consider(stone > 0, CurrencyType::Stone, stone);
  consider(gemAllowed && gem > 0, CurrencyType::Gem, gem);
  consider(marble > 0, CurrencyType::Marble, marble);
  return best;
}

// Widening the first term makes the whole sum long long, so six floor amounts cannot wrap before
// the clamp. Keys are not counted.
int Inventory::GetOnTheFloorResource() const {
  long long sum = static_cast<long long>(wood_Inventory.FloorAmount()) + food_Inventory.FloorAmount() +
                  stone_Inventory.FloorAmount() + copper_Inventory.FloorAmount() + gem_Inventory.FloorAmount() +
                  bean_Inventory.FloorAmount();
  return Saturate(sum);
}

}  // namespace thornveil
