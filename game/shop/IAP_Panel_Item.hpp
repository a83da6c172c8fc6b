#pragma once
// A shop tile: bound to one catalogue record, it decides whether it is shown, fills its texts,
// price and offer timer, and sells its product for gems or money. Also the one grant of a product
// by its identifier and the events raised after purchases.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"
#include "game/presentation/panels/Base_Item.hpp"
#include "game/services/MailInfo.hpp"
#include "game/shop/FreeShopInventory.hpp"
#include "game/shop/IAP_Pack_Data.hpp"

namespace thornveil {

class Game_Database;
class IAP_Starter_Pack_Item;
class ShopContentDisplay;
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
  engine::Handle<engine::Image> imgReward;
  // The hiring-board picture's animation (the shop's scale controller); unset on other tiles.
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Text> _packTitleText;
  engine::Handle<engine::Text> _packDescriptionText;
  engine::Handle<engine::Text> _packCostText;
  engine::Handle<engine::Text> _packCostIncreasedText;
  engine::Handle<engine::Text> _packDiscountPercentageText;
  engine::Handle<engine::Text> _packTimerText;

  // Pack contents: the reward slots with their pictures and badges, and the older slot rows.
  static constexpr bool IS_SHOW_ONE_WORKER_IF_SAME_CLASS = true;
  bool _isSmallSizeRewards = false;
  std::vector<engine::Handle<engine::GameObject>> _rewards;
  std::vector<engine::Handle<ShopContentDisplay>> _firstRewards, _secondRewards, _thirdRewards, _fouthRewards;
  engine::Handle<engine::Text> _firstRewardAmountText, _secondRewardAmountText, _thirdRewardAmountText,
      _fouthRewardAmountText;
  std::vector<engine::Handle<IAP_Starter_Pack_Item>> packItems;
  std::vector<engine::Handle<IAP_Starter_Pack_Item>> workers;

  // The ad-paid tile: a builder for a rewarded ad, then a cooldown.
  bool _isFreeWorker = false;
  std::string _uid;
  engine::Handle<engine::GameObject> _adObject;
  engine::Handle<engine::GameObject> _cooldownObject;
  engine::Handle<engine::Text> _cooldownText;
  AnalyticType _analyticType = AnalyticType::None;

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
  bool IsPaidByAd() const { return GetFreeShopInventory() != nullptr; }
  // The ad-paid tile's record in the current world, made on first use; null for other tiles.
  // Looked up on every call: the world's list may move when another record is added.
  FreeShopInventory::Data* GetFreeShopInventory() const;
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
  // A money purchase granted by the store: the tile of that product presents it.
  void OnIAPBought(const std::string& sku);
  // A claimed mail naming this tile's product: granted in the product's own world only.
  void OnMailIAPRestored(const std::string& sku, const MailInfo& mailInfo);
  void RefreshCharge();
  void RerollFreeWorker();
  void OnSuccessSaveGame();
  void OnRewardedAdWatched(bool isSuccess);
  // The ad-paid tile's cooldown display.
  void Update() override;
  // A hiring-board picture (re)starts its idle animation each time the tile is shown.
  void PlayIdle();
  void SetupContentDisplay();
  void SetupPackItem();
  static bool IsFeatureUnlocked(Unlock_List::UnlockType feature);

  // Raised after a grant from a tile: the window closes on workers, packs and special products.
  static engine::Event<>& onIAPWorkerBought();
  static engine::Event<>& onIAPGemBought();
  static engine::Event<>& onIAPPackBought();
  static engine::Event<int, std::string>& onGemIAPPromptToBuy();
  static engine::Event<const std::string&, const std::string&>& onMoneyIAPPromptToBuy();

  static engine::Event<int, std::string>& onGemIAPSuccessBought();
  static engine::Event<AnalyticType>& onAdSuccess();
  static engine::Event<AnalyticType>& onAdAccept();
  // A mail with this tile's product is claimed, before it is marked claimed and granted.
  static engine::Event<const MailInfo&>& onMailClaim();
  // A claimed mail line that names a product (sku, mail). The mail box raises it as its own
  // MailBoxItem::onRestoreIAP; it is kept here so the tiles can listen without reaching ahead.
  static engine::Event<const std::string&, const MailInfo&>& onMailProductClaimed();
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
  // After a grant: icons fly from the tile, the window hears of it, a one-time offer hides.
  void PresentGranted(bool isRestorePurchase);

 private:
  void SetupNotPack();
  // Shows the cost icon only for a gem price, dressed once in the current world's gem picture.
  void SetupCostType();
  void SetupPack();
  void SetupOther();
  void SetupCost();
  void SetupRewardText();
  void SetupRewardImage();
  void SetupPackTitle();
  void SetupPackCost();
  void SetupPackTimer();
  void UpdatePackTimer();
  void AdSetup();
  void PresentPackRewards(const std::vector<IAP_Pack_Data_Entry>& datas, bool isRestorePurchase);
  void SetShown(bool shown);

  int _gemCost = 0;
  bool _isTextInitialize = false;
  bool _isPackItemInitialize = false;
  bool _isIconInitialize = false;
  bool _isIconCostInitialize = false;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
