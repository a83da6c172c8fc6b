#pragma once
// A shop tile: bound to one catalogue record, it decides whether it is shown, fills its texts,
// price and offer timer, and sells its product for gems or money. Also the one grant of a product
// by its identifier and the events raised after purchases.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/presentation/BasePanelStyle2.hpp"
#include "game/presentation/Base_Item.hpp"
#include "game/shop/IAP_Pack_Data.hpp"

namespace thornveil {

class Game_Database;
class IAP_Gem_Data;
class IAP_Hiring_Board_Data;
class IAP_Other_Data;
class IAP_Resource_Data;
class Save_Workers;

using IAP_Pack_Data_Entry = IAP_Pack_Data::Data;

class IAP_Panel_Item : public Base_Item {
 public:
  using AnalyticType = BasePanelStyle2::AnalyticType;

  // Bound records (scene data): exactly one is set.
  const IAP_Hiring_Board_Data* hiringBoardData = nullptr;
  const IAP_Pack_Data* packData = nullptr;
  const IAP_Gem_Data* gemData = nullptr;
  const IAP_Other_Data* otherData = nullptr;
  const IAP_Resource_Data* resourceData = nullptr;

  engine::Handle<engine::Text> _costText;
  engine::Handle<engine::Text> _rewardText;
  engine::Handle<engine::GameObject> imgCostType;
  engine::Handle<engine::Text> _packTitleText;
  engine::Handle<engine::Text> _packDescriptionText;
  engine::Handle<engine::Text> _packCostText;
  engine::Handle<engine::Text> _packCostIncreasedText;
  engine::Handle<engine::Text> _packDiscountPercentageText;
  engine::Handle<engine::Text> _packTimerText;

  const std::string& Sku() const;
  const std::string& UID() const;
  const std::string& Title() const;
  bool IsHiringBoard() const { return hiringBoardData != nullptr; }
  bool IsPack() const { return !IsHiringBoard() && packData; }
  bool IsGem() const { return !IsHiringBoard() && !packData && gemData; }
  bool IsOther() const { return !IsHiringBoard() && !packData && !gemData && otherData; }
  bool IsResource() const { return !IsHiringBoard() && !packData && !gemData && !otherData && resourceData; }
  bool HasRecord() const { return hiringBoardData || packData || gemData || otherData || resourceData; }
  bool IsActive() const;
  bool IsNotificationAdd() const;
  float ShowTimer() const;
  float DiscountPercentage() const;
  std::string PackNumberName() const;
  int GemCost() const { return _gemCost; }
  bool IsPaidByGem() const { return _gemCost > 0; }
  bool IsPaidByRealMoney() const { return _gemCost <= 0; }
  bool IsBought() const;
  bool IsTimeOut() const;
  bool IsGodPowerItem() const;
  bool IsPackSameWorld() const;
  bool IsOtherSameWorld() const;
  // Shown in the window: the tile's object is active.
  bool IsShown() const;

  // Called by the window when it wires and unwires its tiles.
  void SetupAwake();
  void SetupOnDestroy();
  // Decides the tile's visibility and fills it; called on every refresh of the window.
  virtual void Initialize();
  void OnBuyTap();
  void OnIAPTimeLeftChanged(const std::string& uid);
  static bool IsFeatureUnlocked(Unlock_List::UnlockType feature);

  // Raised after a grant from a tile: the window closes on workers, packs and special products.
  static engine::Event<>& onIAPWorkerBought();
  static engine::Event<>& onIAPGemBought();
  static engine::Event<>& onIAPPackBought();
  static engine::Event<int, std::string>& onGemIAPPromptToBuy();
  static engine::Event<const std::string&, const std::string&>& onMoneyIAPPromptToBuy();

  static engine::Event<int, std::string>& onGemIAPSuccessBought();
  static engine::Event<AnalyticType>& onAdSuccess();
  // Raised after a money-priced product was granted, with its uid and sku.
  static engine::Event<const std::string&, const std::string&>& onMoneyIAPSuccessBought();
  // Raised by the grant of a special product, with its uid.
  static engine::Event<const std::string&>& onIAPOtherBought();

  // The one grant of a product by its identifier: every receiver is checked first, so a refusal
  // logs one FAIL line and changes nothing. On success uid is the record's uid and
  // grantedAmount what was granted (gems, resources, workers).
  static bool TryGrantBySku(std::string_view sku, std::string& uid, int& grantedAmount, bool isRestorePurchase = false);
  // Whether every receiver a list of reward entries needs is there; logs the first one missing.
  static bool ArePackEntriesGrantable(const std::vector<IAP_Pack_Data_Entry>* datas, std::string_view sku);

  // The record a product identifier names: at most one is set.
  struct ResolvedSku {
    const IAP_Hiring_Board_Data* hiring = nullptr;
    const IAP_Pack_Data* pack = nullptr;
    const IAP_Gem_Data* gem = nullptr;
    const IAP_Other_Data* other = nullptr;
    const IAP_Resource_Data* resource = nullptr;
  };
  // The first record with the sku, searching hiring board, packs, gems, special products and
  // resource products in that order. An empty sku names nothing.
  static bool TryResolveSku(const Game_Database* database, std::string_view sku, ResolvedSku& resolved);
  // A resource product's amount: the wiseman row of its currency grown with the workers of the
  // row's two classes in the world's roster. A row whose figures make no finite amount gives 0,
  // which the grant refuses, never a value outside the int range.
  static int ComputeResourceReward(const Game_Database& database, const Save_Workers* roster,
                                   const IAP_Resource_Data* record, std::string_view sku);

  // Grants this tile's product and tells the window; false when the grant was refused.
  bool OnSuccessBought(bool isRestorePurchase);

 private:
  void SetupNotPack();
  void SetupPack();
  void SetupOther();
  void SetupCost();
  void SetupRewardText();
  void SetupPackTitle();
  void SetupPackCost();
  void SetupPackTimer();
  void UpdatePackTimer();
  void SetShown(bool shown);

  int _gemCost = 0;
  bool _isTextInitialize = false;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
