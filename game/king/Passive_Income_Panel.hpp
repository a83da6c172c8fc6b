#pragma once
// The offline income waiting at the throne: food, wood and stone that grow with the square root
// of the time away (up to four hours) and with the ordinary food, wood and stone workers. The
// king's tap opens it; the player collects plainly, doubles with a rewarded ad or for gems.
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class Passive_Income_Panel : public BasePanelStyle2 {
 public:
  static constexpr int MAX_SECONDS = 14400;
  static constexpr int DOUBLE_GEM_COST = 20;
  static constexpr CurrencyType DOUBLE_COST_TYPE = CurrencyType::Gem;
  // Time away shorter than this brings nothing.
  static constexpr int MINIMUM_SECONDS = 20;

  using OnPileChange = void(bool isShow);
  // Last created wins.
  static engine::InstanceSlot<Passive_Income_Panel> Instance;
  // The waiting income was recomputed or collected; true while some of it waits.
  static engine::Event<bool>& onPileChange();

  // How the last collection was paid for.
  enum class Payment { None, Plain, Ad, Gems };
  // What the last collection stored, multiplier included, and the seconds it was counted for.
  struct Collection {
    int seconds = 0;
    int food = 0, wood = 0, stone = 0;
    Payment payment = Payment::None;
  };

  // Opens the shop window at its gem section; set by the shop's template, empty without a shop.
  static inline engine::RunValue<std::function<void()>> openShopAtGemSection;

  engine::Handle<engine::Button> _doubleButton;
  engine::Handle<engine::GameObject> _doubleGreyObject;

  bool IsShowSpecialKingPiles() const;
  void OnTimePassed(int secondPassed, bool isFromFocus);
  void OpenPassiveIncomePanel();
  void OnDoubleButtonTap();
  void OnNoAdButtonTap() override;
  void OnAdSuccess(bool isSuccess) override;
  void OnHidePanelCompleteAnimation() override;
  void OnGetReward(bool isAds, glm::vec3 position);
  // The developer panel's hour of time away.
  void OnCheatTimePass();
  // Writes an open panel's texts again in the language just picked.
  void OnLanguageChanged();
  void GiveReward(bool isAds, glm::vec3 position);

  int OfflineSeconds() const { return _offlineSeconds; }
  int FoodReward() const { return _foodReward; }
  int WoodReward() const { return _woodReward; }
  int StoneReward() const { return _stoneReward; }
  const std::string& LatestDescription() const { return _latestDescription; }
  const Collection& LastCollection() const { return _lastCollection; }
  // A button paid since the panel last opened: the others pay nothing until it opens again.
  bool IsPaid() const { return _isPaid; }

  void Awake() override;
  void OnDestroy() override;
  ~Passive_Income_Panel() override { Instance.Release(this); }

 private:
  engine::Routine CollectOnEndFrame(bool isAds, glm::vec3 position);
  // Claims this opening's one payment; false when a button already took it.
  bool ClaimPayment();
  void StartCollect(bool isAds, Payment payment);
  void OpenShopAtGemSection();
  // The king's position on screen, the origin without a king.
  static glm::vec3 KingScreenPosition();
  static glm::vec3 KingPosition();
  // The description for the time away, in the current language.
  std::string Description() const;
  void FillTexts();

  int _offlineSeconds = 0;
  int _foodReward = 0;
  int _woodReward = 0;
  int _stoneReward = 0;
  std::string _latestDescription;
  bool _isPaid = false;
  Payment _payment = Payment::None;
  int _collectedSeconds = 0;
  Collection _lastCollection;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
