#pragma once
// The kingdom's resources of one world: per currency a floor amount (delivered at the throne)
// and a storage amount (what pays). Gems and beans are stored once for the whole save. Every
// amount stays within 0 .. 2147483647: sums saturate instead of wrapping.
// thornveil:record
#include <climits>
#include <span>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/king/Deck_Data.hpp"

namespace thornveil {

class Inventory {
 public:
  static constexpr int MAX_AMOUNT = INT_MAX;

  // One currency's store.
  class Data {
   public:
    int onTheFloorAmount = 0;
    int storageAmount = 0;

    Data() = default;
    Data(const Data&) = default;
    Data& operator=(const Data&) = default;
    virtual ~Data() = default;

    virtual CurrencyType currencyType() const { return CurrencyType::Food; }
    virtual int FloorAmount() const { return onTheFloorAmount; }
    virtual void SetFloorAmount(int v) { onTheFloorAmount = v; }
    virtual int StorageAmount() const { return storageAmount; }
    virtual void SetStorageAmount(int v) { storageAmount = v; }

    bool IsEnough(int amount) const { return StorageAmount() >= amount; }
    // Moves multiplier × floor into storage, empties the floor and returns what was added.
    int FloorToStorage(int multiplier);

    template <class V>
    void Fields(V& v) {
      v.Field("onTheFloorAmount", onTheFloorAmount).Field("storageAmount", storageAmount);
    }
  };

  class Wood_Inventory : public Data {
   public:
    CurrencyType currencyType() const override { return CurrencyType::Wood; }
  };
  class Stone_Inventory : public Data {
   public:
    CurrencyType currencyType() const override { return CurrencyType::Stone; }
  };
  class Food_Inventory : public Data {
   public:
    CurrencyType currencyType() const override { return CurrencyType::Food; }
  };
  class Key_Inventory : public Data {
   public:
    CurrencyType currencyType() const override { return CurrencyType::Key; }
  };
  class Copper_Inventory : public Data {
   public:
    CurrencyType currencyType() const override { return CurrencyType::Marble; }
  };
  // Storage lives in the save document (Save.gem); the own field is still written but unused.
  class Gem_Inventory : public Data {
   public:
    CurrencyType currencyType() const override { return CurrencyType::Gem; }
    int StorageAmount() const override;
    void SetStorageAmount(int v) override;
  };
  // Storage lives in the save document (Save.bean).
  class Bean_Inventory : public Data {
   public:
    CurrencyType currencyType() const override { return CurrencyType::Bean; }
    int StorageAmount() const override;
    void SetStorageAmount(int v) override;
  };

  Wood_Inventory wood_Inventory;
  Stone_Inventory stone_Inventory;
  Food_Inventory food_Inventory;
  Gem_Inventory gem_Inventory;
  Key_Inventory key_Inventory;
  Copper_Inventory copper_Inventory;
  Bean_Inventory bean_Inventory;

  static engine::Event<> onStoreResource;
  static engine::Event<> onStoreResourceInStorage;
  static engine::Event<> onUseResource;

  // The store of a currency, or null for one without a store.
  Data* Store(CurrencyType currencyType);
  const Data* Store(CurrencyType currencyType) const;

  void FloorStore(int amount, CurrencyType currencyType);
  void StorageStore(int amount, CurrencyType currencyType);
  // Takes without asking whether storage holds the amount; a price is paid through TrySpend.
  void StorageUse(int amount, CurrencyType currencyType, bool isSkipInvoke);

  // The one way to pay a price. Every cost is taken from storage when storage holds all of
  // them at once; otherwise nothing is taken and the answer is false. Amounts on the floor
  // never pay. A cost of 0 or less is free; costs in the same currency are added up before
  // the check. Raises onUseResource once when something was taken, unless isSkipInvoke.
  bool TrySpend(std::span<const Deck_Data::Cost> costs, bool isSkipInvoke = false);
  bool TrySpend(int amount, CurrencyType currencyType, bool isSkipInvoke = false);
  // Whether TrySpend would pay these costs now: what a price shown as affordable must ask.
  bool CanSpend(std::span<const Deck_Data::Cost> costs) const;
  bool CanSpend(int amount, CurrencyType currencyType) const;
  int FloorToStorage(int multiplier, CurrencyType currencyType);
  int GetStorageAmount(CurrencyType currencyType) const;
  bool IsEnough(int amount, CurrencyType currencyType) const;
  CurrencyType GetLowestCurrencyHad(bool isGemPopable, int minimumAmountToPopGem) const;
  int GetOnTheFloorResource() const;

  // a + b held within 0 .. MAX_AMOUNT.
  static int Saturate(long long value);

  template <class V>
  void Fields(V& v) {
    v.Field("wood_Inventory", wood_Inventory).Field("stone_Inventory", stone_Inventory)
        .Field("food_Inventory", food_Inventory).Field("gem_Inventory", gem_Inventory)
        .Field("key_Inventory", key_Inventory).Field("copper_Inventory", copper_Inventory)
        .Field("bean_Inventory", bean_Inventory);
  }
};

}  // namespace thornveil
